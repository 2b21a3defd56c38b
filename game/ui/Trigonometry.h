#pragma once

#include <array>

// Cosines and sines of the whole degrees 0 to 359, made once for the whole run.
class Trigonometry {
public:
    static const Trigonometry& Shared();

    // Any whole degree, wrapped into 0..359.
    float Cos(int degrees) const { return table_[wrap(degrees)]; }
    float Sin(int degrees) const { return table_[360 + wrap(degrees)]; }
    static int wrap(int degrees) { return ((degrees % 360) + 360) % 360; }

private:
    Trigonometry();
    // The cosine of i degrees at i, the sine at 360 + i.
    std::array<float, 720> table_{};
};
