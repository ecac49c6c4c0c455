#include "model/saving/state_repair.h"

#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "model/story/personages_model.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_model.h"
#include "model/story/scenario_steps.h"
#include "model/world/world_model.h"

#include <cmath>
#include <set>

namespace game {
namespace {

using Ids = std::set<std::string, std::less<>>;

/// How a character faces when no scenario has turned it, in degrees.
constexpr float FacingTheCamera = 180;
/// The largest turn that a scenario gives, either way, in degrees.
constexpr float FullTurn = 360;

void Repaired(std::string_view path, std::string_view what)
{
    Log::Error("The state is repaired: {}: {}", path, what);
}

/// Drops the entries that `isKnown` refuses and hands the others to `repairKept`, each with the path of its place in
/// the list as it was loaded.
template <class Entry>
void DropUnknown(std::vector<Entry>& entries, std::string_view path, std::string_view kind, auto idOf, auto isKnown,
                 auto repairKept)
{
    std::size_t index = 0;
    std::erase_if(entries, [&](Entry& entry) {
        const std::string place = fmt::format("{}[{}]", path, index++);
        const std::string_view id = idOf(entry);
        if (isKnown(id)) {
            repairKept(entry, place);
            return false;
        }
        Repaired(place, fmt::format("there is no {} {}; it is dropped", kind, id));
        return true;
    });
}

template <class Entry>
void DropUnknown(std::vector<Entry>& entries, std::string_view path, std::string_view kind, auto idOf, auto isKnown)
{
    DropUnknown(entries, path, kind, idOf, isKnown, [](const Entry&, const std::string&) {});
}

/// A value that no name of its enumeration has takes the enumeration's default. `unset` is also let stand.
template <class Enum>
void RepairEnumeration(Enum& value, std::string_view path, std::optional<int> unset = std::nullopt)
{
    const int number = static_cast<int>(value);
    const auto& names = engine::EnumTableOf<Enum>().Entries();
    if (number == unset || std::ranges::any_of(names, [number](const auto& entry) { return entry.value == number; }))
        return;
    value = Enum{};
    Repaired(path, fmt::format("{} has no meaning; it takes {}", number, engine::EnumName(value)));
}

/// Where the camera may be: the map's limits, widened by those of every part of the map.
MoveLimits CameraBounds(const MoveLimits& limits, const ExpansionsModel& expansions)
{
    MoveLimits bounds{.Left = std::min(limits.Left, limits.Right),
                      .Right = std::max(limits.Left, limits.Right),
                      .Top = std::max(limits.Top, limits.Bottom),
                      .Bottom = std::min(limits.Top, limits.Bottom)};
    for (const auto& expansion : expansions.Expansions) {
        const auto* part = dynamic_cast<const ExpansionMapModel*>(expansion.get());
        // A part with a top of 0 keeps the map's limits.
        if (!part || part->Top == 0)
            continue;
        bounds.Left = std::min({bounds.Left, float(part->Left), float(part->Right)});
        bounds.Right = std::max({bounds.Right, float(part->Left), float(part->Right)});
        bounds.Bottom = std::min({bounds.Bottom, float(part->Top), float(part->Bottom)});
        bounds.Top = std::max({bounds.Top, float(part->Top), float(part->Bottom)});
    }
    return bounds;
}

/// A zoom beyond the range is let stand, since the camera brings it in; one below zero or none at all is not a zoom.
void RepairCamera(CameraPosition& camera, const MoveLimits& bounds)
{
    const bool onTheMap = std::isfinite(camera.X) && std::isfinite(camera.Y) && camera.X >= bounds.Left &&
                          camera.X <= bounds.Right && camera.Y >= bounds.Bottom && camera.Y <= bounds.Top;
    const bool aZoom = std::isfinite(camera.Zoom) && camera.Zoom >= 0;
    if (camera.IsDefault() || (onTheMap && aZoom))
        return;
    Repaired("userWorld.CameraPosition",
             fmt::format("({}, {}) at zoom {} is off the map; the camera starts at its default position", camera.X,
                         camera.Y, camera.Zoom));
    camera = {};
}

/// The stage and the look of each key object, which the world shows by index.
void RepairItems(UserWorldData& world, const WorldModel& description)
{
    const std::vector<UserWorldItemData> items = world.ItemsData();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const UserWorldItemData& item = items[index];
        const std::string path = fmt::format("userWorld.ItemsData[{}]", index);
        const auto object = description.FindKeyObject(item.Id);
        if (!object) {
            Repaired(path, fmt::format("there is no key object {}; it is dropped", item.Id));
            world.RemoveItem(item.Id);
            continue;
        }
        const auto& stages = object->KeyObjectUpgradeModels;
        if (!item.UpgradeData || stages.empty())
            continue;

        UpgradeData reached = *item.UpgradeData;
        // -1 is a stage too: the object stands without one.
        if (reached.UpgradeId < -1 || reached.UpgradeId >= std::ssize(stages)) {
            const int nearest = std::clamp(reached.UpgradeId, 0, int(stages.size()) - 1);
            Repaired(path + ".UpgradeData.UpgradeId",
                     fmt::format("{} is no stage of {}; it takes {}", reached.UpgradeId, item.Id, nearest));
            reached.UpgradeId = nearest;
        }
        const int looks = reached.UpgradeId >= 0 ? int(stages[reached.UpgradeId]->UpgradeVisualModels.size()) : 0;
        if (looks > 0 && (reached.CurrentVisual < 0 || reached.CurrentVisual >= looks)) {
            const int nearest = std::clamp(reached.CurrentVisual, 0, looks - 1);
            Repaired(path + ".UpgradeData.CurrentVisual",
                     fmt::format("{} is no look of {} at stage {}; it takes {}", reached.CurrentVisual, item.Id,
                                 reached.UpgradeId, nearest));
            reached.CurrentVisual = nearest;
        }
        if (reached.UpgradeId != item.UpgradeData->UpgradeId ||
            reached.CurrentVisual != item.UpgradeData->CurrentVisual)
            world.ChangeItemState({item.Id, reached});
    }
}

void RepairZones(UserWorldData& world, const WorldModel& description)
{
    if (!description.LockZones)
        return;
    const std::vector<std::string> unlocked = world.UnlockedZones();
    for (std::size_t index = 0; index < unlocked.size(); ++index) {
        const std::string& id = unlocked[index];
        if (FindBy(*description.LockZones, &LockZoneModel::ID, id))
            continue;
        Repaired(fmt::format("userWorld.UnlockedZones[{}]", index),
                 fmt::format("there is no zone {}; it is dropped", id));
        world.UnlockZone(id, true);
    }
}

Ids VisualIds(const WorldModel& description)
{
    Ids ids;
    for (const auto& object : description.KeyObjects)
        for (const auto& stage : object->KeyObjectUpgradeModels)
            for (const auto& look : stage->UpgradeVisualModels)
                ids.insert(look->ID);
    return ids;
}

void RepairWorld(UserWorldData& world, const SystemModel& config, const MoveLimits& mapLimits)
{
    const WorldModel& description = *config.WorldModel;
    RepairItems(world, description);
    RepairZones(world, description);
    const Ids looks = VisualIds(description);
    DropUnknown(
        world.UnlockedVisuals, "userWorld.UnlockedVisuals", "look",
        [](const UserUnlockVisualData& visual) { return std::string_view(visual.id); },
        [&](std::string_view id) { return looks.contains(id); });

    // A document that never set the weather holds 0, which the world takes for no weather of its own.
    RepairEnumeration(world.WeatherType, "userWorld.WeatherType", 0);
    RepairEnumeration(world.globalEffectType, "userWorld.globalEffectType");
    RepairEnumeration(world.globalEffectTypeVisual, "userWorld.globalEffectTypeVisual");
    RepairCamera(world.CameraPosition, CameraBounds(mapLimits, config.ExpansionsModel));
}

/// Only the scenarios' character steps write these records, for the personages and the extras that they name.
Ids CharacterIds(const SystemModel& config)
{
    Ids ids;
    for (const auto& personage : config.PersonagesModel->personages)
        ids.insert(personage.id);
    for (const auto& scenario : config.ScenariosModel->Scenarios)
        for (const auto& step : scenario->steps)
            if (const auto* character = step->As<ScenarioStepModel::CharacterScenarioStep>())
                ids.insert(character->personageId);
    return ids;
}

void RepairCharacters(CharactersStateData& characters, const SystemModel& config)
{
    const Ids known = CharacterIds(config);
    DropUnknown(
        characters.CharacterStateModels, "charactersState.CharacterStateModels", "character",
        [](const CharacterStateData& state) { return std::string_view(state.CharacterId); },
        [&](std::string_view id) { return known.contains(id); },
        [](CharacterStateData& state, const std::string& path) {
            RepairEnumeration(state.AnimationId, path + ".AnimationId");
            if (std::isfinite(state.RotateAngle) && std::abs(state.RotateAngle) <= FullTurn)
                return;
            Repaired(path + ".RotateAngle",
                     fmt::format("{} is no turn; it takes {}", state.RotateAngle, FacingTheCamera));
            state.RotateAngle = FacingTheCamera;
        });
}

/// A personage keeps their place in the organiser when their variation is gone: they take the newest one that the
/// completed quests have unlocked, else their first.
void RepairPersonages(PersonagesData& personages, const PersonagesModel& description, const QuestData& quests)
{
    const auto repairVariation = [&](std::shared_ptr<PersonagesData::PersonageData>& entry, const std::string& path) {
        const auto& variations = description.GetPersonageByID(entry->id)->variations;
        if (FindBy(variations, &PersonagesModel::PersonageVariation::variation, entry->Variation))
            return;
        const auto unlocked = std::ranges::find_if(variations.rbegin(), variations.rend(), [&](const auto& variation) {
            return quests.IsQuestCompleted(variation.questForUnlock);
        });
        const std::string& nearest = unlocked != variations.rend() ? unlocked->variation : variations.front().variation;
        Repaired(path + ".Variation",
                 fmt::format("{} is no variation of {}; it takes {}", entry->Variation, entry->id, nearest));
        entry->Variation = nearest;
    };
    DropUnknown(
        personages.activated, "personages.activated", "personage",
        [](const auto& entry) { return entry ? std::string_view(entry->id) : std::string_view(); },
        [&](std::string_view id) {
            const auto* personage = description.GetPersonageByID(id);
            return personage && !personage->variations.empty();
        },
        repairVariation);
}

} // namespace

void RepairAgainstConfiguration(UserData& state, const SystemModel& config, const MoveLimits& mapLimits)
{
    RepairWorld(state.userWorld, config, mapLimits);
    RepairCharacters(state.charactersState, config);
    RepairPersonages(state.personages, *config.PersonagesModel, state.quests);
    DropUnknown(
        state.guiState.lastDayGoals, "guiState.lastDayGoals", "day goal",
        [](const DayGoalProgress& goal) { return std::string_view(goal.DayGoalId); },
        [&](std::string_view id) { return config.QuestModel->GetDayGoalById(id) != nullptr; });
}

} // namespace game
