/*
 * Checks a single meter, its picture of ring, fill and icon, and the manager that holds the five
 * meters. A change to a meter is clamped, stored and drawn at once. A read takes the stored value
 * but neither stores nor draws, and refresh() brings the picture up to date. The tests lean on
 * this split: they write to the store behind the meter and compare the value, the stored number
 * and the picture step.
 */
#include <gtest/gtest.h>

#include "engine/data/SettingsStore.h"
#include "engine/render/TextureCache.h"
#include "game/app/SavedState.h"
#include "game/logic/indicator/Indicator.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/MeterRange.h"
#include "game/utility/Util.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using common::indicator::IndicatorType;
using logic::indicator::Indicator;
using logic::indicator::IndicatorManager;
using logic::indicator::IndicatorSprite;

constexpr const char* kKey = "SATIETY_INDICATOR_DOUBLE";

// Relies on the cache giving the same texture for the same path, so that comparing pointers tells
// which picture a sprite shows.
engine::Texture2D* texture(const std::string& picture) {
    return engine::TextureCache::shared().addImage(utility::fullPathForFilename(picture));
}

engine::Texture2D* fillTexture(const Indicator& meter) { return meter.indicatorSprite()->fill()->texture(); }

class IndicatorTest : public testing::Test {
protected:
    // The fallback of -1 lies outside the meter's range, which keeps a missing key apart from a
    // stored 0.
    double stored() { return engine::SettingsStore::shared().getDouble(kKey, -1); }
    void storeFromOutside(double value) { engine::SettingsStore::shared().setDouble(kKey, value); }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
};

TEST_F(IndicatorTest, NeverStoredReadsFull) {
    // The icon may be null: the meter then has only its ring and fill.
    Indicator meter(0, 100, nullptr, kKey);
    EXPECT_EQ(meter.getValue(), 100);
    // A full meter is the last step, 100 / 4 = 25.
    EXPECT_EQ(meter.indicatorSprite()->pieStep(), 25);
    ASSERT_NE(fillTexture(meter), nullptr);
    EXPECT_EQ(fillTexture(meter), texture("hud/indicator/indicator25.png"));
}

TEST_F(IndicatorTest, StoredValuesOutsideTheRangeAreClamped) {
    storeFromOutside(140);
    EXPECT_EQ(Indicator(0, 100, nullptr, kKey).getValue(), 100);
    storeFromOutside(-3);
    Indicator low(0, 100, nullptr, kKey);
    EXPECT_EQ(low.getValue(), 0);
    // Steps begin at 1, so an empty meter still shows the first picture.
    EXPECT_EQ(fillTexture(low), texture("hud/indicator/indicator1.png"));
}

TEST_F(IndicatorTest, ChangesClampAndStoreAtOnce) {
    Indicator meter(0, 100, nullptr, kKey);
    meter.setValue(90);
    meter.increase(30);
    EXPECT_EQ(meter.getValue(), 100);
    // Nothing is saved by hand before the restart, so the 100 was written by increase() itself.
    sandbox.restart();
    EXPECT_EQ(stored(), 100);

    meter.setValue(5);
    meter.decrease(10);
    EXPECT_EQ(meter.getValue(), 0);
    meter.setValue(-1e9);
    EXPECT_EQ(stored(), 0);
    // NaN compares false with both bounds, so comparisons alone may let it through. Here the store
    // must hold 0 afterwards, whereas a NaN found in the store reads as 100.
    meter.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(stored(), 0);
}

TEST_F(IndicatorTest, OutsideWritesShowOnTheNextReadButChangesStartFromTheLastOne) {
    Indicator meter(0, 100, nullptr, kKey);
    meter.setValue(40);
    storeFromOutside(70);
    EXPECT_EQ(meter.getValue(), 70);

    // This 20 is lost: the meter has not read it, and 70 + 5 is written over it. Calling
    // getValue() before a change is what takes an outside write into account.
    storeFromOutside(20);
    meter.increase(5);  // from 70, the value last read
    EXPECT_EQ(meter.getValue(), 75);
    EXPECT_EQ(stored(), 75);
}

TEST_F(IndicatorTest, ReadingNeitherWritesNorDrawsOnlyARefreshShowsAnOutsideChange) {
    Indicator meter(0, 100, nullptr, kKey);
    EXPECT_EQ(meter.getValue(), 100);
    EXPECT_FALSE(engine::SettingsStore::shared().hasKey(kKey)) << "a read stores nothing";
    storeFromOutside(10);
    EXPECT_EQ(meter.getValue(), 10);
    EXPECT_EQ(meter.indicatorSprite()->pieStep(), 25) << "the view still shows the last drawn value";
    meter.refresh();
    // 10 / 4 is 2.5, which rounds up to 3.
    EXPECT_EQ(meter.indicatorSprite()->pieStep(), 3);
    EXPECT_EQ(fillTexture(meter), texture("hud/indicator/indicator3.png"));
}

TEST_F(IndicatorTest, AStoredValueThatIsNoNumberReadsFullAsTheUpdaterServiceReadsIt) {
    storeFromOutside(std::numeric_limits<double>::quiet_NaN());
    Indicator meter(0, 100, nullptr, kKey);
    EXPECT_EQ(meter.getValue(), 100);
    EXPECT_EQ(logic::indicator::storedMeterValue(std::numeric_limits<double>::quiet_NaN()), 100);
    // An infinity still has a side and is clamped to the lower bound; NaN has none and reads as
    // full.
    EXPECT_EQ(logic::indicator::storedMeterValue(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(logic::indicator::storedMeterValue(42.5), 42.5);
}

TEST_F(IndicatorTest, PicturesStackRingFillAndIcon) {
    engine::Sprite* icon = engine::Sprite::create(utility::fullPathForFilename("hud/PictFun.png"));
    Indicator meter(0, 100, icon, kKey);
    meter.setValue(50);
    engine::Sprite* ring = meter.getSprite();
    EXPECT_EQ(ring->texture(), texture(IndicatorSprite::BACKGROUND_PICTURE));
    engine::Sprite* fill = meter.indicatorSprite()->fill();
    EXPECT_EQ(fill->parent(), ring);
    EXPECT_EQ(fill->localZOrder(), IndicatorSprite::FILL_Z_ORDER);
    EXPECT_EQ(fill->position(),
              (engine::Vec2{ring->contentSize().width / 2, ring->contentSize().height / 2}));
    // 50 / 4 is 12.5 and rounds up to 13.
    EXPECT_EQ(fill->texture(), texture("hud/indicator/indicator13.png"));
    EXPECT_EQ(icon->parent(), ring);
    EXPECT_EQ(icon->localZOrder(), IndicatorSprite::ICON_Z_ORDER);

    ring->setVisible(false);
    // The fill takes over the ring's visibility on a refresh, so one is made after the ring is
    // hidden.
    meter.refresh();
    EXPECT_FALSE(fill->isVisible()) << "the fill follows the ring's visibility";
}

TEST(IndicatorSpriteTest, PieStepIsAQuarterOfTheValueRoundedHalfAwayFromZero) {
    // The step is kept within 1 and 25. A value of 1 gives 0.25, rounds to 0 and is raised to 1,
    // and 250 is brought down to 25. The turn between two steps shows at 49.9, where 12.475 gives
    // 12, and at 50, where 12.5 gives 13.
    const std::pair<double, int> valueToStep[] = {{0, 1},   {1, 1},     {1.99, 1}, {2, 1},
                                                  {6, 2},   {49.9, 12}, {50, 13},  {97.9, 24},
                                                  {98, 25}, {100, 25},  {-3, 1},   {250, 25}};
    for (auto [value, step] : valueToStep) {
        EXPECT_EQ(IndicatorSprite::pieStepForValue(value), step) << "value " << value;
    }
    EXPECT_EQ(IndicatorSprite::fillPicture(7), "hud/indicator/indicator7.png");
}

TEST_F(IndicatorTest, ManagerHoldsTheFiveMetersUnderTheirKeysAndSavesThemAll) {
    IndicatorManager& meters = *IndicatorManager::shared();
    // The values are stored under these exact keys, so a changed one would leave the earlier value
    // unread. The level key lacks the ending that the other four share.
    const std::pair<IndicatorType, const char*> typeToKey[] = {
        {IndicatorType::FUN, "FUN_INDICATOR_DOUBLE"},
        {IndicatorType::SATIETY, "SATIETY_INDICATOR_DOUBLE"},
        {IndicatorType::HEALTH, "HEALTH_INDICATOR_DOUBLE"},
        {IndicatorType::ENERGY, "ENERGY_INDICATOR_DOUBLE"},
        {IndicatorType::LEVEL, "LEVEL_INDICATOR"}};
    for (auto [type, key] : typeToKey) {
        ASSERT_NE(meters.getIndicatorForType(type), nullptr);
        EXPECT_EQ(meters.getIndicatorForType(type)->key(), key);
        EXPECT_EQ(meters.getIndicatorForType(type)->getValue(), 100) << key;
    }
    for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        engine::Node* ring = meters.getIndicatorForType(type)->getSprite();
        // The icon is taken as the ring's last child, so it has to come after the fill. The level
        // meter is left out of this loop; its label is checked below.
        auto* icon = dynamic_cast<engine::Sprite*>(ring->children().back());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->texture(), texture(IndicatorManager::iconPictureForType(type)));
        EXPECT_EQ(icon->anchorPoint(), (engine::Vec2{0, 0}));
    }
    engine::Node* label = meters.getIndicatorForType(IndicatorType::LEVEL)
                              ->getSprite()
                              ->getChildByTag(IndicatorManager::LEVEL_LABEL_TAG);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->position(), (engine::Vec2{38, 38}));

    meters.saveData();
    sandbox.restart();
    // The calls before saveData() only read, and a read stores nothing, so the keys show that
    // saving wrote the five values to disk.
    for (auto [type, key] : typeToKey) EXPECT_TRUE(engine::SettingsStore::shared().hasKey(key)) << key;
}

}  // namespace
