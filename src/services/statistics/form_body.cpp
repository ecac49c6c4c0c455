#include "services/statistics/form_body.h"

#include <fmt/format.h>

namespace game {
namespace {

bool NeedsEscape(unsigned char character)
{
    return character < ' ' || character == 0x7F || std::string_view("%&=+").find(character) != std::string_view::npos;
}

} // namespace

FormBody& FormBody::Add(std::string_view key, std::string_view text)
{
    if (!_body.empty())
        _body += '&';
    _body += key;
    _body += '=';
    for (const unsigned char character : text) {
        if (_texts == Texts::Escaped && NeedsEscape(character))
            _body += fmt::format("%{:02X}", character);
        else
            _body += static_cast<char>(character);
    }
    return *this;
}

FormBody& FormBody::Add(std::string_view key, float number)
{
    return Add(key, FormatDecimal(number));
}

std::string FormatDecimal(float number)
{
    return fmt::format("{:.7G}", number);
}

} // namespace game
