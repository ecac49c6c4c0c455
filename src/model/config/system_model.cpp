/*
 * Builds the root of the configuration and maps each top-level key to its section. The constructor
 * allocates the sections held by pointer before anything is read, and `Describe` then sends their
 * keys through `ReadSection`, which fills those same objects. Sections held by value are bound
 * directly. The model headers are included here because allocating, destroying and reading a
 * section needs its full type, which the class header only declares.
 */
#include "model/config/system_model.h"

#include "engine/json/fields.h"
#include "model/minigames/hidden_game_model.h"
#include "model/minigames/investigation_model.h"
#include "model/minigames/rotate_minigame_model.h"
#include "model/story/dialogs_model.h"
#include "model/story/diary_model.h"
#include "model/story/mobs_phrases_model.h"
#include "model/story/personages_model.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_model.h"
#include "model/story/tutorial_model.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_model.h"

namespace game {
namespace {

/// Fills the section behind a pointer in place, so that a null in a file cannot take it away.
template <auto Section>
void ReadSection(SystemModel& root, const engine::JsonReader& in)
{
    // The pointer is const but the section is not, so it can be filled yet never replaced.
    // References taken to a section earlier stay valid.
    in.Read(*(root.*Section));
}

} // namespace

// Const pointers can be set only in this list. `game::` is needed where a member has the name of
// its type, because inside the class the bare name means the member.
SystemModel::SystemModel()
    : WorldModel(std::make_unique<game::WorldModel>()),
      AnimationPresetModel(std::make_unique<game::AnimationPresetModel>()),
      MobsPhrases(std::make_unique<MobsPhrasesModel>()),
      QuestModel(std::make_unique<game::QuestModel>()),
      DialogsModel(std::make_unique<game::DialogsModel>()),
      PersonagesModel(std::make_unique<game::PersonagesModel>()),
      ScenariosModel(std::make_unique<game::ScenariosModel>()),
      DiaryModel(std::make_unique<game::DiaryModel>()),
      HiddenMiniGame(std::make_unique<HiddenMiniGameModel>())
{
}

// Defined here because `unique_ptr` cannot delete a type that is only declared. Defaulting it in
// the header would break files that do not include the models.
SystemModel::~SystemModel() = default;

void SystemModel::Describe(Fields<SystemModel>& fields)
{
    // The section is a template argument, so each key gets its own plain function and no state has
    // to be captured.
    fields.Custom("WorldModel", ReadSection<&SystemModel::WorldModel>);
    fields.Custom("AnimationPresetModel", ReadSection<&SystemModel::AnimationPresetModel>);
    fields.Add("RewardsModel", &SystemModel::RewardsModel);
    fields.Add("Match3Levels", &SystemModel::Match3Levels);
    fields.Add("Balance", &SystemModel::Balance);
    fields.Custom("MobsPhrases", ReadSection<&SystemModel::MobsPhrases>);
    fields.Custom("QuestModel", ReadSection<&SystemModel::QuestModel>);
    fields.Custom("DialogsModel", ReadSection<&SystemModel::DialogsModel>);
    fields.Custom("PersonagesModel", ReadSection<&SystemModel::PersonagesModel>);
    fields.Add("BankModel", &SystemModel::BankModel);
    fields.Custom("ScenariosModel", ReadSection<&SystemModel::ScenariosModel>);
    fields.Add("Boosters", &SystemModel::Boosters);
    fields.Add("Tutorials", &SystemModel::Tutorials);
    fields.Add("GlobalConfig", &SystemModel::GlobalConfig);
    fields.Add("EventsModel", &SystemModel::EventsModel);
    fields.Add("SalesModel", &SystemModel::SalesModel);
    fields.Custom("HiddenMiniGame", ReadSection<&SystemModel::HiddenMiniGame>);
    // The header only declares the element type, so code that touches an element must include that
    // model's header.
    fields.Add("Investigations", &SystemModel::Investigations);
    fields.Add("RotateMinigameModels", &SystemModel::RotateMinigameModels);
    fields.Custom("DiaryModel", ReadSection<&SystemModel::DiaryModel>);
    fields.Add("ABTestModel", &SystemModel::ABTestModel);
    fields.Add("DailyBonus", &SystemModel::DailyBonus);
    fields.Add("ExpansionsModel", &SystemModel::ExpansionsModel);
    fields.Add("CharacterAnimationEmotions", &SystemModel::CharacterAnimationEmotions);
    fields.Add("RateUsModel", &SystemModel::RateUsModel);
    fields.Add("UIConfig", &SystemModel::UIConfig);
    fields.Add("ADConfig", &SystemModel::ADConfig);
    fields.Add("HardUpdateCondition", &SystemModel::HardUpdateCondition);
}

} // namespace game
