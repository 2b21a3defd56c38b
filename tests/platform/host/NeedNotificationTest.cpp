/*
 * Checks that a hidden game tells the player when a need turns sad, once until it has recovered. A
 * test writes meters to the shared settings store, moves the fixed clock and wakes the updater
 * service by hand; the service lowers the meters for the time passed, and what it posts lands in a
 * list. The last test calls the notifier directly, without the service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/data/SettingsStore.h"
#include "game/app/LocalizationManager.h"
#include "platform/host/NeedNotifier.h"
#include "platform/host/UpdaterService.h"
#include "tests/platform/host/UpdaterClock.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using host::NeedNotifier;
using host::UpdaterService;
using localization::LanguageType;

using host_test::kHour;
using host_test::kStart;

// The updater service on a fixed clock, with the game hidden and what it posts written down.
class NeedNotificationTest : public testing::Test {
protected:
    NeedNotificationTest() {
        harness.fixClock(kStart);
        localization::LocalizationManager::shared()->initWithLanguageType(LanguageType::ENGLISH);
        store.setInteger(UpdaterService::kLastUpdateTimeKey, static_cast<int>(kStart));
        setMeters(100, 100, 100, 100);
        // Set before start(), so whatever the first update tells lands in posted. It writes to a
        // member, so the destructor stops the service before the members go.
        service->setNotificationPoster([this](const host::NeedNotifier::Notice& notice) {
            posted.push_back(notice.title + ": " + notice.body);
        });
        service->setGameHidden(true);
        service->start();
    }
    ~NeedNotificationTest() override { service->stop(); }

    void setMeters(double fun, double satiety, double health, double energy) {
        store.setDouble("FUN_INDICATOR_DOUBLE", fun);
        store.setDouble("SATIETY_INDICATOR_DOUBLE", satiety);
        store.setDouble("HEALTH_INDICATOR_DOUBLE", health);
        store.setDouble("ENERGY_INDICATOR_DOUBLE", energy);
    }
    // Time passes while the engine draws no frames; the program wakes the service as it does then.
    void passHidden(std::int64_t seconds) {
        engine::Clock::advance(seconds);
        // Only the clock has moved and no frames are stepped, so the update has to come from this
        // call.
        service->wakeIfDue();
    }

    testing_support::Harness harness;
    testing_support::SavedStateSandbox sandbox;
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::Retained<UpdaterService> service = UpdaterService::create();
    std::vector<std::string> posted;
};

TEST_F(NeedNotificationTest, ANeedFallingSadWhileHiddenIsToldOnceUntilItIsCaredFor) {
    // Fun falls 8.5 an hour: from 55 it is sad (below 51) within the hour.
    setMeters(55, 100, 100, 100);
    // 55 - 8.5 = 46.5 is told; the two hours after it bring 38 and 29.5 without a second notice.
    passHidden(kHour);
    EXPECT_EQ(posted, std::vector<std::string>{"Tobble: Tobble is bored. Come and play!"});
    passHidden(kHour);
    passHidden(kHour);
    EXPECT_EQ(posted.size(), 1u) << "once per need";

    // Looked after: the needs are back up, and the next fall of fun is told again.
    setMeters(100, 100, 100, 100);
    // This wake, with fun at 99.86, lets the notifier see the recovery. Six more hours give 48.86;
    // reached in one wake straight from 100, that would look like the old sadness going on.
    passHidden(60);
    EXPECT_EQ(posted.size(), 1u);
    passHidden(6 * kHour);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1], "Tobble: Tobble is bored. Come and play!");
}

TEST_F(NeedNotificationTest, EachNeedIsToldInTheGamesLanguage) {
    localization::LocalizationManager::shared()->initWithLanguageType(LanguageType::RUSSIAN);
    setMeters(100, 52, 52, 52);
    // The hour takes 6.25 from satiety, 3 from health and 4.5 from energy, leaving 45.75, 49 and
    // 47.5, all below 51. Fun ends at 91.5 and is not told.
    passHidden(kHour);
    EXPECT_EQ(posted, (std::vector<std::string>{"Тоббл: Тоббл проголодался. Пора перекусить!",
                                                "Тоббл: Тобблу нездоровится. Зелье поможет!",
                                                "Тоббл: Тоббл устал. Уложи его спать!"}));
}

TEST_F(NeedNotificationTest, NothingIsToldWhileTheGameIsShownOrWithNotificationsSwitchedOff) {
    service->setGameHidden(false);
    setMeters(40, 100, 100, 100);
    passHidden(kHour);
    EXPECT_TRUE(posted.empty()) << "the player sees the pet";

    service->setGameHidden(true);
    store.setInteger(NeedNotifier::kNotificationStateKey, 0);
    passHidden(kHour);
    EXPECT_TRUE(posted.empty()) << "switched off in the settings";

    store.setInteger(NeedNotifier::kNotificationStateKey, 1);
    // Fun is down to 14.5 and was sad throughout. The silent updates must not mark it as told, or
    // nothing would be posted here.
    passHidden(kHour);
    EXPECT_EQ(posted.size(), 1u) << "switched on again, the sad need is told";
}

TEST_F(NeedNotificationTest, TheServiceWakesOnlyOnceItsPeriodIsOver) {
    setMeters(51.01, 100, 100, 100);
    // 30 s of the default period at 8.5 an hour is about 0.07 points.
    passHidden(10);
    EXPECT_EQ(store.getInteger(UpdaterService::kLastUpdateTimeKey, 0), kStart) << "not due yet";
    // Together with the 10 s before, this makes a full period: 51.01 - 0.07 = 50.94, just under
    // the mark.
    passHidden(20);
    EXPECT_EQ(store.getInteger(UpdaterService::kLastUpdateTimeKey, 0), kStart + 30);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(NeedNotificationTest, WithNoPosterTheNotificationGoesToTheLog) {
    service->setNotificationPoster(nullptr);
    testing_support::LogCapture log;
    setMeters(100, 100, 100, 52);
    passHidden(kHour);
    EXPECT_TRUE(log.contains("Tobble is tired. Put it to bed!"));
}

TEST(NeedNotifier, TheSadMarkIsBelow51AndWhatWasToldSurvivesARestart) {
    testing_support::SavedStateSandbox sandbox;
    localization::LocalizationManager::shared()->initWithLanguageType(LanguageType::ENGLISH);
    NeedNotifier notifier;
    // Exactly 51 is not sad, 50.99 is. The need is the position in the list of meters, so satiety
    // gives 1 and energy 3.
    const std::vector<NeedNotifier::Notice> notices = notifier.afterUpdate({51, 50.99, 100, 0}, true);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].need, 1);
    EXPECT_EQ(notices[1].need, 3);

    sandbox.restart();
    // Each NeedNotifier from here on is a new object, so what it knows of earlier notices comes
    // from the saved state.
    EXPECT_TRUE(NeedNotifier().afterUpdate({51, 50.99, 100, 0}, true).empty()) << "told before the restart";
    // Satiety back at 51 clears its mark, while energy, still 0, stays told; so the fall to 50
    // after this brings one notice, not two.
    EXPECT_EQ(NeedNotifier().afterUpdate({51, 51, 100, 0}, true).size(), 0u);
    EXPECT_EQ(NeedNotifier().afterUpdate({51, 50, 100, 0}, true).size(), 1u) << "satiety was cared for";
}

}  // namespace
