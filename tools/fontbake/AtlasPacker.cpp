/*
 * Places rectangles on the smallest page that holds them by filling shelves from left to right.
 * packAtlas sorts indices rather than the rectangles themselves, then has packShelves lay them out
 * again for each candidate page until the used height fits. Positions are stored under the
 * original index, so callers can match them to their input.
 */
#include "tools/fontbake/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace fontbake {
namespace {

// Shelf packing at a fixed page width; returns the height used, or nullopt when a rectangle is
// wider than the page.
std::optional<int> packShelves(const std::vector<RectSize>& sizes, const std::vector<std::size_t>& order,
                               int spacing, int pageWidth, std::vector<AtlasPoint>& positions) {
    int x = spacing, y = spacing, shelfHeight = 0;
    for (std::size_t index : order) {
        const RectSize size = sizes[index];
        if (size.width + 2 * spacing > pageWidth) return std::nullopt;
        // With a 64-pixel page, a spacing of 2 and 20-pixel rectangles, x runs 2, 24, 46. The
        // third would need 46 + 20 + 2 = 68, so it opens a new shelf.
        if (x + size.width + spacing > pageWidth) {
            x = spacing;
            y += shelfHeight + spacing;
            shelfHeight = 0;
        }
        positions[index] = {x, y};
        x += size.width + spacing;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    return y + shelfHeight + spacing;
}

}  // namespace

std::optional<AtlasLayout> packAtlas(const std::vector<RectSize>& sizes, int spacing, int maxSide) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, the first rectangle on a shelf sets its height. The stable sort
    // keeps equal sizes in input order, so equal input gives an equal layout.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].height != sizes[b].height ? sizes[a].height > sizes[b].height
                                                  : sizes[a].width > sizes[b].width;
    });
    // Candidate pages by area: 64x32, 64x64, 128x64, 128x128, ...
    for (int width = 64; width <= maxSide; width *= 2) {
        for (int height : {width / 2, width}) {
            std::vector<AtlasPoint> positions(sizes.size());
            const std::optional<int> used = packShelves(sizes, order, spacing, width, positions);
            if (used && *used <= height) return AtlasLayout{width, height, std::move(positions)};
        }
    }
    return std::nullopt;
}

}  // namespace fontbake
