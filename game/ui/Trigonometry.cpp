#include "game/ui/Trigonometry.h"

#include <cmath>
#include <numbers>

const Trigonometry& Trigonometry::Shared() {
    static const Trigonometry shared;
    return shared;
}

Trigonometry::Trigonometry() {
    for (int i = 0; i < 360; ++i) {
        // The angle in double precision, then in single precision as the outline math uses.
        const float radians = static_cast<float>(i * std::numbers::pi / 180.0);
        table_[i] = std::cos(radians);
        table_[360 + i] = std::sin(radians);
    }
}
