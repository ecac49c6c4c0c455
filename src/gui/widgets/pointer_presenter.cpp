/*
 * Puts the pointer above a given point, fills its images as the hold goes on, and hides the panel
 * through `ViewManager` when the input reports a release or a drag.
 */
#include "gui/widgets/pointer_presenter.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "gui/view_manager.h"
#include "world/scene/world_events.h"

namespace game {

REGISTER_COMPONENT(PointerPresenter);

void PointerPresenter::Describe(Fields<PointerPresenter>& fields)
{
    fields.Required("filledImages", &PointerPresenter::_filledImages);
    fields.Add("offset", &PointerPresenter::_offset);
}

void PointerPresenter::Show(PointerArgument argument)
{
    BaseUIController::Show();
    // The same controller can be shown repeatedly, so the flag keeps the handlers from being
    // connected twice.
    if (!std::exchange(_isListening, true)) {
        InputWorldModel& input = *Hub().Get<WorldEvents>().Input;
        input.IsActiveHoldClick.OnChange.Connect(this, [](bool isHeld) {
            if (!isHeld)
                Views().Hide(UiPanel::Pointer);
        });
        input.IsDrag.OnChange.Connect(this, [] { Views().Hide(UiPanel::Pointer); });
    }

    Node& node = GetNode();
    node.SetPosition(argument.Position + Vec3(0, _offset, 0));
    // Drops the depth that came with the world position.
    node.SetLocalPosition({Vec2(node.LocalPosition()), 0});
}

void PointerPresenter::OnHoldClick(float startValue, float endValue)
{
    // 0.5 of 2 seconds fills a quarter; `endValue` must not be zero.
    for (const Ref<Image>& image : _filledImages)
        image->SetFillAmount(startValue / endValue);
}

} // namespace game
