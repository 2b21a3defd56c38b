/*
 * Drives the desktop host through the same bridge calls the game makes and checks what they leave
 * behind: files, log lines, panels and coins. The fixture pins the clock and gives the host
 * folders inside a sandbox, starts it before each test and stops it afterwards. Panels hang in the
 * running scene, so tests that expect one run a scene first. Time passes only when a test advances
 * the clock or steps the harness, which makes time stamps, durations and rewards exact.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/data/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/app/PlatformBridge.h"
#include "game/logic/Coins.h"
#include "platform/host/DesktopHost.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

namespace fs = std::filesystem;
using host::DesktopHost;
using host::RewardedVideoPanel;
using host::StorePanel;

// The second at which the fixture pins the clock. Expected time stamps and file names are worked
// out from it.
constexpr std::int64_t kNow = 1767261600;

// A missing folder counts as empty, so a test can check that nothing was written even if the host
// never made the folder. Sorted, because the order of a directory listing is unspecified.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string readText(const fs::path& path) {
    // Binary mode keeps the bytes as written. A file that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "20260101-100000" in local time, as the host names its files.
std::string timeStamp(std::int64_t secondsSince1970) {
    const std::tm time = engine::Clock::localTime(secondsSince1970);
    // Exactly enough room: 8 digits, a dash, 6 digits and the closing zero.
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &time);
    return text;
}

// RGBA bytes of a PNG file; empty when it is not one.
std::vector<std::uint8_t> readPng(const fs::path& path, int& width, int& height) {
    png_image image{};
    // libpng refuses an image structure whose version is not set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. libpng then converts whatever the file holds to four
    // bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return {};
    // The size is handed out only on success; on failure the caller's values stay as they were.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rgba;
}

// The game's screen under the host's panels: it counts the touches that reach it.
struct TouchCounter : engine::Layer {
    // The comma counts the touch and then returns true, which claims it.
    bool touchBegan(engine::Touch*) override { return ++touches, true; }
    int touches = 0;
};

class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        // Pinned before the host is created, so the host never sees the real time.
        harness.fixClock(kNow);
        folders = {sandbox.folder() / "data", sandbox.folder() / "pictures", sandbox.folder() / "share"};
        desktopHost = DesktopHost::create(folders);
        desktopHost->start();
        // The starting sum for the coin checks below. It changes the amount in memory and leaves
        // the saved settings alone, which the coin pack test relies on.
        coins.set(100);
    }
    ~DesktopHostTest() override { desktopHost->stop(); }

    // Makes a new scene the running one; the step carries the change out, so panels have a scene
    // to hang in.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        harness.director().runWithScene(scene);
        harness.step();
        return scene;
    }
    TouchCounter* runSceneUnderThePanels() {
        // The scene's first frame drains the pool: the screen is made after it.
        engine::Scene* scene = runScene();
        auto* game = engine::createAutoreleased<TouchCounter>();
        game->setTouchMode(engine::Layer::TouchMode::OneByOne);
        game->setTouchEnabled(true);
        // The scene takes its own hold on the layer. Without that, the next frame's pool drain
        // would free it.
        scene->addChild(game);
        return game;
    }

    // Members are destroyed from the bottom up, so the host goes before the sandbox its folders
    // lie in and before the harness.
    testing_support::Harness harness;
    testing_support::SavedStateSandbox sandbox;
    DesktopHost::Folders folders;
    engine::Retained<DesktopHost> desktopHost;
    logic::Coins& coins = *logic::Coins::shared();
};

TEST_F(DesktopHostTest, EveryHostMethodOfTheGameHasAHandlerUnderBothSpellings) {
    // Signatures are in JNI notation: ([III)V takes an int array and two ints and returns nothing,
    // and Z is a boolean result. A handler is found by class, name and signature together, so a
    // wrong signature is as bad as a missing handler.
    const std::pair<const char*, const char*> methods[] = {
        {"vibrate", "(I)V"},
        {"SaveScreen", "([III)V"},
        {"shareScreenImage", "([III)V"},
        {"shareText", "(Ljava/lang/String;)V"},
        {"sendFlurryEvent", "(Ljava/lang/String;)V"},
        {"sendFlurryTimedEvent", "(Ljava/lang/String;)V"},
        {"endFlurryTimedEvent", "(Ljava/lang/String;)V"},
        {"openURL", "(Ljava/lang/String;)V"},
        {"appInstalledOrNot", "(Ljava/lang/String;)Z"},
        {"showOfferWall", "()V"},
        {"showVideoInterstitial", "()V"},
        {"showVideoAd", "()V"},
        {"startUpdaterService", "()V"},
        {"buyDollar1", "()V"},
        {"buyDollar3", "()V"},
        {"buyDollar5", "()V"},
        {"buyDollar12", "()V"},
        {"buyDollar25", "()V"},
    };
    for (const auto& [name, signature] : methods) {
        EXPECT_TRUE(desktopHost->registry().contains({bridge::kHostClassDotted, name, signature})) << name;
        // The game names the host class with dots in some calls and with slashes in others, and
        // both must find the handler.
        EXPECT_TRUE(desktopHost->registry().contains({bridge::kHostClassSlashed, name, signature})) << name;
    }
    EXPECT_EQ(bridge::host(), &desktopHost->registry());
    // The fixture's destructor stops the host again after this, so stopping twice has to work.
    desktopHost->stop();
    EXPECT_EQ(bridge::host(), nullptr);
}

TEST_F(DesktopHostTest, AnalyticsEventsBecomeJsonLinesInTheDataFolder) {
    sendFlurryEvent("Eat");
    sendFlurryTimedEvent("Minesweeper");
    // The 42 seconds between start and end must appear both in the end event's time and as its
    // duration.
    engine::Clock::advance(42);
    endFlurryTimedEvent("Minesweeper");
    // Ending an event that was never started still writes a line, but without a duration.
    endFlurryTimedEvent("NeverStarted");
    sendFlurryEvent("quote \" and\nnew line");

    std::istringstream lines(readText(folders.data / DesktopHost::kAnalyticsFile));
    std::vector<nlohmann::json> events;
    // Each line must be complete JSON by itself. The last event's name holds a line break, which
    // has to be written escaped; a raw one would split the line, and parse would throw on the
    // first half.
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0], (nlohmann::json{{"time", kNow}, {"kind", "event"}, {"name", "Eat"}}));
    EXPECT_EQ(events[1]["kind"], "timedStart");
    EXPECT_EQ(events[2],
              (nlohmann::json{
                  {"time", kNow + 42}, {"kind", "timedEnd"}, {"name", "Minesweeper"}, {"seconds", 42}}));
    EXPECT_FALSE(events[3].contains("seconds"));
    EXPECT_EQ(events[4]["name"], "quote \" and\nnew line");
}

TEST_F(DesktopHostTest, TheGalleryGetsTheScreenshotUprightAsAPng) {
    // The screen, top row A B C over D E F, handed over turned by 180 degrees, alpha left at 0.
    const int turned[6] = {0x0f000f, 0x000e0e, 0x0d0d00, 0x00000c, 0x000b00, 0x0a0000};
    SaveScreen(turned, 3, 2);

    const std::vector<fs::path> saved = filesIn(folders.pictures);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].filename(), "Tobble-" + timeStamp(kNow) + ".png");
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgba = readPng(saved[0], width, height);
    ASSERT_EQ(width, 3);
    ASSERT_EQ(height, 2);
    // The six pixels come out in reverse order of the array, and alpha is 255 instead of the 0
    // handed over, since the picture would otherwise be invisible.
    EXPECT_EQ(rgba, (std::vector<std::uint8_t>{10, 0,  0, 255, 0, 11, 0,  255, 0,  0, 12, 255,  // A B C
                                               13, 13, 0, 255, 0, 14, 14, 255, 15, 0, 15, 255}));
    EXPECT_TRUE(filesIn(folders.share).empty());
}

TEST_F(DesktopHostTest, SharedPicturesAndTextsGetFilesOfTheirOwnInTheShareFolder) {
    const int pixel[1] = {0x00123456};
    ShareScreenImage(pixel, 1, 1);
    // The clock stands still, so all three shares fall in the same second and still need three
    // different file names.
    ShareText("I scored 120 in Minesweeper!");
    // Looks like a path but is only text: it must end up inside a file and have no say in where
    // that file lies.
    ShareText("../../outside");

    const std::vector<fs::path> shared = filesIn(folders.share);
    ASSERT_EQ(shared.size(), 3u);
    std::vector<std::string> texts;
    for (const fs::path& file : shared) {
        EXPECT_EQ(file.parent_path(), folders.share);
        if (file.extension() == ".txt") texts.push_back(readText(file));
    }
    // File names do not promise the order of sharing, so the texts are sorted before the
    // comparison.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"../../outside", "I scored 120 in Minesweeper!"}));
    EXPECT_TRUE(filesIn(folders.pictures).empty());
}

// With no browser given to the host, an address only goes to the log. Vibration is logged with its
// length.
TEST_F(DesktopHostTest, WebAddressesAndTheInstalledCheckAreLoggedAndAnswerFalse) {
    testing_support::LogCapture log;
    openURL("https://example.org/tobble");
    OpenURLsClass urls;
    EXPECT_FALSE(urls.FindPackage("com.pexund.Xel"));
    vibrate(300);
    EXPECT_TRUE(log.contains("https://example.org/tobble"));
    EXPECT_TRUE(log.contains("com.pexund.Xel"));
    EXPECT_TRUE(log.contains("300 ms"));
}

TEST_F(DesktopHostTest, TheDownloadEntryOpensTheStorePageInTheBrowserItIsGiven) {
    std::vector<std::string> opened;
    bool opens = true;
    // The lambda holds both locals by reference, so changing opens below changes its answer
    // without handing it over again.
    desktopHost->openAddressesWith([&](const std::string& url) {
        opened.push_back(url);
        return opens;
    });
    testing_support::LogCapture log;
    OpenURLsClass().OpenURLForPackage("com.pexund.Xel");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/store/apps/details?id=com.pexund.Xel"), std::string::npos) << opened[0];
    EXPECT_TRUE(log.contains("opened " + opened[0] + " in the browser"));
    // A browser that does not start is not reported as opened.
    opens = false;
    openURL("https://example.org/tobble");
    // The browser was asked a second time; only the report of success is missing.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_FALSE(log.contains("opened https://example.org/tobble"));
}

// The analytics lines of one kind, by name.
std::vector<std::string> analyticsNames(const fs::path& file, const std::string& kind) {
    // Names stay in the order they were written, so callers can check the course of events too.
    std::istringstream lines(readText(file));
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["kind"] == kind) names.push_back(event["name"]);
    }
    return names;
}

// Opening the panel pays nothing. Confirming adds the pack to the 100 coins, so buyDollar1 gives
// 2100, while cancelling leaves 100.
TEST_F(DesktopHostTest, ACoinPackOpensTheStorePanelAndOnlyItsBuyButtonCreditsThePack) {
    runScene();
    struct Case {
        const char* method;
        int coins;
        bool buy;
    };
    for (const Case& c : {Case{"buyDollar1", 2000, true}, Case{"buyDollar5", 12500, false},
                          Case{"buyDollar25", 82500, true}}) {
        coins.set(100);
        bridge::callHostVoidMethod(bridge::kHostClassSlashed, c.method);
        StorePanel* store = desktopHost->storePanel();
        ASSERT_NE(store, nullptr) << c.method;
        EXPECT_EQ(store->offer().coins, c.coins);
        EXPECT_EQ(coins.getCoinAmount(), 100) << "nothing before the player decides";
        // Another purchase asked for meanwhile is not offered over it.
        bridge::callHostVoidMethod(bridge::kHostClassSlashed, "buyDollar3");
        // The panel on show stays the same object. The refused request leaves no "offered" line
        // either, as the list at the end shows.
        EXPECT_EQ(desktopHost->storePanel(), store);
        harness.step();
        if (c.buy) {
            store->confirm();
        } else {
            store->cancel();
        }
        EXPECT_EQ(desktopHost->storePanel(), nullptr);
        EXPECT_EQ(coins.getCoinAmount(), c.buy ? 100 + c.coins : 100) << c.method;
        // Read with -1 as the default, so -1 means that nothing was saved. That is the expected
        // result for a cancelled pack.
        EXPECT_EQ(engine::SettingsStore::shared().getInteger(logic::Coins::SETTINGS_KEY_COIN_AMOUNT, -1),
                  c.buy ? 100 + c.coins : -1)
            << "a bought pack is in the saved game at once";
        // Otherwise the saved amount of this pack would still be there when the next one is
        // checked.
        engine::SettingsStore::shared().removeKey(logic::Coins::SETTINGS_KEY_COIN_AMOUNT);
    }
    EXPECT_EQ(
        analyticsNames(folders.data / DesktopHost::kAnalyticsFile, "purchase"),
        (std::vector<std::string>{"buyDollar1 offered", "buyDollar1 bought", "buyDollar5 offered",
                                  "buyDollar5 cancelled", "buyDollar25 offered", "buyDollar25 bought"}));
}

TEST_F(DesktopHostTest, TheStorePanelsButtonsAreTouchedThroughItAndTheGameBelowGetsNone) {
    TouchCounter* game = runSceneUnderThePanels();
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "buyDollar3");
    harness.step();
    harness.tap({270, 700});  // the shade: nothing happens
    ASSERT_NE(desktopHost->storePanel(), nullptr);
    EXPECT_EQ(game->touches, 0);
    // The tap that closes the panel must not fall through either, so the game's count is still 0
    // afterwards.
    harness.tap(desktopHost->storePanel()->buyButtonCentre());
    EXPECT_EQ(desktopHost->storePanel(), nullptr);
    EXPECT_EQ(coins.getCoinAmount(), 100 + 6900);
    EXPECT_EQ(game->touches, 0);
}

TEST_F(DesktopHostTest, TheRewardedVideoPlaysThenCreditsItsCoinsAndCanBeSkipped) {
    engine::Scene* scene = runScene();
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showVideoAd");
    RewardedVideoPanel* video = desktopHost->videoPanel();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->parent(), scene);
    desktopHost->showStandInPanels(true);
    bridge::callHostVoidMethod(bridge::kHostClassDotted, "showOfferWall");  // one panel at a time
    // The video is the scene's only child: the offer wall was refused although its kind of panel
    // is switched on.
    EXPECT_EQ(scene->childrenCount(), 1u);

    // Stops 0.2 seconds short of the end, where nothing may have been paid. The next 0.3 seconds
    // pass the end by 0.1, and the reward comes once.
    harness.wait(RewardedVideoPanel::kVideoSeconds - 0.2f);
    EXPECT_EQ(desktopHost->videoPanel(), video);
    EXPECT_EQ(coins.getCoinAmount(), 100);
    harness.wait(0.3f);
    EXPECT_EQ(desktopHost->videoPanel(), nullptr);
    EXPECT_EQ(scene->childrenCount(), 0u);
    EXPECT_EQ(coins.getCoinAmount(), 100 + DesktopHost::kRewardedVideoCoins);

    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showVideoAd");
    ASSERT_NE(desktopHost->videoPanel(), nullptr);
    harness.step();
    desktopHost->videoPanel()->skip();
    EXPECT_EQ(desktopHost->videoPanel(), nullptr);
    // A skipped video pays the same as a watched one, so the total now holds two rewards.
    EXPECT_EQ(coins.getCoinAmount(), 100 + 2 * DesktopHost::kRewardedVideoCoins);
    EXPECT_EQ(analyticsNames(folders.data / DesktopHost::kAnalyticsFile, "video"),
              (std::vector<std::string>{"showVideoAd", "watched", "showVideoAd", "skipped"}));
}

TEST_F(DesktopHostTest, ATapClosesThePanelAndTheGameBelowGetsNoTouch) {
    TouchCounter* game = runSceneUnderThePanels();

    desktopHost->showStandInPanels(true);
    bridge::callHostVoidMethod(bridge::kHostClassDotted, "showVideoInterstitial");
    ASSERT_NE(desktopHost->standInPanel(), nullptr);
    harness.tap({270, 480});
    EXPECT_EQ(desktopHost->standInPanel(), nullptr);
    EXPECT_EQ(game->touches, 0);
    EXPECT_EQ(coins.getCoinAmount(), 100);  // an advertisement pays nothing
    harness.tap({270, 480});
    // The second tap on the same spot arrives, which proves that the layer was listening all along
    // and that the closed panel no longer takes touches.
    EXPECT_EQ(game->touches, 1);
}

TEST_F(DesktopHostTest, APanelThatLeavesWithItsSceneStillCloses) {
    runScene();
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showVideoAd");
    ASSERT_NE(desktopHost->videoPanel(), nullptr);
    // Replacing the scene takes effect with the next step and takes the panel away before the
    // video is over. The panel still closes and pays its reward, so the host does not keep a
    // pointer to a panel that is gone.
    harness.director().replaceScene(engine::Scene::create());
    harness.step();
    EXPECT_EQ(desktopHost->videoPanel(), nullptr);
    EXPECT_EQ(coins.getCoinAmount(), 100 + DesktopHost::kRewardedVideoCoins);

    // A purchase left that way is cancelled.
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "buyDollar1");
    ASSERT_NE(desktopHost->storePanel(), nullptr);
    harness.director().replaceScene(engine::Scene::create());
    harness.step();
    EXPECT_EQ(desktopHost->storePanel(), nullptr);
    // Unlike the video, a purchase needs the player's yes, so the total is unchanged.
    EXPECT_EQ(coins.getCoinAmount(), 100 + DesktopHost::kRewardedVideoCoins);
}

TEST_F(DesktopHostTest, WithNoSceneNoPanelShowsAndNoCoinsCome) {
    testing_support::LogCapture log;
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showVideoAd");
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "buyDollar1");
    // Longer than the whole video, so a reward that was merely delayed would show up here.
    harness.wait(RewardedVideoPanel::kVideoSeconds + 1);
    EXPECT_EQ(desktopHost->videoPanel(), nullptr);
    EXPECT_EQ(desktopHost->storePanel(), nullptr);
    EXPECT_EQ(coins.getCoinAmount(), 100);
    // One problem is logged for each of the two requests.
    EXPECT_EQ(log.problemCount(), 2u);
}

TEST_F(DesktopHostTest, StartingTheUpdaterServiceMakesUpTheTimeSinceItsLastUpdate) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    // The store keeps an int, and kNow still fits in 32 bits.
    store.setInteger(host::UpdaterService::kLastUpdateTimeKey, static_cast<int>(kNow));
    engine::Clock::advance(8 * 3600);
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "startUpdaterService");
    // Eight hours without an update bring the value to 50. It is read straight after the call with
    // no frame in between, so the catching up happens while the service starts. The default of -1
    // would show that nothing was written.
    EXPECT_DOUBLE_EQ(store.getDouble("SATIETY_INDICATOR_DOUBLE", -1), 50);
    EXPECT_TRUE(desktopHost->updaterService().isRunning());
}

}  // namespace
