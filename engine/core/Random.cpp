#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

constexpr std::uint64_t kMask48 = (std::uint64_t{1} << 48) - 1;
std::uint64_t gState48 = 0x1234ABCD330EULL;

// splitmix64: small, fast, and good enough for puzzles and dice.
std::uint64_t gArcState = std::random_device{}() | (std::uint64_t{std::random_device{}()} << 32);

}  // namespace

void srand48(long seed) { gState48 = ((static_cast<std::uint64_t>(seed) << 16) | 0x330E) & kMask48; }

long lrand48() {
    gState48 = (0x5DEECE66DULL * gState48 + 0xB) & kMask48;
    return static_cast<long>(gState48 >> 17);
}

std::uint32_t arc4random() {
    std::uint64_t z = (gArcState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

std::uint32_t arc4random_uniform(std::uint32_t upperBound) {
    if (upperBound < 2) return 0;
    // Reject the low values that would make the modulo uneven.
    std::uint32_t threshold = -upperBound % upperBound;
    for (;;) {
        std::uint32_t r = arc4random();
        if (r >= threshold) return r % upperBound;
    }
}

void seedArc4random(std::uint64_t seed) { gArcState = seed; }

}  // namespace engine::random
