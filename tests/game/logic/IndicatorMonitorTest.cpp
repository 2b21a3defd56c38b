/*
 * Checks how the monitor turns stored meters into the pet's state and demand. The tests write the
 * meters straight into the settings store and let the monitor read them, either by stepping frames
 * after startMonitoring() or at once through checkIndicators(). The state is kept from the last
 * refresh while the demand reads the meters when asked, so the two can disagree for a while. The
 * remaining tests cover the level meter, which follows the same refresh, and the settings that the
 * setters store themselves.
 */
#include <gtest/gtest.h>

#include "engine/data/SettingsStore.h"
#include "engine/scene/Label.h"
#include "game/app/SavedState.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/utility/Util.h"
#include "tests/game/logic/LevelTables.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using common::indicator::IndicatorType;
using logic::indicator::IndicatorManager;
using logic::indicator::IndicatorMonitor;

// The order of the fields matters, since the tests fill them by position: {60, 12, 80, 40} is a
// satiety of 12.
struct Meters {
    double fun, satiety, health, energy;
};

class IndicatorMonitorTest : public testing::Test {
protected:
    // Goes round the meter objects, so the monitor's state learns of the values only at its next
    // refresh.
    void store(Meters m) {
        engine::SettingsStore& settings = engine::SettingsStore::shared();
        settings.setDouble(savedstate::FUN_INDICATOR.name, m.fun);
        settings.setDouble(savedstate::SATIETY_INDICATOR.name, m.satiety);
        settings.setDouble(savedstate::HEALTH_INDICATOR.name, m.health);
        settings.setDouble(savedstate::ENERGY_INDICATOR.name, m.energy);
    }

    // Members are built in this order, so the sandboxed store is in place before the monitor and
    // the level data come to use it.
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    logic::LevelData& levels = levelsWithTablesOf("levels");  // 1: 0, 2: 100, 3: 250
    engine::Retained<IndicatorMonitor> monitor = engine::createAutoreleased<IndicatorMonitor>();
};

TEST_F(IndicatorMonitorTest, RefreshesOnThe31stFrameAndEvery31FramesAfter) {
    monitor->startMonitoring();
    store({100, 12, 100, 100});
    // One frame short of a refresh: the satiety of 12 is stored, but the state is still the
    // earlier one.
    harness.step(30);
    EXPECT_EQ(monitor->getCharacterState(), IndicatorMonitor::STATE_FINE);
    harness.step(1);
    EXPECT_EQ(monitor->getCharacterState(), IndicatorMonitor::STATE_CRITICAL);

    store({100, 100, 100, 100});
    // The second round shows that the count starts again after a refresh, as another 30 frames
    // leave the old state standing.
    harness.step(30);
    EXPECT_EQ(monitor->getCharacterState(), IndicatorMonitor::STATE_CRITICAL);
    harness.step(1);
    EXPECT_EQ(monitor->getCharacterState(), IndicatorMonitor::STATE_FINE);
}

struct StateCase {
    Meters meters;
    bool restroom;
    int dirtiness;
    int state;
    int demand;
};

class StateAndDemandTest : public IndicatorMonitorTest, public testing::WithParamInterface<StateCase> {};

TEST_P(StateAndDemandTest, FollowTheMeters) {
    const StateCase& c = GetParam();
    store(c.meters);
    monitor->setIsCharacterWantsRestroom(c.restroom);
    savedstate::set(savedstate::DIRTINESS_STATE, c.dirtiness);
    // Refreshes without frames, so the case needs neither startMonitoring() nor the harness.
    monitor->checkIndicators();
    EXPECT_EQ(monitor->getCharacterState(), c.state);
    EXPECT_EQ(monitor->getCharacterDemand(), c.demand);
}

constexpr int kFine = IndicatorMonitor::STATE_FINE, kNeedy = IndicatorMonitor::STATE_NEEDY,
              kCritical = IndicatorMonitor::STATE_CRITICAL;

// The lowest meter sets the state: 12.99 is critical, 13 and 50 are needy, 51 is fine. The demand
// ranks the restroom first, dirt second and a critical meter last, so {60, 12, 80, 40} asks for
// food only with the first two clear. Restroom and dirt raise a demand but leave the state alone.
// Between equal meters sick wins over hungry, and tired over bored.
INSTANTIATE_TEST_SUITE_P(
    Table, StateAndDemandTest,
    testing::Values(StateCase{{60, 12, 80, 40}, false, 0, kCritical, IndicatorMonitor::DEMAND_HUNGRY},
                    StateCase{{60, 12, 80, 40}, true, 0, kCritical, IndicatorMonitor::DEMAND_TOILET},
                    StateCase{{60, 12, 80, 40}, false, 3, kCritical, IndicatorMonitor::DEMAND_WASH},
                    StateCase{{60, 12, 80, 40}, true, 3, kCritical, IndicatorMonitor::DEMAND_TOILET},
                    StateCase{{60, 50, 80, 70}, false, 0, kNeedy, IndicatorMonitor::DEMAND_NONE},
                    StateCase{{13, 13, 13, 13}, false, 0, kNeedy, IndicatorMonitor::DEMAND_NONE},
                    StateCase{{51, 51, 51, 51}, false, 0, kFine, IndicatorMonitor::DEMAND_NONE},
                    StateCase{{100, 5, 5, 100}, false, 0, kCritical, IndicatorMonitor::DEMAND_SICK},
                    StateCase{{5, 100, 100, 5}, false, 0, kCritical, IndicatorMonitor::DEMAND_TIRED},
                    StateCase{{12.99, 100, 100, 100}, false, 0, kCritical, IndicatorMonitor::DEMAND_BORED},
                    StateCase{{100, 100, 100, 100}, true, 0, kFine, IndicatorMonitor::DEMAND_TOILET},
                    StateCase{{100, 100, 100, 100}, false, 1, kFine, IndicatorMonitor::DEMAND_WASH},
                    StateCase{{100, 100, 100, 100}, false, 0, kFine, IndicatorMonitor::DEMAND_NONE}));

TEST_F(IndicatorMonitorTest, DemandReadsTheMetersAfreshAfterTheState) {
    store({100, 5, 100, 100});
    monitor->checkIndicators();
    store({100, 14, 100, 100});  // fed after the last refresh
    // The state still comes from the satiety of 5, while the demand below sees 14, which is no
    // longer critical.
    EXPECT_EQ(monitor->getCharacterState(), IndicatorMonitor::STATE_CRITICAL);
    EXPECT_EQ(monitor->getCharacterDemand(), IndicatorMonitor::DEMAND_NONE);
}

TEST_F(IndicatorMonitorTest, LevelMeterShowsProgressWithinTheLevelAndTheLevelNumber) {
    monitor->startMonitoring();
    levels.setExp(175);  // level 2, from 100 to 250
    // The share within the level is (175 - 100) / (250 - 100), a half, so the meter shows 50.
    harness.step(31);
    IndicatorManager& meters = *IndicatorManager::shared();
    EXPECT_DOUBLE_EQ(meters.getIndicatorForType(IndicatorType::LEVEL)->getValue(), 50);
    EXPECT_DOUBLE_EQ(savedstate::get(savedstate::LEVEL_INDICATOR), 50);
    // The pointer is used again after the next refresh, so the monitor must change the text of
    // this label and not put a new label in its place.
    auto* label = dynamic_cast<engine::Label*>(utility::Util::getChildByTag(
        IndicatorManager::LEVEL_LABEL_TAG, meters.getIndicatorForType(IndicatorType::LEVEL)->getSprite()));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "2");

    // Equal bounds leave a span of zero to divide by; the meter has to show full instead.
    levels.setExp(900);  // the last level: equal bounds
    harness.step(31);
    EXPECT_EQ(meters.getIndicatorForType(IndicatorType::LEVEL)->getValue(), 100);
    EXPECT_EQ(label->string(), "3");
}

TEST_F(IndicatorMonitorTest, SettingsSharedWithTheUpdaterServiceAreStored) {
    EXPECT_FALSE(monitor->isCharacterSleeping());
    // Nothing has been stored yet, so both reads must fall back to the defaults.
    EXPECT_EQ(monitor->getSleepCoefficient(), IndicatorMonitor::DEFAULT_PARAM_SLEEP_COEFF);
    EXPECT_EQ(monitor->getServiceUpdatePeriod(), IndicatorMonitor::DEFAULT_SERVICE_UPDATE_PERIOD);

    monitor->setIsCharacterSleeping(true);
    monitor->setIsCharacterWantsRestroom(true);
    monitor->setSleepCoefficient(1200);
    monitor->setServiceUpdatePeriod(1000);
    // No save is called before this, so the values read afterwards were written by the setters
    // themselves.
    sandbox.restart();
    EXPECT_TRUE(savedstate::get(savedstate::IS_CHARACTER_SLEEPING));
    EXPECT_TRUE(monitor->isCharacterWantsRestroom());
    EXPECT_EQ(monitor->getSleepCoefficient(), 1200);
    EXPECT_EQ(monitor->getServiceUpdatePeriod(), 1000);
    // A monitor built after the restart has no memory of the call above and can know of the sleep
    // only from the store.
    EXPECT_TRUE(engine::createAutoreleased<IndicatorMonitor>()->isCharacterSleeping());
}

TEST_F(IndicatorMonitorTest, RestroomWantIsReadFromTheStoreEachTime) {
    EXPECT_FALSE(monitor->isCharacterWantsRestroom());
    // Written past the monitor after it has already answered false; a remembered answer would stay
    // false.
    engine::SettingsStore::shared().setBool(savedstate::RESTROOM_WANT.name, true);  // the updater service
    EXPECT_TRUE(monitor->isCharacterWantsRestroom());
}

}  // namespace
