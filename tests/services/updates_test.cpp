/*
 * Checks how updates of the game's data are fetched, checked, installed and set aside, and when a
 * new version of the app is offered. PublishUpdate puts an archive and its description on the
 * local server; a start of the game, or Check in a running one, then installs the update or leaves
 * the old one. An update counts whole or not at all: Check gives "11" for the old files and "22"
 * for the new, and a mixture would show as "12" or "21". The last test needs no run and derives
 * A/B groups from a user's id.
 */
#include "core/resources/resource_manager.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/zip_archive.h"
#include "model/saving/force_validate.h"
#include "model/story/quest_model.h"
#include "services/ab_test_controller.h"
#include "services/services_fixture.h"
#include "services/updates/hard_update_controller.h"
#include "services/updates/soft_update_controller.h"
#include "support/engine/make_zip.h"

namespace game {
namespace {

using sandbox::ServerFault;
using support::MakeZip;

class Updates : public support::ServicesTest {
protected:
    // The checksum is taken from the archive as given, so even a damaged archive comes with one
    // that fits. A crcError other than 0 is XORed in to make it wrong: 1 flips the lowest bit.
    void PublishUpdate(int version, const std::string& archive, bool needValidate = false, std::uint32_t crcError = 0)
    {
        Publish(fmt::format("softupdates/1000100/{}.zip", version), archive);
        Publish("softupdates/1000100/update.json",
                fmt::format(R"({{"version": {}, "needValidate": {}, "crc": "{:X}"}})", version, needValidate,
                            engine::Crc32(archive) ^ crcError));
    }

    /// What a start would now find in the updated "a.json" and "b.json".
    std::string Check()
    {
        // This is more than a look: it can install what is published, and it needs a launched run.
        // "-" stands for a file that the update does not hold.
        SoftUpdateController updates;
        driver->Await(updates.Check());
        return (updates.Has("a.json") ? updates.Get("a.json") : "-") +
               (updates.Has("b.json") ? updates.Get("b.json") : "-");
    }

    void StartWithFirstUpdate()
    {
        PublishUpdate(1, MakeZip({{"a.json", "1"}, {"b.json", "1"}}));
        Start();
    }

    const std::string second = MakeZip({{"a.json", "2"}, {"b.json", "2"}});
};

TEST_F(Updates, ASoftUpdateChangesADataFileAndIsDownloadedOnce)
{
    // The JSON begins with a UTF-8 byte order mark, which must not stop it from being read.
    PublishUpdate(3, MakeZip({{"ab_test.json", "\xEF\xBB\xBF"
                                               R"({"ABTestModel": {"activeTests": [{"id": "_new"}]}})"}}));
    for (const size_t downloads : {1, 0}) {
        Start();
        ASSERT_EQ(Config().ABTestModel.activeTests.size(), 1u);
        EXPECT_EQ(Server().Requests("3.zip").size(), downloads);
        EXPECT_EQ(support::ValueOf(Events("enter").back(), "soft_update"), "3");
    }
}

TEST_F(Updates, ABadArchiveLeavesTheInstalledUpdateAsItWas)
{
    StartWithFirstUpdate();
    std::string damagedEntry = MakeZip({{"a.json", "2"}, {"b.json", "twenty-two"}});
    // The entry's text has to lie uncompressed in the archive to be found and changed. Its own
    // checksum then no longer fits, while the one in update.json does, being taken afterwards.
    // a.json is sound, so taking over entries one by one would show as "21".
    damagedEntry[damagedEntry.find("twenty")] = 'p';

    PublishUpdate(2, second, true, 1);
    EXPECT_EQ(Check(), "11") << "wrong checksum";
    // With the right checksum these are what was published, and would be fetched at every start in vain.
    const std::string bomb = MakeZip({{"a.json", std::string(200 << 20, ' ')}}, true);
    // 20 << 20 is 20 MiB, and the archive above unpacks to 200 MiB. Spaces pack into very little,
    // so the downloads themselves are small.
    const std::string oversized = MakeZip({{"quests.json", std::string(20 << 20, ' ')}}, true);
    int version = 2;
    for (const std::string& archive : {second.substr(0, second.size() / 2), damagedEntry, bomb, oversized}) {
        PublishUpdate(++version, archive, true);
        driver->Errors().Expect(fmt::format("soft update {} is refused", version));
        EXPECT_EQ(Check(), "11");
        EXPECT_EQ(Check(), "11");
        EXPECT_EQ(Server().Requests(fmt::format("{}.zip", version)).size(), 1u) << "fetched again";
    }
    // Version 2 was offered before with a wrong checksum. Neither that nor the broken download
    // below is held against it, so it is installed once the server is whole again.
    PublishUpdate(2, second, true);
    driver->Errors().Expect("soft update: zip error");
    Break("2.zip", ServerFault::CutOff);
    EXPECT_EQ(Check(), "11");
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 1);
    EXPECT_FALSE(ForceValidate::IsSet());

    Mend();
    EXPECT_EQ(Check(), "22");
    EXPECT_TRUE(ForceValidate::IsSet());
}

TEST_F(Updates, WhicheverFileOperationFailsTheUpdateIsWhollyOldOrWhollyNew)
{
    StartWithFirstUpdate();
    PublishUpdate(2, second);
    std::string served;
    for (int step = 0; served != "22"; ++step) {
        ASSERT_LT(step, 50);
        // The count goes down only for paths with "/updates", so round n fails just the operation
        // number n, from 0, and later ones succeed. The loop goes on only after "11", so each
        // round begins with the old update. Once the step lies beyond the last operation nothing
        // fails, and "22" ends the loop.
        engine::FileSystem::Current().SetFaultRule([left = step](auto, const std::filesystem::path& path) mutable {
            return path.native().find("/updates") != std::string::npos && left-- == 0;
        });
        served = Check();
        ASSERT_THAT(served, testing::AnyOf("11", "22")) << step;
    }
    engine::FileSystem::Current().SetFaultRule({});
}

TEST_F(Updates, AnEscapingEntryWritesNothing)
{
    Start();
    PublishUpdate(1, MakeZip({{"../escaped", "x"},
                              {"../../../escaped", "x"},
                              {folder / "escaped", "x"},
                              {"..", "x"},
                              {"inner/b.json", "x"},
                              {"a.json", "1"}}));
    // Entries with a path are passed over, and the rest is still installed: a.json is there, and
    // the file in the inner folder does not count as "b.json".
    EXPECT_EQ(Check(), "1-");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().filename(), "escaped");
}

TEST_F(Updates, AnUpdateThatTheGameCannotReadIsRefusedOnceAndNeverInstalled)
{
    StartWithFirstUpdate();
    // Sound JSON with the right checksum, but of the wrong shape; only this file differs from the shipped data.
    PublishUpdate(2, MakeZip({{"bank.json", R"({"BankModel": 7})"}, {"a.json", "2"}}), true);
    driver->Errors().Expect("soft update 2 is refused");
    driver->Errors().Allow("bank.json: BankModel: expected an object");
    // a.json in this archive is sound and says "2", yet "1" stays: one bad file refuses the whole
    // update.
    EXPECT_EQ(Check(), "11");
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 1);
    EXPECT_FALSE(ForceValidate::IsSet());

    Start();
    EXPECT_EQ(Server().Requests("2.zip").size(), 0u);
    EXPECT_FALSE(Config().BankModel.Goods.empty());
}

/// Its scenes name a building that the world does not have: installed, the story would stop at that quest.
TEST_F(Updates, AnUpdateWhoseStoryNamesWhatIsNotThereIsRefusedWithTheName)
{
    StartWithFirstUpdate();
    std::string scenarios = Resources().RequireDataFile("scenarios.json");
    // The 10 characters are KO_plaza with its two quotes; only the first mention is changed.
    scenarios.replace(scenarios.find(R"("KO_plaza")"), 10, R"("KO_gone")");
    PublishUpdate(2, MakeZip({{"scenarios.json", scenarios}, {"a.json", "2"}}), true);
    driver->Errors().Expect("soft update 2 is refused");
    // This line and the next expect the text on both sides of the step's number, which is left
    // open.
    driver->Errors().Expect(R"(scenarios.json: Scenario_Plaza_Finish, step )");
    driver->Errors().Expect(R"((buildingUpgrade): there is no building "KO_gone")");
    EXPECT_EQ(Check(), "11");
    EXPECT_FALSE(ForceValidate::IsSet());

    Start();
    EXPECT_EQ(Server().Requests("2.zip").size(), 0u);
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 1);
}

/// Renamed everywhere, the last quest is sound; a player who had completed it under its old name plays on.
TEST_F(Updates, AnUpdateThatRenamesACompletedQuestIsInstalledAndTheStoryGoesOn)
{
    options.prepare = [] {
        User().quests.activeQuests.clear();
        for (const auto& quest : Config().QuestModel->Quests)
            User().quests.completedQuests.push_back(quest->id);
    };
    Start();
    // Called so that the state is saved and not for its result: the next run has to find it in the
    // data folder.
    driver->SavedState();
    const std::string renamed = "Quest_Lighthouse_Lantern";
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* file : {"quests.json", "personages.json", "diary.json"}) {
        std::string text = Resources().RequireDataFile(file);
        // Searching from the start again comes to an end because the new name does not contain the
        // old one: they part at "Lan" and "Lam".
        for (auto at = text.find("Quest_Lighthouse_Lamp"); at != std::string::npos;
             at = text.find("Quest_Lighthouse_Lamp"))
            text.replace(at, std::string_view("Quest_Lighthouse_Lamp").size(), renamed);
        files.emplace_back(file, std::move(text));
    }
    PublishUpdate(2, MakeZip(files));

    // Left in place, it would mark every quest of the config as completed again, the renamed one
    // with them.
    options.prepare = nullptr;
    Launch();
    driver->Errors().Expect(R"(the completed quest "Quest_Lighthouse_Lamp" is not in the story)");
    driver->StartToHome();
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 2);
    ASSERT_EQ(User().quests.activeQuests.size(), 1u);
    EXPECT_EQ(User().quests.activeQuests.front()->Id, renamed);
}

/// Installed by a game that did not check, it would stop the story at once.
TEST_F(Updates, AnInstalledUpdateWhoseStoryDoesNotHoldTogetherIsSetAside)
{
    StartWithFirstUpdate();
    const auto installed = SoftUpdateController::UpdatesFolder() / std::to_string(CoreApplication::GetIntAppVersion());
    // Written straight into the installed folder, past the checks that a download goes through, so
    // it is left to the next start to find out.
    engine::FileSystem::Current().Write(installed / "quests.json", R"({"QuestModel": {"Quests": []}})");
    Launch();
    driver->Errors().Expect("soft update 1 is refused");
    driver->Errors().Expect("quests.json: Quests: there are no quests");
    driver->StartToHome();
    EXPECT_FALSE(Config().QuestModel->Quests.empty());
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 0);
}

TEST_F(Updates, AnInstalledUpdateThatStopsTheStartIsSetAsideAndThePlayKeptOfflineAndAfter)
{
    StartWithFirstUpdate();
    User().SetMaxCompletedMatch3Level(7);
    driver->SavedState();

    // Installed unchecked, as it would have been before updates were checked.
    const auto installed = SoftUpdateController::UpdatesFolder() / std::to_string(CoreApplication::GetIntAppVersion());
    engine::FileSystem::Current().Write(installed / "bank.json", R"({"BankModel": 7})");
    // The flag is what an update with needValidate leaves behind. Once the update is set aside,
    // the state must not be rebuilt on its account.
    ForceValidate::Set();
    Launch();
    Break("", ServerFault::Unavailable);
    driver->Errors().Expect("soft update 1 is refused");
    driver->Errors().Allow("hard update: network error");
    driver->StartToHome();
    EXPECT_EQ(User().MaxCompletedMatch3Level(), 7);
    EXPECT_FALSE(User().stateValidated) << "rebuilt";
    EXPECT_FALSE(Config().BankModel.Goods.empty());
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 0);

    Mend();
    Start();
    EXPECT_EQ(Server().Requests("1.zip").size(), 0u);
    EXPECT_EQ(User().MaxCompletedMatch3Level(), 7);
}

TEST_F(Updates, OnlyA404TakesAnInstalledUpdateAway)
{
    StartWithFirstUpdate();
    Break("update.json", ServerFault::Unavailable);
    EXPECT_EQ(Check(), "11");

    Mend();
    // With its folder gone the server has no update.json to give, and that withdraws the update;
    // the failing server before it must not.
    std::filesystem::remove_all(options.sandbox.staticFolder);
    EXPECT_EQ(Check(), "--");
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 0);
}

TEST_F(Updates, AHardUpdateIsOfferedFromItsLevelOnAndRewardedAfterwards)
{
    // The store's 1000101 is one above the app's 1000100, so there is a version to offer. In the
    // last step the two are equal and the key is set by hand to say that an update was awaited, so
    // the reward is due.
    Publish("hard_update.json", R"({"StoreVersion": 1000101, "RewardType": "live", "RewardValue": 60})");
    options.prepare = [] { User().SetMaxCompletedMatch3Level(Config().HardUpdateCondition.LevelTrigger - 1); };
    Start();
    driver->Advance(2);
    EXPECT_FALSE(Views().IsShowing(Window::HardUpdate));

    options.prepare = [] { User().SetMaxCompletedMatch3Level(Config().HardUpdateCondition.LevelTrigger); };
    Start();
    driver->WaitForWindow(Window::HardUpdate);
    engine::SettingsStore::Current().SetInt(HardUpdateController::WaitHardUpdateKey, 1);

    Publish("hard_update.json", R"({"StoreVersion": 1000100, "RewardType": "live", "RewardValue": 60})");
    Start();
    driver->WaitForWindow(Window::HardUpdateReward);
}

TEST(ABTests, TheGroupIsTheEndOfTheIdAndTheFirstTestThatFitsWins)
{
    ISystemController hub;
    hub.Create<SystemModel>().ABTestModel.activeTests = {{"_a", {63}, {CONFIG::sales}},
                                                         {"_b", {0, 63}, {CONFIG::levels, CONFIG::sales}}};
    std::string& userId = hub.Create<UserData>().statisticData.userId;

    // The id ends in 3f, which is 63. Both tests list that group and the sales config, so the
    // first one in the list gives "_a"; only the second covers levels.
    userId = "12345678-1234-4234-8234-12345678903f";
    const ABTestController tests;
    EXPECT_EQ(tests.GetConfigPrefix(CONFIG::sales), "_a");
    EXPECT_EQ(tests.GetConfigPrefix(CONFIG::levels), "_b");
    EXPECT_EQ(tests.GetConfigPrefix(CONFIG::boosters), "");

    // The last of these also ends in 3f and still gets group 0: the id as a whole has to have the
    // right form, not just its end.
    for (const char* noGuid : {"", "f", "../../3f"}) {
        userId = noGuid;
        EXPECT_EQ(ABTestController().GetUserGroup(), 0);
    }
}

} // namespace
} // namespace game
