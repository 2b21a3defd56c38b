/*
 * Checks how the updater service makes up for time that has passed, both at start and on its
 * periodic wakes. The tests write meters and flags to the shared settings store, run the service
 * and read the store back. Two kinds of time move separately: engine::Clock is the date that
 * elapsed time is measured with, while the harness steps the frames that bring a wake due, so a
 * test of the running game moves both. The expected figures rest on hourly falls of 8.5 for fun,
 * 6.25 for satiety, 3 for health and 4.5 for energy when awake.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Clock.h"
#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/data/SettingsStore.h"
#include "game/app/SavedState.h"
#include "platform/host/UpdaterService.h"
#include "tests/platform/host/UpdaterClock.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using host::UpdaterService;

using host_test::kHour;
using host_test::kStart;

constexpr const char* kFun = "FUN_INDICATOR_DOUBLE";
constexpr const char* kSatiety = "SATIETY_INDICATOR_DOUBLE";
constexpr const char* kHealth = "HEALTH_INDICATOR_DOUBLE";
constexpr const char* kEnergy = "ENERGY_INDICATOR_DOUBLE";
constexpr const char* kDirtiness = "DIRTINESS_STATE";
constexpr const char* kRestroomWant = "INDICATOR_MONITOR_SETTINGS_KEY_RESTROOM_WANT";
constexpr const char* kSleeping = "INDICATOR_MONITOR_SETTINGS_KEY_IS_CHARACTER_SLEEPING";
constexpr const char* kSleepCoefficient = "INDICATOR_MONITOR_SETTINGS_KEY_SLEEP_COEFFICIENT";
// In milliseconds: 1000 goes with a wake each second.
constexpr const char* kPeriod = "UPDATER_SERVICE_UPDATE_PERIOD";

class UpdaterServiceTest : public testing::Test {
protected:
    UpdaterServiceTest() { harness.fixClock(kStart); }

    // The game was last looked after at kStart, then closed for `hours`; the service starts.
    void closeFor(double hours) {
        // Each call puts the mark back to kStart, so calls in a row add only their own hours. What
        // else the store holds carries over: closeFor(5.9) and then closeFor(0.1) make six hours
        // of dirt.
        store.setInteger(UpdaterService::kLastUpdateTimeKey, static_cast<int>(kStart));
        engine::Clock::fix(kStart + static_cast<std::int64_t>(hours * kHour));
        // start() makes the update at once, without a frame being stepped.
        service->start();
    }
    // A missing key reads as -1, which is outside 0 to 100 and so fails expectMetersInRange.
    double meter(const char* key) { return store.getDouble(key, -1); }
    void setMeters(double fun, double satiety, double health, double energy) {
        store.setDouble(kFun, fun);
        store.setDouble(kSatiety, satiety);
        store.setDouble(kHealth, health);
        store.setDouble(kEnergy, energy);
    }
    void expectMetersInRange() {
        for (const char* key : {kFun, kSatiety, kHealth, kEnergy}) {
            EXPECT_GE(meter(key), 0) << key;
            EXPECT_LE(meter(key), 100) << key;
        }
    }

    testing_support::Harness harness;
    testing_support::SavedStateSandbox sandbox;
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::Retained<UpdaterService> service = UpdaterService::create();
};

// The figures of README.md, "Pet needs over time".
TEST_F(UpdaterServiceTest, AMeterThatHoldsNoNumberStartsFullAsTheGameReadsIt) {
    setMeters(std::numeric_limits<double>::quiet_NaN(), 80, 80, 80);
    // NaN counts as a full meter: 100 - 17 = 83. Left alone, it would stay NaN through later
    // subtractions.
    closeFor(2);
    EXPECT_DOUBLE_EQ(meter(kFun), 100 - 2 * 8.5);
}

TEST_F(UpdaterServiceTest, TheServiceWritesTheGamesOwnKeys) {
    setMeters(50, 50, 50, 50);
    closeFor(1);
    for (const auto& key : {savedstate::FUN_INDICATOR, savedstate::SATIETY_INDICATOR, savedstate::HEALTH_INDICATOR,
                            savedstate::ENERGY_INDICATOR}) {
        EXPECT_LT(store.getDouble(key.name, -1), 50) << key.name;
    }
}

TEST_F(UpdaterServiceTest, EightHoursClosedLeaveTheMetersWhereTheReadmeSays) {
    // No meters are set, so all start from 100: fun loses 68, satiety 50, health 24 and energy 36.
    // Eight hours also pass the first dirt step at 6 but not the second at 12, and the toilet's 4.
    closeFor(8);
    EXPECT_DOUBLE_EQ(meter(kFun), 32);
    EXPECT_DOUBLE_EQ(meter(kSatiety), 50);
    EXPECT_DOUBLE_EQ(meter(kHealth), 76);
    EXPECT_DOUBLE_EQ(meter(kEnergy), 64);
    EXPECT_EQ(store.getInteger(kDirtiness, -1), 1);
    EXPECT_TRUE(store.getBool(kRestroomWant, false));
    EXPECT_EQ(store.getInteger(UpdaterService::kLastUpdateTimeKey, 0), kStart + 8 * kHour);

    // What was made up is on disk, not only in memory.
    sandbox.restart();
    EXPECT_DOUBLE_EQ(meter(kSatiety), 50);
}

TEST_F(UpdaterServiceTest, TheVeryFirstStartMakesUpNothing) {
    // With no stored time there is nothing to measure from, so start() only leaves the mark that
    // the next update counts from.
    service->start();
    EXPECT_FALSE(store.hasKey(kFun));
    EXPECT_FALSE(store.hasKey(kDirtiness));
    EXPECT_EQ(store.getInteger(UpdaterService::kLastUpdateTimeKey, 0), kStart);
}

TEST_F(UpdaterServiceTest, MetersNeverLeaveZeroToHundred) {
    struct Case {
        double fun, satiety, health, energy;
        bool sleeping;
        float coefficient;
        double hours;
    };
    // A year empties the meters many times over, and a coefficient of 1e6 overfills energy. The
    // two cases of 0.01 h last 36 s, too short to bring the stored 150 or 250 into range by
    // falling, so such values have to be cut. The last case takes each meter from 1 past zero.
    const Case cases[] = {
        {100, 100, 100, 100, false, 10, 24 * 365},
        {100, 100, 100, 0, true, 1e6f, 24 * 365},
        {150, -20, 100.5, -0.5, false, 10, 0.01},
        {150, -20, 100.5, 250, true, 10, 0.01},
        {1, 1, 1, 1, false, 10, 1},
    };
    for (const Case& c : cases) {
        setMeters(c.fun, c.satiety, c.health, c.energy);
        store.setBool(kSleeping, c.sleeping);
        store.setFloat(kSleepCoefficient, c.coefficient);
        closeFor(c.hours);
        SCOPED_TRACE(c.hours);
        expectMetersInRange();
    }
    // Every wake while the game runs keeps them in range too.
    setMeters(0.001, 0.001, 0.001, 99.999);
    store.setBool(kSleeping, true);
    store.setFloat(kSleepCoefficient, 10);
    store.setInteger(kPeriod, 1000);
    service->start();
    for (int second = 0; second < 5; ++second) {
        engine::Clock::advance(1);
        harness.wait(1);
        expectMetersInRange();
    }
    // Fun loses about 0.0024 a second and energy gains about 0.028, so both reach their ends on
    // the first wake and must stay there.
    EXPECT_EQ(meter(kFun), 0);
    EXPECT_EQ(meter(kEnergy), 100);
}

TEST_F(UpdaterServiceTest, SleepRestoresEnergyInProportionToTheCoefficient) {
    struct Case {
        float coefficient;
        double energyAfterAnHour;
    };
    // Ten points an hour for each unit of the coefficient; awake, energy falls instead.
    for (const Case& c : {Case{1, 30}, Case{3, 50}, Case{0, 20}}) {
        // From 20, a coefficient of 1 gives 30 and 3 gives 50. With 0 energy stands still: a
        // sleeping pet does not take the waking fall either.
        setMeters(100, 100, 100, 20);
        store.setBool(kSleeping, true);
        store.setFloat(kSleepCoefficient, c.coefficient);
        closeFor(1);
        EXPECT_DOUBLE_EQ(meter(kEnergy), c.energyAfterAnHour) << c.coefficient;
    }
    setMeters(100, 100, 100, 20);
    store.setBool(kSleeping, false);
    closeFor(2);
    EXPECT_DOUBLE_EQ(meter(kEnergy), 11);
}

TEST_F(UpdaterServiceTest, TheTutorialsSleepFillsEnergyInHalfAMinute) {
    setMeters(100, 100, 100, 0);
    store.setBool(kSleeping, true);
    // 1200 units make 12000 points an hour, or 10/3 a second, so 30 s fill the meter. The
    // tolerance below allows for rounding that adds up over the wakes.
    store.setFloat(kSleepCoefficient, 10.0f * 120);
    closeFor(0);
    store.setInteger(kPeriod, 1000);
    service->start();  // the bedroom asks for the service after changing the period
    for (int second = 1; second <= 30; ++second) {
        engine::Clock::advance(1);
        harness.wait(1);
        EXPECT_NEAR(meter(kEnergy), second * 10.0 / 3, 1e-9) << second;
    }
}

TEST_F(UpdaterServiceTest, WakesEveryStoredPeriodAndFollowsItsChanges) {
    closeFor(0);
    store.setInteger(kPeriod, 2000);
    service->start();
    const auto lastUpdate = [&] { return store.getInteger(UpdaterService::kLastUpdateTimeKey, 0) - kStart; };

    engine::Clock::advance(2);
    // The clock is already 2 s on, but the wake comes with the frames: 60 of them make up the 2 s
    // period, so after 59 nothing has been written.
    harness.step(59);
    EXPECT_EQ(lastUpdate(), 0);
    harness.step(1);
    EXPECT_EQ(lastUpdate(), 2);
    EXPECT_DOUBLE_EQ(meter(kSatiety), 100 - 6.25 * 2 / 3600);

    // A new period takes over from the wake after the change.
    store.setInteger(kPeriod, 1000);
    engine::Clock::advance(2);
    harness.wait(2);
    EXPECT_EQ(lastUpdate(), 4);
    engine::Clock::advance(1);
    harness.wait(1);
    EXPECT_EQ(lastUpdate(), 5);

    service->stop();
    engine::Clock::advance(10);
    harness.wait(10);
    EXPECT_EQ(lastUpdate(), 5);
}

TEST_F(UpdaterServiceTest, DirtComesInStepsAndStartsAgainAfterAWash) {
    struct Case {
        double hours;
        int dirtiness;
    };
    for (const Case& c : {Case{5.9, 0}, Case{6, 1}, Case{11.9, 1}, Case{12, 2}, Case{24 * 30, 2}}) {
        // Each case has to begin without dirt. The seconds counted towards the next step have a
        // key of their own and would otherwise carry over from the case before.
        sandbox.restart();
        store.removeKey(kDirtiness);
        store.removeKey(UpdaterService::kDirtSecondsKey);
        closeFor(c.hours);
        EXPECT_EQ(store.getInteger(kDirtiness, 0), c.dirtiness) << c.hours;
    }
    // Washed at the dirtiest: clean for six hours from the wash.
    store.setInteger(kDirtiness, 0);
    // A wash only writes the state, so the service has to drop the seconds it had counted;
    // otherwise the month before would make the pet dirty again at once.
    closeFor(5.9);
    EXPECT_EQ(store.getInteger(kDirtiness, -1), 0);
    closeFor(0.1);
    EXPECT_EQ(store.getInteger(kDirtiness, -1), 1);
}

TEST_F(UpdaterServiceTest, TheToiletWantComesFourHoursAfterTheLastVisit) {
    closeFor(3.9);
    EXPECT_FALSE(store.getBool(kRestroomWant, false));
    closeFor(0.1);
    EXPECT_TRUE(store.getBool(kRestroomWant, false));
    closeFor(10);
    EXPECT_TRUE(store.getBool(kRestroomWant, false));

    store.setBool(kRestroomWant, false);  // the bathroom's toilet
    // The visit shows only as the cleared flag, and the count begins again from there: 3.9 hours
    // fall short of four, and 0.1 more completes them.
    closeFor(3.9);
    EXPECT_FALSE(store.getBool(kRestroomWant, false));
    closeFor(0.1);
    EXPECT_TRUE(store.getBool(kRestroomWant, false));
}

TEST_F(UpdaterServiceTest, WritesOnlyTheSharedKeysAndItsOwn) {
    store.setBool(kSleeping, true);
    closeFor(30);
    store.setBool(kSleeping, false);
    store.setInteger(kPeriod, 1000);
    service->start();
    engine::Clock::advance(5);
    harness.wait(5);

    const std::set<std::string> allowed = {
        kFun,
        kSatiety,
        kHealth,
        kEnergy,
        kDirtiness,
        kRestroomWant,
        UpdaterService::kLastUpdateTimeKey,
        UpdaterService::kDirtSecondsKey,
        UpdaterService::kToiletSecondsKey,
        kSleeping,
        kPeriod,  // written by this test
    };
    // The file itself is read, so a key that no test asks for by name is found as well. The sleep
    // coefficient is not on the list: the service uses its usual value without storing it.
    engine::Dictionary* saved = engine::plist::dictionaryFromFile(store.filePath());
    ASSERT_NE(saved, nullptr);
    for (const std::string& key : saved->keys()) EXPECT_TRUE(allowed.contains(key)) << key;
}

TEST_F(UpdaterServiceTest, AClockThatWentBackChangesNoMeter) {
    setMeters(70, 70, 70, 70);
    // A negative span counts as no time, but the mark still moves back with the clock; if it
    // stayed at kStart, the next five hours would go uncounted.
    closeFor(-5);
    EXPECT_DOUBLE_EQ(meter(kFun), 70);
    EXPECT_EQ(store.getInteger(UpdaterService::kLastUpdateTimeKey, 0), kStart - 5 * kHour);
}

TEST_F(UpdaterServiceTest, UnusableSettingsAreReportedOnceAndReplacedByDefaults) {
    testing_support::LogCapture log;
    store.setInteger(kPeriod, 0);
    store.setBool(kSleeping, true);
    store.setFloat(kSleepCoefficient, -4);
    setMeters(100, 100, 100, 0);
    // Half an hour at 10 * 10 points an hour gives 50.
    closeFor(0.5);
    EXPECT_DOUBLE_EQ(meter(kEnergy), 50);  // the usual coefficient, 10
    EXPECT_EQ(log.problemCount(), 2u);

    // The default period of 30 s, and no new warnings on later wakes.
    const int before = store.getInteger(UpdaterService::kLastUpdateTimeKey, 0);
    engine::Clock::advance(30);
    harness.wait(29);
    EXPECT_EQ(store.getInteger(UpdaterService::kLastUpdateTimeKey, 0), before);
    harness.wait(1);
    EXPECT_EQ(store.getInteger(UpdaterService::kLastUpdateTimeKey, 0), before + 30);
    EXPECT_EQ(log.problemCount(), 2u);
}

}  // namespace
