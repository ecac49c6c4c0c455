/*
 * Records the progress through the quest line and measures it by day against the configuration.
 * StartQuest puts a quest into `activeQuests`, and CompleteQuest moves its id to
 * `completedQuests`; both raise a signal on the way. `proto` is not saved, so Update has to link
 * it again once a state has been read.
 */
#include "model/state/quest_data.h"

#include "engine/json/fields.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/story/quest_model.h"

#include <span>

namespace game {
namespace {

const QuestModel& Configured()
{
    return *SystemModel::Current().QuestModel;
}

// The span views the configuration's own list and must not outlive it. A day that is not
// configured gives an empty span.
std::span<const std::string> QuestsOfDay(int day)
{
    const auto& days = Configured().QuestDays;
    const auto found = days.find(day);
    return found == days.end() ? std::span<const std::string>() : found->second;
}

/// A list that a repairing reading cannot read is noted as lost, for the story to rebuild from what else the state
/// tells of it.
void ReadCompletedQuests(QuestData& progress, const engine::JsonReader& in)
{
    try {
        in.Read(progress.completedQuests);
    } catch (const engine::JsonError& error) {
        if (!in.Repairs())
            throw;
        // The failed read may have left part of the list behind.
        progress.completedQuests.clear();
        progress.completedQuestsLost = true;
        in.NoteRepair(error, "it is rebuilt from the world");
    }
}

} // namespace

void QuestDataItem::Describe(Fields<QuestDataItem>& fields)
{
    fields.Add("Id", &QuestDataItem::Id);
    fields.Add("wasNotificationShown", &QuestDataItem::wasNotificationShown);
}

void QuestDataItem::Update()
{
    proto = Configured().GetQuestById(Id);
}

void SceneUnderWay::Describe(Fields<SceneUnderWay>& fields)
{
    fields.Required("scenarioId", &SceneUnderWay::scenarioId);
    fields.Add("paidMiniGames", &SceneUnderWay::paidMiniGames);
}

bool SceneUnderWay::IsPaid(std::string_view miniGameId) const
{
    return Contains(paidMiniGames, miniGameId);
}

void QuestData::Describe(Fields<QuestData>& fields)
{
    fields.Custom("completedQuests", &ReadCompletedQuests,
                  [](const QuestData& progress, engine::JsonWriter& out) { out.Write(progress.completedQuests); });
    fields.Add("activeQuests", &QuestData::activeQuests);
    fields.Add("scenesUnderWay", &QuestData::scenesUnderWay);
}

bool QuestData::IsQuestActive(std::string_view id) const
{
    return FindBy(activeQuests, &QuestDataItem::Id, id) != nullptr;
}

bool QuestData::IsQuestCompleted(std::string_view id) const
{
    return Contains(completedQuests, id);
}

void QuestData::StartQuest(const QuestItemModel& quest)
{
    const auto item = std::make_shared<QuestDataItem>(QuestDataItem{.Id = quest.id});
    // Linked before the signal, so that listeners find `proto` set if the configuration has the
    // quest.
    item->Update();
    activeQuests.push_back(item);
    QuestStarted.Raise(item);
}

// `id` is taken by value, so it stays valid even if the caller passed the `Id` of the very item
// that is erased here.
void QuestData::CompleteQuest(std::string id)
{
    completedQuests.push_back(id);
    QuestCompleted.Raise(id);
    // Searched for only after the signal, because a listener that starts the next quest grows the
    // vector, which can invalidate iterators.
    if (const auto active = std::ranges::find(activeQuests, id, &QuestDataItem::Id); active != activeQuests.end())
        activeQuests.erase(active);
}

void QuestData::Update()
{
    for (const auto& quest : activeQuests)
        quest->Update();
}

int QuestData::GetCurrentDay() const
{
    if (activeQuests.empty() && completedQuests.empty())
        return 0;
    const auto quest = Configured().GetQuestById(activeQuests.empty() ? completedQuests.back() : activeQuests[0]->Id);
    return quest ? quest->day : 0;
}

int QuestData::GetDayLength(int day) const
{
    return int(QuestsOfDay(day).size());
}

int QuestData::GetDayCompleted(int day) const
{
    // Goes through the day's quests rather than the completed list, so completed ids that the day
    // no longer has do not count.
    return int(std::ranges::count_if(QuestsOfDay(day), [this](const std::string& id) { return IsQuestCompleted(id); }));
}

float QuestData::GetDayProgress(int day) const
{
    const int length = GetDayLength(day);
    // 2 quests done of 3 give about 0.67; an empty day must not reach the division.
    return length == 0 ? 0 : float(GetDayCompleted(day)) / float(length);
}

} // namespace game
