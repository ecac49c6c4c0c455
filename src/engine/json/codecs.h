#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/json/field_table.h"

#include <array>
#include <concepts>
#include <limits>

namespace engine {

/// How values of a type are read and written. A specialisation has `Read(in, value)`, and may have `Write(out, value)`
/// and, if its values can hold references to scene objects, `Remap(value, clones)`. Classes with a field table need
/// none of their own.
template <class T>
struct JsonCodec;

template <class T>
void JsonReader::Read(T& target) const
{
    JsonCodec<T>::Read(*this, target);
}

template <class T>
void JsonWriter::Write(const T& value)
{
    if constexpr (requires { JsonCodec<T>::Write(*this, value); })
        JsonCodec<T>::Write(*this, value);
    else
        throw std::logic_error("a value that can only be read was written");
}

template <class T>
void RemapReferences(T& value, const CloneMap& clones)
{
    if constexpr (requires { JsonCodec<T>::Remap(value, clones); })
        JsonCodec<T>::Remap(value, clones);
}

template <class T>
concept HoldsReferences = requires(T& value, const CloneMap& clones) { JsonCodec<T>::Remap(value, clones); };

namespace detail {

template <class T>
struct DeclaredCodec {
    static void Read(const JsonReader& in, T& value);
    static void Write(JsonWriter& out, const T& value);
};

int ReadEnum(const JsonReader& in, const EnumTable& names);

} // namespace detail

// A string reads null as empty. A vector is [x, y, z], {"x", "y", "z"} or one number for all; parts left out stay as
// they are. A colour is "#rrggbb", "#rrggbbaa", [r, g, b, a] or {"r", "g", "b", "a"}. A Json is kept as it stands.
// clang-format off
template <> struct JsonCodec<bool> : detail::DeclaredCodec<bool> {};
template <> struct JsonCodec<float> : detail::DeclaredCodec<float> {};
template <> struct JsonCodec<double> : detail::DeclaredCodec<double> {};
template <> struct JsonCodec<std::string> : detail::DeclaredCodec<std::string> {};
template <> struct JsonCodec<Vec2> : detail::DeclaredCodec<Vec2> {};
template <> struct JsonCodec<Vec3> : detail::DeclaredCodec<Vec3> {};
template <> struct JsonCodec<Vec4> : detail::DeclaredCodec<Vec4> {};
template <> struct JsonCodec<Color> : detail::DeclaredCodec<Color> {};
template <> struct JsonCodec<Json> : detail::DeclaredCodec<Json> {};
// clang-format on

template <std::integral T>
struct JsonCodec<T> {
    static void Read(const JsonReader& in, T& value)
    {
        constexpr std::uint64_t Largest = std::numeric_limits<T>::max();
        constexpr std::uint64_t LargestInJson = std::numeric_limits<std::int64_t>::max();
        value = T(in.Integer(std::numeric_limits<T>::min(), std::int64_t(std::min(Largest, LargestInJson))));
    }

    static void Write(JsonWriter& out, T value) { out.Integer(std::int64_t(value)); }
};

/// Read by name or by number, written by number.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const JsonReader& in, T& value) { value = static_cast<T>(detail::ReadEnum(in, EnumTableOf<T>())); }
    static void Write(JsonWriter& out, T value) { out.Integer(static_cast<std::int64_t>(value)); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonReader& in, std::optional<T>& value)
    {
        if (in.IsNull())
            value.reset();
        else
            in.Read(value ? *value : value.emplace(T{}));
    }

    static void Write(JsonWriter& out, const std::optional<T>& value) { value ? out.Write(*value) : out.Null(); }

    static void Remap(std::optional<T>& value, const CloneMap& clones)
        requires HoldsReferences<T>
    {
        if (value)
            RemapReferences(*value, clones);
    }
};

template <class T>
class Family;

/// A base class whose objects are read as whichever derived class their tag names.
template <class T>
concept HeadOfFamily = requires(Family<T>& family) { T::DescribeFamily(family); };

template <class T>
inline constexpr bool IsFamilyPointer = false;

template <HeadOfFamily T>
inline constexpr bool IsFamilyPointer<std::shared_ptr<T>> = true;

namespace detail {

template <class List>
struct ListCodec {
    using Element = typename List::value_type;

    static void Write(JsonWriter& out, const List& list)
    {
        out.BeginArray();
        for (const Element& element : list)
            out.Write(element);
        out.EndArray();
    }

    static void Remap(List& list, const CloneMap& clones)
        requires HoldsReferences<Element>
    {
        for (Element& element : list)
            RemapReferences(element, clones);
    }
};

} // namespace detail

/// Reading appends, and null empties. A list of a family is replaced instead, and skips kinds that it does not know.
template <class T>
struct JsonCodec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
    static void Read(const JsonReader& in, std::vector<T>& list)
    {
        if (in.IsNull() || IsFamilyPointer<T>)
            list.clear();

        for (std::size_t i = 0, size = in.IsNull() ? 0 : in.Size(); i < size; ++i) {
            T element{};
            try {
                in[i].Read(element);
            } catch (const JsonError& error) {
                if (!in.Repairs())
                    throw;
                in.NoteRepair(error, "the element is dropped");
                continue;
            }
            if constexpr (IsFamilyPointer<T>)
                if (!element)
                    continue;
            list.push_back(std::move(element));
        }
    }
};

template <class T, std::size_t Size>
struct JsonCodec<std::array<T, Size>> : detail::ListCodec<std::array<T, Size>> {
    static void Read(const JsonReader& in, std::array<T, Size>& list)
    {
        if (in.Size() != Size)
            in.Fail("expected " + std::to_string(Size) + " elements");
        for (std::size_t i = 0; i < Size; ++i)
            in[i].Read(list[i]);
    }
};

/// A map from strings, whole numbers or enumerations (by name). Reading replaces the entries that the text names.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct JsonCodec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(const JsonReader& in, Map& map)
    {
        if (in.IsNull())
            return map.clear();
        for (const Json::Member& member : in.Members()) {
            try {
                const std::optional<Key> key = ParseKey(member.key);
                if (!key)
                    in.At(member).Fail("not a valid key");
                map[*key] = in.At(member).template As<Value>();
            } catch (const JsonError& error) {
                if (!in.Repairs())
                    throw;
                in.NoteRepair(error, "the entry is dropped");
            }
        }
    }

    static void Write(JsonWriter& out, const Map& map)
    {
        out.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<Key>)
                out.Key(EnumName(key));
            else if constexpr (std::integral<Key>)
                out.Key(std::to_string(key));
            else
                out.Key(key);
            out.Write(value);
        }
        out.EndObject();
    }

    static void Remap(Map& map, const CloneMap& clones)
        requires HoldsReferences<Value>
    {
        for (auto& [key, value] : map)
            RemapReferences(value, clones);
    }

private:
    static std::optional<Key> ParseKey(const std::string& text)
    {
        if constexpr (std::is_enum_v<Key>) {
            const std::optional<int> number = ParseNumber<int>(text);
            return number ? static_cast<Key>(*number) : ParseEnum<Key>(text);
        } else if constexpr (std::integral<Key>) {
            return ParseNumber<Key>(text);
        } else {
            return text;
        }
    }
};

} // namespace engine
