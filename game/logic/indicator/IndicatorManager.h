#pragma once

#include <map>
#include <memory>

#include "game/logic/indicator/Indicator.h"
#include "game/logic/indicator/IndicatorType.h"
#include "game/logic/indicator/MeterRange.h"

namespace logic::indicator {

// Owns the five meters. Created on first use, which must come after the engine runs: it builds
// the meters' pictures.
class IndicatorManager {
public:
    static constexpr double MINIMUM_VALUE = METER_MINIMUM;
    static constexpr double MAXIMUM_VALUE = METER_MAXIMUM;
    // The level label inside the level meter.
    static constexpr int LEVEL_LABEL_TAG = 6535;
    static constexpr const char* LEVEL_LABEL_FONT = "fonts/level.fnt";

    static IndicatorManager* shared();

    IndicatorManager();
    IndicatorManager(const IndicatorManager&) = delete;
    IndicatorManager& operator=(const IndicatorManager&) = delete;

    Indicator* getIndicatorForType(common::indicator::IndicatorType type) const;
    // Stores every meter, in type order.
    void saveData() const;

    // The store key and icon picture of a meter (the level meter has a label instead of a picture:
    // its icon picture is "").
    static const char* keyForType(common::indicator::IndicatorType type);
    static const char* iconPictureForType(common::indicator::IndicatorType type);

private:
    std::map<common::indicator::IndicatorType, std::unique_ptr<Indicator>> indicators_;
};

}  // namespace logic::indicator
