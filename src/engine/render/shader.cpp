/*
 * Turns a shader's text into its blend mode, its properties and the code for the driver. The
 * constructor walks the source line by line and hands each to `ReadLine`, which takes blend
 * directives out, strips uniforms of their defaults and copies the rest. `ReadValue` and
 * `ReadNumbers` turn a default into a typed value. An error they throw gains the shader's name and
 * line number on its way out.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view BlendPrefix = "#pragma blend ";
constexpr std::string_view UniformPrefix = "uniform ";

constexpr std::pair<std::string_view, BlendMode> BlendNames[] = {
    {"normal", BlendMode::Normal}, {"additive", BlendMode::Additive}, {"multiply", BlendMode::Multiply},
    {"screen", BlendMode::Screen}, {"opaque", BlendMode::Opaque},
};

/// Removes the next name or number from `text` and returns it; empty at the end.
std::string_view TakeWord(std::string_view& text)
{
    constexpr std::string_view Separators = " \t\r=(),";
    text.remove_prefix(std::min(text.find_first_not_of(Separators), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(Separators));
    text.remove_prefix(word.size());
    return word;
}

BlendMode ReadBlendMode(std::string_view text)
{
    const std::string_view word = TakeWord(text);
    for (const auto& [name, mode] : BlendNames)
        if (name == word)
            return mode;
    throw std::runtime_error(fmt::format("unknown blend mode \"{}\"", word));
}

/// As in GLSL, a single number fills the whole vector.
glm::vec4 ReadNumbers(std::string_view text, std::string_view type)
{
    glm::vec4 numbers{};
    int count = 0;
    for (std::string_view word = TakeWord(text); !word.empty(); word = TakeWord(text)) {
        // The constructor's name is skipped: `vec2(0.5, 1)` gives the words vec2, 0.5 and 1, of
        // which two are stored.
        if (word == type)
            continue;
        // The count is tested first, so a fifth number throws before it could be written past the
        // vector.
        if (count == 4 || std::from_chars(word.begin(), word.end(), numbers[count++]).ec != std::errc())
            throw std::runtime_error(fmt::format("\"{}\" does not belong in a default value", word));
    }
    return count == 1 ? glm::vec4(numbers.x) : numbers;
}

Shader::Value ReadValue(std::string_view type, std::string_view text)
{
    // Without a default the numbers are all zero, so a float starts at 0; a sampler starts with a
    // null texture.
    const glm::vec4 numbers = ReadNumbers(text, type);
    if (type == "float")
        return numbers.x;
    if (type == "vec2")
        return glm::vec2(numbers);
    if (type == "vec4")
        return numbers;
    if (type == "sampler2D")
        return TexturePtr();
    throw std::runtime_error(fmt::format("a property cannot be a {}", type));
}

} // namespace

// The three flags are plain searches of the whole text, made before the body eats up `source`; a
// mention in a comment counts too.
Shader::Shader(std::string name, std::string_view source)
    : _name(std::move(name)),
      _readsScreen(source.find("_ScreenTex") != std::string_view::npos),
      _readsTime(source.find("_Time") != std::string_view::npos),
      _readsExtra(source.find("extra") != std::string_view::npos)
{
    for (int number = 1; !source.empty(); ++number) {
        const std::string_view line = source.substr(0, source.find('\n'));
        // The last line may lack a newline, so no more is removed than is left.
        source.remove_prefix(std::min(line.size() + 1, source.size()));
        try {
            ReadLine(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}.glsl:{}: {}", _name, number, error.what()));
        }
        // Added even for a directive whose text is dropped, so that line numbers in `_code` match
        // the file's.
        _code += '\n';
    }
}

void Shader::ReadLine(std::string_view line)
{
    if (line.starts_with(BlendPrefix)) {
        _blend = ReadBlendMode(line.substr(BlendPrefix.size()));
    } else if (line.starts_with(UniformPrefix)) {
        // What follows the semicolon is cut off before the default is read.
        std::string_view rest = line.substr(0, line.find(';')).substr(UniformPrefix.size());
        const std::string_view type = TakeWord(rest);
        const std::string_view name = TakeWord(rest);
        _properties.push_back({std::string(name), ReadValue(type, rest)});
        _code += fmt::format("uniform {} {};", type, name);
    } else {
        _code += line;
    }
}

} // namespace engine
