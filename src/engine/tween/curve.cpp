/*
 * Turns text into a row of keys and reads values between them. Parsing keeps the times from going
 * back and leaves at least one key; `At` and `EndTime` rely on both. Bad text surfaces as
 * `std::invalid_argument`, which the JSON codec passes on as a failure of the reader.
 */
#include "engine/tween/curve.h"

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/json/json_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

float ParseFinite(std::string_view text)
{
    const std::optional<float> number = ParseNumber<float>(text);
    if (!number || !std::isfinite(*number))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return *number;
}

} // namespace

KeyText KeyText::Parse(std::string_view word, float earliest)
{
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument(fmt::format("expected time:value, found \"{}\"", word));

    const KeyText key{ParseFinite(word.substr(0, colon)), word.substr(colon + 1)};
    // An equal time passes, and makes a jump: with "1:0 1:5" the value is 5 from time 1 on, since
    // `At` takes the last key that has come.
    if (key.time < earliest)
        throw std::invalid_argument(fmt::format("the key \"{}\" goes back in time", word));
    return key;
}

Curve Curve::Parse(std::string_view text, Ease usualEase)
{
    Curve curve;
    curve._keys.clear();
    std::optional<Ease> ease;
    for (const std::string_view word : Split(text, ' ')) {
        // A name is looked for only while no ease is pending, so of two in a row the second fails
        // as a key without a colon.
        if (word.empty() || (!ease && (ease = ParseEnum<Ease>(word))))
            continue;
        const KeyText key = KeyText::Parse(word, curve._keys.empty() ? 0 : curve.EndTime());
        curve._keys.push_back({key.time, ParseFinite(key.value), std::exchange(ease, {}).value_or(usualEase)});
    }
    if (curve._keys.empty() || ease)
        throw std::invalid_argument("a curve ends with a key");
    return curve;
}

float Curve::At(float time) const
{
    const auto next = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
    if (next == _keys.begin())
        return next->value;

    const Key& last = *(next - 1);
    if (next == _keys.end())
        return last.value;
    // `next` is later than `time` and `last` is not, so the divisor is above zero. Between linear
    // keys 0.2:1 and 1:0, time 0.6 is half way and gives 0.5.
    return Lerp(last.value, next->value, ApplyEase(next->ease, (time - last.time) / (next->time - last.time)));
}

void JsonCodec<Curve>::Read(const JsonReader& in, Curve& curve, Ease usualEase)
{
    try {
        curve = in.IsString() ? Curve::Parse(in.String(), usualEase) : Curve(in.Float());
    } catch (const std::invalid_argument& error) {
        in.Fail(error.what());
    }
}

} // namespace engine
