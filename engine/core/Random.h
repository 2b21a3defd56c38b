#pragma once

#include <cstdint>

namespace engine::random {

// The C library's 48-bit generator, computed here so that a seed gives the same numbers on every
// platform: the pet's animation draws (`lrand48`, seeded with `srand48`).
void srand48(long seed);
long lrand48();  // uniform in [0, 2^31)

// The mini-games' source. Seeded from the system at start; tests seed it to replay a game.
std::uint32_t arc4random();
std::uint32_t arc4random_uniform(std::uint32_t upperBound);  // uniform in [0, upperBound)
void seedArc4random(std::uint64_t seed);

}  // namespace engine::random
