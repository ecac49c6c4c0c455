/*
 * Reads and writes the basic value types as JSON, and enums by name. `DeclaredCodec` picks the
 * branch for its type at compile time; vectors and colours share `ReadParts` and `WriteParts`,
 * which see them as a run of floats with one key letter each. Reading accepts several shapes,
 * while writing gives vectors and colours the object form alone. Input that fits no shape ends in
 * the reader's `Fail`.
 */
#include "engine/json/codecs.h"

#include <fmt/format.h>

#include <span>

namespace engine::detail {
namespace {

// Takes an object, an array or a single number. Parts that an object or a shorter array does not
// mention keep the value they had: [1, 2] read into four parts leaves the last two alone. `keys`
// needs a letter for each part.
void ReadParts(const JsonReader& in, std::span<float> parts, std::string_view keys)
{
    if (in.IsObject()) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (const auto part = in.Find(keys.substr(i, 1)))
                parts[i] = part->Float();
    } else if (in.IsArray()) {
        if (in.Size() < 2 || in.Size() > parts.size())
            in.Fail(fmt::format("expected 2 to {} numbers", parts.size()));
        for (std::size_t i = 0; i < in.Size(); ++i)
            parts[i] = in[i].Float();
    } else {
        // One number fills every part, so for a colour it sets alpha as well.
        std::ranges::fill(parts, in.Float());
    }
}

void WriteParts(JsonWriter& out, std::span<const float> parts, std::string_view keys)
{
    out.BeginObject();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out.Key(keys.substr(i, 1));
        out.Float(parts[i]);
    }
    out.EndObject();
}

// `color` is the value so far, and supplies the channels that the JSON leaves out.
Color ReadColor(const JsonReader& in, Color color)
{
    if (!in.IsString()) {
        float parts[] = {color.r, color.g, color.b, color.a};
        ReadParts(in, parts, "rgba");
        return {parts[0], parts[1], parts[2], parts[3]};
    }

    const std::string_view text = in.String();
    // The length with its '#' tells the forms apart: 7 for six digits, 9 for eight with alpha
    // last. A shorter form such as "#fff" fails.
    const auto digits = text.starts_with('#') ? ParseNumber<unsigned>(text.substr(1), 16) : std::nullopt;
    if (digits && text.size() == 7)
        return Color::FromHex(*digits);
    // For "#11223380" the shift leaves 112233, and the low byte, 0x80, gives an alpha of 128 /
    // 255, about 0.5.
    if (digits && text.size() == 9)
        return Color::FromHex(*digits >> 8).WithAlpha(float(*digits & 255) / 255);
    in.Fail(fmt::format("\"{}\" is no colour", text));
}

// Tries each kind that a `Json` can hold; what matches none is written as null. Whole and real
// numbers are told apart, so an integer does not pass through a double.
void WriteTree(JsonWriter& out, const Json& json)
{
    if (const auto* members = json.If<Json::Members>()) {
        out.BeginObject();
        for (const Json::Member& member : *members) {
            out.Key(member.key);
            WriteTree(out, member.value);
        }
        out.EndObject();
    } else if (const auto* array = json.If<Json::Array>()) {
        out.Write(*array);
    } else if (const auto* text = json.If<std::string>()) {
        out.String(*text);
    } else if (const auto* whole = json.If<std::int64_t>()) {
        out.Integer(*whole);
    } else if (const auto* real = json.If<double>()) {
        out.Double(*real);
    } else if (const auto* flag = json.If<bool>()) {
        out.Bool(*flag);
    } else {
        out.Null();
    }
}

} // namespace

// Null reads as an empty string. The last branch is for the vectors, and spans their components
// from `x` on, so these must lie next to each other in memory.
template <class T>
void DeclaredCodec<T>::Read(const JsonReader& in, T& value)
{
    if constexpr (std::same_as<T, bool>)
        value = in.Bool();
    else if constexpr (std::same_as<T, float>)
        value = in.Float();
    else if constexpr (std::same_as<T, double>)
        value = in.Double();
    else if constexpr (std::same_as<T, std::string>)
        value = in.IsNull() ? std::string() : in.String();
    else if constexpr (std::same_as<T, Color>)
        value = ReadColor(in, value);
    else if constexpr (std::same_as<T, Json>)
        value = in.Value();
    else
        ReadParts(in, {&value.x, std::size_t(T::length())}, "xyzw");
}

template <class T>
void DeclaredCodec<T>::Write(JsonWriter& out, const T& value)
{
    if constexpr (std::same_as<T, bool>)
        out.Bool(value);
    else if constexpr (std::same_as<T, float>)
        out.Float(value);
    else if constexpr (std::same_as<T, double>)
        out.Double(value);
    else if constexpr (std::same_as<T, std::string>)
        out.String(value);
    else if constexpr (std::same_as<T, Color>)
        WriteParts(out, std::array{value.r, value.g, value.b, value.a}, "rgba");
    else if constexpr (std::same_as<T, Json>)
        WriteTree(out, value);
    else
        WriteParts(out, {&value.x, std::size_t(T::length())}, "xyzw");
}

// The bodies of `Read` and `Write` are in this source file, so a further type handled by them
// needs its own line here to link.
template struct DeclaredCodec<bool>;
template struct DeclaredCodec<float>;
template struct DeclaredCodec<double>;
template struct DeclaredCodec<std::string>;
template struct DeclaredCodec<Vec2>;
template struct DeclaredCodec<Vec3>;
template struct DeclaredCodec<Vec4>;
template struct DeclaredCodec<Color>;
template struct DeclaredCodec<Json>;

// A JSON number is taken as it is, without a look at the table. For a string the names come first,
// then a number in quotes: "3" gives 3 unless an entry has that name.
int ReadEnum(const JsonReader& in, const EnumTable& names)
{
    if (!in.IsString())
        return in.As<int>();
    if (const auto value = names.Value(in.String()))
        return *value;
    if (const auto number = ParseNumber<int>(in.String()))
        return *number;

    // Lists the known names, so that the message shows what would have been accepted.
    std::string known;
    for (const EnumTable::Entry& entry : names.Entries())
        known += fmt::format("{}{}", known.empty() ? "" : ", ", entry.name);
    in.Fail(fmt::format("\"{}\" is none of {}", in.String(), known));
}

} // namespace engine::detail
