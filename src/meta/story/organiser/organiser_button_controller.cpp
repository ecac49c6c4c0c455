/*
 * Opens the organiser on its quests tab and sets the marks that draw the player there. The three
 * static checks read the player's data afresh at each call and keep nothing, so they can be used
 * without a button. OnStarted runs them once, and the marks then stay as they were set.
 */
#include "meta/story/organiser/organiser_button_controller.h"

#include "services/statistics/statistic_controller.h"

#include "core/game_controller.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/story/organiser/organiser_parameter.h"
#include "meta/story/quest_controller.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"

namespace game {

REGISTER_COMPONENT(OrganiserButtonController);

void OrganiserButtonController::Describe(Fields<OrganiserButtonController>& fields)
{
    fields.Required("button", &OrganiserButtonController::_button);
    fields.Required("newQuestMark", &OrganiserButtonController::_newQuestMark);
    fields.Required("newCharMark", &OrganiserButtonController::_newCharMark);
    fields.Required("readyQuests", &OrganiserButtonController::_readyQuests);
}

bool OrganiserButtonController::HasUnlistedQuests()
{
    const std::vector<std::string> listed = User().guiState.LastDisplayedQuestsProgress();
    // A quest counts as unlisted when its Id is absent from the last displayed progress: with A
    // and B active and only A listed, the answer is true. Without active quests it is false.
    return std::ranges::any_of(User().quests.activeQuests,
                               [&](const auto& quest) { return !std::ranges::count(listed, quest->Id); });
}

bool OrganiserButtonController::HasUnannouncedCharacters()
{
    return std::ranges::any_of(User().personages.activated, [](const auto& personage) {
        // Either sign is enough: a character already announced still counts while it is new.
        return personage->isNew || !personage->wasNotificationShown;
    });
}

int OrganiserButtonController::PayableQuestsCount()
{
    // Read from each quest's own model, which is null for one that the configuration no longer has.
    const UserData& user = User();
    // Each quest is weighed alone against the whole balance: with 3 stars and two quests costing 2
    // each, the count is 2.
    return int(std::ranges::count_if(user.quests.activeQuests, [&](const auto& quest) {
        return quest->proto && user.stars.Enough(quest->proto->cost);
    }));
}

void OrganiserButtonController::OnStarted()
{
    _button->Clicked.Connect(this, [] {
        Statistics().SendActionsEvent("organizer", "open");
        Views().Show(Window::Organiser, OrganiserParameter{.tab = OrganiserTab::Quests});
    });
    _newQuestMark->SetActive(HasUnlistedQuests());
    _newCharMark->SetActive(HasUnannouncedCharacters());
    const int payable = PayableQuestsCount();
    _readyQuests->SetActive(payable > 0);
    // The badge needs a node named "Label" that carries a Label; it is looked up and written even
    // when the count is 0 and the badge hidden.
    _readyQuests->Find("Label")->Require<Label>().SetText(std::to_string(payable));
}

Node* OrganiserButtonController::GetTutorialElement(std::string_view)
{
    // The requested name is ignored: the button is the one element offered here.
    return &_button->GetNode();
}

} // namespace game
