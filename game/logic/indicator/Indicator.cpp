#include "game/logic/indicator/Indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"

namespace logic::indicator {

Indicator::Indicator(double minimum, double maximum, engine::Node* icon, const std::string& key)
    : key_(key), minimum_(minimum), maximum_(maximum), value_(getPersistedValue(minimum, maximum)) {
    createSprite(icon);
}

IndicatorSprite* Indicator::createSprite(engine::Node* icon) {
    sprite_ = std::make_unique<IndicatorSprite>(icon);
    show();
    return sprite_.get();
}

double Indicator::getValue() {
    value_ = getPersistedValue(minimum_, maximum_);
    show();
    return value_;
}

void Indicator::setValue(double value) {
    value_ = clamped(value);
    show();
    saveValue();
}

void Indicator::increase(double amount) { setValue(value_ + amount); }
void Indicator::decrease(double amount) { setValue(value_ - amount); }

void Indicator::saveValue() const {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setDouble(key_, value_);
    store.flush();
}

double Indicator::getPersistedValue(double minimum, double maximum) const {
    const double stored = engine::SettingsStore::shared().getDouble(key_, maximum);
    if (std::isnan(stored)) {
        engine::logWarning("meter %s holds no number; it reads as empty", key_.c_str());
        return minimum;
    }
    return std::max(minimum, std::min(maximum, stored));
}

double Indicator::clamped(double value) const {
    // Not a number (a caller's bad arithmetic) would break the range invariant; it counts as empty.
    if (std::isnan(value)) return minimum_;
    return std::clamp(value, minimum_, maximum_);
}

}  // namespace logic::indicator
