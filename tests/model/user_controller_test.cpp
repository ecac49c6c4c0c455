/*
 * Checks when a controller writes the player's state to disk and uploads it, and which version of
 * the state each write carries. The fixture reads the money out of the stored file and the
 * uploaded bodies, so an amount such as 101 identifies the moment a save was taken. Results of the
 * workers and answers of the local server are not delivered until a test drains or dispatches,
 * which is how a save or an upload is kept under way while the state changes. A controller saves
 * nothing before its Init.
 */
#include "engine/net/http_client.h"
#include "engine/workers/workers.h"
#include "model/model_fixture.h"
#include "model/saving/force_validate.h"
#include "model/saving/user_controller.h"
#include "sandbox/local_server.h"

#include <thread>

namespace game {
namespace {

using engine::FileOperation;
using testing::ElementsAre;

class SavingController : public ModelFixture {
protected:
    SavingController()
    {
        server.StartRecording();
        // A save reads the main file back once its new content is there, so this rule meets each
        // save once and notes the amount stored. It returns true to make an operation fail.
        files.SetFaultRule([this](FileOperation operation, const std::filesystem::path& path) {
            if (operation == FileOperation::Read && path == mainFile)
                moneyOfEachSave.push_back(MoneyInMainFile());
            return isDiskBroken.load();
        });
    }

    /// Saving is on, and its first save is over and forgotten.
    void Start()
    {
        controller.Init();
        workers.Drain();
        moneyOfEachSave.clear();
    }

    void Earn(int amount) { user->money.Add({MoneyData::Types::Hard, amount}); }

    int MoneyInMainFile() const
    {
        // A file system of its own, with no fault rule set, keeps this reading from triggering the
        // rule that calls it.
        return UserData::Parse(engine::FileSystem().Read(mainFile, StateFiles::MaxBytes), "save")->money.GetValue();
    }

    std::vector<int> MoneyOfEachUpload()
    {
        // Dispatching the answer to one upload lets the controller send the one that waits, so the
        // loop goes on until the client is idle or a wait brings nothing.
        while (http.IsBusy() && http.WaitForResponses(20))
            http.Dispatch();
        std::vector<int> amounts;
        for (const auto& request : server.Requests("/brambleford/android/state"))
            amounts.push_back(UserData::Parse(request.body, "upload")->money.GetValue());
        return amounts;
    }

    std::vector<int> moneyOfEachSave;
    std::atomic<bool> isDiskBroken = false;
    sandbox::LocalServer server{{}};
    engine::HttpClient http;
    engine::Workers workers;
    const std::unique_ptr<UserData> user = Load();
    // Declared last because it takes the user and the server's address, and has to be destroyed
    // before the user it refers to.
    UserController controller{*user, server.Url()};
};

TEST_F(SavingController, SavesOnlyBetweenInitAndBeingSwitchedOff)
{
    Earn(1);
    EXPECT_FALSE(controller.SaveUserData().Result());
    workers.Drain();
    EXPECT_FALSE(files.Exists(mainFile));

    // Init starts a save of 101 at once. The change to 102 asks for another, which switching off
    // cancels, and a second Init does not switch saving on again; the running save still ends.
    controller.Init();
    Earn(1);
    controller.DeprecateSaveUser();
    controller.Init();
    Earn(1);
    workers.Drain();
    EXPECT_THAT(moneyOfEachSave, ElementsAre(101));
    EXPECT_FALSE(controller.CanSave());
}

TEST_F(SavingController, RequestsDuringASaveCauseOneMoreWhichIsTheOneToAwait)
{
    Start();
    // The first change starts a save of 101; the changes to 111 and 211 come while it runs and
    // share a single later save.
    Earn(1);
    Earn(10);
    const Task<bool> saved = controller.SaveUserData();
    Earn(100);

    workers.WaitForWork();
    workers.Dispatch();
    EXPECT_FALSE(saved.IsDone());

    workers.Drain();
    EXPECT_TRUE(saved.Result());
    EXPECT_THAT(moneyOfEachSave, ElementsAre(101, 211));
}

TEST_F(SavingController, AHoldKeepsChangesTogetherEvenAcrossTheEndOfARunningSave)
{
    Start();
    Earn(1);
    {
        const auto oneSave = controller.HoldSaves();
        Earn(10);
        const Task<bool> saved = controller.SaveTogether([this] { Earn(100); });
        // This ends the save of 101. The hold keeps the next from starting, so the change to 1211
        // is still in time to join it.
        workers.Drain();
        EXPECT_FALSE(saved.IsDone());
        Earn(1000);
    }
    workers.Drain();
    EXPECT_THAT(moneyOfEachSave, ElementsAre(101, 1211));
}

TEST_F(SavingController, SavesByItselfForMoneyStarsLevelAndLanguageButNotForBoosters)
{
    Start();
    const auto savesFor = [this](auto change) {
        moneyOfEachSave.clear();
        change();
        workers.Drain();
        return moneyOfEachSave.size();
    };
    EXPECT_EQ(savesFor([&] { user->money.SpendMoney({MoneyData::Types::Hard, 5}, 0); }), 1);
    EXPECT_EQ(savesFor([&] { Earn(1); }), 1);
    EXPECT_EQ(savesFor([&] { user->stars.Add(1); }), 1);
    EXPECT_EQ(savesFor([&] { user->SetMaxCompletedMatch3Level(0); }), 1);
    EXPECT_EQ(savesFor([&] { user->SetCurrentLanguage("Russian"); }), 1);
    EXPECT_EQ(savesFor([&] { user->boosters[0].SetValue(9); }), 0);
    EXPECT_EQ(Load()->statisticData.transactionHard, 1);
}

TEST_F(SavingController, ADemandedRebuildStandsUntilASaveHasSucceeded)
{
    ForceValidate::Set();
    errors.Expect("state_temp.json");
    isDiskBroken = true;
    controller.Init();
    const Task<bool> failed = controller.SaveUserData();
    workers.Drain();
    EXPECT_FALSE(failed.Result());
    EXPECT_TRUE(ForceValidate::IsSet());

    isDiskBroken = false;
    Start();
    EXPECT_FALSE(ForceValidate::IsSet());

    // Only the save of a rebuilt or new state meets a demand.
    ForceValidate::Set();
    Earn(1);
    workers.Drain();
    EXPECT_TRUE(ForceValidate::IsSet());
}

TEST_F(SavingController, AnUploadUnderWayHoldsNoSaveBackAndIsFollowedByTheNewestOnly)
{
    // The first upload stays under way for as long as its answer is not dispatched.
    Start();
    for (const int amount : {1, 10, 100}) {
        Earn(amount);
        workers.Drain();
    }
    EXPECT_THAT(moneyOfEachSave, ElementsAre(101, 111, 211));
    // The save from Start sent 100. While that upload was pending, 101 and 111 were each replaced
    // by the next amount, which leaves 211.
    EXPECT_THAT(MoneyOfEachUpload(), ElementsAre(100, 211));
}

TEST_F(SavingController, NothingBringsAClearedStateBack)
{
    const auto pack = dataFolders.PersistentData() / "Expansions" / "pack";
    files.CreateFolders(pack);
    settings.SetInt("enterPoint", 1);
    Start();
    Earn(1);
    workers.Drain();

    // Now one upload is under way and one waits; and then the same for saves.
    files.SetFaultRule([](FileOperation operation, const std::filesystem::path&) {
        // The delay keeps the first save running until ClearState is called, so that it meets both
        // a running save and a waiting one.
        if (operation == FileOperation::Create)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    });
    const Task<bool> running = controller.SaveUserData();
    const Task<bool> waiting = controller.SaveUserData();
    controller.ClearState();
    workers.Drain();

    EXPECT_FALSE(running.Result());
    EXPECT_FALSE(waiting.Result());
    EXPECT_THAT(files.ListFiles(folder.Path()), testing::IsEmpty());
    EXPECT_FALSE(files.Exists(pack));
    EXPECT_FALSE(settings.HasKey("enterPoint"));
    EXPECT_THAT(MoneyOfEachUpload(), ElementsAre(100));
}

TEST_F(SavingController, AStartAfterWhichOnlyTheClockMovedLeavesTheStoredStateAsItStood)
{
    Start();
    const auto stored = [this] { return files.Read(mainFile, StateFiles::MaxBytes); };
    const std::string before = stored();

    // The next start, as the game's back from the world editor, a minute on: the state as it was read.
    SetTime(StartTime + 60'000);
    const std::unique_ptr<UserData> next = Load();
    UserController again{*next, server.Url()};
    again.Init();
    workers.Drain();
    EXPECT_EQ(stored(), before);

    // A real change has to reach the file, or the comparison above would also pass for a
    // controller that never writes.
    next->money.Add({MoneyData::Types::Hard, 1});
    workers.Drain();
    EXPECT_NE(stored(), before);
}

} // namespace
} // namespace game
