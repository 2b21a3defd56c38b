#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

// A headless engine with a fresh saved state, the clock fixed, and the pet's meters and flags
// set by the test.
class PetState {
public:
    static constexpr std::int64_t kStart = 1700000000;

    PetState() { engine::Clock::fix(kStart); }
    ~PetState() { logic::animation::AnimationPlayer::sIsCharacterSoapy = false; }

    // Stores the four meters and lets the monitor see them at once.
    void setMeters(double fun, double satiety, double health, double energy) {
        using common::indicator::IndicatorType;
        auto* meters = logic::indicator::IndicatorManager::shared();
        meters->getIndicatorForType(IndicatorType::FUN)->setValue(fun);
        meters->getIndicatorForType(IndicatorType::SATIETY)->setValue(satiety);
        meters->getIndicatorForType(IndicatorType::HEALTH)->setValue(health);
        meters->getIndicatorForType(IndicatorType::ENERGY)->setValue(energy);
        monitor()->checkIndicators();
    }
    logic::indicator::IndicatorMonitor* monitor() { return logic::indicator::IndicatorMonitor::shared(); }

    // Seeds the pet's generator so that its next draw modulo `modulo` satisfies `wanted`.
    static void seedNextDraw(long modulo, const std::function<bool(long)>& wanted) {
        for (long seed = 1;; ++seed) {
            engine::random::srand48(seed);
            if (wanted(engine::random::lrand48() % modulo)) {
                engine::random::srand48(seed);
                return;
            }
        }
    }

    testing_support::Harness harness;
    testing_support::SavedStateSandbox sandbox;
};
