/*
 * Turns a share into margins that leave the rest of the container uncovered.
 */
#include "gui/widgets/progress_presenter.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(ProgressPresenter);

void ProgressPresenter::Describe(Fields<ProgressPresenter>& fields)
{
    fields.Required("container", &ProgressPresenter::_container);
    fields.Required("filler", &ProgressPresenter::_filler);
    fields.Add("isVertical", &ProgressPresenter::_isVertical);
}

void ProgressPresenter::SetValue(float value)
{
    _value = engine::Clamp01(value);
    // At 0.75 a container 200 wide leaves 50 empty.
    const Vec2 empty = _container->Size() * (1 - _value);
    // The filler's present left and bottom margins, kept so that only the opposite side moves.
    const Vec2 start = _filler->AnchoredPosition() - _filler->SizeDelta() * _filler->Pivot();
    _filler->SetMargins(start.x, start.y, _isVertical ? 0 : empty.x, _isVertical ? empty.y : 0);
}

} // namespace game
