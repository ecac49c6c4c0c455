#include "gamefield/view/screen/board_pointer.h"

#include "core/camera_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gamefield/rules/game_field_logic_controller.h"
#include "gamefield/view/screen/board_framing.h"

namespace game {
namespace {

glm::ivec2 getMouseIndexedXY(const GameFieldGeometricUtil& geometry)
{
    const Camera& camera = Hub().CameraManager().MainCamera();
    const Vec2 pixel = glm::clamp(engine::Input::Current().PointerPosition(), Vec2(0), Vec2(camera.PixelSize()));
    return BoardFraming::PlaceAt(camera.ScreenToWorld(pixel), geometry);
}

} // namespace

void BoardPointer::Feed(GameFieldLogicController& logic, const GameFieldTutorialStepData* step)
{
    const engine::Input& input = engine::Input::Current();
    const bool pressed = input.WasPressed(engine::MouseButton::Left);
    const bool released = input.WasReleased(engine::MouseButton::Left);
    if (!pressed && !released && !_dragMode)
        return;

    const GameFieldGeometricUtil& geometry = logic.field().geometry;
    const glm::ivec2 place = getMouseIndexedXY(geometry);
    const int index = geometry.visibleIndexAt(place);
    if (index == NoIndex) {
        if (std::exchange(_dragMode, false))
            logic.mouseMoveOut(place.x, place.y, step);
        return;
    }

    if (_dragMode)
        logic.mouseMove(index, step);
    if (pressed) {
        _dragMode = true;
        logic.mouseDown(index, step);
    }
    if (released) {
        _dragMode = false;
        logic.mouseUp(index, step);
    }
}

} // namespace game
