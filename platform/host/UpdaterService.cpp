/*
 * Moves the pet's needs forward by the clock time that has passed since the time saved in the
 * settings store. Each wake loads the stored values into a PetNeeds, lets live work out the new
 * ones, and writes them back together with the new time. The wake then checks the period and sets
 * the repeating timer again if needed. The game changes some of the same keys between wakes, so
 * live compares them with the service's own dirt and toilet counters to notice a wash or a toilet
 * visit. Notices go out last, after the store has been flushed.
 */
#include "platform/host/UpdaterService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"
#include "engine/director/Director.h"
#include "game/app/SavedState.h"
#include "game/logic/indicator/MeterRange.h"

namespace host {
namespace {

// The keys the game shares with the service.
constexpr const char* kFunKey = savedstate::FUN_INDICATOR.name;
constexpr const char* kSatietyKey = savedstate::SATIETY_INDICATOR.name;
constexpr const char* kHealthKey = savedstate::HEALTH_INDICATOR.name;
constexpr const char* kEnergyKey = savedstate::ENERGY_INDICATOR.name;
constexpr const char* kDirtinessKey = savedstate::DIRTINESS_STATE.name;
constexpr const char* kRestroomWantKey = savedstate::RESTROOM_WANT.name;
constexpr const char* kSleepingKey = savedstate::IS_CHARACTER_SLEEPING.name;
constexpr const char* kSleepCoefficientKey = savedstate::SLEEP_COEFFICIENT.name;
constexpr const char* kPeriodKey = savedstate::SERVICE_UPDATE_PERIOD.name;

constexpr const char* kWakeTimerKey = "updater-service-wake";

constexpr double kSecondsPerHour = 3600;

// Meter points per hour. Left alone from full, the pet looks sad (fun below 51) after under six
// hours and hungry (satiety below 51) after about eight.
constexpr double kFunFall = 8.5;
constexpr double kSatietyFall = 6.25;
constexpr double kHealthFall = 3;
constexpr double kEnergyFallAwake = 4.5;
// Asleep, energy comes back at this many points per hour for each unit of the sleep coefficient:
// an hour for a full recovery at the usual coefficient, half a minute in the tutorial's sleep.
constexpr double kEnergyGainPerCoefficient = 10;

// One step of dirt every six hours since the last wash, up to the dirtiest look.
constexpr double kDirtStepSeconds = 6 * kSecondsPerHour;
constexpr int kDirtiest = 2;
// The toilet, four hours after the last visit.
constexpr double kToiletSeconds = 4 * kSecondsPerHour;

constexpr float kDefaultSleepCoefficient = savedstate::SLEEP_COEFFICIENT.defaultValue;
constexpr int kDefaultPeriodMilliseconds = savedstate::SERVICE_UPDATE_PERIOD.defaultValue;
constexpr int kShortestPeriodMilliseconds = 100;
constexpr int kLongestPeriodMilliseconds = 3600 * 1000;

// A working copy for one update. The two seconds counters are stored under the service's own keys,
// while the other values come from keys shared with the game.
struct PetNeeds {
    double fun, satiety, health, energy;
    int dirtiness;
    double dirtSeconds;
    bool wantsToilet;
    double toiletSeconds;
    bool sleeping;
    double sleepCoefficient;
};

double clampedMeter(double value) { return logic::indicator::storedMeterValue(value); }

// A key that is not stored counts as a full meter. Loaded values pass through the same
// storedMeterValue as computed ones.
double storedMeter(engine::SettingsStore& store, const char* key) {
    const double value = store.getDouble(key, logic::indicator::METER_MAXIMUM);
    if (std::isnan(value)) engine::logWarning("%s is not a number; the pet's need starts again at 100", key);
    return logic::indicator::storedMeterValue(value);
}

double storedSeconds(engine::SettingsStore& store, const char* key, double longest) {
    const double value = store.getDouble(key, 0);
    // The finite check has to come first, since std::clamp would let a NaN through. Negative
    // values become 0.
    return std::isfinite(value) ? std::clamp(value, 0.0, longest) : 0;
}

int dirtStepAfter(double seconds) {
    // The cast drops the unfinished step: 21599 s gives 0, 21600 s gives 1, and 50000 s gives 2.
    return std::min(kDirtiest, static_cast<int>(seconds / kDirtStepSeconds));
}

// Applies one span to all needs at once, with no store access. Two hours awake take 17 points off
// fun, 12.5 off satiety, 6 off health and 9 off energy. The sleeping flag as loaded counts for the
// whole span, even if it changed partway through.
void live(PetNeeds& pet, double seconds) {
    const double hours = seconds / kSecondsPerHour;
    pet.fun = clampedMeter(pet.fun - kFunFall * hours);
    pet.satiety = clampedMeter(pet.satiety - kSatietyFall * hours);
    pet.health = clampedMeter(pet.health - kHealthFall * hours);
    pet.energy =
        clampedMeter(pet.sleeping ? pet.energy + kEnergyGainPerCoefficient * pet.sleepCoefficient * hours
                                  : pet.energy - kEnergyFallAwake * hours);

    // Less dirt stored than gathered: the pet was washed since, and gathers again from there.
    if (pet.dirtiness < dirtStepAfter(pet.dirtSeconds)) {
        // The counter goes back to the start of the stored step. With 43200 s gathered and a
        // stored dirtiness of 1, it restarts at 21600 s; with 0, it restarts at nothing. A
        // negative stored value counts as 0.
        pet.dirtSeconds = std::max(pet.dirtiness, 0) * kDirtStepSeconds;
    }
    pet.dirtSeconds = std::min(pet.dirtSeconds + seconds, kDirtiest * kDirtStepSeconds);
    // A stored dirtiness above what the counter gives is kept, so passing time can only make the
    // pet dirtier.
    pet.dirtiness = std::max(pet.dirtiness, dirtStepAfter(pet.dirtSeconds));

    // No want stored although the time was up: the pet has been to the toilet since.
    if (!pet.wantsToilet && pet.toiletSeconds >= kToiletSeconds) pet.toiletSeconds = 0;
    if (!pet.wantsToilet) {
        pet.toiletSeconds = std::min(pet.toiletSeconds + seconds, kToiletSeconds);
        pet.wantsToilet = pet.toiletSeconds >= kToiletSeconds;
    }
}

}  // namespace

UpdaterService* UpdaterService::create() { return engine::createAutoreleased<UpdaterService>(); }

UpdaterService::~UpdaterService() {
    // The timer's callback holds a bare pointer to this service, so it must not outlive it. The
    // exists check covers a service destroyed when there is no director.
    if (engine::Director::exists()) engine::Director::shared().scheduler().unscheduleAllForTarget(this);
}

void UpdaterService::start() {
    running_ = true;
    wake();
}

void UpdaterService::stop() {
    running_ = false;
    // No period is in use now, so the next start sees a difference and schedules the timer afresh.
    periodMilliseconds_ = 0;
    engine::Director::shared().scheduler().unschedule(this, kWakeTimerKey);
}

void UpdaterService::wakeIfDue() {
    if (!running_) return;
    const std::int64_t since = engine::Clock::now() - lastWake_;
    // The clock counts seconds and the period milliseconds: with a period of 1500 ms, 1 s is too
    // early and 2 s is due. A negative difference means the clock was set back, and waking at once
    // gives lastWake_ a usable value again.
    if (since < 0 || since * 1000 >= storedPeriodMilliseconds()) wake();
}

void UpdaterService::post(const NeedNotifier::Notice& notice) {
    if (poster_) {
        poster_(notice);
    } else {
        engine::logInfo("notification: %s: %s", notice.title.c_str(), notice.body.c_str());
    }
}

void UpdaterService::wake() {
    lastWake_ = engine::Clock::now();
    liveUntilNow();
    const int period = storedPeriodMilliseconds();
    engine::Scheduler& scheduler = engine::Director::shared().scheduler();
    // An unchanged period leaves the running timer alone. The second check matters when the timer
    // is gone although the period is the same.
    if (period == periodMilliseconds_ && scheduler.isScheduled(this, kWakeTimerKey)) return;
    periodMilliseconds_ = period;
    const float seconds = static_cast<float>(period) / 1000.0f;
    scheduler.schedule(
        this, kWakeTimerKey, [this](float) { wake(); }, seconds, engine::Scheduler::kRepeatForever, seconds,
        false);
}

void UpdaterService::liveUntilNow() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    const std::int64_t now = engine::Clock::now();
    // With no earlier time there is nothing to live through, so only the starting point is saved
    // and the needs stay as they are.
    if (!store.hasKey(kLastUpdateTimeKey)) {
        store.setInteger(kLastUpdateTimeKey, static_cast<int>(now));
        store.flush();
        return;
    }
    const std::int64_t elapsed = now - store.getInteger(kLastUpdateTimeKey, 0);
    // Several wakes can fall within one second when the period is short. They end here without
    // writing or flushing anything.
    if (elapsed == 0) return;
    if (elapsed < 0) {
        engine::logInfo("the clock went back %lld s since the pet's last update; counting from now",
                        static_cast<long long>(-elapsed));
        // The needs stay untouched. Keeping the later time would freeze them until the clock had
        // caught up with it.
        store.setInteger(kLastUpdateTimeKey, static_cast<int>(now));
        store.flush();
        return;
    }

    const bool wantedToilet = store.getBool(kRestroomWantKey, false);
    PetNeeds pet{
        .fun = storedMeter(store, kFunKey),
        .satiety = storedMeter(store, kSatietyKey),
        .health = storedMeter(store, kHealthKey),
        .energy = storedMeter(store, kEnergyKey),
        .dirtiness = store.getInteger(kDirtinessKey, 0),
        .dirtSeconds = storedSeconds(store, kDirtSecondsKey, kDirtiest * kDirtStepSeconds),
        .wantsToilet = wantedToilet,
        .toiletSeconds = storedSeconds(store, kToiletSecondsKey, kToiletSeconds),
        .sleeping = store.getBool(kSleepingKey, false),
        .sleepCoefficient = storedSleepCoefficient(),
    };
    const int dirtiness = pet.dirtiness;
    live(pet, static_cast<double>(elapsed));

    store.setDouble(kFunKey, pet.fun);
    store.setDouble(kSatietyKey, pet.satiety);
    store.setDouble(kHealthKey, pet.health);
    store.setDouble(kEnergyKey, pet.energy);
    // Dirtiness and the toilet want are written only when this update changed them, while the
    // meters and counters are written each time.
    if (pet.dirtiness != dirtiness) store.setInteger(kDirtinessKey, pet.dirtiness);
    if (pet.wantsToilet != wantedToilet) store.setBool(kRestroomWantKey, pet.wantsToilet);
    store.setDouble(kDirtSecondsKey, pet.dirtSeconds);
    store.setDouble(kToiletSecondsKey, pet.toiletSeconds);
    // The time belongs with the needs above: needs saved without it would have the same span
    // applied again, and the time saved alone would lose the span.
    store.setInteger(kLastUpdateTimeKey, static_cast<int>(now));
    store.flush();
    // The notifier is given the new meters after each applied update, hidden or not, and gets the
    // hidden state as an argument.
    for (const NeedNotifier::Notice& notice :
         notifier_.afterUpdate({pet.fun, pet.satiety, pet.health, pet.energy}, gameHidden_)) {
        post(notice);
    }
}

// Both limits are allowed values. An unusable period is replaced for this call only and stays in
// the store; a usable one clears the flag, so a later bad value is logged again.
int UpdaterService::storedPeriodMilliseconds() {
    const int period = engine::SettingsStore::shared().getInteger(kPeriodKey, kDefaultPeriodMilliseconds);
    const bool usable = period >= kShortestPeriodMilliseconds && period <= kLongestPeriodMilliseconds;
    if (!usable && !periodRejected_) {
        engine::logWarning("%s of %d ms is outside %d to %d; waking every %d ms", kPeriodKey, period,
                           kShortestPeriodMilliseconds, kLongestPeriodMilliseconds,
                           kDefaultPeriodMilliseconds);
    }
    periodRejected_ = !usable;
    return usable ? period : kDefaultPeriodMilliseconds;
}

float UpdaterService::storedSleepCoefficient() {
    const float coefficient =
        engine::SettingsStore::shared().getFloat(kSleepCoefficientKey, kDefaultSleepCoefficient);
    // Zero is accepted and means that sleep restores no energy. Negative, infinite and NaN values
    // fall back to the default.
    const bool usable = std::isfinite(coefficient) && coefficient >= 0;
    if (!usable && !coefficientRejected_) {
        engine::logWarning("%s of %g is not a usable sleep coefficient; using %g", kSleepCoefficientKey,
                           static_cast<double>(coefficient), static_cast<double>(kDefaultSleepCoefficient));
    }
    coefficientRejected_ = !usable;
    return usable ? coefficient : kDefaultSleepCoefficient;
}

}  // namespace host
