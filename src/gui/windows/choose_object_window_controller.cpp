/*
 * Lets the player try the looks of one building and settles which one stays. HandleArguments finds
 * the building on the map, connects the two buttons and fills the presenters with the looks on
 * offer. A tap goes through EnableBubbleText, which changes the building itself and then marks the
 * presenter. Done and Cancel end the edit through the map controller and hide the window. The
 * index passed between these steps is the look's place in the stage's list, not the presenter's
 * place in the window.
 */
#include "gui/windows/choose_object_window_controller.h"

#include "core/game_controller.h"
#include "core/resources/resource_manager.h"
#include "engine/json/fields.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "model/state/user_data.h"
#include "model/world/key_object_model.h"
#include "services/statistics/statistic_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/scene/default_map_behaviour.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

// Null while there is no world scene or no map in it. The result is looked up at each use and not
// kept, so callers have to check it.
MapController* FindMap()
{
    auto* world = Views().GetSceneController<WorldController>();
    return world ? world->FindMapController() : nullptr;
}

/// The highest that the shown nodes under `node` reach, in its space without the scales: the opening scales the frame
/// up from nothing.
float TopOfChildren(const Node& node)
{
    // With no shown child the result stays minus infinity, which loses to any real height in the
    // caller's max and which CoveredShare clamps to 0.
    float top = -std::numeric_limits<float>::infinity();
    for (const auto& child : node.Children())
        if (child->IsActiveSelf())
            top = std::max(top, child->LocalPosition().y + std::max(child->LocalRect().max.y, TopOfChildren(*child)));
    return top;
}

} // namespace

REGISTER_COMPONENT(ChooseObjectPresenter);
REGISTER_COMPONENT(ChooseObjectWindowController);

void ChooseObjectPresenter::Describe(Fields<ChooseObjectPresenter>& fields)
{
    fields.Required("chooseObjcetButton", &ChooseObjectPresenter::_chooseObjcetButton);
    fields.Required("objectImage", &ChooseObjectPresenter::_objectImage);
    fields.Add("selectionImages", &ChooseObjectPresenter::_selectionImages);
    fields.Required("descriptionBubble", &ChooseObjectPresenter::_descriptionBubble);
    fields.Required("description", &ChooseObjectPresenter::_description);
}

void ChooseObjectPresenter::Init(int index, std::function<void(int)> onClick, const UpgradeVisualModel& visualModel)
{
    SetActive(true);
    _index = index;
    // Presenters are filled again at each opening; without this, a tap would also run the handlers
    // of earlier openings.
    _chooseObjcetButton->Clicked.Clear();
    _chooseObjcetButton->Clicked.Connect(this, [onClick = std::move(onClick), index] { onClick(index); });
    _id = visualModel.ID;
    _objectImage->SetSprite(Resources().GetSpriteByName(visualModel.SpriteIcon));
    _objectImage->SetPreserveAspect(true);
    SetSelected(false);
    // The look's ID doubles as the term of its description.
    _description->SetTerm(_id);
}

void ChooseObjectPresenter::SetSelected(bool value)
{
    for (const Ref<Node>& image : _selectionImages)
        image->SetActive(value);
    _descriptionBubble->SetActive(value);
}

void ChooseObjectPresenter::ForceClick()
{
    // Goes through the button's own signal, so it runs the same handler that Init connected for a
    // tap.
    _chooseObjcetButton->Clicked.Raise();
}

void ChooseObjectWindowController::Describe(Fields<ChooseObjectWindowController>& fields)
{
    fields.Required("cancleButtonPanel", &ChooseObjectWindowController::_cancleButtonPanel);
    fields.Required("cancleButton", &ChooseObjectWindowController::_cancleButton);
    fields.Required("doneButton", &ChooseObjectWindowController::_doneButton);
    fields.Required("chooseObjectPresenters", &ChooseObjectWindowController::_chooseObjectPresenters);
}

void ChooseObjectWindowController::HandleArguments(ChooseObjectParams argument)
{
    // Used for statistics only. It is taken from the running scenario, whereas _fromScenario below
    // follows from the missing close button, so the two are set independently.
    _buildType = Game().ScenarioController().IsScenarioInProgress() ? "from_scenario" : "from_map";
    MapController* map = FindMap();
    _construction = map ? map->GetConstructionById(argument.id) : nullptr;
    _fromScenario = !argument.needCloseButton;
    _answered = false;
    // Has to come after the building and the build type are set, since the event is made from
    // both.
    SendDecorEvent("open");

    _cancleButtonPanel->SetActive(argument.needCloseButton);
    _cancleButton->Clicked.Clear();
    _cancleButton->Clicked.Connect(this, &ChooseObjectWindowController::Cancel);
    _doneButton->Clicked.Clear();
    _doneButton->Clicked.Connect(this, [this] { Done(); });

    // All are hidden first, so presenters left over when there are fewer looks than places stay
    // out of sight.
    for (const Ref<ChooseObjectPresenter>& presenter : _chooseObjectPresenters)
        presenter->SetActive(false);
    _currentPresenter = nullptr;
    // The buttons are already connected here, so a window without a building shows no looks but
    // can still be cancelled.
    if (!_construction || !map)
        return;
    // The player who held the building sees it above the window; a scenario places its camera itself.
    if (!_fromScenario)
        map->GetDefaultBehaviour().FrameForChoosing(*_construction, CoveredShare());

    // Only the looks that the player may use are offered, each keeping its place in the stage's list, so that a
    // locked look never stands in a presenter, and as many as there are presenters.
    const Building& construction = *_construction;
    const auto& visuals = map->CurrentVisualModels(construction);
    const UpgradeObject* upgrade = map->UpgradeOf(construction);
    // -1 matches no index, so without an upgrade object nothing is selected.
    const int shown = upgrade ? upgrade->CurrentVisual() : -1;
    // Counts presenters, while index counts looks. With looks 0, 1 and 2 of which 1 is locked, the
    // first two presenters get the indices 0 and 2.
    std::size_t next = 0;
    for (int index = 0; index < std::ssize(visuals) && next < _chooseObjectPresenters.size(); ++index) {
        const UpgradeVisualModel& visual = *visuals[std::size_t(index)];
        if (visual.Locked && !User().userWorld.HasUnlockVisual(visual.ID))
            continue;
        ChooseObjectPresenter& presenter = *_chooseObjectPresenters[next++];
        presenter.Init(index, [this](int chosen) { EnableBubbleText(chosen); }, visual);
        if (index == shown)
            Select(presenter);
    }
}

void ChooseObjectWindowController::Select(ChooseObjectPresenter& presenter)
{
    // Clearing every presenter first keeps at most one selected.
    for (const Ref<ChooseObjectPresenter>& other : _chooseObjectPresenters)
        other->SetSelected(false);
    presenter.SetSelected(true);
    _currentPresenter = presenter;
}

Task<> ChooseObjectWindowController::EnableBubbleText(int index)
{
    MapController* map = FindMap();
    Building* construction = map ? map->CurrentConstruction() : _construction.Get();
    const UpgradeObject* upgrade = map && construction ? map->UpgradeOf(*construction) : nullptr;
    // A tap on the look that the building already wears changes nothing.
    if (!upgrade || upgrade->CurrentVisual() == index)
        co_return;

    const auto& visuals = map->CurrentVisualModels(*construction);
    // The shared pointer is copied so that the look lives through the wait below, even if the
    // map's list changes meanwhile.
    const std::shared_ptr<UpgradeVisualModel> visual = visuals.at(std::size_t(index));
    co_await map->MapUpgradeController().ChangeVisual(*construction, visual.get(), false, true, index);
    // Searched by index, as a presenter's place can differ from its look's index. Hidden
    // presenters are left out because they may still carry an index from an earlier opening.
    for (const Ref<ChooseObjectPresenter>& presenter : _chooseObjectPresenters)
        if (presenter->GetNode().IsActiveSelf() && presenter->Index() == index)
            Select(*presenter);
    User().userWorld.SelectVisual(visual->ID);
}

Task<> ChooseObjectWindowController::Done()
{
    MapController* map = FindMap();
    if (!map || !_construction || !map->UpgradeOf(*_construction) || _answered)
        co_return;
    // Set before the wait, so a second tap on Done, a Cancel or a Hide while the building is being
    // applied doesn't end the edit again.
    _answered = true;

    const auto& visuals = map->CurrentVisualModels(*_construction);
    // With no presenter selected, the look that the building wears now is the one kept.
    const int chosen = _currentPresenter ? _currentPresenter->Index() : map->UpgradeOf(*_construction)->CurrentVisual();
    // An index outside the list, such as -1, is passed on as a null look.
    const UpgradeVisualModel* visual =
        chosen >= 0 && chosen < std::ssize(visuals) ? visuals[std::size_t(chosen)].get() : nullptr;
    co_await map->ApplyBuilding(*_construction, visual, _fromScenario);
    SendDecorEvent("chose");
    Views().Hide(Window::ChooseObject);
}

void ChooseObjectWindowController::Cancel()
{
    // Tests and sets in one step: a second call returns here, and a Hide that follows from the
    // call below finds the edit already ended.
    if (std::exchange(_answered, true))
        return;
    if (MapController* map = FindMap())
        map->CancelApplyBuilding(_construction.Get());
    SendDecorEvent("quit");
    Views().Hide(Window::ChooseObject);
}

Task<> ChooseObjectWindowController::Hide()
{
    // Closed by anything but its two buttons, the window still ends the edit mode, as Cancel does.
    if (!_answered && !_fromScenario)
        Cancel();
    return BaseUIController::Hide();
}

float ChooseObjectWindowController::CoveredShare() const
{
    const Rect window = GetNode().LocalRect();
    // A window not yet laid out has no height to divide by.
    if (window.Size().y <= 0)
        return 0;
    // In a window from -960 to 960 whose parts reach up to -480, the share is 480 / 1920 = 0.25.
    return std::clamp((TopOfChildren(GetNode()) - window.min.y) / window.Size().y, 0.f, 1.f);
}

void ChooseObjectWindowController::SendDecorEvent(std::string_view action) const
{
    // Without a building the event still goes out, under an empty name.
    Statistics().SendDecorEvent(_construction ? _construction->Name() : std::string{}, action, _buildType);
}

Node* ChooseObjectWindowController::GetTutorialElement(std::string_view element)
{
    // These name the presenters by their place in the window, not by the index of their look. A
    // name without a presenter gives null below.
    static constexpr std::array<std::string_view, 3> Presenters{"1", "2", "3"};
    for (std::size_t i = 0; i < Presenters.size() && i < _chooseObjectPresenters.size(); ++i)
        if (element == Presenters[i])
            return &_chooseObjectPresenters[i]->GetNode();
    return element == "ok" ? &_doneButton->GetNode() : nullptr;
}

} // namespace game
