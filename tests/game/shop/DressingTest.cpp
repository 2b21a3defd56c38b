/*
 * Tests how Util dresses the pet and furnishes a room from the catalogues of the dressing fixture.
 * DressingTest reads those catalogues into the shared ShopItemManager, and runPet puts a puppet
 * into a running scene. The pet tests then call Util functions and read the outcome back from the
 * node as drawn pictures, sprite colours or scale. FurnitureTest builds on the same loaded
 * catalogues but works on a layer of tagged placeholders instead of a pet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/SavedState.h"
#include "game/logic/LevelData.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/utility/Util.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using engine::Color4B;
using Puppet::PuppetNode;
using utility::Util;
using namespace logic::shop;

// Sprite names as the puppet knows them. A sprite that no clothing replaces is also drawn under
// this name, which is why kIris and kHand turn up in the expected picture lists.
const std::string kHatOverlay = "Character50%_157x85.png";
const std::string kHand = "Character50%_61x73.png";
const std::string kIris = "Character50%_71x71.png";

// The fixture's catalogues: the hat slot wears an owned red cap, the glove slot mittens that are
// not owned, the eye slot an owned item with no pictures and two colours on the iris; the bed has
// only defaults, one of them without pictures, and the lamp has a chosen item besides its default.
class DressingTest : public testing::Test {
protected:
    // Both members are constructed before this body, so the catalogues are read from the fixture's
    // package and not from another one.
    DressingTest() {
        testing_support::LogCapture quiet;  // the fixture lacks most of the 25 catalogues
        ShopItemManager::shared()->readWearableDictionaries();
        ShopItemManager::shared()->readInteriorDictionaries();
    }

    PuppetNode* runPet() {
        testing_support::LogCapture quiet;  // no overlay shader in the fixture: drawn untinted
        PuppetNode* node = PuppetNode::create("pet.pup", 0, nullptr);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(node);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        harness.director().runWithScene(scene);
        harness.step(0);
        node->PlaySection("Idle", true);
        return node;
    }
    // The pictures drawn now, relative to the package, in drawing order (the fixture draws body,
    // iris, hand, hat).
    static std::vector<std::string> drawnPictures(const PuppetNode* node) {
        std::vector<Puppet::PuppetDrawInfo> infos;
        node->IterateAnimObjDrawInfo(infos);
        const std::string root = engine::FileUtils::shared().packageRoot() + "/";
        std::vector<std::string> pictures;
        for (const Puppet::PuppetDrawInfo& info : infos) {
            const std::string& name = info.sprite->name();
            // Replacement pictures can carry the full path, the puppet's own sprites only a name.
            // Cutting off the root turns "<root>/clothes/cap.png" into "clothes/cap.png" and
            // leaves names outside the package as they are.
            pictures.push_back(name.starts_with(root) ? name.substr(root.size()) : name);
        }
        return pictures;
    }
    // Only for slots whose catalogue the fixture has: the lookup result is dereferenced without a
    // check.
    static engine::Dictionary* wearableItems(const char* type) {
        return ShopItemManager::shared()->getWearableDictionaryForType(type)->dictionaryForKey(
            KEY_ITEM_DICTIONARY);
    }

    // Declared before the harness so that it is set up first and torn down last.
    testing_support::SavedStateSandbox sandbox{std::string(TOBBLE_TEST_FIXTURES) + "/dressing"};
    testing_support::Harness harness;
};

// The mittens are drawn although they are not owned: being worn is enough for the pictures. For
// colours ownership counts as well, as OnlyOwnedWornItemsColourThePetAndLaterEntriesWin shows.
TEST_F(DressingTest, WornClothesReplaceAndShowTheirSprites) {
    PuppetNode* pet = runPet();
    // Hiding the overlay first makes the cap in the expected list prove that the update shows the
    // sprite again, not just that it swaps the picture.
    pet->setShowSprite(kHatOverlay, false);  // as the rooms start the pet
    Util::updateCharacterSprites(pet);

    // The worn eye item has no pictures: the iris stays the pet's own.
    EXPECT_EQ(drawnPictures(pet), (std::vector<std::string>{"Character50%_240x239.png", kIris,
                                                            "clothes/mitten.png", "clothes/cap.png"}));
}

TEST_F(DressingTest, ABarePetHidesWhatOnlyClothesShowAndWearsTheBodyColour) {
    PuppetNode* pet = runPet();
    const Color4B irisBefore = pet->getColorForSprite(kIris);
    // Without this tint the hand might have the default colour from the start, and the check below
    // would pass even if nothing were reset.
    pet->setColorForSprite(kHand, {200, 0, 0, 255});
    Util::showBareCharacter(pet);

    EXPECT_EQ(drawnPictures(pet), (std::vector<std::string>{"Character50%_240x239.png", kIris, kHand}));
    EXPECT_EQ(pet->getColorForSprite(kHand), PuppetNode::DEFAULT_BODY_COLOR);
    EXPECT_EQ(pet->getColorForSprite(kIris), irisBefore) << "the iris keeps its own colour";
}

TEST_F(DressingTest, OnlyOwnedWornItemsColourThePetAndLaterEntriesWin) {
    PuppetNode* pet = runPet();
    const Color4B handBefore = pet->getColorForSprite(kHand);
    Util::updateCharacterColors(pet);

    // The cap's red C83232 split into its three bytes, with full alpha added.
    EXPECT_EQ(pet->getColorForSprite(kHatOverlay), (Color4B{0xC8, 0x32, 0x32, 255}));
    // The eye item lists two colours for the iris. Both are applied in turn, so the last one,
    // 445566, remains.
    EXPECT_EQ(pet->getColorForSprite(kIris), (Color4B{0x44, 0x55, 0x66, 255}));
    EXPECT_EQ(pet->getColorForSprite(kHand), handBefore);  // worn but not owned
}

TEST_F(DressingTest, TakingOffPutsOnePictureOnEverySpriteAndResumesTheBodyColour) {
    PuppetNode* pet = runPet();
    engine::Dictionary* cap = wearableItems(WEARABLE_HAT)->dictionaryForKey("hat_cap");
    // The patterns serve only to say which sprites are affected; the picture comes from the last
    // argument and not from the patterns. The hat is drawn last, hence back() below.
    Util::replaceSpritesWithPng(cap->arrayForKey(KEY_PATTERNS), pet, "clothes/crown.png");
    EXPECT_EQ(drawnPictures(pet).back(), "clothes/crown.png");

    engine::Array* red = cap->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY)
                             ->dictionaryForKey("red")
                             ->arrayForKey(KEY_COLOR_ARRAY);
    // Tints the overlay first, so that the default colour afterwards can only come from
    // resumeWithColor, which takes the sprites to reset from the same colour array.
    Util::updateColorsForColorArray(red, pet);
    Util::resumeWithColor(PuppetNode::DEFAULT_BODY_COLOR, red, pet);
    EXPECT_EQ(pet->getColorForSprite(kHatOverlay), PuppetNode::DEFAULT_BODY_COLOR);
}

TEST_F(DressingTest, ColourThatIsNotHexadecimalIsReportedAndIgnored) {
    PuppetNode* pet = runPet();
    Util::colorNodeSprites("00FF00", kIris, pet);
    // Created after the valid call, so the single problem counted below belongs to "green". The
    // iris keeps the green that "00FF00" gave it.
    testing_support::LogCapture log;
    Util::colorNodeSprites("green", kIris, pet);
    EXPECT_EQ(pet->getColorForSprite(kIris), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(log.problemCount(), 1u);
}

TEST_F(DressingTest, DirtStateChoosesTheBodyPictureAndKeepsTheBodyColour) {
    PuppetNode* pet = runPet();
    const Color4B blue{0, 80, 255, 255};
    pet->setColorForSprite(Util::BODY_SPRITE_NAME, blue);
    // States outside 0 to 2 fall back to the first picture and are not clamped: 3 gives
    // dirty_0.png, not dirty_2.png. As one pet goes through all cases, the step from 2 to 3 also
    // shows that a dirty picture is replaced again.
    const std::pair<int, const char*> cases[] = {
        {0, "dirty_0.png"}, {1, "dirty_1.png"}, {2, "dirty_2.png"}, {3, "dirty_0.png"}, {-1, "dirty_0.png"}};
    for (auto [state, picture] : cases) {
        savedstate::set(savedstate::DIRTINESS_STATE, state);
        Util::updateDirtinessState(pet);
        EXPECT_EQ(drawnPictures(pet).front(), std::string("dirtybody/") + picture) << "state " << state;
        EXPECT_EQ(pet->getColorForSprite(Util::BODY_SPRITE_NAME), blue) << "state " << state;
    }
}

TEST_F(DressingTest, PetGrowsWithItsLevelUpToTwenty) {
    PuppetNode* pet = runPet();
    // The expected scale is 0.7 plus 0.015 for each level, held at 1.0 from level 20 on: level 10
    // gives 0.7 + 0.15 = 0.85 and level 19 gives 0.7 + 0.285 = 0.985.
    const std::pair<int, float> cases[] = {{0, 0.7f}, {10, 0.85f}, {19, 0.985f}, {20, 1.0f}, {25, 1.0f}};
    for (auto [level, scale] : cases) {
        savedstate::set(savedstate::LEVEL, level);
        // Reloaded after each write so that LevelData takes up the level just stored before the
        // size is computed.
        logic::LevelData::shared()->loadData();
        Util::updateCharacterSize(pet);
        EXPECT_FLOAT_EQ(pet->scale(), scale) << "level " << level;
    }
}

// A room with its placeholders: 3004 sits inside a group, the others directly on the layer.
class FurnitureTest : public DressingTest {
protected:
    // The base fixture has loaded the catalogues by now. The z orders and rotations differ from
    // one placeholder to the next, so a sprite that took over the wrong one's place would be
    // noticed. The group has the lowest z order and is the first child added, and the furniture
    // test finds it again as the front child.
    FurnitureTest() : layer(engine::Node::create()) {
        engine::Node* group = engine::Node::create();
        layer->addChild(group, 1);
        addPlaceholder(group, 3004, {120, 400}, 7, 15);
        addPlaceholder(layer, 3005, {120, 400}, 6, 0);
        addPlaceholder(layer, 3001, {300, 250}, 3, -5);
    }
    void addPlaceholder(engine::Node* parent, int tag, engine::Vec2 position, int z, float rotation) {
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        node->setRotation(rotation);
        parent->addChild(node, z, tag);
    }
    // Null both when nothing has the tag and when the plain placeholder is still there, because a
    // Node that is not a Sprite fails the cast. A non-null result therefore means that the
    // placeholder was replaced.
    engine::Sprite* placed(int tag) { return dynamic_cast<engine::Sprite*>(Util::getChildByTag(tag, layer)); }

    // Held by the fixture itself, since the layer is not added to a scene here.
    engine::Retained<engine::Node> layer;
};

TEST_F(FurnitureTest, ChosenItemElseTheFirstDefaultWithPicturesTakesThePlaceholdersPlaces) {
    Util::updateLayerElements(layer, {INTERIOR_BR_BED, INTERIOR_BR_LAMP});

    engine::Sprite* bed = placed(3001);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->parent(), layer.get());
    EXPECT_EQ(bed->contentSize(), (engine::Size{200, 100}));  // furniture/bed.png
    EXPECT_EQ(bed->position(), (engine::Vec2{300, 250}));
    EXPECT_EQ(bed->localZOrder(), 3);
    EXPECT_FLOAT_EQ(bed->rotation(), -5);

    // The chosen night lamp swaps the default's pictures. 3004 leaves its group for the layer.
    engine::Sprite* lit = placed(3004);
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->parent(), layer.get());
    EXPECT_EQ(lit->contentSize(), (engine::Size{64, 110}));  // furniture/lamp_dark.png
    EXPECT_EQ(lit->localZOrder(), 7);
    EXPECT_FLOAT_EQ(lit->rotation(), 15);
    // The front child is the group. It must be empty now, otherwise the old placeholder would
    // remain beside the new sprite under the same tag.
    EXPECT_TRUE(layer->children().front()->children().empty());
    ASSERT_NE(placed(3005), nullptr);
    // The 60 by 120 picture tells the lamps apart: the default puts it on 3004, as the next test
    // shows, and the night lamp puts it on 3005.
    EXPECT_EQ(placed(3005)->contentSize(), (engine::Size{60, 120}));
}

TEST_F(FurnitureTest, WithoutAChosenItemTheDefaultIsPlaced) {
    engine::Dictionary* lamps = ShopItemManager::shared()
                                    ->getInteriorDictionaryForType(INTERIOR_BR_LAMP)
                                    ->dictionaryForKey(KEY_ITEM_DICTIONARY);
    // Has to come before the update, which would otherwise find the night lamp still chosen and
    // place that one.
    setFlag(lamps->dictionaryForKey("lamp_night"), KEY_IS_ENABLED, false);
    Util::updateLayerElementsForItemDictionary(lamps, layer);
    ASSERT_NE(placed(3004), nullptr);
    EXPECT_EQ(placed(3004)->contentSize(), (engine::Size{60, 120}));
}

TEST_F(FurnitureTest, APatternNamingAMissingPlaceholderIsReportedAndTheOthersArePlaced) {
    // The unknown tag 3999 comes first on purpose: the bed can only reach 3005 if the loop goes on
    // after the pattern it could not place.
    engine::Value patterns = engine::plist::parse(
        R"(<plist><array>
             <dict><key>PatternPicturePath</key><string>furniture/bed.png</string>
                   <key>TagToReplace</key><string>3999</string></dict>
             <dict><key>PatternPicturePath</key><string>furniture/bed.png</string>
                   <key>TagToReplace</key><string>3005</string></dict>
           </array></plist>)",
        "patterns");
    testing_support::LogCapture log;
    Util::updateLayerElementsForPatternArray(patterns.asArray(), layer);
    EXPECT_TRUE(log.contains("3999"));
    ASSERT_NE(placed(3005), nullptr);
    EXPECT_EQ(placed(3005)->contentSize(), (engine::Size{200, 100}));
}

}  // namespace
