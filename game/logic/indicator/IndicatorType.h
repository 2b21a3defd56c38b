#pragma once

namespace common::indicator {

// The pet's four need meters and the level-progress meter, in the order the game walks them.
enum class IndicatorType { FUN = 0, SATIETY = 1, HEALTH = 2, ENERGY = 3, LEVEL = 4 };

inline constexpr IndicatorType ALL_INDICATOR_TYPES[] = {IndicatorType::FUN, IndicatorType::SATIETY,
                                                        IndicatorType::HEALTH, IndicatorType::ENERGY,
                                                        IndicatorType::LEVEL};
inline constexpr IndicatorType NEED_INDICATOR_TYPES[] = {IndicatorType::FUN, IndicatorType::SATIETY,
                                                         IndicatorType::HEALTH, IndicatorType::ENERGY};

}  // namespace common::indicator
