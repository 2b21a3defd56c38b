#pragma once

#include <cmath>

namespace puppet {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A 2D affine map x' = m00 x + m01 y + m02, y' = m10 x + m11 y + m12.
struct Affine {
    double m00 = 1, m01 = 0, m02 = 0;
    double m10 = 0, m11 = 1, m12 = 0;

    static Affine translation(double x, double y) { return {1, 0, x, 0, 1, y}; }
    static Affine scaling(double sx, double sy) { return {sx, 0, 0, 0, sy, 0}; }
    // Clockwise on a screen whose y axis points down.
    static Affine rotationDegrees(double degrees) {
        const double radians = degrees * M_PI / 180.0;
        const double c = std::cos(radians), s = std::sin(radians);
        return {c, -s, 0, s, c, 0};
    }

    Affine operator*(const Affine& o) const {
        return {m00 * o.m00 + m01 * o.m10, m00 * o.m01 + m01 * o.m11, m00 * o.m02 + m01 * o.m12 + m02,
                m10 * o.m00 + m11 * o.m10, m10 * o.m01 + m11 * o.m11, m10 * o.m02 + m11 * o.m12 + m12};
    }
    Point apply(Point p) const { return {m00 * p.x + m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
};

}  // namespace puppet
