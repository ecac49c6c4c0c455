/*
 * Works on real files in a temporary folder to check what storage promises when things go wrong:
 * atomic writes, the hold on the data folder, settings, SQL and zip archives. Disk failures are
 * staged through the fault rule of FileSystem, which is asked about each operation and makes it
 * fail by returning true. The rule stays until it is replaced, so a test clears it before using
 * the same FileSystem to look at the result.
 */
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/sql_database.h"
#include "engine/storage/zip_archive.h"
#include "support/core/error_watch.h"
#include "support/core/temporary_folder.h"
#include "support/engine/make_zip.h"

#include <sys/stat.h>

namespace engine {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Storage : public testing::Test {
protected:
    support::ErrorWatch errors;
    support::TemporaryFolder folder;
    FileSystem files;
};

TEST_F(Storage, AnAtomicWriteLeavesTheFileWhollyOldOrWhollyNewWhicheverStepFails)
{
    const auto file = folder / "state.json";
    int failures = 0;
    for (bool written = false; !written;) {
        files.Write(file, "the old text");
        // Fails one operation, the one numbered by the failures so far. With failures at 2 the
        // counter goes 2, 1, 0, and the third operation fails; later ones pass, clean-up included.
        // The rounds thus move the fault on by one step until the write gets through.
        files.SetFaultRule([left = failures](FileOperation, const auto&) mutable { return left-- == 0; });
        try {
            files.WriteAtomically(file, "the new and longer text");
            written = true;
        } catch (const FileError&) {
            ++failures;
        }
        files.SetFaultRule({});
        EXPECT_THAT(files.Read(file, 1 << 10), AnyOf("the old text", "the new and longer text"));
        // No temporary file may stay beside the real one, whether the write failed or succeeded.
        EXPECT_THAT(files.ListFiles(folder.Path()), ElementsAre(file));
    }
    // Guards against an empty success: the fault must have struck at least four different steps.
    EXPECT_GE(failures, 4);
    EXPECT_EQ(files.Read(file, 1 << 10), "the new and longer text");
}

TEST_F(Storage, TheDataFolderIsHeldByOneRunEvenAfterItsFilesAreDeleted)
{
    {
        const DataFolders first(folder / "game");
        // Deletes the data from under the holder, so the hold can't depend on anything kept in
        // that folder.
        files.Remove(first.PersistentData());
        EXPECT_THROW(DataFolders(folder / "game"), DataFolderInUse);
    }
    // The first holder went out of scope above, and that alone frees the folder.
    EXPECT_NO_THROW(DataFolders(folder / "game"));
}

TEST_F(Storage, SettingsOutlastTheRunAndSurviveARefusingDisk)
{
    SettingsStore settings(files, folder / "settings");
    settings.SetInt("version", -7);
    settings.SetString("odd \"key\"", "two\nlines \\ and more");
    settings.SetString("gone", "soon");
    settings.DeleteKey("gone");

    // Opened while the first store is still alive, so the values must have reached the disk
    // without that store being closed.
    const SettingsStore nextRun(files, folder / "settings");
    EXPECT_EQ(nextRun.GetInt("version"), -7);
    EXPECT_EQ(nextRun.GetString("odd \"key\""), "two\nlines \\ and more");
    EXPECT_FALSE(nextRun.HasKey("gone"));

    errors.Expect("Cannot");
    // From here each operation is refused. The store reports an error instead of throwing, and
    // keeps the new value in memory.
    files.SetFaultRule([](FileOperation, const auto&) { return true; });
    settings.SetInt("version", 8);
    EXPECT_EQ(settings.GetInt("version"), 8);
}

TEST_F(Storage, SqlBindsTextsAsDataAndTellsADamagedFileFromABadStatement)
{
    // Gives nothing when the statement succeeds. An empty optional equals neither true nor false,
    // so an unexpected success fails either check.
    const auto isCorruption = [](SqlDatabase& database, std::string_view statement) {
        try {
            database.Run(statement);
        } catch (const SqlError& error) {
            return std::optional(error.IsCorruption());
        }
        return std::optional<bool>();
    };

    SqlDatabase database(folder / "good");
    database.Run("CREATE TABLE t(n, s)");
    // The number needs more than 32 bits, and the text would end the statement and drop the table
    // if it were pasted in instead of bound.
    database.Run("INSERT INTO t VALUES(?, ?)", {std::int64_t{1} << 40, "'); DROP TABLE t; --"});
    const auto rows = database.Run("SELECT * FROM t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Integer(0), std::int64_t{1} << 40);
    EXPECT_EQ(rows[0].Text(1), "'); DROP TABLE t; --");
    EXPECT_EQ(isCorruption(database, "SELECT * FROM missing"), false);

    files.Write(folder / "bad", std::string(4096, 'x'));
    // Opening the damaged file isn't expected to throw; the damage comes to light with the first
    // statement.
    SqlDatabase damaged(folder / "bad");
    EXPECT_EQ(isCorruption(damaged, "CREATE TABLE t(n)"), true);
}

TEST_F(Storage, ZipReadsEntriesAndRefusesDamage)
{
    // The standard check value of CRC-32 for these nine digits.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);

    std::string bytes = support::MakeZip({{"a.json", "first"}, {"b/c.json", "second"}});
    const ZipArchive archive(bytes);
    ASSERT_EQ(archive.EntryCount(), 2u);
    EXPECT_EQ(archive.EntryName(1), "b/c.json");
    EXPECT_EQ(archive.Read(1, 1 << 10), "second");

    // An archive cut short at any length, from nothing to one byte missing, is refused when it is
    // opened.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(ZipArchive(std::string_view(bytes).substr(0, size)), ZipError) << size;

    // The entry is stored unpacked, so its text can be found in the bytes. Changing one letter
    // keeps the length, and the checksum gives the damage away.
    bytes[bytes.find("first")] = 'w';
    EXPECT_THROW(ZipArchive(bytes).Read(0, 1 << 10), ZipError);
}

TEST_F(Storage, AReadRefusesAtOnceWhatIsNoRegularFileOrHoldsMoreThanItsCap)
{
    files.Write(folder / "kilobyte", std::string(1024, 'k'));
    // The cap is inclusive: 1024 bytes pass a cap of 1024 but not one of 1023.
    EXPECT_EQ(files.Read(folder / "kilobyte", 1024).size(), 1024u);
    EXPECT_THROW(files.Read(folder / "kilobyte", 1023), FileError);

    // A pipe would block the opening for as long as nobody writes to it, and a device never ends.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zeros");
    for (const char* odd : {"pipe", "zeros", "."})
        EXPECT_THROW(files.Read(folder / odd, 1 << 20), FileError) << odd;

    // A link to a file elsewhere is followed.
    files.CreateFolders(folder / "elsewhere");
    files.Write(folder / "elsewhere/file", "linked");
    std::filesystem::create_symlink(folder / "elsewhere", folder / "linked folder");
    // Two links in a row: the file's link leads through the folder's link to the real file.
    std::filesystem::create_symlink(folder / "linked folder/file", folder / "linked file");
    EXPECT_EQ(files.Read(folder / "linked file", 1 << 10), "linked");
}

TEST_F(Storage, AnEntryThatUnpacksPastItsCapIsRefusedCheaply)
{
    // Packs 64 MiB of zeros into less than 1 MiB, so the size of the archive says little about
    // what it unpacks to.
    const std::string bomb = support::MakeZip({{"small", "x"}, {"zeros", std::string(64 << 20, '\0')}}, true);
    ASSERT_LT(bomb.size(), 1u << 20);
    const ZipArchive archive(bomb);
    EXPECT_EQ(archive.Read(0, 1), "x");
    // One byte below the true size, the tightest cap that must be refused.
    EXPECT_THROW(archive.Read(1, (64 << 20) - 1), ZipError);
}

} // namespace
} // namespace engine
