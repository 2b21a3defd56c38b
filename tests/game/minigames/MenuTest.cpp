/*
 * Tests the mini game menu together with the shared CommonLayer display, the file of best scores
 * and the calls made to the platform host. The fixture replaces the host with a recorder,
 * registers a bare room to return to and sets the needs to a known 50; open then builds the menu
 * and connects the display to it. Tests mostly send the menu the messages that panels and games
 * would send, then read the display, the game, the file and the recorded calls. Files and host
 * settings must be prepared before open, because the menu reads them while it is being built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

#include "engine/data/PropertyList.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/minigames/MainmenuLayer.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "tests/game/minigames/MiniGameTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using common::indicator::IndicatorType;
using layer::LayerType;
using minigame_test::meterValue;

// Writes down the host calls by name and text, and says whether the promoted app is installed.
class RecordingHost : public bridge::Host {
public:
    std::optional<bool> callStatic(const bridge::HostMethod& method,
                                   std::span<const bridge::HostArgument> arguments) override {
        // A call is stored as its name followed by its text arguments, each after a space.
        // Arguments of other types are dropped, so tests can see only the texts.
        std::string call(method.name);
        for (const bridge::HostArgument& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
        }
        calls.push_back(call);
        // Every other method answers false, whatever the flag says.
        return method.name == "appInstalledOrNot" && promotedAppInstalled;
    }
    // Matches the start of the stored call, so a test can count a method by its name alone or one
    // particular event by name and first text.
    int count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(prefix); }));
    }
    std::vector<std::string> calls;
    bool promotedAppInstalled = false;
};

// An empty layer registered as the living room, so leaving the menu does not have to build the
// real one.
class StandInRoom : public engine::Layer {
public:
    static StandInRoom* create() { return engine::createAutoreleased<StandInRoom>(); }
};

class MenuTest : public minigame_test::MiniGameTest {
protected:
    // The navigation controller, the indicators and the saved state are shared by all tests, so
    // the constructor puts them into a known state. The layer stack is emptied first, because an
    // earlier test may have left layers on it.
    MenuTest() : room(LayerType::LIVING_ROOM, [] { return StandInRoom::create(); }) {
        bridge::setHost(&host);
        savedstate::set(savedstate::TUTORIAL_COMPLETED, true);
        auto* navigation = layer::LayerNavigationController::sharedController();
        while (navigation->stackSize() > 0) navigation->popLayer();
        navigation->pushLayer(LayerType::LIVING_ROOM);
        for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
            // Starting halfway leaves room for a meter to move either way, and later checks read
            // the change against 50.
            logic::indicator::IndicatorManager::shared()->getIndicatorForType(type)->setValue(50);
        }
    }
    // The bridge holds a bare pointer to the host member, so it is cleared before that member is
    // destroyed. The display outlives the test and is taken out of this test's scene.
    ~MenuTest() override {
        if (menu) menu->removeFromParent();
        CommonLayer::SharedLayer()->removeFromParent();
        bridge::setHost(nullptr);
    }

    void open() {
        menu = MainmenuLayer::create();
        // A failed assertion here leaves only open, not the test that called it.
        ASSERT_TRUE(menu);
        scene->addChild(menu.get());
        CommonLayer* display = CommonLayer::SharedLayer();
        // The shared display may still hang under another parent, and a node can have just one, so
        // it is detached before it joins this scene.
        display->removeFromParent();
        scene->addChild(display);
        // From here on the display's buttons report to this menu.
        display->SetMainLayer(menu.get());
    }
    fs::path scoresFile() const { return sandbox.folder() / MainmenuLayer::HIGH_SCORES_FILE; }
    // The best scores as the file holds them now; empty when there is no file.
    std::map<std::string, std::string> fileScores() const {
        std::map<std::string, std::string> scores;
        engine::Retained<engine::Dictionary> file = engine::plist::dictionaryFromFile(scoresFile().string());
        // A missing or unreadable file gives an empty map. Looking up a key in it then yields an
        // empty text, which fails a comparison with "-1" instead of crashing.
        if (!file) return scores;
        for (const std::string& key : file->keys()) scores[key] = file->stringForKey(key);
        return scores;
    }
    void writeScores(const std::map<std::string, std::string>& scores) {
        engine::Retained<engine::Dictionary> file = engine::Dictionary::create();
        for (const auto& [key, value] : scores) file->set(key, value);
        ASSERT_TRUE(engine::plist::writeToFile(engine::Value(file.get()), scoresFile().string()));
    }
    // The place in the menu, or -1 when no entry has the title, which the tests of the Download
    // entry use to see that it is absent.
    int indexOf(const std::string& title) const {
        const auto& icons = menu->gameIcons();
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (icons[i]->title() == title) return static_cast<int>(i);
        }
        return -1;
    }
    MiniGame* choose(const std::string& title) {
        menu->ChooseEntry(indexOf(title));
        return menu->currentGame();
    }
    // Sends what the start panel's button would send, so the game leaves its place behind the
    // panel and becomes visible.
    void play() { menu->MessageFromCommon(CommonReferee::PLAY, CommonLayer::START); }
    CommonLayer& display() { return *CommonLayer::SharedLayer(); }
    int experience() const { return logic::LevelData::shared()->getExp(); }

    layer::ScreenRegistration room;
    RecordingHost host;
    engine::Retained<MainmenuLayer> menu;
};

TEST_F(MenuTest, TheFirstVisitWritesNoScoreForEveryEntryAndEveryGameStartsFromABestOfNothing) {
    open();
    // Every game built so far and the Download entry.
    std::map<std::string, std::string> expected;
    // The expected map is built from the menu's own entries, so it grows with the list of games;
    // the three titles checked below guard against an empty list.
    for (const auto& entry : menu->gameIcons()) expected[entry->title()] = "-1";
    EXPECT_EQ(fileScores(), expected);
    for (const char* title : {"Match Color", "Minesweeper", "Download"}) EXPECT_EQ(expected.count(title), 1u) << title;
    MiniGame* game = choose("Match Color");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->name, "Match Color");
    // The file says -1 for no score yet, while the game and its label show 0.
    EXPECT_EQ(game->best, 0);
    EXPECT_EQ(display().bestLabel->string(), "Best: 0");
    EXPECT_EQ(display().state(), CommonLayer::START);
    EXPECT_TRUE(display().isVisible());
    EXPECT_FALSE(game->isVisible()) << "the game waits behind the start panel";
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MenuTest, AKeyMissingFromTheFileIsWrittenAsNoScoreWhenItsGameIsOpened) {
    // Only one key is present, so the check shows both that the missing one is added and that the
    // 12 already there survives.
    writeScores({{"Match Color", "12"}});
    open();
    MiniGame* game = choose("Minesweeper");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->best, 0);
    EXPECT_EQ(fileScores()["Minesweeper"], "-1");
    EXPECT_EQ(fileScores()["Match Color"], "12");
    EXPECT_FALSE(display().bestLabel->isVisible()) << "Minesweeper keeps no score";
}

TEST_F(MenuTest, AnUnreadableFileIsKeptAsideAndTheGamesStartWithoutBestScores) {
    // The text breaks off inside the dictionary, so it cannot be parsed as a property list.
    std::ofstream(scoresFile()) << "<plist><dict><key>Match Color</key>";
    testing_support::LogCapture log;
    open();
    EXPECT_TRUE(log.contains("cannot be read"));
    EXPECT_EQ(fileScores()["Match Color"], "-1");
    // The old content must be moved aside before the fresh file with -1 for each game takes its
    // name, or it would be lost.
    std::ifstream aside(scoresFile().string() + ".unreadable");
    std::string kept;
    std::getline(aside, kept);
    EXPECT_EQ(kept, "<plist><dict><key>Match Color</key>");
    EXPECT_EQ(choose("Match Color")->best, 0);
}

TEST_F(MenuTest, ABestScoreThatIsNoWholeNumberIsReportedAndReadsAsNoneYet) {
    // Three ways to be wrong: no number at all, one above the largest 32-bit int of 2147483647,
    // and a negative one other than the -1 that means no score. The 12 is the sound value among
    // them and must still be read.
    writeScores(
        {{"Match Color", "NaN"}, {"Sudoku", "99999999999"}, {"Slide Color", "-7"}, {"Change Color", "12"}});
    testing_support::LogCapture log;
    open();
    EXPECT_EQ(log.problemCount(), 3u) << "one line each";
    for (const char* title : {"Match Color", "Sudoku", "Slide Color"}) {
        MiniGame* game = choose(title);
        ASSERT_TRUE(game) << title;
        EXPECT_EQ(game->best, 0) << title;
        // Goes back to the menu so that the next title can be chosen.
        menu->MessageFromCommon(CommonReferee::BACK, CommonLayer::START);
    }
    EXPECT_EQ(choose("Change Color")->best, 12);
}

TEST_F(MenuTest, AnEqualScoreLeavesTheFileAndAHigherOneBecomesTheBestAtOnce) {
    writeScores({{"Match Color", "40"}, {"Minesweeper", "-1"}, {"Download", "-1"}});
    open();
    MiniGame* game = choose("Match Color");
    EXPECT_EQ(game->best, 40);
    EXPECT_EQ(display().bestLabel->string(), "Best: 40");
    play();
    game->score = 40;
    // With the file gone, its mere presence after GameOver tells whether anything was written.
    fs::remove(scoresFile());
    game->GameOver();
    EXPECT_FALSE(fs::exists(scoresFile())) << "nothing written for an equal score";
    EXPECT_EQ(display().resultLabel->string(), "Result: 40");
    EXPECT_EQ(display().state(), CommonLayer::OVER);

    menu->MessageFromCommon(CommonReferee::PLAY, CommonLayer::OVER);
    game->score = 50;
    game->GameOver();
    EXPECT_EQ(fileScores()["Match Color"], "50");
    EXPECT_EQ(display().resultLabel->string(), "New record: 50");
    EXPECT_EQ(game->best, 50);

    menu->MessageFromCommon(CommonReferee::RESTART, CommonLayer::OVER);
    // 45 beats the 40 read at the start but not the 50 just reached, so this fails if the game
    // compares with a stale best.
    game->score = 45;
    fs::remove(scoresFile());
    game->GameOver();
    EXPECT_FALSE(fs::exists(scoresFile())) << "more than the old best, less than the new one";
}

TEST_F(MenuTest, PausingContinuingAndRestartingGrantTheScoreSoFarEachTime) {
    open();
    MiniGame* game = choose("Match Color");
    play();
    const int start = experience();
    // Experience is the score divided by 20 with the rest dropped, so 59 gives 2 and not 3.
    game->score = 59;
    menu->MessageFromGame(MiniGameReferee::PAUSE);
    EXPECT_EQ(display().state(), CommonLayer::PAUSED);
    EXPECT_EQ(display().pauseScoreLabel->string(), "59");
    EXPECT_EQ(fileScores()["Match Color"], "59") << "a pause keeps the best score";
    EXPECT_EQ(game->hintLabel()->string(), "Touch to continue");
    // The pause itself grants nothing; the experience comes with the choice made on the panel.
    EXPECT_EQ(experience(), start);
    menu->MessageFromCommon(CommonReferee::CONTINUE, CommonLayer::PAUSED);
    EXPECT_EQ(experience(), start + 2) << "59 / 20";
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(game->score, 59) << "continuing keeps the game";
    menu->MessageFromGame(MiniGameReferee::PAUSE);
    menu->MessageFromCommon(CommonReferee::RESTART, CommonLayer::PAUSED);
    // The score was not reset by continuing, so the same 59 points are granted a second time
    // before the restart clears them.
    EXPECT_EQ(experience(), start + 4);
    EXPECT_EQ(game->score, 0);
    game->score = 20;
    // Going back and then leaving add 20 / 20 = 1 between them, not one each.
    menu->MessageFromCommon(CommonReferee::BACK, CommonLayer::START);
    EXPECT_TRUE(menu->isVisible());
    menu->BackHandler(nullptr);
    EXPECT_EQ(experience(), start + 5) << "leaving grants the current game once more";
    EXPECT_EQ(menu->currentGame(), nullptr);
}

// The pause's longer hint is fitted anew: at the scale of "Touch to start" it ran off both edges.
TEST_F(MenuTest, TheContinueHintIsFittedIntoTheHintsBoxInEveryLanguage) {
    open();
    for (auto language : {localization::LanguageType::ENGLISH, localization::LanguageType::RUSSIAN}) {
        // The language is switched before the game is chosen, and the expected text comes from the
        // manager, so one check serves both languages.
        localization::LocalizationManager::shared()->initWithLanguageType(language);
        MiniGame* game = choose("Match Color");
        play();
        menu->MessageFromGame(MiniGameReferee::PAUSE);
        const VisualObject<engine::Label>* hint = game->hintLabel();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->string(),
                  localization::LocalizationManager::shared()->getLocalizedString("Minigame_11"));
        const engine::Size visible = engine::Director::shared().visibleSize();
        const engine::Rect box = hint->boundingBox();
        // The hint may take up to 0.8 of the visible width and 0.1 of its height; the half point
        // allows for rounding.
        EXPECT_LE(box.size.width, 0.8f * visible.width + 0.5f) << hint->string();
        EXPECT_LE(box.size.height, 0.1f * visible.height + 0.5f) << hint->string();
        EXPECT_NEAR(box.midX(), visible.width / 2, 0.5f);
        menu->MessageFromCommon(CommonReferee::CONTINUE, CommonLayer::PAUSED);
        menu->MessageFromCommon(CommonReferee::BACK, CommonLayer::START);
    }
}

TEST_F(MenuTest, PlayTimeHandedOverRaisesFunAndTiresThePetAndTimeNotYetHandedOverIsDropped) {
    open();
    MiniGame* game = choose("Match Color");
    play();
    // Ten seconds raise fun by 2, to 52, and cost 0.02 energy, leaving 49.98.
    game->playTime = 10;
    menu->MessageFromGame(MiniGameReferee::PAUSE);
    EXPECT_NEAR(meterValue(IndicatorType::FUN), 52, 1e-9);
    EXPECT_NEAR(meterValue(IndicatorType::ENERGY), 49.98, 1e-9);
    // Cleared once handed over, so the same seconds cannot be counted again at the next pause.
    EXPECT_EQ(game->playTime, 0);
    menu->MessageFromCommon(CommonReferee::CONTINUE, CommonLayer::PAUSED);
    // No pause follows these thirty seconds, so closing drops them. At the rate above they would
    // have lifted fun by 6, to 58.
    game->playTime = 30;
    menu->MessageFromCommon(CommonReferee::CLOSE, CommonLayer::START);
    EXPECT_NEAR(meterValue(IndicatorType::FUN), 52, 1e-9);
    EXPECT_EQ(menu->playedSeconds(), 0);
}

TEST_F(MenuTest, ThePauseMessageWaitsForAVisibleGameAndNothingIsReportedWithoutOne) {
    open();
    // No game has been chosen yet, so both calls have to return without touching one.
    menu->MessageFromGame(MiniGameReferee::PAUSE);
    menu->SaveHighScore();
    MiniGame* game = choose("Match Color");
    game->score = 30;
    menu->MessageFromGame(MiniGameReferee::PAUSE);
    EXPECT_EQ(display().state(), CommonLayer::START) << "the game is still behind the start panel";
    // The 30 points must not be saved either: a pause refused because of the start panel leaves
    // the file as it was.
    EXPECT_EQ(fileScores()["Match Color"], "-1");
}

TEST_F(MenuTest, SharingFromThePauseSendsNoNumberAndFromTheGameOverTheBest) {
    writeScores({{"Match Color", "77"}});
    open();
    MiniGame* game = choose("Match Color");
    play();
    // The panel state passed along decides the text, so the display does not have to show that
    // panel.
    menu->MessageFromCommon(CommonReferee::SHARE, CommonLayer::PAUSED);
    menu->MessageFromCommon(CommonReferee::SHARE, CommonLayer::OVER);
    // Fatal on purpose of the indexing below, which needs two entries.
    ASSERT_EQ(host.count("shareText"), 2);
    std::vector<std::string> shared;
    for (const std::string& call : host.calls) {
        // Sharing also records an analytics event, so the share calls are picked out; they keep
        // their order, the pause first.
        if (call.starts_with("shareText")) shared.push_back(call);
    }
    EXPECT_EQ(shared[0], "shareText I'm playing Match Color with my pet Tobble. Come and play too!");
    EXPECT_EQ(shared[1],
              "shareText Playing Match Color with my pet Tobble, I scored 77 points! Can you beat that?");
    EXPECT_EQ(host.count("sendFlurryEvent ShareGameResultButton"), 2);
    EXPECT_EQ(game->best, 77);
}

// Minesweeper keeps no score: "I scored 0 points" told nothing; its game over says what was won.
TEST_F(MenuTest, AGameWithoutAScoreSharesAnInvitationAndItsGameOverTellsTheCoinsWon) {
    open();
    MiniGame* game = choose("Minesweeper");
    play();
    // Set by hand in place of a played board, to have a number that can be recognised on the
    // panel.
    game->coins = 41;
    menu->MessageFromGame(MiniGameReferee::GAME_OVER);
    ASSERT_EQ(display().state(), CommonLayer::OVER);
    EXPECT_FALSE(display().resultLabel->isVisible());
    ASSERT_TRUE(display().coinsWonCaption);
    EXPECT_TRUE(display().coinsWonCaption->isVisible());
    EXPECT_EQ(display().coinsWonCaption->string(), "Coins won");
    EXPECT_EQ(display().gameOverCoinsLabel->string(), "41");
    menu->MessageFromCommon(CommonReferee::SHARE, CommonLayer::OVER);
    // The share must be the last host call made, so nothing may be sent after it.
    EXPECT_EQ(host.calls.back(), "shareText I'm playing Minesweeper with my pet Tobble. Come and play too!");
}

TEST_F(MenuTest, ABestScoreThatCannotBeKeptIsTriedThirtyOneTimesAndReported) {
    open();
    MiniGame* game = choose("Match Color");
    play();
    fs::remove(scoresFile());
    // A directory with something in it now holds the file's name, so no write can replace it. The
    // real file has to be removed first to make room.
    fs::create_directories(scoresFile() / "in-the-way");
    // Capturing starts after open, so only the failed saves are counted.
    testing_support::LogCapture log;
    game->score = 10;
    menu->SaveHighScore();
    const auto failedWrites = std::count_if(
        log.lines().begin(), log.lines().end(),
        [](const std::string& line) { return line.find("could not be written") != std::string::npos; });
    EXPECT_EQ(failedWrites, MainmenuLayer::MOST_HIGH_SCORE_WRITES);
    EXPECT_TRUE(log.contains("could not be kept"));
    EXPECT_EQ(game->best, 10) << "the game still knows its best";
}

TEST_F(MenuTest, TheDownloadEntryOpensTheStoreAndLeavesWithoutAnAdvertisement) {
    open();
    ASSERT_GE(indexOf("Download"), 0);
    menu->ChooseEntry(indexOf("Download"));
    EXPECT_EQ(host.count("openURL"), 1);
    EXPECT_EQ(host.count("showOfferWall"), 0);
    EXPECT_TRUE(menu->downloadChosen());
    // The choice leaves the menu at once, without a further message, and the design size is back
    // to the room's portrait format.
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->stackSize(), 0) << "back in the room";
    EXPECT_EQ(harness.director().designResolutionSize(), (engine::Size{540, 960}));
}

TEST_F(MenuTest, LeavingWithTheBackItemShowsTheAdvertisement) {
    open();
    menu->BackHandler(nullptr);
    EXPECT_EQ(host.count("showOfferWall"), 1);
    EXPECT_EQ(harness.director().resolutionPolicy(), engine::ResolutionPolicy::NoBorder);
}

TEST_F(MenuTest, WithThePromotedAppInstalledTheDownloadEntryIsLeftOut) {
    // Set before open, because the menu asks the host while it puts its entries together.
    host.promotedAppInstalled = true;
    open();
    EXPECT_EQ(indexOf("Download"), -1);
    for (const auto& entry : menu->gameIcons()) EXPECT_TRUE(entry->packageId.empty()) << entry->title();
    EXPECT_EQ(indexOf("Match Color"), 2) << "the games keep their places";
    EXPECT_EQ(fileScores().count("Download"), 0u);
}

TEST_F(MenuTest, ATapChoosesAnEntryButADragScrolls) {
    open();
    // Gives the entries time to come to rest before their position is used as the place to touch.
    harness.step(30);
    GameObject* entry = menu->gameIcons()[static_cast<std::size_t>(indexOf("Minesweeper"))].get();
    const engine::Vec2 centre{entry->getPositionX(), entry->getPositionY()};
    harness.drag(centre, {centre.x, centre.y + 60}, 0.2f);
    EXPECT_EQ(menu->currentGame(), nullptr) << "a drag does not choose";
    // Two seconds for the scrolling to settle. The entry has moved, so its centre is read again
    // before the tap.
    harness.step(60);
    const engine::Vec2 settled{entry->getPositionX(), entry->getPositionY()};
    harness.touchDown(settled);
    // A finger seldom stays quite still: 5 points of movement still choose, while the 60 points
    // above scroll.
    harness.touchMove({settled.x, settled.y + 5});
    harness.touchUp({settled.x, settled.y + 5});
    ASSERT_NE(menu->currentGame(), nullptr) << "five points is still a tap";
    EXPECT_EQ(menu->currentGame()->name, "Minesweeper");
    EXPECT_TRUE(menu->currentGame()->landscape);
}

}  // namespace

namespace {

TEST_F(MenuTest, AGameWithoutAScoreShowsNoScoreLinesButItsCoinsOnEveryPanel) {
    open();
    CommonLayer& hud = display();
    // A label that was not created counts as not shown, so a panel may either leave it out or hide
    // it.
    auto shown = [](const engine::Node* node) { return node && node->isVisible(); };
    // The same display is used for both passes, so the second also shows that score labels left
    // from the first are hidden again.
    for (bool keepsScore : {true, false}) {
        SCOPED_TRACE(keepsScore);
        // Returns the display to its start before the flag changes; each pass then walks through
        // start, pause and game over in that order.
        hud.SetDefault();
        hud.showsScore = keepsScore;
        hud.SetDecription();
        EXPECT_EQ(shown(hud.bestLabel.get()), keepsScore);
        EXPECT_TRUE(shown(hud.playButton.get()));
        hud.SetPause();
        EXPECT_EQ(shown(hud.pauseScoreLabel.get()), keepsScore);
        EXPECT_TRUE(shown(hud.pauseCoinsLabel.get()));
        EXPECT_FALSE(shown(hud.playButton.get()));
        EXPECT_TRUE(shown(hud.continueButton.get()));
        hud.SetGameOver();
        EXPECT_EQ(shown(hud.resultLabel.get()), keepsScore);
        EXPECT_TRUE(shown(hud.gameOverCoinsLabel.get()));
        EXPECT_FALSE(shown(hud.continueButton.get()));
        EXPECT_EQ(hud.playLabel->string(), "Play again");
    }
}

TEST_F(MenuTest, EveryButtonOfTheHeadUpDisplayReportsItselfWithThePanelShown) {
    struct Recorder : CommonReferee {
        // Keeps message and panel state as a pair, in the order of arrival.
        void MessageFromCommon(int message, int state) override { got.emplace_back(message, state); }
        std::vector<std::pair<int, int>> got;
    } recorder;
    CommonLayer& hud = display();
    hud.SetMainLayer(&recorder);
    // The handlers pass on the state of the panel last set, so the first three calls carry 1 for
    // the pause and those after SetGameOver carry 2.
    hud.SetPause();
    hud.ContinueHandler(nullptr);
    hud.RestartHandler(nullptr);
    hud.ShareHandler(nullptr);
    hud.SetGameOver();
    hud.PlayHandler(nullptr);
    // The device's back key has to report the same BACK as the button would.
    hud.keyBackClicked();
    hud.CloseHandler(nullptr);
    hud.SettingsHandler(nullptr);
    using R = CommonReferee;
    EXPECT_EQ(recorder.got, (std::vector<std::pair<int, int>>{{R::CONTINUE, 1},
                                                              {R::RESTART, 1},
                                                              {R::SHARE, 1},
                                                              {R::PLAY, 2},
                                                              {R::BACK, 2},
                                                              {R::CLOSE, 2},
                                                              {R::SETTINGS, 2}}));
}

}  // namespace
