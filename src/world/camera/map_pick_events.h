#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace game {

// The test tools' pick modes: while one is on, taps on the map report where they fell, or what they fell on.

/// Switches the reporting of the grid coordinates of taps.
struct TakeCoordsEvent {
    bool Take = false;
};

/// Switches the reporting of the constructions that taps fall on.
struct TakeConstructionEvent {
    bool Take = false;
};

/// The world point of a tap, rounded.
struct SaveCoordsEvent {
    glm::ivec3 Coords{};
};

/// The name of the construction that a tap fell on.
struct SaveConstructionEvent {
    std::string Id;
};

} // namespace game
