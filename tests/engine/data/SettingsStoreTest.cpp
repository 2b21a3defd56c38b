/*
 * Checks the settings store on a real file: defaults and conversions, flushing and reloading,
 * damaged or unwritable files, and a second process writing the same file. Setters change values
 * in memory, flush puts the changes into settings.plist and reload drops what was not flushed.
 * Getters also pick up what another process has written and keep this side's pending changes on
 * top. The store is one shared object, so the fixture points it at its own folder and reloads it
 * before each test.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <limits>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/data/SettingsStore.h"
#include "tests/engine/data/TestFiles.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::SettingsStore;

// The fixed time also ends up in the names of files kept aside, which makes them predictable.
constexpr std::int64_t kNow = 1766486400;

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::fix(kNow);
        // Comes before the reload, so that the store reads from the new folder and forgets the
        // values of the previous test.
        engine::FileUtils::shared().setWritablePath(folder.path());
        store.reload();
    }
    void TearDown() override { engine::Clock::useSystemTime(); }

    std::string storePath() const { return folder.file("settings.plist"); }

    TempFolder folder;
    SettingsStore& store = SettingsStore::shared();
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheCallersDefaults) {
    EXPECT_EQ(store.filePath(), storePath());
    EXPECT_TRUE(store.getBool("b", true));
    EXPECT_EQ(store.getInteger("coins", 200), 200);
    EXPECT_EQ(store.getFloat("f", 10.0f), 10.0f);
    EXPECT_EQ(store.getDouble("meter", 100.0), 100.0);
    EXPECT_EQ(store.getString("name", "Tobble"), "Tobble");
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(std::filesystem::exists(storePath()));  // nothing changed, nothing written
}

TEST_F(SettingsStoreTest, ValuesSurviveFlushAndReloadButUnflushedOnesDoNot) {
    store.setBool("sleeping", true);
    store.setInteger("coins", -2147483647 - 1);
    store.setFloat("coefficient", 0.1f);
    store.setDouble("meter", 12.345678901234);
    store.setString("name", "Тоббл & <друг>");
    store.setInteger("gone", 5);
    store.removeKey("gone");
    ASSERT_TRUE(store.flush());
    store.setInteger("unflushed", 1);

    store.reload();
    EXPECT_TRUE(store.getBool("sleeping", false));
    EXPECT_EQ(store.getInteger("coins", 0), -2147483647 - 1);
    // As a double, 0.1f is about 0.10000000149. The file gets the short text 0.1, which still has
    // to give exactly the same float.
    EXPECT_EQ(store.getFloat("coefficient", 0), 0.1f);
    EXPECT_EQ(store.getDouble("meter", 0), 12.345678901234);
    EXPECT_EQ(store.getString("name", ""), "Тоббл & <друг>");
    EXPECT_FALSE(store.hasKey("gone"));
    EXPECT_FALSE(store.hasKey("unflushed"));
    EXPECT_NE(readText(storePath()).find("<real>0.1</real>"),
              std::string::npos);  // readable, not 0.10000000149
}

TEST_F(SettingsStoreTest, ValuesReadAsAnotherTypeConvertLeniently) {
    store.setInteger("int", 7);
    store.setDouble("double", -3.9);
    store.setString("text", "12abc");
    store.setBool("flag", true);
    store.setString("yes", "YES");
    ASSERT_TRUE(store.flush());
    store.reload();

    EXPECT_EQ(store.getDouble("int", 0), 7.0);
    EXPECT_EQ(store.getString("int", ""), "7");
    EXPECT_TRUE(store.getBool("int", false));
    // Cut toward zero: -3.9 gives -3, not -4. The text 12abc below gives its leading digits.
    EXPECT_EQ(store.getInteger("double", 0), -3);
    EXPECT_EQ(store.getInteger("text", 0), 12);
    EXPECT_EQ(store.getInteger("flag", 0), 1);
    EXPECT_TRUE(store.getBool("yes", false));
}

TEST_F(SettingsStoreTest, ContainersInTheFileReadAsDefaults) {
    // Neither an XML line nor a DOCTYPE is given; the file is still read, since hasKey finds
    // coins. A container under a key gives the caller's default.
    writeText(storePath(), R"(<plist><dict><key>coins</key><dict/><key>name</key><array/></dict></plist>)");
    store.reload();
    EXPECT_TRUE(store.hasKey("coins"));
    EXPECT_EQ(store.getInteger("coins", 200), 200);
    EXPECT_EQ(store.getString("name", "Tobble"), "Tobble");
}

TEST_F(SettingsStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    store.setInteger("coins", 900);
    ASSERT_TRUE(store.flush());
    const std::string full = readText(storePath());
    const std::string half = full.substr(0, full.size() / 2);
    // The clock stands still, so both broken files want the same name in the same second; the
    // second one gets -2 added.
    const std::string firstAside = storePath() + ".broken-" + std::to_string(kNow);
    const std::string secondAside = firstAside + "-2";

    for (const auto& [broken, aside] :
         {std::pair{half, firstAside}, std::pair{std::string("\x89PNG"), secondAside}}) {
        writeText(storePath(), broken);
        testing_support::LogCapture log;
        store.reload();
        // The file is moved, not copied: afterwards settings.plist is gone, its text is in the
        // aside file unchanged, and coins falls back from 900 to the default.
        EXPECT_EQ(store.getInteger("coins", 200), 200);
        EXPECT_TRUE(log.contains(aside));
        EXPECT_FALSE(std::filesystem::exists(storePath()));
        EXPECT_EQ(readText(aside), broken);
    }
    EXPECT_EQ(readText(firstAside), half);  // an earlier copy is never overwritten

    store.setInteger("coins", 300);
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getInteger("coins", 0), 300);
}

TEST_F(SettingsStoreTest, ANumberOutOfRangeOnlyAffectsItsOwnKey) {
    writeText(storePath(), R"(<plist><dict>
        <key>coins</key><integer>12345678901234567890123</integer>
        <key>meter</key><real>1e400</real>
        <key>tutorialCompleted</key><true/>
        <key>level</key><integer>7</integer>
    </dict></plist>)");
    testing_support::LogCapture log;
    store.reload();
    // Limited twice: the reader brings the number to the largest 64-bit integer and getInteger
    // brings that to 2147483647. A plain narrowing cast of the first would give -1.
    EXPECT_EQ(store.getInteger("coins", 200), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getDouble("meter", 100), std::numeric_limits<double>::max());
    EXPECT_TRUE(store.getBool("tutorialCompleted", false));
    EXPECT_EQ(store.getInteger("level", 0), 7);
    EXPECT_EQ(log.problemCount(), 2u);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"settings.plist"}));  // nothing kept aside
}

TEST_F(SettingsStoreTest, FailedFlushLeavesTheOldFileAndIsRetriedByTheNext) {
    store.setInteger("coins", 900);
    ASSERT_TRUE(store.flush());
    const std::string before = readText(storePath());

    store.setString("long", std::string(4096, 'x'));
    {
        // Room for 16 bytes more than the old file, so the new text with 4096 more breaks off
        // while it is written.
        FileSizeLimit limit(before.size() + 16);
        testing_support::LogCapture log;
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(log.problemCount(), 1u);
    }
    EXPECT_EQ(readText(storePath()), before);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"settings.plist"}));

    // No setter is called in between: the failed flush has kept the change as still to be written.
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getString("long", "").size(), 4096u);
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenIsReportedOnceAndRetriedAtEveryFlush) {
    std::vector<std::string> reports;
    // The handler refers to a local vector while the store lives on, so it is taken out at the end
    // of the test.
    store.setFlushFailureHandler([&](const std::string& path) { reports.push_back(path); });
    // A file cannot be renamed over a folder, so the flush cannot put its result in place.
    std::filesystem::create_directory(storePath());  // a folder where the file should be
    for (int coins = 1; coins <= 3; ++coins) {
        store.setInteger("coins", coins);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(reports, std::vector<std::string>{storePath()});

    std::filesystem::remove(storePath());
    EXPECT_TRUE(store.flush());  // the changes waited
    store.reload();
    EXPECT_EQ(store.getInteger("coins", 0), 3);

    std::filesystem::remove(storePath());
    std::filesystem::create_directory(storePath());
    store.setInteger("coins", 4);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(reports.size(), 2u);  // a new failure after a success is told again
    store.setFlushFailureHandler(nullptr);
    std::filesystem::remove(storePath());
}

// Runs `work` in a child process with its own copy of the store, as the phone's updater service
// writes the same file from its own process, and waits for it.
void inAnotherProcess(const std::function<void(SettingsStore&)>& work) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore& theirs = SettingsStore::shared();
        theirs.reload();  // the child's copy starts from the file, not from the parent's memory
        // The child then leaves through _exit, with 0 only if its flush worked. That skips
        // destructors and the remaining tests, so the folder still in use by the parent is not
        // cleaned up by the child.
        work(theirs);
        ::_exit(theirs.flush() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(SettingsStoreTest, WritesOfAnotherProcessAreReadAndKeptBesideThisOnesOwn) {
    store.setInteger("coins", 900);
    store.setDouble("FUN_INDICATOR_DOUBLE", 80);
    store.setInteger("gone", 1);
    ASSERT_TRUE(store.flush());

    // Read again before reading: the other side's values show, this side's unflushed ones stay.
    store.setInteger("level", 3);
    inAnotherProcess([](SettingsStore& theirs) {
        theirs.setDouble("FUN_INDICATOR_DOUBLE", 42.5);
        theirs.setInteger("DIRTINESS_STATE", 1);
        theirs.removeKey("gone");
    });
    // Getting a value notices the newer file and reads it, then lays the pending level over it.
    EXPECT_EQ(store.getDouble("FUN_INDICATOR_DOUBLE", 0), 42.5);
    EXPECT_EQ(store.getInteger("DIRTINESS_STATE", 0), 1);
    EXPECT_FALSE(store.hasKey("gone"));
    EXPECT_EQ(store.getInteger("level", 0), 3);
    ASSERT_TRUE(store.flush());

    // Read again before writing: a flush with no read since the other side wrote loses nothing,
    // and where both sides changed one key, this side's later change wins.
    inAnotherProcess([](SettingsStore& theirs) {
        theirs.setDouble("FUN_INDICATOR_DOUBLE", 30);
        theirs.setBool("INDICATOR_MONITOR_SETTINGS_KEY_RESTROOM_WANT", true);
        theirs.setInteger("coins", 1);
    });
    // The file now says 1 for coins. The flush takes over the rest of the child's values and
    // writes 950 for this key.
    store.setInteger("coins", 950);
    ASSERT_TRUE(store.flush());
    inAnotherProcess([](SettingsStore& theirs) {
        EXPECT_EQ(theirs.getDouble("FUN_INDICATOR_DOUBLE", 0), 30);
        EXPECT_TRUE(theirs.getBool("INDICATOR_MONITOR_SETTINGS_KEY_RESTROOM_WANT", false));
        EXPECT_EQ(theirs.getInteger("coins", 0), 950);
        EXPECT_EQ(theirs.getInteger("level", 0), 3);
        EXPECT_EQ(theirs.getInteger("DIRTINESS_STATE", 0), 1);
        // Expectations that fail in the child are recorded in its memory alone, so the exit code
        // has to carry them to the parent.
        if (testing::Test::HasFailure()) ::_exit(2);
    });

    // A file the other side broke is kept aside; what this side read stays and is written again.
    inAnotherProcess([this](SettingsStore&) { writeText(storePath(), "<plist><dict><key>coins"); });
    // With the file unreadable, the values last read are used instead of the defaults, unlike
    // after an explicit reload.
    EXPECT_EQ(store.getInteger("coins", 0), 950);
    EXPECT_EQ(store.getDouble("FUN_INDICATOR_DOUBLE", 0), 30);
    // One changed key is enough for the flush to write the whole store again; the reload then
    // finds coins too.
    store.setInteger("level", 4);
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getInteger("coins", 0), 950);
    EXPECT_EQ(store.getInteger("level", 0), 4);
    EXPECT_EQ(folder.names().size(), 2u);  // the store and the broken copy
}

TEST_F(SettingsStoreTest, TemporaryFileOfAnInterruptedFlushIsIgnored) {
    store.setInteger("coins", 900);
    ASSERT_TRUE(store.flush());
    // What a crash between writing the temporary file and renaming it leaves behind.
    writeText(folder.file(".settings.plist.tmp-Ab12Cd"), "<plist><dict><key>coins</key><integer>1");

    // The leftover is cut off in the middle of an element. The reload still finds 900 in
    // settings.plist, and the next flush is not held up by the stray file.
    store.reload();
    EXPECT_EQ(store.getInteger("coins", 0), 900);
    store.setInteger("coins", 901);
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getInteger("coins", 0), 901);
}

}  // namespace
