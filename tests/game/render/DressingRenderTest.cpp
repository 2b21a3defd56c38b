/*
 * Draws the pet in one fixed pose and checks by its pixels that the catalogue and the saved dirt
 * reach the picture. A test resets the shared catalogue with loadAllData, marks items in it with
 * wear, then calls shoot, which builds a new pet, applies the catalogue and the dirt to it, draws
 * and captures. The frames are compared by counting pixels near a hue or by equality of the whole
 * buffer. The marks stay in the shared manager between shots, so the reset has to come before
 * wear.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/render/FrameCapture.h"
#include "game/app/SavedState.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/utility/Util.h"
#include "tests/game/render/PuppetRenderFixture.h"
#include "tests/support/ScreenshotFolder.h"

namespace {

using namespace puppet_render;
using namespace logic::shop;

const std::string P = "Character50%_";
// What every room does to a new pet before it dresses it.
const char* const kOverlays[] = {"157x85.png",  "157x85_2.png",  "216x187.png", "216x187_2.png",
                                 "334x295.png", "334x295_2.png", "62x86.png",   "62x86_2.png",
                                 "63x91.png",   "63x91_2.png",   "79x86.png",   "79x86_2.png",
                                 "75x80.png",   "75x80_2.png"};
// Tinted together with 112x112_2 to 112x112_12, whose names shoot builds in a loop.
const char* const kBodyParts[] = {"40x14.png", "46x51.png", "49x65.png",   "61x73.png",  "62x84.png",
                                  "86x66.png", "99x71.png", "240x239.png", "112x112.png"};

// The strings are keys into the catalogue's dictionaries; the hue plays no part in dressing and
// serves only the pixel check.
struct Outfit {
    const char* type;
    const char* item;
    const char* base;
    const char* pattern;
    double hue;  // of the base colour, in degrees
};

// One item of every slot, each in a base colour far from the body's green.
const Outfit kOutfits[] = {
    {WEARABLE_BODY, "body_fairy", "purple", "yellow", 268},
    {WEARABLE_HAT, "hat_cat", "red", "yellow", 0},
    {WEARABLE_SCARF, "scarf_striped", "blue", "white", 210},
    {WEARABLE_EYEGLASSES, "glasses_heart", "pink", "white", 333},
    {WEARABLE_EYES, "eyes_star", "violet", "rose", 266},
    {WEARABLE_BOOTS, "boots_rain", "yellow", "navy", 47},
    {WEARABLE_GLOVES, "gloves_boxing", "red", "white", 0},
};

// The shorter way round the colour circle: 350 and 10 are 340 apart, which gives 360 - 340 = 20.
// Without this, reds just below 360 would not count as near hue 0.
double hueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// Pixels of a clear, bright colour near the hue.
int pixelsOfHue(const engine::FrameImage& frame, double hue) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        const double r = frame.rgba[i] / 255.0, g = frame.rgba[i + 1] / 255.0, b = frame.rgba[i + 2] / 255.0;
        const double high = std::max({r, g, b}), low = std::min({r, g, b});
        // Dark and greyish pixels have no reliable hue. What passes has high - low of at least
        // 0.09, so the divisions below never meet zero.
        if (high < 0.3 || high - low < 0.3 * high) continue;
        // With red highest the result can be negative and is wrapped below: (255, 0, 51) gives 60
        // * -0.2 = -12, so 348, which is 12 from hue 0 and counts.
        double h = high == r   ? 60 * std::fmod((g - b) / (high - low), 6.0)
                   : high == g ? 60 * ((b - r) / (high - low) + 2)
                               : 60 * ((r - g) / (high - low) + 4);
        if (h < 0) h += 360;
        count += hueDistance(h, hue) < 16;
    }
    return count;
}

// The pet at the centre as a room shows it, paused on the idle pose, wearing what the catalogue says.
class DressingRenderTest : public PuppetRenderTest {
protected:
    void SetUp() override { ASSERT_TRUE(ready()); }

    // Changes only the catalogue; the item shows at the next shoot. A failed assertion leaves this
    // method, not the test that called it.
    void wear(const Outfit& outfit) {
        engine::Dictionary* items = ShopItemManager::shared()
                                        ->getWearableDictionaryForType(outfit.type)
                                        ->dictionaryForKey(KEY_ITEM_DICTIONARY);
        engine::Dictionary* item = items->dictionaryForKey(outfit.item);
        ASSERT_NE(item, nullptr) << outfit.item;
        setFlag(item, KEY_IS_LOCKED, false);
        setFlag(item, KEY_IS_ENABLED, true);
        for (auto [dictionary, colour] : {std::pair{KEY_BASE_COLOR_DICTIONARY, outfit.base},
                                          std::pair{KEY_PATTERN_COLOR_DICTIONARY, outfit.pattern}}) {
            engine::Dictionary* entry = item->dictionaryForKey(dictionary)->dictionaryForKey(colour);
            ASSERT_NE(entry, nullptr) << outfit.item << " " << colour;
            setFlag(entry, KEY_IS_LOCKED, false);
            setFlag(entry, KEY_IS_ENABLED, true);
        }
    }

    // Returns an empty image on failure. The checks are EXPECT because ASSERT needs a function
    // returning void.
    engine::FrameImage shoot(const std::string& name, int dirt = 0) {
        // showCentred adds another node to the scene, so the former pet must go or both would be
        // drawn.
        if (pet) pet->removeFromParent();
        pet = showCentred("character/Character50%.pup", "IdleBreathLoop");
        EXPECT_TRUE(pet);
        if (!pet) return {};
        // Paused before the frame is drawn, so that shots differ by clothes and dirt and not by
        // the moment of the animation.
        pet->Pause();
        for (const char* overlay : kOverlays) pet->setShowSprite(P + overlay, false);
        for (const char* part : kBodyParts)
            pet->setColorForSprite(P + part, Puppet::PuppetNode::DEFAULT_BODY_COLOR);
        for (int n = 2; n <= 12; ++n) {
            pet->setColorForSprite(P + "112x112_" + std::to_string(n) + ".png",
                                   Puppet::PuppetNode::DEFAULT_BODY_COLOR);
        }
        // Written for every shot, even at 0, so the dirt of an earlier shot cannot carry over.
        // updateDirtinessState gets only the pet, so the level has to be saved first.
        savedstate::set(savedstate::DIRTINESS_STATE, dirt);
        utility::Util::updateCharacterSprites(pet);
        utility::Util::updateCharacterColors(pet);
        utility::Util::updateDirtinessState(pet);
        drawFrame();
        std::optional<engine::FrameImage> frame = engine::captureFrame();
        EXPECT_TRUE(frame) << name;
        if (!frame) return {};
        EXPECT_TRUE(
            engine::writePng(*frame, (folder / (name + ".png")).string(), engine::PngCompression::Fast));
        return *frame;
    }

    // Written for people to look at: dressing-screenshots/ of the screenshot folder.
    const std::filesystem::path folder = testing_support::screenshotFolder("dressing-screenshots");
    Puppet::PuppetNode* pet = nullptr;
};

TEST_F(DressingRenderTest, EachSlotShowsItsItemInItsBaseColour) {
    ShopItemManager::shared()->loadAllData();
    const engine::FrameImage bare = shoot("bare");
    for (const Outfit& outfit : kOutfits) {
        ShopItemManager::shared()->loadAllData();  // a fresh catalogue: nothing else worn
        wear(outfit);
        const engine::FrameImage dressed = shoot(outfit.type);
        // Measured against the bare pet, since that picture may already hold some pixels of the
        // hue.
        EXPECT_GT(pixelsOfHue(dressed, outfit.hue), pixelsOfHue(bare, outfit.hue) + 300) << outfit.item;
    }
    ShopItemManager::shared()->loadAllData();
    for (const Outfit& outfit : kOutfits) wear(outfit);
    const engine::FrameImage everything = shoot("everything");
    EXPECT_NE(everything.rgba, bare.rgba);
}

TEST_F(DressingRenderTest, DirtStatesShowThreePicturesAndAnUnknownStateIsClean) {
    ShopItemManager::shared()->loadAllData();
    const engine::FrameImage clean = shoot("dirt_0", 0);
    const engine::FrameImage dirty = shoot("dirt_1", 1);
    const engine::FrameImage dirtiest = shoot("dirt_2", 2);
    const engine::FrameImage unknown = shoot("dirt_3", 3);
    EXPECT_NE(clean.rgba, dirty.rgba);
    EXPECT_NE(dirty.rgba, dirtiest.rgba);
    // Equality of every byte holds only if both shots have the same pose and clothes.
    EXPECT_EQ(unknown.rgba, clean.rgba);
    // Dirt darkens the body but keeps its colour.
    EXPECT_GT(pixelsOfHue(dirtiest, 120), pixelsOfHue(clean, 120) / 2);
}

}  // namespace
