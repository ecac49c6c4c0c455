#pragma once

#include "engine/tween/ease.h"

#include <string_view>
#include <vector>

namespace engine {

class JsonReader;

template <class T>
struct JsonCodec;

/// A number that changes over time, given by keys. The first value holds before the first key, the last after the last.
class Curve {
public:
    explicit Curve(float constant = 0) : _keys{{0, constant, Ease::Linear}} {}

    /// Reads `time:value` keys, each after the name of the ease that leads to it unless that is `usualEase`:
    /// "0:0 OutBack 0.2:1 1:0". Throws `std::invalid_argument`.
    static Curve Parse(std::string_view text, Ease usualEase = Ease::Linear);

    float At(float time) const;
    float EndTime() const { return _keys.back().time; }

private:
    struct Key {
        float time;
        float value;
        Ease ease;
    };

    std::vector<Key> _keys;
};

/// One word of a list of keys, such as "0.5:12".
struct KeyText {
    float time;
    std::string_view value;

    /// Throws `std::invalid_argument` unless the word is a key at `earliest` or later.
    static KeyText Parse(std::string_view word, float earliest);
};

/// In JSON a curve is its text, or a number for a constant.
template <>
struct JsonCodec<Curve> {
    static void Read(const JsonReader& in, Curve& curve, Ease usualEase = Ease::Linear);
};

} // namespace engine
