#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"

namespace logic::indicator {

// Draws one meter: a background ring, a pie fill of PIE_STEPS steps on it, and an icon on top.
// A missing picture leaves its sprite empty (the engine reports it); the meter still works.
class IndicatorSprite {
public:
    static constexpr const char* BACKGROUND_PICTURE = "hud/Indicator0001.png";
    static constexpr int PIE_STEPS = 25;
    static constexpr int FILL_Z_ORDER = 1;
    static constexpr int ICON_Z_ORDER = 2;

    // `icon` may be null.
    explicit IndicatorSprite(engine::Node* icon);
    IndicatorSprite(const IndicatorSprite&) = delete;
    IndicatorSprite& operator=(const IndicatorSprite&) = delete;

    // Shows `value` (0 to 100) as the fill step that pieStepForValue gives.
    void updateBackgroundPool(double value);
    // The background: the node a screen places.
    engine::Sprite* getCCSprite() const { return background_.get(); }
    engine::Sprite* fill() const { return fill_.get(); }
    int pieStep() const { return step_; }

    // round(value / 4), half away from zero, within 1 to PIE_STEPS: 0 to 1.99 show step 1.
    static int pieStepForValue(double value);
    // "hud/indicator/indicator<step>.png".
    static std::string fillPicture(int step);

private:
    engine::Retained<engine::Sprite> background_;
    engine::Retained<engine::Sprite> fill_;
    int step_ = PIE_STEPS;
};

}  // namespace logic::indicator
