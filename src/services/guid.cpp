#include "services/guid.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace game {
namespace {

/// "x" is any digit; "4" and "y" mark the GUID as a random one.
constexpr std::string_view Pattern = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";

} // namespace

std::string NewGuid()
{
    // Not the game's seeded source: two players must never draw the same id.
    std::random_device entropy;
    std::string guid(Pattern);
    for (char& place : guid) {
        if (place == 'x')
            place = "0123456789abcdef"[entropy() % 16];
        else if (place == 'y')
            place = "89ab"[entropy() % 4];
    }
    return guid;
}

bool IsGuid(std::string_view text)
{
    return std::ranges::equal(text, Pattern, [](unsigned char character, char place) {
        return place == '-' ? character == '-' : std::isxdigit(character) != 0;
    });
}

} // namespace game
