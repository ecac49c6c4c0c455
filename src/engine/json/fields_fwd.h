#pragma once

// Enough to declare `Describe` and `DescribeFamily`. Their bodies need fields.h.
namespace engine {

template <class T>
class Fields;

template <class Base>
class Family;

} // namespace engine
