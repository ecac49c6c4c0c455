#pragma once

#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

namespace game {

/// The HUD's way into the organiser. Its marks tell of quests that the organiser has not listed yet and of characters
/// that the player has not been told about, and its badge counts the quests whose stars the player has; all are judged
/// when the button is made.
class OrganiserButtonController final : public BaseUIController, public ITutorialWindowTarget {
public:
    static void Describe(Fields<OrganiserButtonController>& fields);

    Node* GetTutorialElement(std::string_view) override;

    static bool HasUnlistedQuests();
    static bool HasUnannouncedCharacters();
    /// The active quests that the player's stars pay for now.
    static int PayableQuestsCount();

private:
    void OnStarted() override;

    Ref<Button> _button;
    Ref<Node> _newQuestMark;
    Ref<Node> _newCharMark;
    Ref<Node> _readyQuests;
};

} // namespace game
