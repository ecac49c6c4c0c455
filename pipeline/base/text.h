#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pipeline {

/// The pieces of a text that lie between any of the separators, without empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws unless the whole text is a finite number.
double ParseNumber(std::string_view text);

/// Replaces each `open`...`close`, marks included, with what `replace` makes of the text between the marks.
std::string ReplaceBetween(std::string_view text, std::string_view open, char close,
                           const std::function<std::string(const std::string&)>& replace);

} // namespace pipeline
