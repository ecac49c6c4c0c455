#pragma once

#include "core/vocabulary.h"

#include <string>
#include <string_view>

namespace game {

struct QuestItemModel;

/// A quest that has been started and not yet completed.
struct QuestDataItem {
    static void Describe(Fields<QuestDataItem>& fields);

    /// Looks `proto` up in the configuration.
    void Update();

    std::string Id;
    bool wasNotificationShown = false;
    std::shared_ptr<QuestItemModel> proto; ///< Null when the configuration no longer has the quest.
};

/// A scene of the story with mini-games in it that has not yet played to its end, and those of its games that have
/// paid. A scene that a quit cuts short plays again at the next start, and offers only the games that are unpaid.
struct SceneUnderWay {
    static void Describe(Fields<SceneUnderWay>& fields);

    bool IsPaid(std::string_view miniGameId) const;

    std::string scenarioId;
    std::vector<std::string> paidMiniGames;
};

/// How far the player has come in the quest line.
class QuestData {
public:
    static void Describe(Fields<QuestData>& fields);

    bool IsQuestActive(std::string_view id) const;
    bool IsQuestCompleted(std::string_view id) const;
    void StartQuest(const QuestItemModel& quest);
    void CompleteQuest(std::string id);
    void Update();

    /// The day of the first active quest, or else of the last completed one; 0 when there is none.
    int GetCurrentDay() const;
    int GetDayLength(int day) const;
    int GetDayCompleted(int day) const;
    /// From 0 to 1; 0 for a day without quests.
    float GetDayProgress(int day) const;

    std::vector<std::string> completedQuests;
    /// The saved list of completed quests could not be read, and is empty until the story rebuilds it. Not saved.
    bool completedQuestsLost = false;
    std::vector<std::shared_ptr<QuestDataItem>> activeQuests;
    /// In the order in which they were asked for.
    std::vector<SceneUnderWay> scenesUnderWay;

    Signal<std::shared_ptr<QuestDataItem>> QuestStarted;
    /// Raised while the quest is still among the active ones.
    Signal<const std::string&> QuestCompleted;
};

} // namespace game
