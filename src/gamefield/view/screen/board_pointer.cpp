/*
 * Turns the left button and the pointer's place into down, move, up and out calls on the rules,
 * one visible cell at a time. `_dragMode` carries the hold from one call to the next, and leaving
 * the visible cells ends it. Alongside, a press on an idle pinwheel is remembered, and a release
 * on the same cell returns it.
 */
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

bool IsPinwheel(const GameFieldLogicController& logic, int index)
{
    const auto& chip = logic.field().chips[index];
    return chip && chip->type == GameFieldChipData::SPEC_TYPE::MULTI;
}

} // namespace

int BoardPointer::Feed(GameFieldLogicController& logic, const GameFieldTutorialStepData* step, bool freePlay)
{
    const engine::Input& input = engine::Input::Current();
    const bool pressed = input.WasPressed(engine::MouseButton::Left);
    const bool released = input.WasReleased(engine::MouseButton::Left);
    if (!pressed && !released && !_dragMode)
        return NoIndex;

    const GameFieldGeometricUtil& geometry = logic.field().geometry;
    const glm::ivec2 place = getMouseIndexedXY(geometry);
    const int index = geometry.visibleIndexAt(place);
    if (index == NoIndex) {
        _pressedPinwheel = NoIndex;
        // The exchange tells the rules once. Coming back with the button still held does nothing
        // until a new press.
        if (std::exchange(_dragMode, false))
            logic.mouseMoveOut(place.x, place.y, step);
        return NoIndex;
    }

    if (_dragMode) {
        // Forgotten for good: dragging away and back before the release is no tap.
        if (index != _pressedPinwheel)
            _pressedPinwheel = NoIndex;
        logic.mouseMove(index, step);
    }
    if (pressed) {
        _dragMode = true;
        // Asked before `mouseDown`, which can change the chips and the field's rest.
        const bool idlePinwheel = freePlay && !step && logic.isResting() && IsPinwheel(logic, index);
        logic.mouseDown(index, step);
        // A press that completes a swap sets the field going; one that only selects leaves it at rest.
        _pressedPinwheel = idlePinwheel && logic.isResting() ? index : NoIndex;
    }
    if (released) {
        _dragMode = false;
        logic.mouseUp(index, step);
        // `index` is a real cell here, so a forgotten pinwheel never matches it.
        return std::exchange(_pressedPinwheel, NoIndex) == index ? index : NoIndex;
    }
    return NoIndex;
}

} // namespace game
