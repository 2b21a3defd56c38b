#pragma once

#include <memory>
#include <string>

#include "game/logic/indicator/IndicatorSprite.h"

namespace logic::indicator {

// One meter. The settings store is the truth for its value: the host's updater service changes it
// too, so every read goes to the store and every change is written back at once.
class Indicator {
public:
    // `icon` (may be null) is shown on the meter's picture.
    Indicator(double minimum, double maximum, engine::Node* icon, const std::string& key);
    Indicator(const Indicator&) = delete;
    Indicator& operator=(const Indicator&) = delete;

    // Reads the store afresh and returns the value; it neither writes nor draws.
    double getValue();
    // Reads the store afresh and shows the value on the sprite, the meter's view.
    void refresh();
    // Each keeps the value within the range, shows it and stores it. increase and decrease start
    // from the value last read or written, not from a fresh read.
    void setValue(double value);
    void increase(double amount);
    void decrease(double amount);
    void saveValue() const;
    // The stored value within the range (storedMeterValue: a meter never stored, or holding no
    // number, reads as `maximum`).
    double getPersistedValue(double minimum, double maximum) const;

    IndicatorSprite* createSprite(engine::Node* icon);
    // The node a screen places to show the meter.
    engine::Sprite* getSprite() const { return sprite_->getCCSprite(); }
    IndicatorSprite* indicatorSprite() const { return sprite_.get(); }
    const std::string& key() const { return key_; }

private:
    double clamped(double value) const;
    void show() { sprite_->updateBackgroundPool(value_); }

    std::string key_;
    double minimum_;
    double maximum_;
    double value_;
    std::unique_ptr<IndicatorSprite> sprite_;
};

}  // namespace logic::indicator
