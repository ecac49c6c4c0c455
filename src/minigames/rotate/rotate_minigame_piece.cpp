/*
 * Passes presses and drags on one piece out as signals and judges how near upright it is. Turning
 * and locking are left to whoever listens, which keeps its drag state in the piece's flags.
 */
#include "minigames/rotate/rotate_minigame_piece.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

#include <cmath>

namespace game {
namespace {

/// A piece that waits for its turn, or is locked in place.
constexpr Color Grey{0.62f, 0.62f, 0.66f, 1};

} // namespace

REGISTER_COMPONENT(RotateMinigamePiece);

float DeviationFromUpright(float degrees)
{
    // fmod keeps the sign, so a negative remainder is lifted by a full turn: -30 becomes 330 and
    // gives 30, while 725 becomes 5.
    float z = std::fmod(degrees, 360.f);
    if (z < 0)
        z += 360;
    return z <= 180 ? z : 360 - z;
}

void RotateMinigamePiece::Describe(Fields<RotateMinigamePiece>& fields)
{
    fields.Add("active", &RotateMinigamePiece::_active);
    fields.Add("canRotate", &RotateMinigamePiece::_canRotate);
    fields.Add("maxAngleToComplete", &RotateMinigamePiece::_maxAngleToComplete);
    fields.Add("checkToComplete", &RotateMinigamePiece::_checkToComplete);
    fields.Add("needScale", &RotateMinigamePiece::_needScale);
}

void RotateMinigamePiece::OnCreated()
{
    _image = GetNode().Require<Image>();
    // `_active` chooses only the starting tint; whether the piece can be turned depends on
    // `_canRotate`.
    _image->SetColor(_active ? Color{} : Grey);
}

void RotateMinigamePiece::OnPointerDown(const engine::PointerEvent&)
{
    StartDrag.Raise(*this);
}

void RotateMinigamePiece::OnPointerUp(const engine::PointerEvent&)
{
    EndDrag.Raise(*this);
}

void RotateMinigamePiece::OnDrag(const engine::PointerEvent& event)
{
    Dragging.Raise(*this, event);
}

bool RotateMinigamePiece::IsComplete() const
{
    // The limit itself is outside: with the default of 10, an angle of 351 is 9 off and complete,
    // 350 is not.
    return DeviationFromUpright(GetNode().LocalEulerAngles().z) < _maxAngleToComplete;
}

engine::Tween RotateMinigamePiece::MakeActive()
{
    return engine::tween::Tint(_image, Color{}, 0.4f);
}

engine::Tween RotateMinigamePiece::MakeInActive()
{
    return engine::tween::Tint(_image, Grey, 0.2f);
}

} // namespace game
