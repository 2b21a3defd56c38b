/*
 * Maps one draw into the range; a zero span returns a, avoiding modulo by zero.
 */
#include "game/minigames/RandomRange.h"

#include <cstdint>

#include "engine/core/Random.h"

int RangeRand(const int& a, const int& b) {
    const std::uint32_t span = static_cast<std::uint32_t>(b - a + 1);
    if (span == 0) return a;
    return a + static_cast<int>(engine::random::arc4random() % span);
}
