#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace game {

/// Builds the body of a statistics event: "key=value" pairs joined by "&".
class FormBody {
public:
    /// The server takes texts as they stand. Only a body that carries free text is escaped.
    enum class Texts { Verbatim, Escaped };

    explicit FormBody(Texts texts) : _texts(texts) {}

    FormBody& Add(std::string_view key, std::string_view text);
    FormBody& Add(std::string_view key, float number);
    FormBody& Add(std::string_view key, std::integral auto number) { return Add(key, std::to_string(number)); }

    std::string Take() { return std::move(_body); }

private:
    Texts _texts;
    std::string _body;
};

/// Up to seven significant digits, with a decimal point whatever the locale.
std::string FormatDecimal(float number);

} // namespace game
