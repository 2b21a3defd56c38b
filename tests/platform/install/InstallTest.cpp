/*
 * Installs the build into a throwaway prefix and checks the result as a desktop and a player would
 * meet it. The one test goes in order: install, look for the files, run the desktop's validators
 * and man on them, then start the installed program, which has to find its package by itself. It
 * needs cmake, desktop-file-validate, appstreamcli and man, and a finished build around the
 * package folder.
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

// Single quotes make the shell take spaces and dollar signs in a path as they are; the path must
// hold no single quote itself.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(Install, PutsTheGameUnderThePrefixWhereADesktopFindsItAndTheProgramFindsItsPackage) {
    const fs::path build = fs::path(TOBBLE_PACKAGE_DIR).parent_path();
    // The process id keeps runs at the same time out of each other's prefix; a leftover under the
    // same id is removed before installing.
    const fs::path prefix = fs::temp_directory_path() / ("tobble-install-" + std::to_string(getpid()));
    fs::remove_all(prefix);
    const auto install = runCommand("cmake --install " + quoted(build) + " --prefix " + quoted(prefix));
    ASSERT_EQ(install.status, 0) << install.output;

    const fs::path share = prefix / "share";
    // The desktop entry, metainfo and icons must share one id as their file name, by which a
    // desktop ties them together.
    const fs::path desktopFile = share / "applications" / (std::string(kId) + ".desktop");
    const fs::path metainfo = share / "metainfo" / (std::string(kId) + ".metainfo.xml");
    const fs::path manPage = share / "man/man6/tobble.6";
    for (const fs::path& file :
         {prefix / "bin" / "tobble", desktopFile, metainfo, manPage,
          share / "icons/hicolor/scalable/apps" / (std::string(kId) + ".svg"),
          share / "tobble/package/localization/ru_RU.plist", share / "doc/tobble/LICENSE",
          share / "doc/tobble/NOTICES", share / "doc/tobble/Comfortaa-OFL.txt",
          // The font's licence beside the fonts baked from it.
          share / "tobble/package/font/OFL.txt", share / "tobble/package/fonts/OFL.txt",
          share / "tobble/package/shop/temp_goods/OFL.txt", share / "tobble/screenshots/greeting.png"}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(
            fs::is_regular_file(share / "icons/hicolor" / folder / "apps" / (std::string(kId) + ".png")))
            << folder;
    }

    const auto desktop = runCommand("desktop-file-validate " + quoted(desktopFile));
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    // The validator can print warnings or hints and still exit with 0, so the output has to be
    // empty too.
    EXPECT_EQ(desktop.output, "");
    // Pedantic: only what the id itself brings (its capital letter) and what this appstreamcli
    // does not know yet (the developer's id) may be said.
    const auto appstream = runCommand("appstreamcli validate --no-net --pedantic " + quoted(metainfo));
    EXPECT_EQ(appstream.status, 0) << appstream.output;
    EXPECT_NE(appstream.output.find("infos: 1, pedantic: 1"), std::string::npos) << appstream.output;
    EXPECT_NE(appstream.output.find("cid-contains-uppercase-letter"), std::string::npos) << appstream.output;
    EXPECT_NE(appstream.output.find("unknown-tag developer"), std::string::npos) << appstream.output;

    // The manual page reads as one, and says what --help says.
    const auto man = runCommand("MANWIDTH=100 man -l " + quoted(manPage) + " 2>&1");
    EXPECT_EQ(man.status, 0) << man.output;
    for (const char* part :
         {"NAME", "SYNOPSIS", "OPTIONS", "SCRIPTS", "EXIT STATUS", "--headless", "tap-px X Y"}) {
        EXPECT_NE(man.output.find(part), std::string::npos) << part << "\n" << man.output;
    }
    // The error stream of man was joined to its output, so complaints about the page's markup show
    // up here.
    EXPECT_EQ(man.output.find("warning"), std::string::npos) << man.output;
    const auto version = runCommand(quoted(prefix / "bin" / "tobble") + " --version");
    EXPECT_EQ(version.status, 0);
    // Compared whole, so a new version number has to be entered here too.
    EXPECT_EQ(version.output, "tobble 0.2.0\n");

    // Run from elsewhere, with nothing pointing at the build tree: the package under the prefix.
    const fs::path work = prefix / "run";
    fs::create_directories(work);
    // env -u takes away a package path set in the environment. The relative data folder and
    // screenshot land in the work folder, inside the prefix that is deleted at the end.
    const auto run =
        runCommand("cd " + quoted(work) + " && env -u TOBBLE_PACKAGE " + quoted(prefix / "bin" / "tobble") +
                   " --headless --data-dir data --frames 3 --screenshot shot.png");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(work / "shot.png"));
    EXPECT_EQ(run.output.find("[tobble warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[tobble error]"), std::string::npos) << run.output;
    fs::remove_all(prefix);
}

}  // namespace
