/*
 * Describes the saved state of the quest panel and joins the quest ids of its goals into one list.
 */
#include "model/state/gui_state.h"

#include "engine/json/fields.h"

namespace game {

void DayGoalProgress::Describe(Fields<DayGoalProgress>& fields)
{
    fields.Add("State", &DayGoalProgress::State);
    fields.Add("DayGoalId", &DayGoalProgress::DayGoalId);
    fields.Add("QuestIds", &DayGoalProgress::QuestIds);
}

void GuiState::Describe(Fields<GuiState>& fields)
{
    fields.Add("lastDisplayedDay", &GuiState::lastDisplayedDay);
    fields.Add("lastDisplayedCompletedQuestsCount", &GuiState::lastDisplayedCompletedQuestsCount);
    fields.Add("lastDayGoals", &GuiState::lastDayGoals);
}

std::vector<std::string> GuiState::LastDisplayedQuestsProgress() const
{
    std::vector<std::string> quests;
    // Order is kept and repeats are not removed: goals with quests a, b and b, c give a, b, b, c.
    for (const DayGoalProgress& goal : lastDayGoals)
        quests.insert(quests.end(), goal.QuestIds.begin(), goal.QuestIds.end());
    return quests;
}

} // namespace game
