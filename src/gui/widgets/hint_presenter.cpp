/*
 * Shows a hint by playing its animation forwards and hides it by playing the same one backwards.
 */
#include "gui/widgets/hint_presenter.h"

#include "engine/scene/registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/label.h"

namespace game {

REGISTER_COMPONENT(HintPresenter);

void HintPresenter::Describe(Fields<HintPresenter>& fields)
{
    fields.Required("text", &HintPresenter::_text);
}

engine::TweenAnimation& HintPresenter::Animation() const
{
    return GetNode().Require<engine::TweenAnimation>();
}

void HintPresenter::Show(bool force)
{
    // Set before the animation ends, so `Shown` tells what was last asked for, not what is visible
    // yet.
    _shown = true;
    Animation().Restart();
    if (force)
        Animation().Complete();
}

void HintPresenter::Hide(bool force)
{
    _shown = false;
    if (force)
        Animation().Rewind();
    else
        Animation().PlayBackwards();
}

} // namespace game
