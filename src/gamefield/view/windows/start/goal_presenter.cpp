/*
 * Serves as its own template: Clone copies the whole node under the given parent, fills the copy's
 * label and image from the goal and switches the copy on, so the original can stay inactive in the
 * scene.
 */
#include "gamefield/view/windows/start/goal_presenter.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamefield/rules/model/goal_data.h"
#include "gamefield/view/hud/goal_sprite.h"

namespace game {

REGISTER_COMPONENT(GoalPresenter);

void GoalPresenter::Describe(Fields<GoalPresenter>& fields)
{
    fields.Required("counter", &GoalPresenter::_counter);
    fields.Required("image", &GoalPresenter::_image);
}

GoalPresenter& GoalPresenter::Clone(const GoalData& goal, Node& parent) const
{
    auto& clone = GetNode().Clone(parent).Require<GoalPresenter>();
    clone._counter->SetText(std::to_string(goal.count));
    clone._image->SetSprite(GoalSprite(goal));
    clone.SetActive(true);
    return clone;
}

} // namespace game
