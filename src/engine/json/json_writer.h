#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct WriteOptions {
    /// One member a line, indented. Otherwise the text has no white space at all.
    bool indented = false;

    /// Leaves out the members that a newly constructed object has anyway.
    bool omitDefaults = false;

    /// With `omitDefaults`, leaves out only those that are zero, false, empty or absent: a member whose constructor
    /// gives it another value is always written, so that a reader that starts from other defaults reads it right.
    bool onlyZeroDefaults = false;

    /// Floats always show a point: 64.0 rather than 64.
    bool pointInFloats = false;
};

/// Writes JSON text straight into a string.
class JsonWriter {
public:
    explicit JsonWriter(WriteOptions options = {}) : _options(options) {}

    const WriteOptions& Options() const { return _options; }
    std::string TakeText() { return std::move(_text); }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);

    // JSON has no word for infinities and not-a-number: they are written as 0, so that the text can be read again.
    void Float(float value);
    void Double(double value);

    /// Bytes that are not UTF-8 are written as U+FFFD, for the same reason.
    void String(std::string_view value);

    /// Writes any value that has a codec; defined in fields.h.
    template <class T>
    void Write(const T& value);

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void BreakLine();
    void Number(auto value);

    WriteOptions _options;
    std::string _text;
    int _depth = 0;
    bool _afterValue = false;
    bool _afterKey = false;
};

} // namespace engine
