#pragma once

#include "model/state/user_world_data.h"
#include "model/story/scenario_model.h"

namespace game {

class SystemModel;
class UserData;
struct QuestItemModel;
struct WorldModel;
struct ZoomLimit;

/// Rebuilds a state whose quests and world may not fit the configuration any more. A new player's state takes over the
/// old one's belongings and the stars that it had spent, and with those the quest line is played again.
class StateValidController {
public:
    /// The first half: fills `fresh`, a default state, from `old`, which stays as it is.
    void validateState(const UserData& old, UserData& fresh, int appVersion);

    /// The second half: replays the quests, and works the highest level out from the stars.
    /// `worldZoom` is the zoom range of the world's camera, which a scenario's zoom is a percentage of.
    void continueValidate(UserData& user, const SystemModel& system, const ZoomLimit& worldZoom) const;

private:
    void ReplayQuests(UserData& user, const SystemModel& system, const ZoomLimit& worldZoom) const;
    void completeQuest(UserData& user, const SystemModel& system, const QuestItemModel& quest,
                       const ZoomLimit& worldZoom) const;
    void completeScenario(const ScenarioSteps& steps, const WorldModel& description, UserData& user,
                          const ZoomLimit& worldZoom) const;
    void UpgradeBuilding(const ScenarioStepModel::BuildingUpgradeScenarioStep& step, const WorldModel& description,
                         UserWorldData& world) const;

    int _extraStars = 0; ///< Those that the old state had not spent.
    int _freeStars = 0;  ///< Those that a new player starts with.
    UserWorldData _oldWorld;
};

} // namespace game
