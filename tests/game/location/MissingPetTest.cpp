/*
 * Runs the game from a package that lacks the pet's animation file, goes through the rooms of the
 * room table and checks that each opens without a pet and can still be used. The fixture class
 * builds a linked copy of the package and points the file utilities at it, so it has to exist
 * before the launch. A log capture started at the same point collects the lines written while
 * rooms are built, and the matching ones are counted against the number of rooms built.
 */
#include <unistd.h>

#include <filesystem>

#include "engine/data/FileUtils.h"
#include "game/location/RoomTable.h"
#include "tests/game/location/RoomTestSupport.h"
#include "tests/support/LogCapture.h"

namespace room_test {
namespace {

namespace fs = std::filesystem;

// The build's package with every file but the pet's animation.
class PackageWithoutThePet {
public:
    PackageWithoutThePet() {
        const fs::path package = engine::FileUtils::shared().packageRoot();
        fs::remove_all(root_);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(package)) {
            if (entry.is_directory()) continue;
            const fs::path relative = fs::relative(entry.path(), package);
            if (relative == fs::path(LocationLayer::CHARACTER_FILE)) continue;
            fs::create_directories((root_ / relative).parent_path());
            fs::create_symlink(entry.path(), root_ / relative);
        }
        engine::FileUtils::shared().setPackageRoot(root_.string());
    }
    // Deleting the tree removes the symbolic links themselves and does not follow them, so the
    // files of the real package stay.
    ~PackageWithoutThePet() { fs::remove_all(root_); }

private:
    fs::path root_ = fs::temp_directory_path() / ("tobble-no-pet-" + std::to_string(getpid()));
};

TEST_F(RoomTest, WithoutThePetsFileEveryRoomOpensWithoutThePetAndSaysSoOnce) {
    setUpFinishedTutorial();
    PackageWithoutThePet package;
    testing_support::LogCapture log;
    launch();
    // The launch builds the first room and each transition one more. The launch opens the living
    // room, so if that is not the table's first row it is built a second time; the table's length
    // would then be one too few.
    int built = 1;
    for (const location::RoomInfo& info : location::rooms()) {
        if (room()->getType() != info.type) {
            layer::LayerNavigationController::doTransitionToLayer(room(), info.type, false);
            harness.step(2);
            ++built;
        }
        ASSERT_NE(room(), nullptr) << layer::layerTypeName(info.type);
        EXPECT_EQ(room()->getType(), info.type);
        EXPECT_EQ(room()->getCharacterNode(), nullptr);
        // The player can still touch the room, its bars and swipe on.
        harness.tap({270, 480});
        harness.drag({270, 300}, {270, 200}, 0.3f);
        harness.wait(0.6f);
        EXPECT_NE(room()->getChildByTag(LocationLayer::TAG_SHOP_BUTTON), nullptr);
    }
    int lines = 0;
    for (const std::string& line : log.lines()) lines += line.find("without the pet") != std::string::npos;
    EXPECT_EQ(lines, built) << "one line for each room built";
}

}  // namespace
}  // namespace room_test
