/*
 * Packs pictures into one sheet and stores it as a PNG with a property list that describes each
 * frame. Packing trims every picture that asks for it, finds its opaque and clear areas, tries
 * several sheet widths with a shelf layout and copies the pixels at the best one. Placements and
 * areas stay in the order of the input pictures, although the layout visits them by height. The
 * list writer depends on that: it needs the same pictures in the same order as the packing got.
 */
#include "tools/sheetpack/SheetPacker.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/core/AutoreleasePool.h"
#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"

namespace sheetpack {
namespace {

// Pixels are stored row by row, four bytes each with alpha last: in a picture 10 wide, (3, 2) is
// pixel 23 and its alpha is byte 95. The cast makes the product 64-bit on common platforms.
std::uint8_t alphaAt(const Picture& picture, int x, int y) {
    return picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3];
}

}  // namespace

// Finds the box around all pixels whose alpha is not 0. Whether the picture is opaque is worked
// out even when `trim` is false, since pack uses it to skip the area search.
Placement keptRectangle(const Picture& picture, bool trim) {
    Placement kept;
    kept.width = picture.width;
    kept.height = picture.height;
    // The edges start inside out, so the first visible pixel sets all four. If `right` is still -1
    // after the loop, nothing was visible.
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    bool opaque = true;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t alpha = alphaAt(picture, x, y);
            if (alpha != 255) opaque = false;
            if (alpha == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    kept.opaque = opaque;
    if (!trim || opaque) return kept;
    // An invisible picture shrinks to one pixel, not to nothing, because the clamps in pack need a
    // width and height of at least 1.
    if (right < 0) {
        kept.width = kept.height = 1;
        return kept;
    }
    // Keeps one transparent pixel around the visible part where the picture has room: visible
    // columns 3 to 6 of 10 become 2 to 7, a width of 6. The border that pack repeats from such an
    // edge is then transparent too.
    left = std::max(0, left - 1), top = std::max(0, top - 1);
    right = std::min(picture.width - 1, right + 1), bottom = std::min(picture.height - 1, bottom + 1);
    kept.trimX = left, kept.trimY = top;
    kept.width = right - left + 1, kept.height = bottom - top + 1;
    return kept;
}

namespace {

// The largest rectangle of set cells in a `width` by `height` mask, rows from the top: for each
// row the heights of set runs above it make a histogram, whose largest rectangle a stack finds.
Area largestRectangle(const std::vector<bool>& mask, int width, int height) {
    Area best;
    std::vector<int> runs(static_cast<std::size_t>(width), 0);
    std::vector<int> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Counts the set cells in an unbroken run upwards from row y; a cell that is not set
            // starts the count again.
            runs[x] = mask[static_cast<std::size_t>(y) * width + x] ? runs[x] + 1 : 0;
        }
        stack.clear();
        // The extra step at x == width has run 0, which empties the stack and so measures the runs
        // that reach the right edge.
        for (int x = 0; x <= width; ++x) {
            const int run = x < width ? runs[x] : 0;
            // The stack holds columns whose runs rise strictly. A popped run reaches from just
            // after the column below it to x - 1. With runs 2, 3, 1, the 1 pops the 3 (area 3),
            // then the 2, which spans two columns (area 4).
            while (!stack.empty() && runs[stack.back()] >= run) {
                const int tall = runs[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (tall * (x - left) > best.width * best.height) best = {left, y - tall + 1, x - left, tall};
            }
            stack.push_back(x);
        }
    }
    return best;
}

}  // namespace

// Takes the largest rectangle again and again, clearing its cells each time so that the areas
// never overlap. Coordinates count from the corner of the kept rectangle, not of the whole
// picture.
std::vector<Area> areasOfAlpha(const Picture& picture, const Placement& kept, std::uint8_t alpha) {
    std::vector<Area> areas;
    std::vector<bool> free(static_cast<std::size_t>(kept.width) * kept.height);
    for (int y = 0; y < kept.height; ++y) {
        for (int x = 0; x < kept.width; ++x) {
            free[static_cast<std::size_t>(y) * kept.width + x] =
                alphaAt(picture, kept.trimX + x, kept.trimY + y) == alpha;
        }
    }
    while (areas.size() < static_cast<std::size_t>(kMaxAreas)) {
        const Area area = largestRectangle(free, kept.width, kept.height);
        // Clearing cells can only make the largest rectangle smaller, so once one falls below
        // kMinArea no later one can reach it.
        if (area.width * area.height < kMinArea) break;
        for (int y = area.y; y < area.y + area.height; ++y) {
            std::fill_n(free.begin() + static_cast<std::ptrdiff_t>(y) * kept.width + area.x, area.width,
                        false);
        }
        // A strip that is too thin is left out of the result, but its cells are already cleared,
        // so the search moves on instead of finding it again.
        if (area.width >= kMinSide && area.height >= kMinSide) areas.push_back(area);
    }
    return areas;
}

std::optional<Sheet> pack(const std::vector<Picture>& pictures) {
    Sheet sheet;
    // The layout sorts these indices, not the pictures, which keeps placements and areas in input
    // order.
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    int widest = 0;
    for (const Picture& picture : pictures) {
        sheet.placements.push_back(keptRectangle(picture, picture.trim));
        const Placement& kept = sheet.placements.back();
        // An opaque picture hides all it covers and has nothing clear.
        sheet.opaqueAreas.push_back(kept.opaque ? std::vector<Area>{} : areasOfAlpha(picture, kept, 255));
        sheet.clearAreas.push_back(kept.opaque ? std::vector<Area>{} : areasOfAlpha(picture, kept, 0));
        widest = std::max(widest, kept.width + 2 * kBorder);
    }
    // With the tallest first, the first picture on a shelf sets its height and the rest fit under
    // it. The stable sort keeps equal heights in input order, so the same input gives the same
    // sheet.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sheet.placements[a].height > sheet.placements[b].height;
    });
    // Shelves of every width from the widest picture up, in steps: the one of least area wins
    // (shelf packing wastes the most on a badly chosen width).
    if (widest > kMaxSide) return std::nullopt;
    // Fills shelves from left to right and returns the total height; positions are stored only if
    // `place` is true. With borders included, sizes 60x30, 50x20 and 40x10 at width 110 put two on
    // the first shelf and one on the second: 30 + 10 = 40.
    auto shelve = [&](int width, bool place) {
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        for (std::size_t index : order) {
            Placement& kept = sheet.placements[index];
            const int w = kept.width + 2 * kBorder, h = kept.height + 2 * kBorder;
            if (shelfX + w > width) {
                shelfY += shelfHeight;
                shelfX = shelfHeight = 0;
            }
            // The position is that of the picture itself; its border lies outside, on all four
            // sides.
            if (place) kept.x = shelfX + kBorder, kept.y = shelfY + kBorder;
            shelfX += w;
            shelfHeight = std::max(shelfHeight, h);
        }
        return shelfY + shelfHeight;
    };
    constexpr int kWidthStep = 8;
    double leastArea = 0;
    for (int width = widest; width <= kMaxSide; width += kWidthStep) {
        const int height = shelve(width, false);
        // Too tall at this width, but a wider sheet may need fewer shelves, so the search goes on.
        if (height > kMaxSide) continue;
        // Only a strictly smaller area replaces the best so far, so the narrower sheet wins a tie.
        if (sheet.width == 0 || static_cast<double>(width) * height < leastArea) {
            sheet.width = width, sheet.height = height;
            leastArea = static_cast<double>(width) * height;
        }
        if (height <= widest) break;  // wider only adds empty columns
    }
    // A width of 0 means that no width tried kept the height within kMaxSide. An empty list of
    // pictures ends here as well.
    if (sheet.width == 0) return std::nullopt;
    // The trial runs left the placements alone; this one stores the positions for the chosen
    // width.
    shelve(sheet.width, true);

    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        const Placement& kept = sheet.placements[i];
        // The loops run past the picture by kBorder on each side, and the clamp repeats the
        // nearest edge pixel there: at height 10, row -1 copies row 0 and row 10 copies row 9.
        // Filtering that reaches just past an edge then meets the picture's own colour, not its
        // neighbour's.
        for (int y = -kBorder; y < kept.height + kBorder; ++y) {
            const int fromY = kept.trimY + std::clamp(y, 0, kept.height - 1);
            for (int x = -kBorder; x < kept.width + kBorder; ++x) {
                const int fromX = kept.trimX + std::clamp(x, 0, kept.width - 1);
                const std::uint8_t* from =
                    &picture.rgba[(static_cast<std::size_t>(fromY) * picture.width + fromX) * 4];
                std::uint8_t* to =
                    &sheet.rgba[(static_cast<std::size_t>(kept.y + y) * sheet.width + kept.x + x) * 4];
                std::copy(from, from + 4, to);
            }
        }
    }
    return sheet;
}

// Fills only the size and the pixels of `picture`; its name and trim flag are left to the caller.
bool readPng(const std::string& path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::fprintf(stderr, "sheetpack: %s: %s\n", path.c_str(), image.message);
        return false;
    }
    // Must be set before the size is computed and the read is finished: libpng converts whatever
    // the file holds to this format, and PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "sheetpack: %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

bool writePng(const std::string& path, const Sheet& sheet) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(sheet.width);
    image.height = static_cast<png_uint_32>(sheet.height);
    image.format = PNG_FORMAT_RGBA;
    // The row stride of 0 tells libpng that rows follow each other without padding, which is how
    // pack lays out sheet.rgba.
    if (!png_image_write_to_file(&image, path.c_str(), 0, sheet.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "sheetpack: cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

namespace {

void setAreas(engine::Dictionary& frame, const char* key, const std::vector<Area>& areas) {
    // An empty list writes no key at all, so whoever reads the file must take a missing key as "no
    // areas".
    if (areas.empty()) return;
    engine::Array* list = engine::Array::create();
    for (const Area& area : areas) {
        engine::Dictionary* rectangle = engine::Dictionary::create();
        rectangle->set("x", area.x);
        rectangle->set("y", area.y);
        rectangle->set("w", area.width);
        rectangle->set("h", area.height);
        list->push(rectangle);
    }
    frame.set(key, list);
}

}  // namespace

bool writeSheetList(const std::string& path, const std::string& textureName,
                    const std::vector<Picture>& pictures, const Sheet& sheet) {
    engine::Retained<engine::Dictionary> list = engine::Dictionary::create();
    engine::Dictionary* frames = engine::Dictionary::create();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Placement& kept = sheet.placements[i];
        engine::Dictionary* frame = engine::Dictionary::create();
        frame->set("x", kept.x);
        frame->set("y", kept.y);
        frame->set("w", kept.width);
        frame->set("h", kept.height);
        frame->set("originalWidth", pictures[i].width);
        frame->set("originalHeight", pictures[i].height);
        // Together with the original size, the trim offset tells where the kept rectangle lay in
        // the untrimmed picture, while x and y above tell where it lies in the sheet.
        frame->set("trimX", kept.trimX);
        frame->set("trimY", kept.trimY);
        frame->set("opaque", kept.opaque);
        setAreas(*frame, "opaqueAreas", sheet.opaqueAreas[i]);
        setAreas(*frame, "clearAreas", sheet.clearAreas[i]);
        frames->set(pictures[i].name, frame);
    }
    list->set("texture", textureName);
    list->set("frames", frames);
    // The result is kept in a variable because the pool is drained between writing and returning;
    // the tree has to be written before that.
    const bool written = engine::plist::writeToFile(list.get(), path);
    // No frame loop drains the pool in a tool.
    engine::AutoreleasePool::shared().drain();
    return written;
}

}  // namespace sheetpack
