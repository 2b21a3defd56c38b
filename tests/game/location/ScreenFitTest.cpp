/*
 * Lays out real rooms at many frame sizes and checks by geometry that nothing is cut off or
 * hidden. The first test launches the game once, walks through the rooms and compares the boxes of
 * the touchable controls with the screen and with each other. The other two place the pet against
 * the bathroom floor and keep the tutorial captions off its face. A fixture hands its frame to
 * RoomTest's constructor, and whatever the test stores must be in place before launch(), which
 * builds the first room from it.
 */
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/app/LocalizationManager.h"
#include "game/location/BathroomLayer.h"
#include "game/location/BedroomLayer.h"
#include "game/location/KitchenLayer.h"
#include "game/location/RoomLayout.h"
#include "game/location/RoomTable.h"
#include "game/location/Rotator.h"
#include "game/utility/Util.h"
#include "tests/game/location/RoomTestSupport.h"
#include "tests/support/Devices.h"

namespace room_test {
namespace {

using location::screenBox;

struct Phone {
    const char* name;
    engine::Size frame;
    bool stocked;  // a stock to page through, else the buy buttons
};

// What the player can touch in the room, each with the box a finger finds it in.
struct Control {
    std::string name;
    engine::Rect box;
};

// A menu is touched through its items.
engine::Rect menuBox(const engine::Node* menu) {
    // The first item's box seeds the union, so the menu must hold at least one item. The loop then
    // meets that item again, which leaves the box as it is.
    engine::Rect box = screenBox(menu->children().at(0));
    for (const engine::Node* item : menu->children()) box = box.unionWith(screenBox(item));
    return box;
}

class ScreenFit : public RoomTest, public testing::WithParamInterface<Phone> {
protected:
    ScreenFit() : RoomTest(GetParam().frame) {}

    // Gathers what the room shows at this moment. Nodes that are absent or hidden are left out, so
    // one list of lookups serves all the rooms.
    std::vector<Control> controls(LocationLayer* room) {
        std::vector<Control> found;
        // The box is an argument and so is worked out before this body runs: the null test here
        // cannot protect a screenBox or touchArea call. That is why lookups by tag are tested
        // before add is called.
        const auto add = [&](const std::string& name, const engine::Node* node, engine::Rect box) {
            if (node && node->isVisible()) found.push_back({name, box});
        };
        // Indexed by tag minus TAG_PHOTO_BUTTON, so the names must stand in the order of the tags
        // and cover the whole run up to TAG_SHOP_BUTTON. A tag added within that run needs its
        // name here too.
        const char* const bars[] = {"photo", "fun", "satiety", "health", "energy", "coins", "level", "shop"};
        for (int tag = LocationLayer::TAG_PHOTO_BUTTON; tag <= LocationLayer::TAG_SHOP_BUTTON; ++tag) {
            const engine::Node* node = room->getChildByTag(tag);
            if (node) add(bars[tag - LocationLayer::TAG_PHOTO_BUTTON], node, *room->touchArea(node));
        }
        // These pieces belong to different rooms; a room without one finds no node under the tag
        // and skips it.
        for (int tag : {LocationLayer::TAG_TV, LocationLayer::TAG_FLOWER, LocationLayer::TAG_TOILET}) {
            const engine::Node* node = room->getChildByTag(tag);
            if (node) add("furniture " + std::to_string(tag), node, *room->touchArea(node));
        }
        for (int tag : {BathroomLayer::TAG_SOAP, BathroomLayer::TAG_SHOWER}) {
            // Soap and shower tags count in the bathroom only, so a node that bears the same
            // number in another room is not taken for them.
            if (room->getType() != LayerType::BATHROOM) continue;
            if (const engine::Node* node = room->getChildByTag(tag))
                add("bathroom " + std::to_string(tag), node, screenBox(node));
        }
        if (const engine::Node* lamp = utility::Util::getChildByTag(BedroomLayer::TAG_NODE_LAMP, room))
            add("lamp", lamp, screenBox(lamp));
        if (const auto* cloud = room->getInformationCloud()) {
            add("wish cloud", cloud->getMenuItemSprite(), screenBox(cloud->getMenuItemSprite()));
        }
        // Stays null outside the kitchen and the bathroom, and then neither stock, arrows nor buy
        // button are looked for.
        location::ConsumablePager* pager = nullptr;
        if (auto* kitchen = dynamic_cast<KitchenLayer*>(room)) pager = &kitchen->foodPager();
        if (auto* bathroom = dynamic_cast<BathroomLayer*>(room)) pager = &bathroom->potionPager();
        if (pager) {
            if (engine::Sprite* item = pager->item()) add("stock item", item, screenBox(item));
            if (engine::Menu* arrow = pager->leftArrow()) add("left arrow", arrow, menuBox(arrow));
            if (engine::Menu* arrow = pager->rightArrow()) add("right arrow", arrow, menuBox(arrow));
            // Both tags are tried in either room, and the one that is not there is skipped. A buy
            // button is a menu, so its box comes from its items.
            for (int tag : {KitchenLayer::TAG_BUTTON_BUY_FOOD, BathroomLayer::TAG_BUTTON_BUY_ELIXIR}) {
                if (const engine::Node* buy = room->getChildByTag(tag)) add("buy button", buy, menuBox(buy));
            }
        }
        return found;
    }
};

// All rooms are visited within one launch. In each of them the controls are tested against the
// edge of the screen, then pair by pair, and last the coin balance against its badge.
TEST_P(ScreenFit, EveryControlOfEveryRoomIsWhollyOnScreenAndUncovered) {
    setUpFinishedTutorial();
    savedstate::set(savedstate::TUTORIAL_STAGE, 8);
    // Six digits make a wide balance; the end of the loop looks for this very text and checks that
    // it fits.
    logic::Coins::shared()->set(999999);
    // A dirty pet: the bathroom's cloud shows beside the shower.
    savedstate::set(savedstate::DIRTINESS_STATE, 1);
    if (GetParam().stocked) {
        for (const char* type : {Goods::CONSUMABLE_FOOD, Goods::CONSUMABLE_POTIONS}) {
            auto rotator = Rotator::createWithConsumableType(type);
            // Three pieces each of the kinds 1, 2 and 3. Three kinds are needed for one page to
            // the right to land on an item with a neighbour on both sides.
            for (int index : {1, 2, 3}) rotator->increaseConsumable(3, index);
        }
    }
    launch();
    const engine::Rect screen = location::visibleArea();
    int rooms = 0;
    for (const location::RoomInfo& info : location::rooms()) {
        // The room that launch() opened needs no transition. After one, the director gets two
        // steps to swap the screens before room() is read again.
        if (room()->getType() != info.type) {
            layer::LayerNavigationController::doTransitionToLayer(room(), info.type, false);
            harness.step(2);
        }
        // The static casts below rely on this: a room of the wrong type has to end the test before
        // it is cast.
        ASSERT_EQ(room()->getType(), info.type);
        if (info.type == LayerType::KITCHEN || info.type == LayerType::BATHROOM) {
            location::ConsumablePager& pager = info.type == LayerType::KITCHEN
                                                   ? static_cast<KitchenLayer*>(room())->foodPager()
                                                   : static_cast<BathroomLayer*>(room())->potionPager();
            if (GetParam().stocked) pager.pageRight();  // the middle item: both arrows shown
        }
        ++rooms;
        const std::vector<Control> found = controls(room());
        // Keeps the loops below from passing on an almost empty list, should the lookups stop
        // finding the controls.
        EXPECT_GE(found.size(), 8u) << layer::layerTypeName(info.type);
        for (std::size_t i = 0; i < found.size(); ++i) {
            const Control& control = found[i];
            // shiftInto gives the move that would bring the box inside the area, so a zero move
            // means it is inside already. The area is the screen drawn in by 2: with edges at 0
            // and 540, a box has to lie between 2 and 538.
            const engine::Vec2 shift = location::shiftInto(control.box, location::inset(screen, 2));
            EXPECT_EQ(shift, (engine::Vec2{0, 0}))
                << layer::layerTypeName(info.type) << ": the " << control.name << " sticks out of the screen";
            // Starting at i + 1 takes each pair once and never sets a box against itself; 8
            // controls make 28 pairs.
            for (std::size_t j = i + 1; j < found.size(); ++j) {
                EXPECT_FALSE(location::overlap(control.box, found[j].box))
                    << layer::layerTypeName(info.type) << ": the " << control.name << " and the "
                    << found[j].name << " overlap";
            }
        }
        const engine::Node* coins = room()->getChildByTag(LocationLayer::TAG_COIN_BUTTON);
        ASSERT_NE(coins, nullptr);
        // The balance has to be the badge's first child; anything else there fails the cast and
        // ends the test.
        auto* balance = dynamic_cast<const engine::Label*>(coins->children().at(0));
        ASSERT_NE(balance, nullptr);
        EXPECT_EQ(balance->string(), "999999");
        EXPECT_EQ(location::shiftInto(screenBox(balance), screenBox(coins)), (engine::Vec2{0, 0}))
            << "the balance fits its badge";
    }
    // A room missing from the table would otherwise go unnoticed, as the loop would just run fewer
    // times.
    EXPECT_EQ(rooms, 4);
}

// The two Empty entries repeat a long and a wide frame without stock, where buy buttons take the
// place of items and arrows. GoogleTest builds test names from these names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenFit,
    testing::Values(Phone{"P480x800", {480, 800}, true}, Phone{"P720x1280", {720, 1280}, true},
                    Phone{"P1080x2400", {1080, 2400}, true}, Phone{"P1440x3200", {1440, 3200}, true},
                    Phone{"P768x1024", {768, 1024}, true}, Phone{"P1200x1920", {1200, 1920}, true},
                    Phone{"P1080x2520", {1080, 2520}, true}, Phone{"P1080x2400Empty", {1080, 2400}, false},
                    Phone{"P768x1024Empty", {768, 1024}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class BathroomFloor : public RoomTest, public testing::WithParamInterface<engine::Size> {
protected:
    BathroomFloor() : RoomTest(GetParam()) {}
};

// Where the stock row rises above a lower screen's bottom the pet rises with it; its floor and bath
// mat rise too, so that the pet stands on the mat as on the design screen.
TEST_P(BathroomFloor, ThePetStandsOnTheBathMatOnEveryScreen) {
    setUpFinishedTutorial(LayerType::BATHROOM);
    // The flag is static and can carry over from an earlier test, so it is cleared before launch()
    // builds the room.
    LocationLayer::mustHideCharacter = false;
    launch();
    ASSERT_EQ(room()->getType(), LayerType::BATHROOM);
    const engine::Node* floor = shown(BathroomLayer::TAG_FLOOR);
    ASSERT_NE(floor, nullptr);
    // On the design screen the pet stands 108 points above the floor picture's middle.
    EXPECT_NEAR(petPlace().y - floor->position().y, 0.3f * 960 - 180, 0.5f);
    // Both checks allow half a unit. For the height, 0.3 * 960 is 288, less 180 leaves 108, so
    // 107.5 to 108.5 passes; sideways the pet has to be centred on the picture.
    EXPECT_NEAR(petPlace().x, floor->position().x, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Frames, BathroomFloor,
                         testing::ValuesIn(testing_support::SCREEN_FRAMES),
                         testing_support::frameTestName);

struct CaptionScreen {
    const char* name;
    engine::Size frame;
    localization::LanguageType language;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the type. Without
// it a failure would print the struct's raw bytes.
void PrintTo(const CaptionScreen& screen, std::ostream* out) { *out << screen.name; }

class TutorialCaption : public RoomTest, public testing::WithParamInterface<CaptionScreen> {
protected:
    TutorialCaption() : RoomTest(GetParam().frame) {}
};

// The captions of the steps with the pet in the room keep off its face, on every screen and in
// both languages, and stay on the screen.
TEST_P(TutorialCaption, TheCaptionKeepsOffThePetsFace) {
    // Set before launch(), so that the room's captions are made in this language.
    localization::LocalizationManager::shared()->initWithLanguageType(GetParam().language);
    // Each pass checks its own stage and the one after it, so stages 2 to 5 are covered: 2 and 3
    // start in the bathroom, 4 and 5 in the kitchen.
    for (int stage : {2, 4}) {
        savedstate::set(savedstate::TUTORIAL_STAGE, stage);
        launch();
        ASSERT_NE(room(), nullptr);
        ASSERT_TRUE(pet()->isVisible());
        // An ASSERT in here leaves only the lambda, not the test. The step's text tells the
        // captions of a pass apart in a failure.
        const auto checkCaption = [&](const char* step) {
            const engine::Node* caption = shown(LocationLayer::TAG_TUTORIAL_CAPTION);
            ASSERT_NE(caption, nullptr) << step;
            const engine::Rect box = screenBox(caption);
            // y grows upwards, so the upper half starts at midY: a pet from 200 to 400 has its
            // face from 300 to 400. A caption may cover the lower half.
            const engine::Rect body = screenBox(pet());
            // The face: the upper half of the pet's picture.
            const engine::Rect face{body.minX(), body.midY(), body.size.width, body.size.height / 2};
            EXPECT_FALSE(location::overlap(box, face)) << step;
            EXPECT_EQ(location::shiftInto(box, location::visibleArea()), (engine::Vec2{0, 0})) << step;
        };
        checkCaption(stage == 2 ? "the potion to give" : "the food to give");
        // The stock item held over the pet until it waits for it, then let go: the next step.
        location::ConsumablePager& pager = stage == 2 ? static_cast<BathroomLayer*>(room())->potionPager()
                                                      : static_cast<KitchenLayer*>(room())->foodPager();
        ASSERT_NE(pager.item(), nullptr);
        harness.drag(pager.item()->position(), petPlace(), 2.5f);
        harness.wait(0.5f);
        // Proves that the pet took the item. Otherwise the check below would look at the old
        // caption again and pass for the wrong step.
        ASSERT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), stage + 1);
        checkCaption(stage == 2 ? "the satiety meter to tap" : "the energy meter to tap");
        // Clears the running scene so that the next pass launches afresh. The pager belongs to the
        // room, so it must not be used after this.
        harness.director().reset();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TutorialCaption,
    testing::Values(CaptionScreen{"Phone_en", {540, 960}, localization::LanguageType::ENGLISH},
                    CaptionScreen{"Phone_ru", {540, 960}, localization::LanguageType::RUSSIAN},
                    CaptionScreen{"LongPhone_en", {1080, 2400}, localization::LanguageType::ENGLISH},
                    CaptionScreen{"LongPhone_ru", {1080, 2400}, localization::LanguageType::RUSSIAN},
                    CaptionScreen{"Tablet_en", {768, 1024}, localization::LanguageType::ENGLISH},
                    CaptionScreen{"Tablet_ru", {768, 1024}, localization::LanguageType::RUSSIAN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace room_test
