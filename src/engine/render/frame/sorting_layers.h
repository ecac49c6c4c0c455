#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names of the sorting layers, back to front. A layer's rank is its distance from "Default".
class SortingLayers {
public:
    /// "Default" must be among the names.
    explicit SortingLayers(std::vector<std::string> names = {"Default"});

    /// Throws for an unknown name.
    int RankOf(std::string_view name) const;
    const std::string& NameOf(int rank) const { return _names.at(rank + _defaultIndex); }

private:
    std::vector<std::string> _names;
    int _defaultIndex = 0;
};

} // namespace engine
