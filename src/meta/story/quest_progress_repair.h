#pragma once

namespace game {

class SystemModel;
class UserData;

/// Makes the player's quest lists fit the quest line, as the story starts: unknown and repeated ids leave both lists,
/// and a quest that is complete leaves the active ones; with no active quest left, the story starts those that follow
/// the completed ones. A completed list that could not be read is rebuilt from the stages that the world has reached,
/// and the stars spent on what it cannot tell are given back. Each change is logged.
void RepairQuestProgress(UserData& user, const SystemModel& configuration);

} // namespace game
