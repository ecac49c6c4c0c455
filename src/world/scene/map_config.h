#pragma once

#include "engine/render/sprite.h"
#include "model/world/world_model.h"

namespace game {

/// The settings of the world map: the camera's zoom range, limits and start, the timings of taps and long presses, the
/// colour behind the world and the picture of a sprite that cannot be found. The world scene's template sets them;
/// what it leaves out keeps the defaults below.
class MapConfig {
public:
    static void Describe(Fields<MapConfig>& fields);

    /// The one that the world's template sets, for those who need it while there is no world.
    static MapConfig OfWorldTemplate();

    /// Null when the template names none.
    const engine::SpritePtr& EmptySprite() const { return _emptySprite; }
    Color ColorOfBackgound() const { return _colorOfBackgound; }
    float TimeToCenterCameraOnObject() const { return _timeToCenterCameraOnObject; }
    Vec2 TileSize() const { return _tileSize; }
    const ZoomLimit& ZoomLimits() const { return _zoom; }
    const game::MoveLimits& MoveLimits() const { return _moveLimits; }
    float MoveCameraSpeed() const { return _moveCamaraSpeed; }
    float ScreenLimitCoeff() const { return _screenLimitCoeff; }
    Vec3 DefaultCameraPosition() const { return defaultCameraPosition; }
    float OffsetFromEdge() const { return _offsetFromEdge; }
    /// The longest press that is a tap, in seconds.
    float DoubleTapInterval() const { return _doubleTapInterval; }
    /// How long a press must last to be a long one, in seconds.
    float TouchHoldInterval() const { return _touchHoldInterval; }
    float ZoomPercent() const { return _zoomPercent; }

private:
    engine::SpritePtr _emptySprite;
    Color _colorOfBackgound{0, 1, 1, 1};
    float _timeToCenterCameraOnObject = 0.5f;
    Vec2 _tileSize{256, 128};
    ZoomLimit _zoom;
    game::MoveLimits _moveLimits;
    float _moveCamaraSpeed = 1;
    float _screenLimitCoeff = 0.8f;
    Vec3 defaultCameraPosition{0};
    float _offsetFromEdge = 10;
    float _doubleTapInterval = 0.3f;
    float _touchHoldInterval = 1;
    float _zoomPercent = 0;
};

} // namespace game
