/*
 * Keeps a meter's value in step between memory, the settings store and its sprite. Reads pass
 * through getPersistedValue and changes through setValue, so both paths end within the range.
 */
#include "game/logic/indicator/Indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/app/SavedState.h"
#include "game/logic/indicator/MeterRange.h"

namespace logic::indicator {

// value_ is read using key_, so key_ must stay declared before it in the class.
Indicator::Indicator(double minimum, double maximum, engine::Node* icon, const std::string& key)
    : key_(key), minimum_(minimum), maximum_(maximum), value_(getPersistedValue(minimum, maximum)) {
    createSprite(icon);
}

// The indicator owns the sprite; calling this again destroys the previous one and leaves earlier
// pointers to it dangling.
IndicatorSprite* Indicator::createSprite(engine::Node* icon) {
    sprite_ = std::make_unique<IndicatorSprite>(icon);
    show();
    return sprite_.get();
}

double Indicator::getValue() {
    value_ = getPersistedValue(minimum_, maximum_);
    return value_;
}

void Indicator::refresh() {
    getValue();
    show();
}

// Clamping comes first, so the sprite and the store get the same value: in a range of 0 to 100,
// raising 95 by 10 shows and stores 100.
void Indicator::setValue(double value) {
    value_ = clamped(value);
    show();
    saveValue();
}

void Indicator::increase(double amount) { setValue(value_ + amount); }
void Indicator::decrease(double amount) { setValue(value_ - amount); }

void Indicator::saveValue() const {
    savedstate::set(savedstate::Key<double>{key_.c_str(), maximum_}, value_);
}

double Indicator::getPersistedValue(double minimum, double maximum) const {
    const double stored = savedstate::get(savedstate::Key<double>{key_.c_str(), maximum});
    if (std::isnan(stored)) engine::logWarning("meter %s holds no number; it reads as full", key_.c_str());
    return storedMeterValue(stored, minimum, maximum);
}

double Indicator::clamped(double value) const {
    // Not a number (a caller's bad arithmetic) would break the range invariant; it counts as empty.
    if (std::isnan(value)) return minimum_;
    return std::clamp(value, minimum_, maximum_);
}

}  // namespace logic::indicator
