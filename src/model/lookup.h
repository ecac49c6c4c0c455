#pragma once

#include <algorithm>
#include <ranges>

namespace game {

/// The first element whose `member` equals `key`, or null. Models name each other by id, and the lists are short.
template <std::ranges::range List>
auto FindBy(List& list, auto member, const auto& key)
{
    const auto found = std::ranges::find(list, key, member);
    if constexpr (requires { found->get(); })
        return found == list.end() ? nullptr : *found;
    else
        return found == list.end() ? nullptr : &*found;
}

bool Contains(const std::ranges::range auto& list, const auto& value)
{
    return std::ranges::find(list, value) != std::ranges::end(list);
}

} // namespace game
