#pragma once

#include "core/vocabulary.h"
#include "model/config/reward_model.h"
#include "model/story/animation_key.h"

#include <map>
#include <optional>

namespace game {

class QuestData;

/// What a character does for a while during a quest. This base stands idle.
struct QuestPersonageState {
    virtual ~QuestPersonageState() = default;
    static void Describe(Fields<QuestPersonageState>& fields);
    static void DescribeFamily(engine::Family<QuestPersonageState>& family);

    std::string personageId;
    Vec3 position{0};
    int rotation = 0;
    float duration = 0; ///< Seconds, or -1 for "until replaced".
    AnimationKey animationKey{};
};

using QuestPersonageStates = std::vector<std::shared_ptr<QuestPersonageState>>;

struct QuestAnimationState final : QuestPersonageState {};

/// Sends the character back to its first state.
struct QuestRepeatState final : QuestPersonageState {};

struct QuestSpeechState final : QuestPersonageState {
    static void Describe(Fields<QuestSpeechState>& fields);

    std::vector<std::string> phrases;
    int minDelay = 0; ///< Seconds between phrases.
    int maxDelay = 0;
};

struct QuestMoveThrowPathState final : QuestPersonageState {
    static void Describe(Fields<QuestMoveThrowPathState>& fields);

    std::string pathId;
};

struct QuestMoveToPointState final : QuestPersonageState {
    static void Describe(Fields<QuestMoveToPointState>& fields);

    Vec2 startPoint{0};
    Vec2 endPoint{0};
};

/// One character's place among the states that a quest gives it.
class CharacterQuestStateModel {
public:
    void Init(std::shared_ptr<QuestPersonageState> current, QuestPersonageStates states);

    /// Moves on and answers the new state. At the end of the list it stays, and answers null.
    std::shared_ptr<QuestPersonageState> SwitchNextState();

private:
    std::shared_ptr<QuestPersonageState> _current;
    QuestPersonageStates _states;
};

/// A step of the story, paid for with stars.
struct QuestItemModel {
    static void Describe(Fields<QuestItemModel>& fields);

    std::string id;
    std::string iconId;
    int cost = 0;
    std::string startScenarioId;
    std::string finishScenarioId;
    std::vector<std::string> nextQuestsId;
    int count = 0;
    int target = 0;
    int day = 0;
    std::string expansionId;
    QuestPersonageStates persProps;
};

enum class DayGoalType { Decorative, Detective };

/// Some quests of a day that the diary shows as one goal.
struct DayGoal {
    static void Describe(Fields<DayGoal>& fields);

    const std::string& CompleteTitle() const { return id; }
    const std::string& CompleteSpriteName() const { return id; }
    std::string CompleteDescription() const { return id + "_finished"; }

    /// Unfinished, with none of its quests active.
    bool IsOnHold(const QuestData& progress) const;
    bool IsReadyToGetRewards(const QuestData& progress) const;
    bool IsReadyToDelete(const QuestData& progress) const;

    std::string id;
    std::vector<std::string> quests;
    std::shared_ptr<RewardModel> dayGoalReward;
    DayGoalType GoalType{};
};

struct DayModel {
    static void Describe(Fields<DayModel>& fields);

    std::string dayImageId;
    std::string dayNameId;
    int dayQuestsCount = 0;
    int eveningQuestsCount = 0;
    std::vector<DayGoal> goals;
};

/// The quest line and its days. Look-ups answer the first match, or null.
struct QuestModel {
    static void Describe(Fields<QuestModel>& fields);

    std::shared_ptr<QuestItemModel> GetQuestById(std::string_view id) const;
    const DayGoal* GetDayGoalById(std::string_view dayGoalId) const;
    const DayGoal* GetDayGoalByQuestId(std::string_view questId) const;
    int GetDayQuestsCount(int day) const;

    std::vector<std::shared_ptr<QuestItemModel>> Quests;
    std::optional<DayModel> TutorialDay;
    std::vector<DayModel> Days;

    // Built after reading.
    std::map<std::string, std::vector<std::string>> QuestDependences; ///< For each quest, those that lead to it.
    std::map<int, std::vector<std::string>> QuestDays;

private:
    void BuildIndexes();
};

} // namespace game
