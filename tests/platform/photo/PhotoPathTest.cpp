#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/photo/Screenshot.h"
#include "game/ui/VisualObject.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"
#include "platform/host/ConfirmationToast.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

constexpr engine::Color4B kRed{230, 40, 40, 255}, kBlue{40, 60, 230, 255}, kGreen{30, 200, 40, 255};

// A room as far as the photo needs one: red above, blue below, a green square in the top-right
// corner, and the photo button in the top-left corner that reads the frame a moment after the tap,
// as a room's does.
class PhotoRoom : public engine::Layer {
public:
    static constexpr layer::LayerType TYPE = layer::LayerType::KITCHEN;
    static PhotoRoom* create() { return engine::createAutoreleased<PhotoRoom>(); }

    bool init() override {
        if (!engine::Layer::init()) return false;
        addChild(engine::LayerColor::create(kBlue, 540, 480));
        // The vertical axis points up, so the layer at height 480 is the upper half of the
        // 960-high room and the blue one at the origin is the lower half.
        engine::LayerColor* top = engine::LayerColor::create(kRed, 540, 480);
        top->setPosition(0, 480);
        addChild(top);
        engine::LayerColor* corner = engine::LayerColor::create(kGreen, 150, 150);
        // Flush with the corner: 390 + 150 = 540 and 810 + 150 = 960.
        corner->setPosition(390, 810);
        addChild(corner);
        auto* button =
            VisualObject<engine::MenuItemImage>::MenuItem("hud/ButFoto.png", [this](engine::MenuItem*) {
                runAction(engine::Sequence::create(
                    {engine::DelayTime::create(0.1f),
                     engine::CallFunc::create([] { photo::createScreenshot(TYPE); })}));
            });
        // A button that could not be made fails the whole room instead of being used as a null
        // pointer below.
        if (!button) return false;
        // A node is placed by its middle, so half its size is added to keep its edges 10 units
        // from the left and the top. The scripts tap it at (48, 912), which is 48 units below the
        // top edge.
        button->setPosition(10 + button->contentSize().width / 2,
                            960 - 10 - button->contentSize().height / 2);
        VisualObject<engine::Menu>::Menu(this, {button});
        return true;
    }
};

// The whole program, headless, with its desktop host writing into a fresh folder.
class PhotoPathTest : public testing::Test {
protected:
    PhotoPathTest() {
        folder = fs::temp_directory_path() / ("tobble-photo-test-" + std::to_string(getpid()));
        // The process id in the name keeps runs side by side apart. The pictures folder is
        // redirected here, before start() creates the host, so that no photo lands in the user's
        // own gallery.
        fs::create_directories(folder);
        ::setenv("XDG_PICTURES_DIR", (folder / "pictures").c_str(), 1);
    }
    // The folder is deleted before the program member is destroyed, which is why the tests close
    // the program themselves at their end.
    ~PhotoPathTest() override {
        ::unsetenv("XDG_PICTURES_DIR");
        fs::remove_all(folder);
    }

    // Starts the program on a frame of the given size and shows the room.
    void start(int width, int height) {
        desktop::Options options;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.dataDir = (folder / "data").string();
        options.packageDir = TOBBLE_PACKAGE_DIR;
        program = std::make_unique<desktop::DesktopProgram>(options);
        ASSERT_TRUE(program->start());
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(PhotoRoom::create());
        // The step afterwards lets the room take over, so the first scripted tap finds its button.
        engine::Director::shared().replaceScene(scene);
        program->stepFrame();
    }
    void play(const std::string& script) {
        const desktop::ParsedScript parsed = desktop::parseScript(script, "photo script");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        desktop::ScriptPlayer player(*program, engine::Director::shared());
        EXPECT_TRUE(player.play(parsed.commands));
    }
    static std::vector<fs::path> pngsIn(const fs::path& where) {
        std::vector<fs::path> found;
        // With an error code, a folder that does not exist gives an empty list instead of an
        // exception. The tests depend on this to show that an unused destination holds no picture,
        // whether or not its folder was made.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(where, error)) {
            if (entry.path().extension() == ".png") found.push_back(entry.path());
        }
        return found;
    }
    // The room fills the screen; only the host's note of where a photo went may stand over it.
    bool roomIsShown() const {
        engine::Scene* running = engine::Director::shared().runningScene();
        // The room must be the first child, with anything else drawn over it. With the note up,
        // exactly two children are allowed; a photo screen left behind would make the count wrong.
        if (!running || running->childrenCount() == 0 || !dynamic_cast<PhotoRoom*>(running->children()[0])) {
            return false;
        }
        return running->childrenCount() == 1 + (noteShown() ? 1 : 0);
    }
    static bool noteShown() {
        engine::Scene* running = engine::Director::shared().runningScene();
        if (!running) return false;
        // Looks only at the scene's direct children, which is where the host puts its toast.
        return std::any_of(running->children().begin(), running->children().end(),
                           [](engine::Node* child) { return dynamic_cast<host::ConfirmationToast*>(child); });
    }
    // The room, right side up, as the saved picture of `width` × `height` pixels shows it.
    static void expectRoomUpright(const fs::path& png, int width, int height) {
        engine::Retained<engine::Image> picture = engine::Image::createFromFile(png.string());
        ASSERT_TRUE(picture) << png;
        ASSERT_EQ(picture->width(), width);
        ASSERT_EQ(picture->height(), height);
        // Points are fractions of the picture, counted from its top-left corner, so the same five
        // fit each size. At 540 by 960, (0.95, 0.03) is pixel (513, 28), inside the green square;
        // at 360 by 640 it is (342, 19), still inside the square now 100 wide.
        auto at = [&](float x, float y) { return picture->pixel(int(x * width), int(y * height)); };
        EXPECT_EQ(at(0.95f, 0.03f), kGreen);  // top right
        // Left of the green square, which begins at 390 / 540, about 0.72 of the width. A mirrored
        // picture fails on the green point, and one upside down shows blue here.
        EXPECT_EQ(at(0.5f, 0.03f), kRed);
        // At 0.3 of the height the point lies well below the photo button, which would otherwise
        // cover the red on the left.
        EXPECT_EQ(at(0.03f, 0.3f), kRed);
        EXPECT_EQ(at(0.03f, 0.7f), kBlue);
        EXPECT_EQ(at(0.95f, 0.97f), kBlue);
    }

    fs::path folder;
    // Registers the room under its type, which is all that createScreenshot is given, so that
    // leaving the photo screen can make this room again. It is declared before the program and so
    // outlives it.
    const layer::ScreenRegistration room{PhotoRoom::TYPE, [] { return PhotoRoom::create(); }};
    std::unique_ptr<desktop::DesktopProgram> program;
};

TEST_F(PhotoPathTest, SavedPhotoReachesTheGalleryUprightAndTheRoomComesBack) {
    start(540, 960);
    // The photo button, the drift and the buttons' growth, then save (at a quarter of the width).
    play("tap 48 912\nwait 1.8\ntap 135 74\nwait 0.2\n");
    const std::vector<fs::path> saved = pngsIn(folder / "pictures" / "Tobble");
    ASSERT_EQ(saved.size(), 1u);
    expectRoomUpright(saved[0], 540, 960);
    EXPECT_TRUE(pngsIn(folder / "data" / "Share").empty());
    EXPECT_TRUE(roomIsShown());
    EXPECT_TRUE(noteShown()) << "where the photo went";
    // The way back must leave nothing on the navigation stack, and the design size must again be
    // the room's 540 by 960 after the photo screen's own.
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->stackSize(), 0);
    EXPECT_EQ(engine::Director::shared().designResolutionSize(), engine::Size(540, 960));
    program->close();
}

TEST_F(PhotoPathTest, SharedPhotoIsWrittenAndLoggedAtTheFramesSize) {
    testing_support::LogCapture log;
    start(360, 640);
    // The photo screen works in frame pixels, the script in points of the 540 x 960 screen: share
    // sits at half the width, 49 of the frame's 640 pixels up (73.5 points).
    play("tap 48 912\nwait 1.8\ntap 270 73.5\nwait 0.2\n");
    const std::vector<fs::path> shared = pngsIn(folder / "data" / "Share");
    ASSERT_EQ(shared.size(), 1u);
    expectRoomUpright(shared[0], 360, 640);
    EXPECT_TRUE(log.contains("shared the photo: " + shared[0].string()));
    EXPECT_TRUE(pngsIn(folder / "pictures" / "Tobble").empty());
    std::stringstream analytics;
    analytics << std::ifstream(folder / "data" / "analytics.jsonl").rdbuf();
    EXPECT_NE(analytics.str().find("\"SharePhoto\""), std::string::npos) << analytics.str();
    EXPECT_TRUE(roomIsShown());
    EXPECT_TRUE(noteShown()) << "where the photo went";
    program->close();
}

TEST_F(PhotoPathTest, CancelWritesNothing) {
    start(540, 960);
    // Cancel sits at three quarters of the width, 405 of 540, on the same row as save. The same
    // waits are kept, so the tap does reach the button and the empty folders are its doing.
    play("tap 48 912\nwait 1.8\ntap 405 74\nwait 0.2\n");
    EXPECT_TRUE(pngsIn(folder / "pictures" / "Tobble").empty());
    EXPECT_TRUE(pngsIn(folder / "data" / "Share").empty());
    EXPECT_TRUE(roomIsShown());
    // No file was written, so the host has no place to report and no note may appear.
    EXPECT_FALSE(noteShown());
    program->close();
}

}  // namespace
