#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {

// One of the nine parts of a stretched picture: `source` is in the picture, in points from its
// top-left corner (y down, as pictures are stored); `destination` is in the node, in points from
// its bottom-left corner (y up).
struct NinePatchPiece {
    Rect source;
    Rect destination;
};

// The parts of a picture of `picture` size drawn at `size`, the centre rectangle `insets` (in
// picture points from the top-left corner, inside the picture) splitting it; row by row from the
// top-left corner. Corners keep their size, the top and bottom edges stretch across, the left and
// right edges stretch up, the middle both ways. When `size` is smaller than two corners side by side
// the corners shrink to fit and the middle vanishes. Parts may be empty.
std::array<NinePatchPiece, 9> ninePatchPieces(Size picture, Rect insets, Size size);

}  // namespace engine
