/*
 * Puts the saving and loading of the player's state through failing file operations, killed
 * processes and damaged files. A save goes to the copy first and reaches the main file only once
 * the copy reads back; a load prefers the main file, then a sound copy, then a repair of what is
 * damaged, and at last the default state. StateNumber and LoadedNumber carry a number through this
 * path, which tells the tests whose save came back. Files set aside on the way are kept under
 * numbered names.
 */
#include "model/counters.h"
#include "model/model_fixture.h"
#include "model/saving/force_validate.h"
#include "services/guid.h"

#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using engine::FileOperation;

class SavingFiles : public ModelFixture {
protected:
    /// A state that holds `number` near its start and at its end, with more than a disk block between.
    static std::string StateNumber(int number)
    {
        UserData state;
        state.version = AppVersion;
        state.money.hard.SetValue(number);
        state.completedTutorials.assign(20, std::string(200, 't'));
        state.levelAttempts = number;
        return state.Serialize();
    }

    int LoadedNumber()
    {
        const auto state = Load();
        EXPECT_FALSE(state->isFresh) << "the save was lost";
        // The two numbers lie far apart in the text, so a file mixed from two saves would show as
        // a difference.
        EXPECT_EQ(state->money.GetValue(), state->levelAttempts);
        return state->levelAttempts;
    }
};

TEST_F(SavingFiles, WhicheverOperationFailsTheNextStartFindsTheOldStateOrTheNew)
{
    errors.Allow("state");
    errors.Allow(folder.Path());
    for (const bool forGood : {false, true}) {
        int failing = 0;
        // Fails operation 0, then 1, and so on, until a save ends before it reaches the chosen
        // one. That last round runs without a fault and ends the loop.
        for (bool wasReached = true; wasReached; ++failing) {
            SCOPED_TRACE(fmt::format("operation {}, for good: {}", failing, forGood));
            ASSERT_TRUE(StateFiles().SaveUser(StateNumber(1)));

            int count = 0;
            files.SetFaultRule([&](FileOperation, const std::filesystem::path&) {
                const int operation = count++;
                return forGood ? operation >= failing : operation == failing;
            });
            const bool saved = StateFiles().SaveUser(StateNumber(2));
            // Lifted before the checks, which must see what is really on the disk.
            files.SetFaultRule(nullptr);
            wasReached = count > failing;

            // A single failure has to be overcome within the save; only a failure that lasts may
            // make it return false.
            EXPECT_EQ(saved, !(forGood && wasReached));
            // A save reported as done must be found. One reported as failed may have left either
            // state, since the fault can strike after the new one is in place.
            EXPECT_THAT(LoadedNumber(), testing::AnyOf(2, saved ? 2 : 1));
            EXPECT_NO_THROW(UserData::Parse(files.Read(copyFile, StateFiles::MaxBytes), "the copy"));
        }
        // Guards the loop itself: if the fault rule were not consulted, it would end after one
        // round and prove nothing.
        EXPECT_GT(failing, 10);
    }
}

TEST_F(SavingFiles, AKillAtAnyMomentLeavesTheLastFinishedSaveOrTheOneAfter)
{
    ASSERT_TRUE(StateFiles().SaveUser(StateNumber(0)));
    for (int round = 0; round < 40; ++round) {
        int finished = LoadedNumber();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A number is reported only after its save has returned, so the pipe never runs ahead
            // of the disk.
            for (int number = finished + 1; StateFiles().SaveUser(StateNumber(number)); ++number)
                if (write(reports[1], &number, sizeof number) < 0)
                    break;
            // Leaves without running destructors, which in the child would delete the temporary
            // folder that the parent still uses.
            _exit(1);
        }

        // After one whole save the child is sure to be at work.
        close(reports[1]);
        EXPECT_GT(read(reports[0], &finished, sizeof finished), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Drains the reports down to the last one. This ends only because the parent closed its
        // own writing end and the child is dead; with a writer left, read would wait forever.
        while (read(reports[0], &finished, sizeof finished) > 0) {
        }
        close(reports[0]);

        // The kill may fall between the end of a save and its report, or inside the next save
        // after the main file was replaced. Both leave the number after the last one reported.
        ASSERT_THAT(LoadedNumber(), testing::AnyOf(finished, finished + 1)) << "round " << round;
    }
}

TEST_F(SavingFiles, TheMainFileIsNotTouchedUntilTheCopyReadsBack)
{
    ASSERT_TRUE(StateFiles().SaveUser(StateNumber(1)));
    int attempts = 0;
    // Refuses nothing and only counts the reads.
    files.SetFaultRule([&](FileOperation operation, const std::filesystem::path&) {
        attempts += operation == FileOperation::Read;
        return false;
    });

    errors.Expect("state_temp.json");
    // Cut to 500 characters the text is no complete JSON, so the copy cannot be read back. The
    // save gives up after ten reads, and the main file still holds 1.
    EXPECT_FALSE(StateFiles().SaveUser(StateNumber(2).substr(0, 500)));
    EXPECT_EQ(attempts, 10);
    EXPECT_EQ(LoadedNumber(), 1);
}

TEST_F(SavingFiles, WithoutFilesThePlayerIsNew)
{
    const auto state = Load();
    EXPECT_EQ(state->money.GetValue(), 100);
    EXPECT_EQ(state->version, AppVersion);
    EXPECT_EQ(state->statisticData.installVersion, AppVersion);
    EXPECT_TRUE(IsGuid(state->statisticData.userId));
}

TEST_F(SavingFiles, TheCopyStandsInForAMainFileThatIsNoState)
{
    errors.Expect("state.json");
    files.Write(copyFile, StateNumber(7));
    EXPECT_EQ(LoadedNumber(), 7);
    // Some of these parse as JSON and still are no state. As the copy is whole, it is preferred to
    // a repair of the main file.
    for (const char* text : {"", "null", "{}", "[]", R"({"stars": {"value": 1)", R"({"stars": {}, "life": 3})"}) {
        files.Write(mainFile, text);
        EXPECT_EQ(LoadedNumber(), 7) << text;
    }

    ForceValidate::Set();
    const auto rebuilt = Load();
    EXPECT_EQ(rebuilt->money.GetValue(), 7);
    EXPECT_TRUE(rebuilt->stateValidated);
}

TEST_F(SavingFiles, ValuesThatCannotStandInBothFilesCostOnlyThemselves)
{
    // Of an older version, which a rebuild would replay; a repaired state is kept as it is.
    const std::string damaged = R"({"version": 1000000, "stars": {"value": 9}, "money": {"hard": {"value": 1e30}},
        "boosters": "three", "completedTutorials": ["first", 2, "second"], "levelAttempts": 4,
        "MaxCompletedMatch3Level": 2147483647})";
    // In the first row both files have the same damage and the main file is repaired. In the
    // second the main file breaks off after its first key, which leaves nothing to repair, so the
    // copy is taken.
    for (const auto& [main, copy, repaired] : {std::tuple(damaged, damaged, "state.json"),
                                               std::tuple(std::string("{\"stars\""), damaged, "state_temp.json")}) {
        SCOPED_TRACE(repaired);
        // An empty folder lets the numbering of kept files start at 1 again and makes the count of
        // files below exact.
        files.Remove(folder.Path());
        files.CreateFolders(folder.Path());
        files.Write(mainFile, main);
        files.Write(copyFile, copy);
        for (const char* path :
             {"money.hard.value: 1e+30 is not between", "boosters: expected an array",
              "completedTutorials[1]: expected a string", "MaxCompletedMatch3Level: 2147483647 is not between"}) {
            errors.Expect(fmt::format("The state is repaired: {}: {}", (folder / repaired).native(), path));
            errors.Allow(path);
        }
        errors.Allow("state.json: parse error");
        errors.Allow("The state cannot be repaired: ");

        const auto state = Load();
        // Sound members are kept. Numbers beyond their range end at the limit, a member of the
        // wrong kind becomes empty, and a list loses only the bad element.
        EXPECT_EQ(state->stars.GetValue(), 9);
        EXPECT_EQ(state->money.GetValue(), MaxCount);
        EXPECT_TRUE(state->boosters.empty());
        EXPECT_THAT(state->completedTutorials, testing::ElementsAre("first", "second"));
        EXPECT_EQ(state->levelAttempts, 4);
        EXPECT_EQ(state->MaxCompletedMatch3Level(), MaxLevelCount);
        EXPECT_EQ(state->version, 1'000'000);
        EXPECT_FALSE(state->stateValidated);

        const auto kept = (folder / repaired).replace_extension("unreadable-1.json");
        EXPECT_EQ(files.Read(kept, StateFiles::MaxBytes), damaged);
        // The load adds just one file to the two written above.
        EXPECT_EQ(files.ListFiles(folder.Path()).size(), 3u);
    }
}

TEST_F(SavingFiles, AValueThatNoStateCanHoldCostsOnlyItsMember)
{
    const std::string sound = StateNumber(7);
    const auto damaged = [&](std::string_view from, const std::string& to) {
        std::string text = sound;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, text.npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string tutorial(200, 't');
    // These texts fail before any member's own range matters: 1e400 exceeds a double, the brackets
    // are balanced but 100,000 deep, and the string is one byte over the limit. Both files get the
    // same text, so neither can stand in for the other.
    const struct {
        std::string text;
        std::string repair;
    } cases[] = {
        {damaged(R"("X":0,)", R"("X":1e400,)"), "userWorld.CameraPosition.X: 1e400 is too large for a number"},
        {damaged(R"("UnlockedZones":[])", R"("UnlockedZones":)" + deep),
         "userWorld.UnlockedZones: nested more than 128 deep"},
        {damaged(tutorial, std::string(StateFiles::MaxBytes + 1, 'x')),
         "completedTutorials[0]: a string of more than 1048576 bytes"},
    };
    for (const auto& [text, repair] : cases) {
        SCOPED_TRACE(repair);
        files.Remove(folder.Path());
        files.CreateFolders(folder.Path());
        files.Write(mainFile, text);
        files.Write(copyFile, text);
        errors.Expect(fmt::format("The state is repaired: {}: {}", mainFile.native(), repair));
        errors.Allow(mainFile.native());
        errors.Allow(copyFile.native());

        const auto state = Load();
        EXPECT_FALSE(state->isFresh);
        EXPECT_EQ(state->levelAttempts, 7);
        // The oversized string is dropped from the 20 tutorials, which leaves 19; the other cases
        // keep them all.
        EXPECT_GE(state->completedTutorials.size(), 19u);
        EXPECT_TRUE(state->userWorld.CameraPosition.IsDefault());
        // Needs the larger limit, because the text with the long string exceeds MaxBytes.
        EXPECT_EQ(files.Read(folder / "state.unreadable-1.json", StateFiles::MaxRepairedBytes), text);
    }
}

TEST_F(SavingFiles, AStateThatIsNoRegularFileIsUnreadableAndOneLinkedElsewhereLoads)
{
    errors.Expect("is not a regular file");
    // Opening a pipe that has no writer would block, and /dev/zero has no end, so both must be
    // turned down without being read.
    ASSERT_EQ(mkfifo(mainFile.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", copyFile);
    EXPECT_TRUE(Load()->isFresh);

    const support::TemporaryFolder elsewhere;
    files.Write(elsewhere / "saved.json", StateNumber(3));
    files.Remove(folder / "state.unreadable-1.json");
    files.Remove(folder / "state_temp.unreadable-1.json");
    // Creating a link throws if the name is taken, so this also relies on the first load having
    // moved the pipe away.
    std::filesystem::create_symlink(elsewhere / "saved.json", mainFile);
    EXPECT_EQ(LoadedNumber(), 3);
}

TEST_F(SavingFiles, UnreadableFilesAreKeptBeforeTheDefaultStateTakesTheirPlace)
{
    errors.Expect("state");
    // The second round must not overwrite what the first one kept, hence the numbers 1 and 2 in
    // the names.
    for (const std::string casualty : {"1", "2"}) {
        files.Write(mainFile, "main " + casualty);
        files.Write(copyFile, "copy " + casualty);
        ASSERT_TRUE(StateFiles().SaveUser(Load()->Serialize()));
    }
    EXPECT_EQ(files.Read(folder / "state.unreadable-1.json", StateFiles::MaxBytes), "main 1");
    EXPECT_EQ(files.Read(folder / "state_temp.unreadable-2.json", StateFiles::MaxBytes), "copy 2");

    // When the disk refuses everything, the save may well be sound: starting anew would overwrite it later.
    files.SetFaultRule([](FileOperation, const std::filesystem::path&) { return true; });
    EXPECT_THROW(Load(), engine::FileError);
}

} // namespace
} // namespace game
