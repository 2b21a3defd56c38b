#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/host/NeedNotifier.h"

namespace host {

// The pet's life between two looks at it: the need meters fall, the pet gets dirty and needs the
// toilet, and a sleeping pet gets its energy back (rates in README.md, "Pet needs over time").
// It works on the settings store the game reads, from the engine's thread: it wakes every
// "UPDATER_SERVICE_UPDATE_PERIOD" milliseconds and, on start, makes up for the time the game was
// closed. Each wake lives through the time since the last one by the clock, so a late or missed
// wake loses nothing. While the game is hidden it tells the player when a need turns sad
// (NeedNotifier).
class UpdaterService : public engine::Ref {
public:
    // Seconds since 1970 of the last update.
    static constexpr const char* kLastUpdateTimeKey = "UPDATER_SERVICE_LAST_UPDATE_TIME";
    // Seconds of dirt gathered since the last wash, and since the last visit to the toilet.
    static constexpr const char* kDirtSecondsKey = "UPDATER_SERVICE_DIRT_SECONDS";
    static constexpr const char* kToiletSecondsKey = "UPDATER_SERVICE_TOILET_SECONDS";

    static UpdaterService* create();
    bool init() { return true; }
    ~UpdaterService() override;

    // Lives through the time since the last update (nothing on the very first start), then wakes
    // every period. Calling it again while running does the same and picks up a changed period.
    void start();
    void stop();
    bool isRunning() const { return running_; }

    // While the game is hidden (minimised, in the background) the engine draws no frames and its
    // timers stand still: the program calls this instead, and the service wakes once its period
    // is over.
    void wakeIfDue();
    void setGameHidden(bool hidden) { gameHidden_ = hidden; }
    bool isGameHidden() const { return gameHidden_; }

    using NotificationPoster = std::function<void(const NeedNotifier::Notice& notice)>;
    // Where the notifications go; the log until one is set.
    void setNotificationPoster(NotificationPoster poster) { poster_ = std::move(poster); }

private:
    // Lives through the time since the last update, then wakes next at the period now stored.
    void wake();
    void liveUntilNow();
    int storedPeriodMilliseconds();
    float storedSleepCoefficient();

    void post(const NeedNotifier::Notice& notice);

    bool running_ = false;
    int periodMilliseconds_ = 0;
    std::int64_t lastWake_ = 0;
    bool gameHidden_ = false;
    NeedNotifier notifier_;
    NotificationPoster poster_;
    // A bad stored value is reported once, not on every wake.
    bool periodRejected_ = false;
    bool coefficientRejected_ = false;
};

}  // namespace host
