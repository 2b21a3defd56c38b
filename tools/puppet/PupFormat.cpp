#include "tools/puppet/PupFormat.h"

#include <cmath>
#include <limits>

namespace puppet {

namespace {

bool fitsShort(std::int32_t value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

std::int32_t fixed(double value, double scale) {
    return static_cast<std::int32_t>(std::lround(value * scale));
}

}  // namespace

bool ObjectTransform::needsLongTranslation() const { return !fitsShort(tx) || !fitsShort(ty); }

Affine ObjectTransform::toAffine() const {
    Affine m;
    if (form == MatrixForm::Rotation) {
        const double angle = rotation / kRotationScale;
        m.m00 = m.m11 = std::cos(angle);
        m.m01 = std::sin(angle);
        m.m10 = -std::sin(angle);
    } else if (form == MatrixForm::Full) {
        m.m00 = a / kMatrixScale;
        m.m01 = -b / kMatrixScale;
        m.m10 = -c / kMatrixScale;
        m.m11 = d / kMatrixScale;
    }
    m.m02 = tx / kCoordinateScale;
    m.m12 = ty / kCoordinateScale;
    return m;
}

ObjectTransform encodeObjectTransform(const Affine& pictureToScreen, double width, double height) {
    // The node maps the picture with the y axis up but keeps the linear part as stored, so the
    // stored matrix is the screen matrix seen through a y flip.
    const double m00 = pictureToScreen.m00, m01 = -pictureToScreen.m01;
    const double m10 = -pictureToScreen.m10, m11 = pictureToScreen.m11;

    ObjectTransform out;
    constexpr double kTolerance = 1e-6;
    const bool pureRotation = std::abs(m00 - m11) < kTolerance && std::abs(m01 + m10) < kTolerance &&
                              std::abs(m00 * m00 + m01 * m01 - 1) < kTolerance;
    if (pureRotation) {
        out.rotation = fixed(std::atan2(m01, m00), kRotationScale);
        out.form = out.rotation == 0 ? MatrixForm::Identity : MatrixForm::Rotation;
    } else {
        out.form = MatrixForm::Full;
        out.a = fixed(m00, kMatrixScale);
        out.b = fixed(-m01, kMatrixScale);
        out.c = fixed(-m10, kMatrixScale);
        out.d = fixed(m11, kMatrixScale);
        if (out.a == kMatrixScale && out.d == kMatrixScale && out.b == 0 && out.c == 0) {
            out = ObjectTransform{};
        }
    }

    // The node places the picture's centre at (stored matrix × centre + translation), with the
    // y of the result turned into screen y; the translation is chosen with the rounded matrix.
    const Point centre{width / 2, height / 2};
    const Point target = pictureToScreen.apply(centre);
    const Affine stored = out.toAffine();
    const Point mapped{stored.m00 * centre.x + stored.m01 * centre.y,
                       stored.m10 * centre.x + stored.m11 * centre.y};
    out.tx = fixed(target.x - mapped.x, kCoordinateScale);
    out.ty = fixed(target.y - mapped.y, kCoordinateScale);
    return out;
}

}  // namespace puppet
