/*
 * Checks and converts the values of a parsed document as they are read. Each reader links to its
 * parent and keeps the one step that led from there, so a path is put together when a message
 * needs it. A value of the wrong kind throws, while numbers that are fractional or out of range
 * are adjusted and noted in a repairing reading.
 */
#include "engine/json/json_reader.h"

#include "engine/base/strings.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// `Expected` throws, so the pointer is not null when it is dereferenced.
template <class Kind>
const Kind& Require(const JsonReader& in, std::string_view what)
{
    const Kind* value = in.Value().If<Kind>();
    if (!value)
        in.Expected(what);
    return *value;
}

} // namespace

bool JsonReader::Bool() const
{
    return Require<bool>(*this, "true or false");
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const
{
    // Called with a value already known to be out of range, so one that is not below `min` must be
    // above `max`. With a range of 0 to 10, 12 gives 10.
    const auto clamped = [&](auto value) {
        const std::string problem = fmt::format("{} is not between {} and {}", value, min, max);
        if (!Repairs())
            Fail(problem);
        const std::int64_t nearest = value < min ? min : max;
        NoteRepair(fmt::format("{}; clamped to {}", problem, nearest));
        return nearest;
    };

    std::int64_t value = 0;
    if (const double* real = _value.If<double>()) {
        // 2.0 passes as 2 without a note. 2.7 fails, or is repaired to 2, and -2.7 to -2; the
        // range is checked after that.
        if (*real != std::trunc(*real)) {
            const std::string problem = fmt::format("expected a whole number, found {}", *real);
            if (!Repairs())
                Fail(problem);
            NoteRepair(fmt::format("{}; rounded towards zero", problem));
        }
        // The cast below is undefined for a double beyond the range of std::int64_t, so such a
        // value must not reach it.
        if (std::abs(*real) >= 0x1p63)
            return clamped(*real);
        value = std::int64_t(*real);
    } else {
        value = Require<std::int64_t>(*this, "a number");
    }

    if (value < min || value > max)
        return clamped(value);
    return value;
}

double JsonReader::Double() const
{
    // The parser stores 3 as an integer and 3.0 as a double; both are accepted here.
    const auto* whole = _value.If<std::int64_t>();
    return whole ? double(*whole) : Require<double>(*this, "a number");
}

float JsonReader::Float() const
{
    // A double too large for a float becomes infinite here, so 1e39 is caught by the test and
    // repaired to the largest float, with its sign kept.
    const auto value = float(Double());
    if (!std::isinf(value))
        return value;
    const std::string problem = fmt::format("{} is too large", Double());
    if (!Repairs())
        Fail(problem);
    const float nearest = std::copysign(std::numeric_limits<float>::max(), value);
    NoteRepair(fmt::format("{}; clamped to {}", problem, nearest));
    return nearest;
}

const std::string& JsonReader::String() const
{
    return Require<std::string>(*this, "a string");
}

const Json::Members& JsonReader::Members() const
{
    return Require<Json::Members>(*this, "an object");
}

std::size_t JsonReader::Size() const
{
    return Require<Json::Array>(*this, "an array").size();
}

JsonReader JsonReader::operator[](std::size_t index) const
{
    // `Size` throws for anything but an array, which makes the dereference below valid. A missing
    // element throws even in a repairing reading.
    if (index >= Size())
        Fail(fmt::format("expected at least {} elements", index + 1));

    JsonReader element((*_value.If<Json::Array>())[index], _options);
    element._parent = this;
    element._step = index;
    return element;
}

JsonReader JsonReader::At(const Json::Member& member) const
{
    JsonReader child(member.value, _options);
    child._parent = this;
    // A view of the key inside the document, so the document must stay unchanged while the reader
    // is in use.
    child._step = member.key;
    return child;
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const
{
    // An exact match anywhere beats an earlier one that differs in case: in {"size": 1, "Size":
    // 2}, "Size" finds 2, while "SIZE" finds 1.
    for (const Json::Member& member : Members())
        if (member.key == key)
            return At(member);
    for (const Json::Member& member : Members())
        if (EqualsIgnoringCase(member.key, key))
            return At(member);
    return std::nullopt;
}

void JsonReader::NoteUnknownKey(const Json::Member& member) const
{
    const std::string path = At(member).Path();
    _options.unknownKeys->push_back(fmt::format("{}: {}: unknown key", _options.file, path));
}

void JsonReader::NoteRepair(std::string_view what) const
{
    const std::string path = Path();
    _options.repairs->push_back(fmt::format("{}: {}{}{}", _options.file, path, path.empty() ? "" : ": ", what));
}

void JsonReader::NoteRepair(const std::exception& failure, std::string_view what) const
{
    // A failure thrown by `Fail` already begins with the file and the path, so neither is added
    // again.
    _options.repairs->push_back(fmt::format("{}; {}", failure.what(), what));
}

void JsonReader::Fail(std::string_view reason) const
{
    const std::string path = Path();
    throw JsonError(fmt::format("{}: {}{}{}", _options.file, path, path.empty() ? "" : ": ", reason));
}

void JsonReader::Expected(std::string_view what) const
{
    Fail(fmt::format("expected {}, found {}", what, _value.KindName()));
}

std::string JsonReader::Path() const
{
    if (!_parent)
        return {};

    // Recurses up to the root, whose path is empty, then appends one step per level: "Goods",
    // "Goods[3]", "Goods[3].Price".
    const std::string above = _parent->Path();
    if (const auto* index = std::get_if<std::size_t>(&_step))
        return fmt::format("{}[{}]", above, *index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", std::get<std::string_view>(_step));
}

} // namespace engine
