#pragma once

#include "engine/json/json.h"

#include <optional>
#include <vector>

namespace engine {

class Object;

/// What a repairing reading changed, one line for each, with the file and the path: "state.json: boosters: expected an
/// array, found a string; it takes its default".
using JsonRepairs = std::vector<std::string>;

/// What holds for the whole of one reading.
struct ReadOptions {
    /// Named in every error.
    std::string_view file;

    /// Whether a key that names no field is an error. Stored and served data is lenient; authored content is strict.
    bool strict = false;

    /// In a template, the node whose component is being read: references are resolved from it.
    Object* subject = nullptr;

    /// When set, the reading keeps what it can in place of failing, and notes each repair here: a number out of its
    /// range is clamped, an element of a list or a map that cannot be read is dropped, and a member that cannot be read
    /// takes its class's default. Only what cannot be repaired, such as a document of the wrong kind, still fails.
    JsonRepairs* repairs = nullptr;

    /// When set, a lenient reading notes here each key that names no field, with the file and the path ("tiles.json:
    /// Tiles[3].Sise: unknown key"), and passes over it.
    std::vector<std::string>* unknownKeys = nullptr;
};

/// One value of a document that is being read, which knows its path for the sake of errors. It refers to the reader it
/// came from, and must not outlive it.
class JsonReader {
public:
    JsonReader(const Json& value, const ReadOptions& options) : _value(value), _options(options) {}

    const Json& Value() const { return _value; }
    const ReadOptions& Options() const { return _options; }
    bool IsNull() const { return _value.IsNull(); }
    bool IsString() const { return _value.If<std::string>(); }
    bool IsArray() const { return _value.If<Json::Array>(); }
    bool IsObject() const { return _value.If<Json::Members>(); }

    /// Whether this reading repairs in place of failing.
    bool Repairs() const { return _options.repairs != nullptr; }

    /// Notes a key of this object that names no field. Only for a reading that notes them.
    void NoteUnknownKey(const Json::Member& member) const;

    /// Notes a repair of this value, or of the value that `failure` names. Only for a repairing reading.
    void NoteRepair(std::string_view what) const;
    void NoteRepair(const std::exception& failure, std::string_view what) const;

    // Each of these fails when the value is of another kind, or out of range; a repairing reading clamps the range.
    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Double() const;
    float Float() const;
    const std::string& String() const;
    const Json::Members& Members() const;
    std::size_t Size() const;
    JsonReader operator[](std::size_t index) const;

    JsonReader At(const Json::Member& member) const;

    /// The member of that key, or failing that of a key that differs only in letter case.
    std::optional<JsonReader> Find(std::string_view key) const;

    /// Reads this value into `target`; defined in fields.h.
    template <class T>
    void Read(T& target) const;

    template <class T>
    T As() const
    {
        T value{};
        Read(value);
        return value;
    }

    /// Throws a `JsonError` with the file and the path of this value.
    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void Expected(std::string_view what) const;

    /// Where this value lies in its document, as errors name it: `Goods[3].Price`.
    std::string Path() const;

private:
    const Json& _value;
    const ReadOptions& _options;
    const JsonReader* _parent = nullptr;
    std::variant<std::string_view, std::size_t> _step;
};

} // namespace engine
