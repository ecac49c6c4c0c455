/*
 * Checks the rules of the player's state itself: how it is written and read, how rewards and
 * spending change amounts, and how events, quests, personages and tutorials are decided from it.
 * The fixture loads a fresh state, with 100 money and 5 stars, and records the changes of the
 * displayed amounts in one list. Displayed amounts can lag behind the real ones, and the tests
 * step the scheduler to let them catch up. Tests that need events or quests call Configure before
 * they use the part of the state that looks them up.
 */
#include "core/time_utility.h"
#include "model/config/reward_items.h"
#include "model/model_fixture.h"
#include "model/story/quest_model.h"
#include "model/story/tutorial_model.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class PlayerState : public ModelFixture {
protected:
    PlayerState()
    {
        const auto record = [this](int before, int now) { shown.emplace_back(before, now); };
        user->money.ViewMoneyAmountChanged.Connect([record](auto, int before, int now) { record(before, now); });
        user->stars.ViewStarsAmountChanged.Connect(record);
    }

    void Reward(RewardType type, std::string_view items)
    {
        engine::ReadJson<RewardModel>(fmt::format(R"({{"rewards": [{}]}})", items), "reward").Apply(*user, type);
    }

    const std::unique_ptr<UserData> user = Load();
    std::vector<std::pair<int, int>> shown;
};

// Saves that are out there depend on these keys, and the state server sees their order.
TEST_F(PlayerState, ADocumentIsWrittenAsItWasRead)
{
    // The comparison is on exact text, so the order of keys, the form of numbers and pairs such as
    // value and Value all matter. Each kind of event writes its own fields before the shared ones,
    // and a missing object is written as null rather than left out. A new saved field has to be
    // added here at the place where it is written.
    std::string document = R"({
        "userWorld":{"UnlockedVisuals":[{"id":"gold","receiptTime":1700000000001}],"WeatherType":5,"globalEffectType":1,
            "globalEffectTypeVisual":5,"CameraPosition":{"X":0.1,"Y":-2.5,"Zoom":30.5,"IsDefault":false},
            "ItemsData":[{"Id":"hut","UpgradeData":{"UpgradeId":2,"CurrentVisual":1}},{"Id":"pier","UpgradeData":null},
                {"Id":"dock","UpgradeData":{"UpgradeId":0,"CurrentVisual":0}}],
            "GlobalEffects":[{"Id":"lamp","On":true}],"UnlockedZones":["beach"]},
        "stars":{"value":2,"received":9},
        "money":{"hard":{"type":1,"value":5,"Value":5},"hardSpent":{"type":1,"value":6,"Value":6},
            "hardReceived":{"type":1,"value":7,"Value":7}},
        "openedLevelTime":8,
        "life":{"EndlessTimer":1700000000500,"Value":3,"LastSpentLifeTimer":4,"IsEndless":true,"EndlessTime":500},
        "quests":{"completedQuests":["a"],"activeQuests":[{"Id":"b","wasNotificationShown":true}],
            "scenesUnderWay":[{"scenarioId":"s","paidMiniGames":["jigsaw"]}]},
        "personages":{"activated":[{"id":"ann","isNew":false,"wasNotificationShown":true,"Variation":"young"}]},
        "charactersState":{"CharacterStateModels":[{"CharacterId":"ann","Position":{"x":1.5,"y":2.5,"z":3.5},
            "RotateAngle":90.5,"SpeechId":"hi","AnimationId":91,"IsHide":true}]},
        "expansionsData":{"Expansions":[{"id":"expansion_3"},{"id":"expansion_7_th"},{"id":"later"}],"Exp":[3,7],
            "LastMapPack":3},
        "completedTutorials":["swap"],
        "boosters":[{"type":3,"alreadyUnlock":true,"EndlessTimer":1,"value":2}],
        "start_boosters":[{"type":2,"EndlessTimer":-1,"value":4}],
        "isActiveMusic":true,"isActiveSFX":false,"version":1000100,"stateNeedValidate":false,
        "guiState":{"lastDisplayedDay":1,"lastDisplayedCompletedQuestsCount":2,
            "lastDayGoals":[{"State":1,"DayGoalId":"g","QuestIds":["a"]}]},
        "events":{"Active":[
            {"Statue":"s","NeedComplete":true,"CompletedSteps":1,
                "Id":"r","StartTimestamp":2,"Type":0,"isInited":true,"CooldownTimestamp":-1},
            {"completedLevelsWithoutLoose":1,"levelIsOpened":true,
                "Id":"b","StartTimestamp":2,"Type":1,"isInited":true,"CooldownTimestamp":3},
            {"AccumulatedAmount":1,"AlreadyShownFirstWindow":true,"AlreadyShownMinWindow":false,
                "Id":"m","StartTimestamp":2,"Type":2,"isInited":true,"CooldownTimestamp":3},
            {"collectedGoals":1,"currentStep":4,"alreadyShownFirstWindow":true,
                "Id":"t","StartTimestamp":2,"Type":3,"isInited":true,"CooldownTimestamp":3}],
            "Completed":["old"],"RulerStatues":{"r":["s"]},"RulerEventCounts":{"r":1}},
        "sales":{"Active":[{"AlreadyShownFirstWindow":true,
            "Id":"o","StartTimestamp":2,"Type":0,"isInited":true,"CooldownTimestamp":3}],"Completed":["p"]},
        "lastPlayDay":1,"lastBonusDay":2,"isReceivedFirstDailyBonus":true,
        "adState":{"AdWatchedCount":1,"StartMatch3AdWatchedCount":2,"LastWatchAdDay":3},
        "userTimeOffset":{"TimeZone":3600000,"TimeCheckMark":1},"tempUserTimeOffset":null,
        "lastRateUsCheck":1,"stateValidated":true,
        "statisticData":{"userId":"me","installVersion":1,"installTime":2,"ltv":3,"transactions":4,"transactionHard":5,
            "dailyBonusDay":6,"rateUsShowCount":7,"attributionData":{"sendCountBankShow":1,"sendCountBankOpen":2,
                "sendCountBankMore":3,"lastSendLtValue":4,"sendCountSkip":5,"skippedScenarioId":["s"]},
            "EnterCount":8,"SessionCount":9,"grantedTransactions":["t1"]},
        "levelAttempts":1,"CurrentLanguage":"Russian","MaxCompletedMatch3Level":9})";
    // Serialize writes no blanks, so the layout above has to go. This also strips blanks inside
    // strings, so none of the values may contain one.
    std::erase_if(document, [](char letter) { return letter == ' ' || letter == '\n'; });
    EXPECT_EQ(UserData::Parse(document, "save")->Serialize(), document);
}

TEST_F(PlayerState, ARewardIsCreditedAtOnceAndShownWhenItIsReleased)
{
    // The money starts at 100 and the real amount goes to 1100 and then 1150. The display
    // withholds only the latest hold of 50 and so shows 1100. Holds are not saved: a state read
    // back shows all 1150.
    Reward(RewardType::LEVEL_REWARD, R"({"type": "money", "reward": {"value": 1000}})");
    Reward(RewardType::LEVEL_REWARD, R"({"type": "money", "reward": {"value": 50}}, {"type": "stars", "stars": 1})");
    EXPECT_EQ(user->money.GetValue(), 1150);
    EXPECT_EQ(user->money.GetViewValue(), 1100) << "a second hold replaces the first";
    EXPECT_EQ(UserData::Parse(user->Serialize(), "save")->money.GetViewValue(), 1150);

    user->money.ReleaseDelayedMoney(RewardType::LEVEL_REWARD, 1);
    // Releasing a second time adds nothing: at 0.9 of the delay of 1 just the stars have been
    // shown, and past it the money appears once, from 1100 to 1150.
    user->money.ReleaseDelayedMoney(RewardType::LEVEL_REWARD, 1);
    user->stars.ReleaseDelayedStars(RewardType::LEVEL_REWARD, 0);
    scheduler.Step(0.9);
    EXPECT_THAT(shown, ElementsAre(Pair(5, 6)));
    scheduler.Step(0.2);
    EXPECT_THAT(shown, ElementsAre(Pair(5, 6), Pair(1100, 1150)));
}

TEST_F(PlayerState, SpendingGoesByTheRealAmountAndIsShownAfterItsDelay)
{
    // The 70 leave the real amount at once, so 31 is refused with 30 left even though the display
    // still says 100.
    EXPECT_TRUE(user->money.SpendMoney({MoneyData::Types::Hard, 70}, 1.5f));
    EXPECT_EQ(user->money.GetViewValue(), 100);
    EXPECT_FALSE(user->money.SpendMoney({MoneyData::Types::Hard, 31}, 0));
    EXPECT_EQ(user->money.hardSpent.Value(), 70);

    // A fake spending changes the display only: it goes to 0 and back while all 5 stars remain,
    // which is why 6 are refused and 2 are not. Giving them back does not count as receiving
    // stars.
    user->stars.FakeSpend(5, UserStarsData::SPEND_DELAY_TYPE::quest);
    EXPECT_EQ(user->stars.GetViewValue(), 0);
    user->stars.ReleaseFake(5, UserStarsData::SPEND_DELAY_TYPE::quest);
    EXPECT_FALSE(user->stars.Spend(6, 0));
    EXPECT_TRUE(user->stars.Spend(2, 0));
    EXPECT_EQ(user->stars.GetReceived(), 0);

    scheduler.Step(1.6);
    EXPECT_THAT(shown, ElementsAre(Pair(5, 0), Pair(0, 5), Pair(5, 3), Pair(100, 30)));
}

TEST_F(PlayerState, BoosterRewardsReachTheCounterOfTheirKind)
{
    auto& hammer = user->boosters[0];
    std::vector<std::pair<int, int>> heard;
    // The listener is called before the new value is stored, so Value still gives 3 while the
    // argument says 5. Code that listens has to use the argument.
    hammer.ValueChanged.Connect([&](auto, int, int now) { heard.emplace_back(hammer.Value(), now); });
    // Just the boosters of type 1 reach the hammer; the reward of 0 raises no event. The unknown
    // type is passed over without stopping the rest. The two endless rewards of 30 minutes add up
    // to an hour.
    Reward(RewardType::NONE, R"(
        {"type": "booster", "boosterType": 1, "value": 0}, {"type": "booster", "boosterType": 1, "value": 2},
        {"type": "booster", "boosterType": 2, "value": 7}, {"type": "start_booster", "boosterType": 2, "value": 10},
        {"type": "endlessStart_Booster", "boosterType": 2, "value": 30}, {"type": "unknown"},
        {"type": "endlessStart_Booster", "boosterType": 2, "value": 30}, {"type": "endlessLive", "value": 1})");

    EXPECT_THAT(heard, ElementsAre(Pair(3, 5)));
    EXPECT_EQ(user->start_boosters[0].Value(), 11);
    EXPECT_EQ(user->start_boosters[0].EndlessTimer, StartTime + MillisecondsPerHour);
    EXPECT_TRUE(user->life.IsEndless());
}

TEST_F(PlayerState, OffersThatTheConfigurationNoLongerHasAreDropped)
{
    Configure(R"({"EventsModel": {"Events": [{"Id": "box", "Type": "Moneybox"}, {"Id": "reused", "Type": 3}]}})");
    // The middle event has an id that is configured, but under another type, so id and type must
    // both agree. The type may be given by name or by number; 2 fits the configured Moneybox.
    const auto state = UserData::Parse(R"({"stars": {}, "sales": {"Active": [{"Type": 0, "Id": "gone"}]},
        "events": {"Active": [{"Type": 7}, {"Type": "Ruler", "Id": "reused"}, {"Type": 2, "Id": "box"}]}})",
                                       "save");
    state->Update();
    ASSERT_EQ(state->events.Active.size(), 1);
    EXPECT_EQ(state->events.Active[0]->Proto(), config.EventsModel.Events[0].get());
    EXPECT_TRUE(state->sales.Active.empty());
}

TEST_F(PlayerState, ARulerRunJoinsThePresentRepetitionAndChoosesItsStatue)
{
    Configure(R"({"EventsModel": {"Events": [{"Id": "r", "Type": "Ruler", "StatueStrategy": "Queue",
        "Triggers": {"StartServerTimestamp": 1000}, "RepeatDelayInHours": 1000, "StepsProto": {"5": {}, "10": {}},
        "CollectionModel": {"CollectionItems": [{"Id": "a"}, {"Id": "b"}, {"Id": "last"}]}}]}})");
    const std::int64_t period = 1000 * MillisecondsPerHour;
    // This is five milliseconds into the repetition that began after three periods. The run takes
    // that start, 1000 plus 3 periods, instead of the present time, and its cooldown timestamp
    // lies one period later.
    SetTime(1000 + 3 * period + 5);
    user->events.RulerStatues["r"] = {"a"};

    RulerEventData run(config.EventsModel.GetBy<RulerEventModel>("r"));
    // The count picks from the collection by position, starting at 1: a for 1, b for 2. With three
    // items, 23 and 24 are past the end and take the last.
    for (const auto& [number, statue] : {std::pair{1, "a"}, {2, "b"}, {23, "last"}, {24, "last"}}) {
        user->events.RulerEventCounts["r"] = number;
        run.Init(*user);
        EXPECT_EQ(run.Statue, statue) << number;
        EXPECT_EQ(run.StartTimestamp, 1000 + 3 * period);
        run.Reset();
    }
    EXPECT_EQ(run.CooldownTimestamp, 1000 + 4 * period);

    // The argument tells whether a step equal to the completed count qualifies: with 5 completed,
    // the answer is 5 or 10. When no step is left, the largest int stands for none.
    run.CompletedSteps = 5;
    EXPECT_EQ(run.ClosestMaxKey(true), 5);
    EXPECT_EQ(run.ClosestMaxKey(false), 10);
    run.CompletedSteps = 10;
    EXPECT_EQ(run.ClosestMaxKey(false), std::numeric_limits<int>::max());
}

TEST_F(PlayerState, QuestsAdvanceTheDayAndRevealPersonages)
{
    Configure(R"({"QuestModel": {"Quests": [{"id": "a", "day": 1}, {"id": "b", "day": 1}, {"id": "c", "day": 2}]},
        "PersonagesModel": {"personages": [{"id": "ann", "variations": [
            {"variation": "shadow", "questForUnlock": "a", "silent": true},
            {"variation": "guest", "questForUnlock": "b"}]}]}})");
    QuestData& quests = user->quests;
    quests.StartQuest(*config.QuestModel->GetQuestById("a"));
    quests.CompleteQuest("a");
    EXPECT_EQ(quests.GetCurrentDay(), 1);
    EXPECT_EQ(quests.GetDayProgress(1), 0.5f);
    // Starting c moves the day to 2 although b is still open and day 1 half done, so the day
    // follows started quests and not finished days.
    quests.StartQuest(*config.QuestModel->GetQuestById("c"));
    EXPECT_EQ(quests.GetCurrentDay(), 2);

    user->personages.Check("a");
    const auto reloaded = UserData::Parse(user->Serialize(), "save");
    // The reference goes to the entry itself, so the later Check has to change that entry in place
    // for the last two expectations to hold.
    const auto& ann = *reloaded->personages.activated.at(0);
    EXPECT_TRUE(ann.wasNotificationShown && !ann.isNew) << "a silent variation is not announced";
    reloaded->personages.Check("b");
    EXPECT_EQ(ann.Variation, "guest");
    EXPECT_FALSE(ann.wasNotificationShown);
}

TEST_F(PlayerState, ATutorialStartsOnlyWhenAllOfItsConditionHolds)
{
    user->SetMaxCompletedMatch3Level(5);
    user->quests.CompleteQuest("done");
    user->quests.StartQuest({.id = "active"});
    const auto holds = [&](std::string_view members, bool inScenario = false) {
        const auto condition = engine::ReadJson<TutorialModel::StartCondition>(fmt::format("{{{}}}", members), "test");
        return TutorialModel::Check(condition, *user, inScenario, true);
    };

    EXPECT_TRUE(holds(R"("match3levelMin": 5, "match3levelMax": 5, "match3level": 5, "match3levelNot": 4, "stars": 5,
        "minStars": 5, "quests": ["active"], "questNotStarted": "done", "questCompleted": "done",
        "questNotCompleted": "active", "activeEvent": "StartBoosters")"));
    EXPECT_TRUE(holds(R"("inScenario": true)", true));
    EXPECT_FALSE(holds("", true));
    // Each condition has a single member, so a wrong answer points to it. Level 0 is compared like
    // any other and does not mean that the member is unset, and a list of quests needs all of them
    // active.
    for (const char* unmet :
         {R"("match3levelMin": 6)", R"("match3levelMax": 4)", R"("match3level": 0)", R"("match3levelNot": 5)",
          R"("stars": 4)", R"("minStars": 6)", R"("quests": ["active", "done"])", R"("questNotStarted": "active")",
          R"("questCompleted": "")", R"("questNotCompleted": "done")", R"("unlockedVisual": "gold")",
          R"("activeEvent": "Ruler")"})
        EXPECT_FALSE(holds(unmet)) << unmet;
}

} // namespace
} // namespace game
