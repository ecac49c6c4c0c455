#pragma once

#include "core/vocabulary.h"

namespace game {

class GameFieldGeometricUtil;

/// How the board stands before the camera: half a cell right of its axis, between the two columns of the HUD.
struct BoardFraming {
    static void Describe(Fields<BoardFraming>& fields);

    /// The smallest half height of the view that keeps the board clear of the HUD. A narrow field gets the room of a
    /// wide one, so that chips are about the same size in all levels.
    float GetCameraSize(int fieldWidth, float aspect) const;

    /// What the window over a field of this size shows, in world space.
    static Rect VisibleArea(glm::ivec2 fieldSize);
    /// Where the first cell lies while the field is not scrolled.
    static Vec2 Origin(glm::ivec2 fieldSize);
    /// The column and row at a point of the world, also outside the field. The window counts as scrolled already.
    static glm::ivec2 PlaceAt(Vec2 world, const GameFieldGeometricUtil& geometry);

    // The widths of the HUD's columns, in pixels of a screen that is 1080 high.
    float leftUIOffset = 315;
    float rightUIOffset = 195;
    // The free margins on each side, as fractions of the screen.
    float heightOffset = 0.05f;
    float widthOffset = 0.03f;
};

} // namespace game
