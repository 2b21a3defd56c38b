/*
 * Plays a furnishing script inside the test process against a prepared saved game, then starts the
 * game again on the same folder and takes one more screenshot. The outcome is judged twice: by the
 * colours of two pixels in the screenshots from before and after the restart, and by the enabled
 * flags in the stored catalogues. The pixel positions hold only for the 540 x 960 shots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Color.h"
#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/render/Image.h"
#include "game/app/SavedState.h"
#include "platform/desktop/Script.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SavedGame.h"
#include "tests/support/program/InProcessGame.h"

namespace {

namespace fs = std::filesystem;

// Given to both the saved game and the program, so the two agree on the time at which play begins.
constexpr int kStart = 1800000000;
constexpr int kCoinsBefore = 5000;
// Where the sofa's right cushion and the hat's crown are in a 540 x 960 shot of the living room.
constexpr int kSofaX = 470, kSofaY = 520;
constexpr int kHatX = 270, kHatY = 580;

// The one enabled item of a stored wearable or interior catalogue, "" when none is.
std::string enabledItem(const fs::path& file, engine::Dictionary** record = nullptr) {
    engine::Retained<engine::Dictionary> root = engine::plist::dictionaryFromFile(file.string());
    // A null root gives the same "" as a catalogue with nothing enabled.
    if (!root) return "";
    for (const auto& entry : *root->dictionaryForKey("ItemDictionary")) {
        engine::Dictionary* item = entry.value.asDictionary();
        // Flags are stored as text, and the first match ends the search, so a second enabled item
        // would go unnoticed here.
        if (item && item->stringForKey("IsEnabled") == "true") {
            if (record) *record = item;
            return entry.key;
        }
    }
    return "";
}

// Compares channels by a margin, not exact colours: a sofa pixel with red 60 needs green of at
// least 101. A failed ASSERT leaves only this helper, and the test goes on.
void expectTealSofaAndBlueHat(const fs::path& shot) {
    engine::Retained<engine::Image> image = engine::Image::createFromFile(shot.string());
    ASSERT_TRUE(image) << shot;
    const engine::Color4B sofa = image->pixel(kSofaX, kSofaY);
    EXPECT_GT(sofa.g, sofa.r + 40) << "a teal sofa, not the red one, in " << shot;
    const engine::Color4B hat = image->pixel(kHatX, kHatY);
    EXPECT_GT(hat.b, hat.r + 60) << "a blue hat on the pet in " << shot;
    EXPECT_GT(hat.b, hat.g) << shot;
}

TEST(FurnishingEndToEnd, AHatInAChosenColourAndANewSofaShowInTheRoomAlsoAfterARestart) {
    const testing_support::GameFolder folder("furnishing");
    // Past the tutorial at level 20, in the living room, today's gift collected.
    ASSERT_TRUE(testing_support::SavedGame::pastTheTutorial()
                    .set(savedstate::LEVEL, 20)
                    .set(savedstate::LAST_LEVEL, 20)
                    .set(savedstate::EXP, 6100)
                    .set(savedstate::COIN_AMOUNT, kCoinsBefore)
                    .caughtUpAt(kStart)
                    .writeTo(folder.data()));
    {
        desktop::Options options;
        options.language = "en";
        testing_support::InProcessGame game(folder, kStart, options);
        ASSERT_TRUE(game.start());
        game.play(desktop::loadScript((fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "furnishing.script").string()));
        // The second start uses the same folder, so the room it shows has to come from what the
        // first run stored.
        ASSERT_TRUE(game.start());
        game.play(desktop::parseScript("wait 1\nscreenshot furnishing-5-restart.png\n", "restart"));
    }

    expectTealSofaAndBlueHat(folder.path() / "furnishing-4-room.png");
    expectTealSofaAndBlueHat(folder.path() / "furnishing-5-restart.png");
    EXPECT_EQ(enabledItem(folder.data() / "InteriorLivingRoomChair.plist"), "lr_couch_teal");
    engine::Retained<engine::Dictionary> hats = folder.dataFile("WearableHat.plist");
    ASSERT_TRUE(hats);
    // Counted over the whole catalogue, so that no hat worn and two hats worn both fail.
    int worn = 0;
    for (const auto& entry : *hats->dictionaryForKey("ItemDictionary")) {
        engine::Dictionary* item = entry.value.asDictionary();
        if (item->stringForKey("IsEnabled") != "true") continue;
        ++worn;
        EXPECT_EQ(item->stringForKey("IsLocked"), "false");
        // The second base colour is the one worn and owned.
        engine::Dictionary* colours = item->dictionaryForKey("BaseColorDictionary");
        ASSERT_NE(colours, nullptr);
        // Guards the step to begin() + 1 below, which needs a second entry.
        ASSERT_GE(colours->size(), 2u);
        engine::Dictionary* second = (colours->begin() + 1)->value.asDictionary();
        EXPECT_EQ(second->stringForKey("IsEnabled"), "true");
        EXPECT_EQ(second->stringForKey("IsLocked"), "false");
    }
    EXPECT_EQ(worn, 1);
}

}  // namespace
