#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace monkey {

/// Something of the interface that answers the pointer.
struct TouchTarget {
    std::string path;
    engine::Vec2 pixel;
    /// False when it is covered, disabled or off the screen.
    bool isWithinReach;
};

std::vector<TouchTarget> FindTouchTargets(engine::Node& root);

/// Why a target is out of reach: what covers it, or that it is disabled or off the screen.
std::string DescribeReach(engine::Node& root, const TouchTarget& target);

} // namespace monkey
