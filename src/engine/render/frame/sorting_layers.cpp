/*
 * Turns a sorting layer's name into a signed rank by a linear search of the back-to-front list.
 */
#include "engine/render/frame/sorting_layers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

SortingLayers::SortingLayers(std::vector<std::string> names) : _names(std::move(names))
{
    // RankOf subtracts _defaultIndex, still 0 here, so this stores the plain index.
    _defaultIndex = RankOf("Default");
}

int SortingLayers::RankOf(std::string_view name) const
{
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end())
        throw std::invalid_argument(fmt::format("there is no sorting layer \"{}\"", name));
    return int(found - _names.begin()) - _defaultIndex;
}

} // namespace engine
