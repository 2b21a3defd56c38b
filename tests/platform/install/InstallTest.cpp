/*
 * Installs the built game into a temporary prefix and checks the result as a desktop would meet
 * it: the files are in their places, the desktop entry and metainfo pass their validators, and the
 * installed program runs a few frames. The steps depend on each other, since validation and the
 * run use only what the install put under the prefix.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runCommand;

constexpr const char* kId = "com.pexund.Tobble";

// Single quotes keep the shell from splitting a path at spaces or expanding it. The path must hold
// no single quote itself.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(Install, PutsTheGameUnderThePrefixWhereADesktopFindsItAndTheProgramFindsItsPackage) {
    const fs::path build = fs::path(TOBBLE_PACKAGE_DIR).parent_path();
    // The process id keeps runs side by side apart. The folder is emptied first, so a file left by
    // an earlier run cannot stand in for one the install missed.
    const fs::path prefix = fs::temp_directory_path() / ("tobble-install-" + std::to_string(getpid()));
    fs::remove_all(prefix);
    const auto install = runCommand("cmake --install " + quoted(build) + " --prefix " + quoted(prefix));
    ASSERT_EQ(install.status, 0) << install.output;

    const fs::path share = prefix / "share";
    const fs::path desktopFile = share / "applications" / (std::string(kId) + ".desktop");
    const fs::path metainfo = share / "metainfo" / (std::string(kId) + ".metainfo.xml");
    for (const fs::path& file : {prefix / "bin" / "tobble", desktopFile, metainfo,
                                 share / "icons/hicolor/scalable/apps" / (std::string(kId) + ".svg"),
                                 share / "tobble/package/localization/ru_RU.plist"}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor" / folder / "apps" / (std::string(kId) + ".png")))
            << folder;
    }

    const auto desktop = runCommand("desktop-file-validate " + quoted(desktopFile));
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    // The output must be empty as well, so that a mere hint or warning fails the test even when
    // the exit status is zero.
    EXPECT_EQ(desktop.output, "");
    const auto appstream = runCommand("appstreamcli validate --no-net " + quoted(metainfo));
    EXPECT_EQ(appstream.status, 0) << appstream.output;

    // Run from elsewhere, with nothing pointing at the build tree: the package under the prefix.
    const fs::path work = prefix / "run";
    fs::create_directories(work);
    // TOBBLE_PACKAGE is taken out of the environment, otherwise the program could find its package
    // through it and hide a missing one under the prefix. The relative data and screenshot paths
    // land in the run folder and go with the prefix at the end.
    const auto run = runCommand("cd " + quoted(work) + " && env -u TOBBLE_PACKAGE " + quoted(prefix / "bin" / "tobble") +
                                " --headless --data-dir data --frames 3 --screenshot shot.png");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(work / "shot.png"));
    EXPECT_EQ(run.output.find("[tobble warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[tobble error]"), std::string::npos) << run.output;
    fs::remove_all(prefix);
}

}  // namespace
