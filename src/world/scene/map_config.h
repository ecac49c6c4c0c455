#pragma once

#include "core/vocabulary.h"
#include "model/world/world_model.h"

namespace game {

/// The settings of the world map: what the camera may show and where it starts, and how long a tap and a hold are.
/// Set on the world's template; what it leaves out keeps these defaults.
struct MapConfig {
    static void Describe(Fields<MapConfig>& fields);

    /// The one that the world's template sets; the defaults where it sets none.
    static MapConfig OfWorldTemplate();

    Color ColorOfBackgound{0, 1, 1, 1};
    /// How long a centring takes when it is asked for with no period.
    float TimeToCenterCameraOnObject = 0.5f;
    ZoomLimit ZoomLimits;
    game::MoveLimits MoveLimits;
    /// Where a player who has never moved the camera starts.
    Vec3 DefaultCameraPosition{0};
    /// The longest press that is still a tap.
    float DoubleTapInterval = 0.3f;
    /// How long a press on a building must be held to edit it.
    float TouchHoldInterval = 1;
};

} // namespace game
