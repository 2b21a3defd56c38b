/*
 * Exercises FileUtils on real files: how names turn into paths inside the package, where the
 * package and writable folders come from, and how atomic writes, their observer and the clean-up
 * of leftovers behave. Tests that touch files do so in a TempFolder of their own. FileUtils itself
 * is one shared object, so folders, observer and write tally carry over from test to test, and a
 * test that depends on one of the folders sets it first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/FileUtils.h"
#include "tests/engine/data/TestFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

TEST(FileUtils, FullPathJoinsRelativePathsToThePackageAndRefusesEscapes) {
    TempFolder folder;
    FileUtils& files = FileUtils::shared();
    files.setPackageRoot(folder.path().string() + "/");
    const std::string root = folder.path().string();
    // The root was given with a slash at its end and comes back without one.
    EXPECT_EQ(files.packageRoot(), root);

    struct Case {
        const char* path;
        std::string expected;
    };
    // Paths that stay inside are joined as written, not tidied up. What counts is the depth on the
    // way: "a/./b/../../../x.png" goes 1, 1, 2, 1, 0 and then above the root, so it is refused.
    // Absolute paths pass unchanged.
    const Case cases[] = {
        {"/etc/elsewhere.plist", "/etc/elsewhere.plist"},
        {"hud/PictFun.png", root + "/hud/PictFun.png"},
        {"a/../b.png", root + "/a/../b.png"},
        {"./x.png", root + "/./x.png"},
        {"", ""},
        {"../x.png", ""},
        {"a/../../x.png", ""},
        {"a/./b/../../../x.png", ""},
        {"..", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        testing_support::LogCapture log;
        EXPECT_EQ(files.fullPathForFilename(c.path), c.expected);
        // An empty name also gives an empty path, but it is no escape and must not be logged as a
        // problem.
        bool refused = c.expected.empty() && *c.path;
        EXPECT_EQ(log.problemCount(), refused ? 1u : 0u);
    }
}

TEST(FileUtils, PackageRootComesFromTheEnvironmentThenFromBesideTheProgram) {
    FileUtils& files = FileUtils::shared();
    TempFolder folder;
    {
        testing_support::ScopedVariable package("TOBBLE_PACKAGE", folder.path().c_str());
        // An empty root makes FileUtils work out the folder by itself again, so the variable has
        // to be in place before this.
        files.setPackageRoot("");
        EXPECT_EQ(files.packageRoot(), folder.path().string());
    }
    // The test program sits one folder below the build folder, which holds the package.
    const fs::path packageDir = TOBBLE_PACKAGE_DIR;
    // True only if the folder was not there before; just in that case may the test remove it at
    // the end.
    bool created = fs::create_directories(packageDir);
    testing_support::ScopedVariable package("TOBBLE_PACKAGE", nullptr);
    files.setPackageRoot("");
    // The configured path may contain dot segments, while the root is expected in its normalised
    // form.
    EXPECT_EQ(files.packageRoot(), packageDir.lexically_normal().string());
    if (created) fs::remove(packageDir);
}

TEST(FileUtils, ReadsOnlyRegularFiles) {
    TempFolder folder;
    FileUtils& files = FileUtils::shared();
    files.setPackageRoot(folder.path());
    fs::create_directory(folder.path() / "sub");
    // The length is given because a string made from the literal alone would end at the zero byte,
    // and the test wants to see that byte survive.
    writeText(folder.file("sub/data.txt"), std::string("a\0b", 3));

    EXPECT_TRUE(files.isFileExist("sub/data.txt"));
    EXPECT_EQ(files.readFile("sub/data.txt"), std::string("a\0b", 3));
    EXPECT_EQ(files.readFile(folder.file("sub/data.txt")), std::string("a\0b", 3));
    testing_support::LogCapture log;
    // A folder, a missing file and a path that leaves the package: each yields no value at all,
    // which differs from the empty string of an empty file.
    for (const char* path : {"sub", "missing.txt", "../data.txt"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.isFileExist(path));
        EXPECT_FALSE(files.readFile(path));
    }
}

TEST(FileUtils, WritableFolderIsCreatedOnFirstUse) {
    TempFolder folder;
    FileUtils& files = FileUtils::shared();

    files.setWritablePath(folder.file("given/deeper"));
    // Setting the path must not touch the disk; asking for it creates the folder with its parents.
    EXPECT_FALSE(fs::exists(folder.path() / "given"));
    EXPECT_EQ(files.writablePath(), folder.file("given/deeper") + "/");
    EXPECT_TRUE(fs::is_directory(folder.path() / "given/deeper"));

    {
        testing_support::ScopedVariable dataHome("XDG_DATA_HOME", folder.file("xdg").c_str());
        files.setWritablePath("");
        EXPECT_EQ(files.writablePath(), folder.file("xdg") + "/tobble/");
    }
    // With no data folder in the environment the path falls back to .local/share under the home
    // folder.
    testing_support::ScopedVariable dataHome("XDG_DATA_HOME", nullptr);
    testing_support::ScopedVariable home("HOME", folder.path().c_str());
    files.setWritablePath("");
    EXPECT_EQ(files.writablePath(), folder.file(".local/share/tobble/"));
    EXPECT_TRUE(fs::is_directory(folder.path() / ".local/share/tobble"));
}

TEST(FileUtils, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    TempFolder folder;
    FileUtils& files = FileUtils::shared();
    const std::string path = folder.file("save.plist");
    writeText(path, "old");

    ASSERT_TRUE(files.writeFileAtomically(path, "new contents"));
    EXPECT_EQ(readText(path), "new contents");
    // The listing includes hidden files, so a temporary file left behind would show up here.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"save.plist"}));
}

// A file replaced by a rename has a new inode; one written in place keeps it.
ino_t inodeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

TEST(FileUtils, AtomicWriteOfTheSameBytesLeavesTheFileAsItIs) {
    TempFolder folder;
    FileUtils& files = FileUtils::shared();
    const std::string path = folder.file("save.plist");
    // Longer than one read, so that a difference late in the file counts too.
    const std::string large(200000, 'a');
    struct Case {
        std::string old, written;
        bool rewritten;
    };
    // The last large case has the same length as the old contents and differs only in its final
    // byte, so comparing sizes or just the first block would wrongly skip the write.
    const Case cases[] = {
        {"same", "same", false},
        {large, large, false},
        {"same", "sane", true},
        {large, large + "b", true},
        {large, large.substr(1) + "b", true},
        {"", "", false},
        {"x", "", true},
    };
    for (const Case& c : cases) {
        writeText(path, c.old);
        // Taken after writeText, which writes in place. A replacement is made while the old file
        // still exists, so it can't get the same inode.
        const ino_t oldInode = inodeOf(path);
        // The tally runs on over the whole program, so only the difference counts.
        const long writes = files.writeTally().files;
        ASSERT_TRUE(files.writeFileAtomically(path, c.written));
        EXPECT_EQ(readText(path), c.written);
        EXPECT_EQ(inodeOf(path) != oldInode, c.rewritten) << c.written.size();
        EXPECT_EQ(files.writeTally().files - writes, c.rewritten ? 1 : 0) << c.written.size();
    }
}

TEST(FileUtils, FailedAtomicWriteKeepsTheOldFileWhole) {
    TempFolder folder;
    FileUtils& files = FileUtils::shared();
    const std::string path = folder.file("save.plist");
    writeText(path, "old");

    testing_support::LogCapture log;
    {
        FileSizeLimit limit(16);
        // The limit lets 16 of the 4096 bytes through, so the write breaks off after it has begun,
        // and what was written must be cleared away again.
        EXPECT_FALSE(files.writeFileAtomically(path, std::string(4096, 'x')));
    }
    EXPECT_FALSE(files.writeFileAtomically(folder.file("no/such/folder.plist"), "x"));
    // A relative path is refused, not resolved against some folder.
    EXPECT_FALSE(files.writeFileAtomically("relative.plist", "x"));
    EXPECT_EQ(log.problemCount(), 3u);
    EXPECT_EQ(readText(path), "old");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"save.plist"}));
}

TEST(FileUtils, TheWriteObserverHearsEveryReplacedFileOnceItIsInPlaceAndNoFailedWrite) {
    TempFolder folder;
    FileUtils& files = FileUtils::shared();
    const std::string path = folder.file("save.plist");
    std::vector<std::string> heard;
    // The observer reads the file when it is called, so the recorded text proves that the new
    // contents were already in place.
    files.setWriteObserver(
        [&](const std::string& written) { heard.push_back(written + ":" + readText(written)); });

    testing_support::LogCapture log;
    EXPECT_TRUE(files.writeFileAtomically(path, "first"));
    EXPECT_FALSE(files.writeFileAtomically(folder.file("no/such/folder.plist"), "x"));
    EXPECT_TRUE(files.writeFileAtomically(path, "second"));
    // The lambda refers to a local vector while FileUtils lives on, so the observer must be taken
    // off before the test ends.
    files.setWriteObserver(nullptr);
    EXPECT_TRUE(files.writeFileAtomically(path, "unheard"));
    EXPECT_EQ(heard, (std::vector<std::string>{path + ":first", path + ":second"}));
}

TEST(FileUtils, StaleTemporaryFilesOfUnfinishedWritesAreRemovedAndNothingElse) {
    TempFolder folder;
    fs::create_directories(folder.path() / "Pictures");
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    // The time is set back after the writing, since writing renews it. Five minutes is well past
    // the 60 seconds allowed below.
    auto writeAged = [&](const std::string& name, bool aged) {
        writeText(folder.file(name), "x");
        if (aged) fs::last_write_time(folder.file(name), old);
    };
    writeAged(".settings.plist.tmp-Ab12Cd", true);
    writeAged("Pictures/.Tobble-1.txt.tmp-zz99zz", true);
    writeAged(".settings.plist.tmp-Xy34Zw", false);  // a write of another process, still running
    writeAged("settings.plist", true);
    writeAged(".hidden", true);
    // A near miss: five characters after ".tmp-" where the removed files have six. The next file
    // has six but lacks the leading dot.
    writeAged(".notes.tmp-short", true);
    writeAged("Goods.plist.tmp-Ab12Cd", true);

    EXPECT_EQ(FileUtils::shared().removeStaleTemporaryFiles(folder.path().string(), 60), 2);
    EXPECT_EQ(folder.names(),
              (std::set<std::string>{".settings.plist.tmp-Xy34Zw", "settings.plist", ".hidden",
                                     ".notes.tmp-short", "Goods.plist.tmp-Ab12Cd", "Pictures"}));
    // names() lists only the top level, so the subfolder is checked by itself.
    EXPECT_TRUE(fs::is_empty(folder.path() / "Pictures"));
    EXPECT_EQ(FileUtils::shared().removeStaleTemporaryFiles(folder.file("none"), 60), 0);
}

}  // namespace
