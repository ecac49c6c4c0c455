/*
 * Describes the quests, days and goals for reading, indexes them, and answers questions about
 * them. After reading, BuildIndexes works out which quests belong to each day and which ones lead
 * to each quest. Goals keep no progress of their own but judge by the QuestData passed in. What
 * characters do during a quest is a list of states, whose classes are chosen by a type tag, and
 * CharacterQuestStateModel steps through them.
 */
#include "model/story/quest_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"
#include "model/state/quest_data.h"

namespace game {
namespace {

bool IsFinished(const DayGoal& goal, const QuestData& progress)
{
    // Also true for a goal without quests, which therefore counts as finished from the start.
    return std::ranges::all_of(goal.quests, [&](const std::string& id) { return progress.IsQuestCompleted(id); });
}

} // namespace

void QuestPersonageState::Describe(Fields<QuestPersonageState>& fields)
{
    fields.Tag("type");
    fields.Add("personageId", &QuestPersonageState::personageId);
    fields.Add("position", &QuestPersonageState::position);
    fields.Add("rotation", &QuestPersonageState::rotation);
    fields.Add("duration", &QuestPersonageState::duration);
    fields.Add("animationKey", &QuestPersonageState::animationKey);
}

void QuestPersonageState::DescribeFamily(engine::Family<QuestPersonageState>& family)
{
    // The same key that the states describe as their tag. A new kind of state needs a name here
    // before it can be read.
    family.TagKey("type");
    // The base class itself serves as the idle state.
    family.Add<QuestPersonageState>("idle");
    family.Add<QuestAnimationState>("animation");
    family.Add<QuestSpeechState>("speech");
    family.Add<QuestMoveThrowPathState>("movePath");
    family.Add<QuestMoveToPointState>("movePoint");
    family.Add<QuestRepeatState>("repeat");
}

void QuestSpeechState::Describe(Fields<QuestSpeechState>& fields)
{
    fields.Add("phrases", &QuestSpeechState::phrases);
    fields.Add("minDelay", &QuestSpeechState::minDelay);
    fields.Add("maxDelay", &QuestSpeechState::maxDelay);
    fields.Include<QuestPersonageState>();
}

void QuestMoveThrowPathState::Describe(Fields<QuestMoveThrowPathState>& fields)
{
    fields.Add("pathId", &QuestMoveThrowPathState::pathId);
    fields.Include<QuestPersonageState>();
}

void QuestMoveToPointState::Describe(Fields<QuestMoveToPointState>& fields)
{
    fields.Add("startPoint", &QuestMoveToPointState::startPoint);
    fields.Add("endPoint", &QuestMoveToPointState::endPoint);
    fields.Include<QuestPersonageState>();
}

void CharacterQuestStateModel::Init(std::shared_ptr<QuestPersonageState> current, QuestPersonageStates states)
{
    // The current state need not be one of the list; the first switch then goes to the start of
    // the list.
    _current = std::move(current);
    _states = std::move(states);
}

std::shared_ptr<QuestPersonageState> CharacterQuestStateModel::SwitchNextState()
{
    // A repeat state is handed out like any other, and the switch after it returns to the first
    // state. With an empty list at(0) throws.
    if (dynamic_cast<const QuestRepeatState*>(_current.get()))
        return _current = _states.at(0);

    // Compares pointers and not contents, so two states with equal fields are still told apart.
    const auto current = std::ranges::find(_states, _current);
    // With states A, B and C, A is followed by B, and C by nothing. The answer is then null and C
    // stays current, so asking again gives null again. An empty list also gives null.
    const auto next = current == _states.end() ? _states.begin() : current + 1;
    if (next == _states.end())
        return nullptr;
    return _current = *next;
}

void QuestItemModel::Describe(Fields<QuestItemModel>& fields)
{
    fields.Add("id", &QuestItemModel::id);
    fields.Add("iconId", &QuestItemModel::iconId);
    fields.Add("cost", &QuestItemModel::cost);
    fields.Add("startScenarioId", &QuestItemModel::startScenarioId);
    fields.Add("finishScenarioId", &QuestItemModel::finishScenarioId);
    fields.Add("nextQuestsId", &QuestItemModel::nextQuestsId);
    fields.Add("count", &QuestItemModel::count);
    fields.Add("target", &QuestItemModel::target);
    fields.Add("day", &QuestItemModel::day);
    fields.Add("expansionId", &QuestItemModel::expansionId);
    fields.Add("persProps", &QuestItemModel::persProps);
}

void DayGoal::Describe(Fields<DayGoal>& fields)
{
    fields.Add("id", &DayGoal::id);
    fields.Add("quests", &DayGoal::quests);
    fields.Add("dayGoalReward", &DayGoal::dayGoalReward);
    fields.ByName("GoalType", &DayGoal::GoalType);
}

bool DayGoal::IsOnHold(const QuestData& progress) const
{
    // Waiting means that some quest is still to be done but none is active: with one quest
    // completed and the other not yet started, the goal is on hold.
    return !IsFinished(*this, progress) &&
           std::ranges::none_of(quests, [&](const std::string& quest) { return progress.IsQuestActive(quest); });
}

bool DayGoal::IsReadyToGetRewards(const QuestData& progress) const
{
    // A finished goal with a reward is ready here, and one without is ready to delete, so the two
    // are never true together.
    return dayGoalReward && IsFinished(*this, progress);
}

bool DayGoal::IsReadyToDelete(const QuestData& progress) const
{
    return !dayGoalReward && IsFinished(*this, progress);
}

void DayModel::Describe(Fields<DayModel>& fields)
{
    fields.Add("dayImageId", &DayModel::dayImageId);
    fields.Add("dayNameId", &DayModel::dayNameId);
    fields.Add("dayQuestsCount", &DayModel::dayQuestsCount);
    fields.Add("eveningQuestsCount", &DayModel::eveningQuestsCount);
    fields.Add("goals", &DayModel::goals);
}

void QuestModel::Describe(Fields<QuestModel>& fields)
{
    fields.Required("Quests", &QuestModel::Quests);
    fields.Add("QuestDependences", &QuestModel::QuestDependences);
    fields.Add("QuestDays", &QuestModel::QuestDays);
    fields.Add("TutorialDay", &QuestModel::TutorialDay);
    fields.Add("Days", &QuestModel::Days);
    // Both indexes can be read from the file, but the quests have the last word: the days are
    // rebuilt from nothing, and so are the dependences of each quest listed.
    fields.AfterRead(&QuestModel::BuildIndexes);
}

void QuestModel::BuildIndexes()
{
    // Entries of QuestDependences are emptied one by one further down instead, so one read for an
    // id that no quest has is kept.
    QuestDays.clear();
    for (const auto& quest : Quests) {
        if (auto& day = QuestDays[quest->day]; !Contains(day, quest->id))
            day.push_back(quest->id);

        // Turns the links round: when quest a names b among its next quests, b gets a in its list.
        // A quest that nothing leads to gets an empty list.
        auto& leadingHere = QuestDependences[quest->id];
        leadingHere.clear();
        for (const auto& other : Quests)
            if (Contains(other->nextQuestsId, quest->id))
                leadingHere.push_back(other->id);
    }
}

std::shared_ptr<QuestItemModel> QuestModel::GetQuestById(std::string_view id) const
{
    return FindBy(Quests, &QuestItemModel::id, id);
}

const DayGoal* QuestModel::GetDayGoalById(std::string_view dayGoalId) const
{
    // Goals lie inside their days, so each day is searched in turn and the first match wins. The
    // pointer leads into Days and ends when that is changed.
    for (const DayModel& day : Days)
        if (const DayGoal* goal = FindBy(day.goals, &DayGoal::id, dayGoalId))
            return goal;
    return nullptr;
}

const DayGoal* QuestModel::GetDayGoalByQuestId(std::string_view questId) const
{
    for (const DayModel& day : Days)
        for (const DayGoal& goal : day.goals)
            if (Contains(goal.quests, questId))
                return &goal;
    return nullptr;
}

int QuestModel::GetDayQuestsCount(int day) const
{
    // A day without quests has no entry and counts 0.
    const auto found = QuestDays.find(day);
    return found != QuestDays.end() && day < std::ssize(QuestDays) ? int(found->second.size()) : 0;
}

} // namespace game
