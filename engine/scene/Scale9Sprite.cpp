#include "engine/scene/Scale9Sprite.h"

namespace engine {
namespace {

// How long the start part, middle and end part of one side are drawn.
std::array<float, 3> stretch(float start, float end, float length) {
    const float ends = start + end;
    if (length >= ends) return {start, length - ends, end};
    const float shrink = ends > 0 ? length / ends : 0;
    return {start * shrink, 0, end * shrink};
}

}  // namespace

std::array<NinePatchPiece, 9> ninePatchPieces(Size picture, Rect insets, Size size) {
    const float sourceX[4] = {0, insets.minX(), insets.maxX(), picture.width};
    const float sourceY[4] = {0, insets.minY(), insets.maxY(), picture.height};
    const auto widths = stretch(insets.minX(), picture.width - insets.maxX(), size.width);
    const auto heights = stretch(insets.minY(), picture.height - insets.maxY(), size.height);
    const float left[3] = {0, widths[0], widths[0] + widths[1]};
    const float bottom[3] = {size.height - heights[0], heights[2], 0};  // rows from the top

    std::array<NinePatchPiece, 9> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            pieces[row * 3 + column] = {
                Rect(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                     sourceY[row + 1] - sourceY[row]),
                Rect(left[column], bottom[row], widths[column], heights[row])};
        }
    }
    return pieces;
}

}  // namespace engine
