#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/puppet/PuppetBaker.h"

namespace puppet {

// The ".pup" bytes of a baked puppet. Each frame record holds only what changed since the frame
// before: removes for objects that left, adds for objects that came, moves for objects whose
// transform or colour differ. Fails (logged) when a frame needs more entries than a record holds.
std::optional<std::vector<std::uint8_t>> writePup(const BakedPuppet& puppet);

}  // namespace puppet
