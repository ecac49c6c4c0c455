#include "tools/link_commands.h"

#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/json/fields.h"
#include "gui/view_manager.h"
#include "meta/story/characters_dialog_parameters.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/story/dialogs_model.h"
#include "model/story/scenario_model.h"
#include "model/story/tutorial_model.h"

namespace game {

namespace {

enum class LinkCommand { Tutorial = 100, Scenario = 200, Dialogue = 250 };

constexpr std::string_view Source = "the design tool";

/// `text` is the id of a dialogue, a comma, and configuration that holds all the dialogues.
void PreviewDialogue(std::string_view text)
{
    const auto comma = text.find(',');
    if (comma == text.npos)
        throw std::invalid_argument("a dialogue command needs an id, a comma and an object");

    // Tried on a blank configuration first, so that a faulty text costs no dialogue.
    const std::string_view configuration = text.substr(comma + 1);
    {
        SystemModel trial;
        engine::PopulateJson(trial, configuration, Source);
    }

    // The tool may have changed the texts of the dialogue's terms as well.
    engine::Localization::Current().Reload();
    Config().DialogsModel->Dialogs.clear();
    engine::PopulateJson(Config(), configuration, Source);
    Views().Show(Window::CharactersDialog, CharacterDialogParameters{std::string(text.substr(0, comma))});
}

} // namespace

void ExecuteLinkCommand(int code, const std::string& text)
{
    switch (static_cast<LinkCommand>(code)) {
    case LinkCommand::Tutorial:
        Game().TutorialController().StartExternalTutorial(
            engine::ReadJson<std::shared_ptr<TutorialModel>>(text, Source));
        break;
    case LinkCommand::Scenario:
        Game().ScenarioController().StartScenario(engine::ReadJson<std::shared_ptr<ScenarioItemModel>>(text, Source));
        break;
    case LinkCommand::Dialogue: PreviewDialogue(text); break;
    }
}

} // namespace game
