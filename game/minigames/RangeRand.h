#pragma once

#include <cstdint>

#include "engine/core/Random.h"

// The mini-games' random numbers: a + (r mod (b - a + 1)) for an unsigned 32-bit draw r of the
// engine's arc4random, so that a fixed seed replays a game.
inline int RangeRand(const int& a, const int& b) {
    const std::uint32_t span = static_cast<std::uint32_t>(b - a + 1);
    return a + static_cast<int>(engine::random::arc4random() % span);
}

// Where a grid draws its numbers: the games from arc4random, the menu's previews from lrand48 so
// that their idle animation never shifts the games' seeded boards.
using RandomSource = std::uint32_t (*)();
inline std::uint32_t gameRandom() { return engine::random::arc4random(); }
inline std::uint32_t previewRandom() { return static_cast<std::uint32_t>(engine::random::lrand48()); }
