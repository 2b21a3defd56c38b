#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

// Reports a tap where the finger lifts: a short press that stays near where it landed, repeated
// as many times as required in quick succession at about the same place.
class TapGestureRecognizer : public GestureRecognizer {
public:
    // Farthest a finger may wander during a tap, and from the first tap of a series.
    static constexpr float kMaxMovement = 20;
    static constexpr double kMaxPressSeconds = 0.6;
    // Longest pause between the taps of a series.
    static constexpr double kMaxPauseSeconds = 0.35;

    static TapGestureRecognizer* create(TouchDispatcher& touches);

    int tapsRequired() const { return tapsRequired_; }
    // Values below 1 are taken as 1.
    void setTapsRequired(int taps) { tapsRequired_ = taps < 1 ? 1 : taps; }

protected:
    bool fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;
    void fingerCancelled() override { tapsSoFar_ = 0; }

private:
    int tapsRequired_ = 1;
    int tapsSoFar_ = 0;
    Vec2 seriesStart_;
    double pressedAt_ = 0;
    double liftedAt_ = 0;
    bool pressFailed_ = false;
};

}  // namespace engine
