/*
 * Moves a gleam over a sprite through two material parameters: the sprite's atlas rectangle,
 * written on enabling, and the gleam's position, written in each update.
 */
#include "gamefield/view/board/flare_controller.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/registry.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(FlareController);

void FlareController::Describe(Fields<FlareController>& fields)
{
    fields.Required("renderer", &FlareController::_renderer);
    fields.Required("moveCurve", &FlareController::_moveCurve);
    fields.Add("moveTime", &FlareController::_moveTime);
    fields.Add("moveDelay", &FlareController::_moveDelay);
}

void FlareController::OnEnabled()
{
    const Rect uv = _renderer->GetSprite()->Uv();
    _renderer->GetMaterial()->SetVector("_AtlasPosition", engine::Vec4(uv.min, uv.Size()));
}

void FlareController::Update()
{
    // Negative during the delay, which the clamp holds at the curve's start. With delay 2 and time
    // 1, clock 2.5 gives 0.5, half way.
    const float sinceDelay = float(std::fmod(engine::Now(), _moveDelay + _moveTime)) - _moveDelay;
    _renderer->GetMaterial()->SetFloat("_FlarePosition", _moveCurve.At(engine::Clamp01(sinceDelay / _moveTime)));
}

} // namespace game
