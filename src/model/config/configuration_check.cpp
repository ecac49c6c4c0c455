/*
 * Checks that the ids by which the configuration's parts refer to each other lead somewhere, and
 * returns what it finds as lines of text instead of throwing. A first pass gathers ids into sets
 * and notes repeated ones; later passes walk quests, scenarios, dialogues, mini-games, the world
 * and the characters, and look up each reference in those sets or in the models. Jigsaw puzzles
 * and some characters exist only as templates, so the caller supplies a lookup for these. One pass
 * also walks the quest line to find quests that cannot be reached.
 */
#include "model/config/configuration_check.h"

#include "engine/assets/assets.h"
#include "model/config/system_model.h"
#include "model/minigames/hidden_game_model.h"
#include "model/minigames/investigation_model.h"
#include "model/minigames/rotate_minigame_model.h"
#include "model/saving/quest_graph.h"
#include "model/story/dialogs_model.h"
#include "model/story/diary_model.h"
#include "model/story/personages_model.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_steps.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_model.h"

#include <set>

namespace game {
namespace {

using Step = ScenarioStepModel;
using Ids = std::set<std::string, std::less<>>;

/// The kinds of mini-game by a scenario step's number for them.
enum class MiniGameKind { Jigsaw = 0, Investigation = 1, Rotate = 2, Hidden = 3 };

/// A character of the world's pool is the template of this name with its id after it.
constexpr std::string_view CharacterTemplatePrefix = "Character_";

/// A dialogue shows a personage as its id, an underscore and the look it wears.
std::string_view PersonageOfParticipant(std::string_view participant)
{
    // "anna_sad" gives "anna". Without an underscore, find returns npos and the whole id is kept.
    return participant.substr(0, participant.find('_'));
}

/// Walks the configuration once, and notes each fault as it meets it.
class ConfigurationCheck {
public:
    // The configuration and the lookup are held by reference and must outlive the check; the world
    // model must not be null, since it is dereferenced here.
    ConfigurationCheck(const SystemModel& configuration, const TemplateLookup& hasTemplate)
        : _config(configuration), _world(*configuration.WorldModel), _hasTemplate(hasTemplate)
    {
    }

    std::vector<std::string> Run()
    {
        // Must come first: the other checks look ids up in the sets filled here, and with empty
        // sets they would report good references as missing.
        IndexIds();
        CheckQuests();
        CheckQuestLine();
        CheckScenarios();
        CheckDialogues();
        CheckMiniGames();
        CheckWorld();
        CheckCharacterData();
        // The list is moved out, so an object serves for one run.
        return std::move(_faults);
    }

private:
    /// `file: entry: what`.
    template <class... Args>
    void Fault(std::string_view file, std::string_view entry, fmt::format_string<Args...> what, Args&&... args)
    {
        // The message is formatted first and then inserted as an argument, so braces inside an id
        // are not taken for placeholders. A result reads: quests.json: q7: there is no quest "q8".
        _faults.push_back(fmt::format("{}: {}: {}", file, entry, fmt::format(what, std::forward<Args>(args)...)));
    }

    /// Fills `into` with the ids of `entries`, and notes those that come twice.
    template <class List, class Id>
    void Index(Ids& into, const List& entries, Id id, std::string_view file, std::string_view kind)
    {
        for (const auto& entry : entries) {
            // std::invoke lets the id be given either as a lambda, for lists of pointers, or as a
            // pointer to member, for lists of values.
            const std::string& value = std::invoke(id, entry);
            // The ids a, b, a leave two in the set and note one fault; a further a would note
            // another.
            if (!into.insert(value).second)
                Fault(file, value, "there are two {} of this id", kind);
        }
    }

    void IndexIds()
    {
        Index(
            _quests, _config.QuestModel->Quests, [](const auto& quest) -> auto& { return quest->id; }, "quests.json",
            "quests");
        Index(
            _scenarios, _config.ScenariosModel->Scenarios, [](const auto& scenario) -> auto& { return scenario->id; },
            "scenarios.json", "scenarios");
        Index(
            _dialogues, _config.DialogsModel->Dialogs, [](const auto& branch) -> auto& { return branch->Id; },
            "dialogs.json", "dialogues");
        Index(
            _buildings, _world.KeyObjects, [](const auto& object) -> auto& { return object->ID; }, "keyObjects.json",
            "buildings");
        // The list of lock zones is optional; an absent one is indexed as empty.
        Index(
            _zones, _world.LockZones.value_or(Elements<LockZoneModel>()),
            [](const auto& zone) -> auto& { return zone->ID; }, "lockZones.json", "lock zones");
        Index(_paths, _world.Path, [](const auto& path) -> auto& { return path->ID; }, "path.json", "paths");
        Index(_lights, _world.Lights, [](const auto& light) -> auto& { return light->ID; }, "light.json", "lights");
        Index(
            _presets, _config.AnimationPresetModel->AnimationPresets,
            [](const auto& preset) -> auto& { return preset->Id; }, "animationsPreset.json", "presets");
        Index(_investigations, _config.Investigations, &InvestigationModel::Id, "investigations.json",
              "investigations");
        Index(_rotatePuzzles, _config.RotateMinigameModels, &RotateMinigameModel::Id, "rotateMinigames.json",
              "puzzles");
        Index(_searches, _config.HiddenMiniGame->HiddenGameSettingsModels, &HiddenGameSettingsModel::Id,
              "hidden_minigames.json", "searches");
        // Stages of all buildings go into one set, and repeats are not noted, because CheckWorld
        // only asks whether some building has the stage.
        for (const auto& object : _world.KeyObjects)
            for (const auto& stage : object->KeyObjectUpgradeModels)
                _stages.insert(stage->ID);
    }

    // A character is either a listed personage or a template: "cat" passes if the template
    // "Character_cat" exists, even when no personage has that id.
    bool IsCharacter(std::string_view id) const
    {
        return _config.PersonagesModel->GetPersonageByID(id) ||
               _hasTemplate(std::string(CharacterTemplatePrefix) + std::string(id));
    }

    // An empty id is a fault here too, so callers with an optional quest must test for that first.
    void RequireQuest(std::string_view file, std::string_view entry, const std::string& id)
    {
        if (!_quests.contains(id))
            Fault(file, entry, "there is no quest \"{}\"", id);
    }

    void RequireDialogue(std::string_view file, std::string_view entry, const std::string& id)
    {
        // An empty id means that no dialogue is wanted and passes.
        if (!id.empty() && !_dialogues.contains(id))
            Fault(file, entry, "there is no dialogue \"{}\"", id);
    }

    void RequireCharacter(std::string_view file, std::string_view entry, const std::string& id)
    {
        if (!IsCharacter(id))
            Fault(file, entry, "there is no character \"{}\"", id);
    }

    void RequirePath(std::string_view file, std::string_view entry, const std::string& id)
    {
        if (!_paths.contains(id))
            Fault(file, entry, "there is no path \"{}\"", id);
    }

    void RequireBuilding(std::string_view file, std::string_view entry, const std::string& id)
    {
        // Asks the world model itself, as do the checks that go on to look at a building's stages.
        if (!_world.FindKeyObject(id))
            Fault(file, entry, "there is no building \"{}\"", id);
    }

    void CheckQuests()
    {
        const QuestModel& model = *_config.QuestModel;
        if (model.Quests.empty())
            Fault("quests.json", "Quests", "there are no quests, and the story cannot begin");
        for (const auto& quest : model.Quests) {
            for (const std::string& next : quest->nextQuestsId)
                RequireQuest("quests.json", quest->id, next);
            // Either scenario may be left empty, which means that the quest has none at that
            // point.
            for (const std::string* scenario : {&quest->startScenarioId, &quest->finishScenarioId})
                if (!scenario->empty() && !_scenarios.contains(*scenario))
                    Fault("quests.json", quest->id, "there is no scenario \"{}\"", *scenario);
            if (!quest->expansionId.empty() && !_config.ExpansionsModel.GetMapExpansion(quest->expansionId))
                Fault("quests.json", quest->id, "there is no pack \"{}\"", quest->expansionId);
            for (const auto& state : quest->persProps) {
                RequireCharacter("quests.json", quest->id, state->personageId);
                // Every state names a character, but only this kind of state has a path to check.
                if (const auto* walk = dynamic_cast<const QuestMoveThrowPathState*>(state.get()))
                    RequirePath("quests.json", quest->id, walk->pathId);
            }
        }
        // Goals of a day list quests by id; the fault is filed under the goal, since that is where
        // the wrong id stands.
        for (const DayModel& day : model.Days)
            for (const DayGoal& goal : day.goals)
                for (const std::string& id : goal.quests)
                    RequireQuest("quests.json", goal.id, id);
    }

    /// The line must be walked from its first quest to the end, reaching every quest. The walk itself refuses
    /// repeated and unknown ids, which are already noted.
    void CheckQuestLine()
    {
        const auto& quests = _config.QuestModel->Quests;
        // Sizes differ when an id repeats: five quests with one repeated id leave four in the set.
        // An empty list also stops here, which lets the message below use the first quest.
        if (quests.empty() || _quests.size() != quests.size() || std::ranges::any_of(quests, [&](const auto& quest) {
                return std::ranges::any_of(quest->nextQuestsId, [&](const auto& id) { return !_quests.contains(id); });
            }))
            return;

        Ids reached;
        try {
            QuestGraph graph(quests);
            // Each call gives the next group of quests, and an empty group ends the walk.
            for (auto group = graph.NextGroup(); !group.empty(); group = graph.NextGroup())
                for (const QuestItemModel* quest : group)
                    reached.insert(quest->id);
        } catch (const std::exception&) {
            // The walk stops where quests wait for each other; those it has not reached are named below.
        }
        // Groups gathered before an exception stay in the set, so only the quests beyond that
        // point are named.
        for (const auto& quest : quests)
            if (!reached.contains(quest->id))
                Fault("quests.json", quest->id,
                      "the quest can never start: it waits for itself, or for a quest that cannot start before it, "
                      "or the first quest \"{}\" does not lead to it",
                      quests.front()->id);
    }

    void CheckScenarios()
    {
        for (const auto& scenario : _config.ScenariosModel->Scenarios)
            for (std::size_t index = 0; index < scenario->steps.size(); ++index) {
                const Step& step = *scenario->steps[index];
                // Steps are counted from one in the message, so index 0 reads as step 1.
                CheckStep(step, fmt::format("{}, step {} ({})", scenario->id, index + 1, step.type));
            }
    }

    // The tests are independent and not a chain of alternatives, so a step that fits several of
    // them has each of its references checked.
    void CheckStep(const Step& step, const std::string& entry)
    {
        constexpr std::string_view file = "scenarios.json";
        // The cast to a base type also accepts the steps derived from it, so one test covers the
        // characters of them all.
        if (const auto* character = dynamic_cast<const Step::CharacterScenarioStep*>(&step))
            RequireCharacter(file, entry, character->personageId);
        if (const auto* walk = step.As<Step::MovePersonageThrowPathScenarioStep>())
            RequirePath(file, entry, walk->pathId);
        if (const auto* birds = step.As<Step::BirdsFly>())
            RequirePath(file, entry, birds->pathId);
        // A dialogue step has to name its dialogue, so unlike in RequireDialogue an empty id is a
        // fault.
        if (const auto* dialog = step.As<Step::DialogScenarioStep>(); dialog && !_dialogues.contains(dialog->dialogId))
            Fault(file, entry, "there is no dialogue \"{}\"", dialog->dialogId);
        if (const auto* upgrade = step.As<Step::BuildingUpgradeScenarioStep>())
            CheckUpgrade(*upgrade, entry);
        if (const auto* animation = step.As<Step::BuildingAnimationScenarioStep>()) {
            RequireBuilding(file, entry, animation->buildingId);
            if (!_presets.contains(animation->animationId))
                Fault(file, entry, "there is no animation preset \"{}\"", animation->animationId);
        }
        if (const auto* zone = step.As<Step::UnlockZone>(); zone && !_zones.contains(zone->id))
            Fault(file, entry, "there is no lock zone \"{}\"", zone->id);
        if (const auto* light = step.As<Step::LightScenarioStep>(); light && !_lights.contains(light->lightId))
            Fault(file, entry, "there is no light \"{}\"", light->lightId);
        // The lookup's result is judged by its reward member, which is null or false when the id
        // is unknown.
        if (const auto* reward = step.As<Step::RewardScenarioStep>();
            reward && !_config.RewardsModel.GetReward(reward->rewardId).reward)
            Fault(file, entry, "there is no reward \"{}\"", reward->rewardId);
        if (const auto* game = step.As<Step::MiniGame>())
            CheckMiniGameStep(*game, entry);
    }

    void CheckUpgrade(const Step::BuildingUpgradeScenarioStep& step, const std::string& entry)
    {
        // The building comes first, because its stages can only be asked of one that exists; a
        // missing building gives one fault and ends the check.
        const auto building = _world.FindKeyObject(step.buildingId);
        if (!building)
            return Fault("scenarios.json", entry, "there is no building \"{}\"", step.buildingId);
        // With no stage named, the player chooses one of its looks.
        if (!step.upgradeId.empty() && !building->GetUpgradeByName(step.upgradeId))
            Fault("scenarios.json", entry, "the building \"{}\" has no stage \"{}\"", step.buildingId, step.upgradeId);
    }

    void CheckMiniGameStep(const Step::MiniGame& step, const std::string& entry)
    {
        constexpr std::string_view file = "scenarios.json";
        // The number comes straight from the data and may match no enumerator. Each case returns,
        // so a value such as 4 passes through the switch to the fault at the end.
        switch (static_cast<MiniGameKind>(step.gameType)) {
        case MiniGameKind::Jigsaw:
            // A jigsaw is looked up as a template under the step's id, while the other kinds are
            // looked up among the ids indexed from the configuration.
            if (!_hasTemplate(step.id))
                Fault(file, entry, "there is no jigsaw puzzle \"{}\"", step.id);
            return;
        case MiniGameKind::Investigation:
            if (!_investigations.contains(step.id))
                Fault(file, entry, "there is no investigation \"{}\"", step.id);
            return;
        case MiniGameKind::Rotate:
            if (!_rotatePuzzles.contains(step.id))
                Fault(file, entry, "there is no rotate puzzle \"{}\"", step.id);
            return;
        case MiniGameKind::Hidden:
            if (!_searches.contains(step.id))
                Fault(file, entry, "there is no search \"{}\"", step.id);
            return;
        }
        // Reached only with a number outside 0 to 3. A new kind needs both an enumerator and a
        // case, or its steps end up here.
        Fault(file, entry, "there is no kind of mini-game {}", step.gameType);
    }

    void CheckDialogues()
    {
        constexpr std::string_view file = "dialogs.json";
        for (const auto& branch : _config.DialogsModel->Dialogs) {
            for (const PhraseModel& phrase : branch->Phrases) {
                const std::string entry = fmt::format("{}, phrase {}", branch->Id, phrase.TextId);
                // Speakers must be listed personages; a template alone is not enough. The
                // characters animated in the world, checked below, may be either.
                for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
                    for (const auto& participant : *side)
                        if (!_config.PersonagesModel->GetPersonageByID(PersonageOfParticipant(participant.Id)))
                            Fault(file, entry, "there is no character \"{}\"", participant.Id);
                for (const auto& animation : phrase.WorldAnimations)
                    RequireCharacter(file, entry, animation.personageId);
            }
            // An answer must lead to an existing branch, so an empty continuation is a fault.
            for (const auto& answer : branch->Fork)
                if (!_dialogues.contains(answer.ContinuationBranchId))
                    Fault(file, branch->Id, "there is no dialogue \"{}\"", answer.ContinuationBranchId);
        }
    }

    // The dialogues of investigations and searches are optional, so they go through the check that
    // lets an empty id pass.
    void CheckMiniGames()
    {
        for (const InvestigationModel& investigation : _config.Investigations) {
            RequireDialogue("investigations.json", investigation.Id, investigation.CompletionDialogId);
            for (const auto& area : investigation.AreasOfInterest)
                for (const auto& slot : area.Slots)
                    RequireDialogue("investigations.json", investigation.Id, slot.StartDialogId);
        }
        for (const HiddenGameSettingsModel& search : _config.HiddenMiniGame->HiddenGameSettingsModels) {
            RequireDialogue("hidden_minigames.json", search.Id, search.DialogModel.StartDialogId);
            RequireDialogue("hidden_minigames.json", search.Id, search.DialogModel.FinishDialogId);
            // The item is added to the entry, since several items of one search can name
            // dialogues.
            for (const HiddenItemModel& item : search.Items)
                RequireDialogue("hidden_minigames.json", search.Id + ", item " + item.Id, item.Dialog);
        }
    }

    void CheckWorld()
    {
        // Both lists hold building ids and are checked alike. The temporary from value_or lives as
        // long as the loop over it.
        for (const auto& zone : _world.LockZones.value_or(Elements<LockZoneModel>()))
            for (const auto* list : {&zone->KeyObjectIds, &zone->IgnoreKeyObjectIds})
                for (const std::string& id : *list)
                    RequireBuilding("lockZones.json", zone->ID, id);

        // Lights hang on the looks of a stage, so the walk goes from building to stage to look. A
        // look without a list of lights counts as having none.
        for (const auto& object : _world.KeyObjects)
            for (const auto& stage : object->KeyObjectUpgradeModels)
                for (const auto& look : stage->UpgradeVisualModels)
                    for (const std::string& light : look->UpgradeLightModelsIds.value_or(std::vector<std::string>()))
                        if (!_lights.contains(light))
                            Fault("keyObjects.json", fmt::format("{}, look {}", object->ID, look->ID),
                                  "there is no light \"{}\"", light);

        // Only lights of the under-roof kind name a stage, and an empty name passes. The stage may
        // belong to any building.
        for (const auto& light : _world.Lights)
            if (const auto* under = dynamic_cast<const BaseUnderRoofLightModel*>(light.get());
                under && !under->RoofObjectId.empty() && !_stages.contains(under->RoofObjectId))
                Fault("light.json", light->ID, "there is no building stage \"{}\" to be under", under->RoofObjectId);

        for (const PreWatchModel& preview : _world.PreWatchModels) {
            // A tour may go without a lock zone, but one that it names must exist.
            if (!preview.LockZoneName.empty() && !_zones.contains(preview.LockZoneName))
                Fault("preWatchConfig.json", preview.Id, "there is no lock zone \"{}\"", preview.LockZoneName);
            for (const PreWatchKo& shown : preview.Kos)
                CheckPreviewedBuilding(preview.Id, shown);
        }
    }

    // Follows building, stage and look in that order and stops at the first that is missing, so
    // each shown building gives at most one fault.
    void CheckPreviewedBuilding(const std::string& preview, const PreWatchKo& shown)
    {
        constexpr std::string_view file = "preWatchConfig.json";
        const auto building = _world.FindKeyObject(shown.KoId);
        if (!building)
            return Fault(file, preview, "there is no building \"{}\"", shown.KoId);
        const auto stage = building->GetUpgradeByName(shown.KoUpgrade);
        if (!stage)
            return Fault(file, preview, "the building \"{}\" has no stage \"{}\"", shown.KoId, shown.KoUpgrade);
        // Looks are chosen by index from zero: with three looks, 0 to 2 pass, while -1 and 3 are
        // faults.
        if (shown.KoVisual < 0 || shown.KoVisual >= std::ssize(stage->UpgradeVisualModels))
            Fault(file, preview, "the stage \"{}\" has no look {}", shown.KoUpgrade, shown.KoVisual);
    }

    void CheckCharacterData()
    {
        // Each variation must name the quest that unlocks it, an empty id being a fault. The entry
        // joins personage and variation with an underscore, as in "anna_sad".
        for (const auto& personage : _config.PersonagesModel->personages)
            for (const auto& variation : personage.variations)
                RequireQuest("personages.json", personage.id + "_" + variation.variation, variation.questForUnlock);
        for (const auto& record : _config.DiaryModel->Records)
            RequireQuest("diary.json", record.Id, record.UnlockingQuestId);
        // Emotions need a listed personage; the template that IsCharacter would accept does not
        // count here.
        for (const auto& emotions : _config.CharacterAnimationEmotions)
            if (!_config.PersonagesModel->GetPersonageByID(emotions.CharacterId))
                Fault("charactersAnimationEmotion.json", emotions.CharacterId, "there is no personage of this id");
    }

    const SystemModel& _config;
    const WorldModel& _world;
    const TemplateLookup& _hasTemplate;
    std::vector<std::string> _faults;

    // Filled by IndexIds and only read afterwards. They hold copies of the ids, and their
    // comparator allows lookup by string_view without building a string.
    Ids _quests, _scenarios, _dialogues, _buildings, _stages, _zones, _paths, _lights, _presets;
    Ids _investigations, _rotatePuzzles, _searches;
};

} // namespace

// The checker is a temporary that lives to the end of this expression, so the two references it
// holds stay valid for the whole run. An empty result means that no fault was noted.
std::vector<std::string> FindConfigurationFaults(const SystemModel& configuration, const TemplateLookup& hasTemplate)
{
    return ConfigurationCheck(configuration, hasTemplate).Run();
}

std::string AsOneLine(const std::vector<std::string>& faults)
{
    std::string line;
    // The separator goes before each fault but the first: "a" and "b" give "a; b", and an empty
    // list gives an empty string.
    for (const std::string& fault : faults)
        line += (line.empty() ? "" : "; ") + fault;
    return line;
}

bool IsInstalledTemplate(std::string_view name)
{
    // Asks the assets that are current at the time of the call, so the answer can change when they
    // do.
    return engine::Assets::Current().Has(engine::AssetKind::Template, name);
}

} // namespace game
