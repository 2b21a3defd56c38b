/*
 * Works out which parts of a rectangle stay showing and builds the quads that draw just those
 * parts. visibleParts cuts a rectangle directly against a short list of hiders. HiddenArea does it
 * for many: reset lays out horizontal bands from the hiders' edges, hide enters areas into them,
 * and appendVisibleParts reads out the gaps. RectangleQuad then gives each remaining box its
 * corners and texture coordinates. Where precision is given up, the result errs towards showing
 * more.
 */
#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

// Starts from the whole and replaces the list of parts hider by hider, each part becoming up to
// four. A whole of 0,0 to 10,10 with a hider of 2,3 to 6,7 leaves areas of 30 below, 30 above, 8
// to the left and 16 to the right: 84, which is 100 less the 16 hidden.
std::vector<Box> visibleParts(const Box& whole, std::span<const Box> hiders, float leastCut,
                              std::size_t mostParts) {
    std::vector<Box> parts{whole}, cut;
    for (const Box& hider : hiders) {
        cut.clear();
        for (const Box& part : parts) {
            const Box hole{std::max(part.left, hider.left), std::max(part.bottom, hider.bottom),
                           std::min(part.right, hider.right), std::min(part.top, hider.top)};
            // Boxes that do not overlap give a hole with its sides crossed or equal. The sides are
            // tested before the area, since two negative sides would multiply to a positive one.
            if (hole.right <= hole.left || hole.top <= hole.bottom || hole.area() < leastCut) {
                cut.push_back(part);
                continue;
            }
            // Below and above the hole across the whole part, beside it between them.
            if (hole.bottom > part.bottom) cut.push_back({part.left, part.bottom, part.right, hole.bottom});
            if (hole.top < part.top) cut.push_back({part.left, hole.top, part.right, part.top});
            if (hole.left > part.left) cut.push_back({part.left, hole.bottom, hole.left, hole.top});
            if (hole.right < part.right) cut.push_back({hole.right, hole.bottom, part.right, hole.top});
        }
        // Leaving before the swap keeps the parts as the hider before left them, a complete cover
        // of what shows; `cut` is dropped.
        if (cut.size() > mostParts) break;
        parts.swap(cut);
    }
    return parts;
}

// The hiders given here only place the band edges; hide() must still be called for those that are
// to count. Equal edges are merged, so no band has zero height.
void HiddenArea::reset(std::span<const Box> hiders, float leastBandHeight, std::size_t mostBands) {
    std::vector<float>& edges = sorted_;
    edges.clear();
    edges_.clear();
    for (const Box& hider : hiders) edges.insert(edges.end(), {hider.bottom, hider.top});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    if (edges.size() <= mostBands + 1) {
        edges_ = edges;
    } else {
        // Edges closer than the least height to the last one kept are left out; the highest stays.
        for (float edge : edges) {
            // With a least height of 4, edges 0, 3, 5, 12 become 0, 5, 12: 3 is too near 0, and 5
            // is measured from 0, the last one kept.
            if (edges_.empty() || edge >= edges_.back() + leastBandHeight) edges_.push_back(edge);
        }
        // Moves the last edge kept up to the highest, so the bands still reach the top of the
        // hiders: with 14 added to the example, 12 becomes 14.
        edges_.back() = edges.back();
    }
    if (edges_.size() > mostBands + 1) {
        // Too many still: bands of one height over all of them.
        const float bottom = edges.front(), top = edges.back();
        const float height = (top - bottom) / static_cast<float>(mostBands);
        edges_.clear();
        for (std::size_t band = 0; band < mostBands; ++band)
            edges_.push_back(bottom + static_cast<float>(band) * height);
        // The top is pushed as it is, not computed, so that rounding cannot move it off the
        // highest edge.
        edges_.push_back(top);
    }
    const std::size_t bands = edges_.empty() ? 0 : edges_.size() - 1;
    // bands_ only grows, and clearing a band keeps its storage for the next map.
    if (bands_.size() < bands) bands_.resize(bands);
    for (std::size_t band = 0; band < bands; ++band) bands_[band].clear();
}

void HiddenArea::hide(const Box& hider) {
    if (hider.right <= hider.left) return;
    // The bands lying wholly between the hider's bottom and top.
    auto band = static_cast<std::size_t>(std::lower_bound(edges_.begin(), edges_.end(), hider.bottom) -
                                         edges_.begin());
    // With edges 0, 5, 12, a hider from 1 to 12 starts at edge 1 and ends at 3, so it fills just
    // the band 5 to 12; the band 0 to 5 is crossed in part and stays shown.
    const auto end =
        static_cast<std::size_t>(std::upper_bound(edges_.begin(), edges_.end(), hider.top) - edges_.begin());
    for (; band + 1 < end; ++band) {
        std::vector<Span>& spans = bands_[band];
        // Those it touches become one with it.
        auto from = std::lower_bound(spans.begin(), spans.end(), hider.left,
                                     [](const Span& span, float left) { return span.right < left; });
        auto to = std::upper_bound(from, spans.end(), hider.right,
                                   [](float right, const Span& span) { return right < span.left; });
        // Nothing overlaps or touches the hider, and inserting at `from` keeps the spans sorted.
        if (from == to) {
            spans.insert(from, {hider.left, hider.right});
            continue;
        }
        // Spans 0–2 and 5–7 with a hider 2–6 become 0–7. The last span's right side is read before
        // the erase, as that span may be among those removed.
        from->left = std::min(hider.left, from->left);
        from->right = std::max(hider.right, std::prev(to)->right);
        spans.erase(std::next(from), to);
    }
}

// Walks up the bands from the bottom of `whole`: runsOf finds the spans showing in a band and
// addPiece turns them into boxes. `parts` may already hold boxes of other pictures, which stay
// untouched.
void HiddenArea::appendVisibleParts(const Box& whole, float leastWidth, std::vector<Box>& parts) {
    // The shown spans of the band before, with the parts they grow; a band showing the same ones
    // only raises their tops.
    std::vector<Span>& shown = shown_;
    std::vector<Span>& runs = runs_;
    shown.clear();
    std::size_t opened = parts.size();
    auto addPiece = [&](float bottom, float top) {
        if (top <= bottom) return;
        const bool same =
            runs.size() == shown.size() &&
            std::equal(runs.begin(), runs.end(), shown.begin(),
                       [](const Span& a, const Span& b) { return a.left == b.left && a.right == b.right; });
        // A wholly hidden band opens no parts, so there is nothing to raise; spans that show again
        // above it differ from its empty list and start new boxes.
        if (same && opened < parts.size()) {
            for (std::size_t i = opened; i < parts.size(); ++i) parts[i].top = top;
            return;
        }
        opened = parts.size();
        for (const Span& run : runs) parts.push_back({run.left, bottom, run.right, top});
        // Remembers these spans for the next piece; the old ones left in `runs` are cleared by
        // runsOf.
        shown.swap(runs);
    };
    // Collects the gaps between hidden spans. For a whole of 0 to 10, hidden spans 2–3 and 5–9 and
    // a least width of 2, the first span is passed over and the runs are 0–5 and 9–10. With null
    // nothing is hidden.
    auto runsOf = [&](const std::vector<Span>* hidden) {
        runs.clear();
        float from = whole.left;
        if (hidden) {
            auto span = std::lower_bound(hidden->begin(), hidden->end(), whole.left,
                                         [](const Span& span, float left) { return span.right <= left; });
            for (; span != hidden->end() && span->left < whole.right; ++span) {
                const float left = std::max(span->left, whole.left),
                            right = std::min(span->right, whole.right);
                if (right - left < leastWidth) continue;
                if (left > from) runs.push_back({from, left});
                from = right;
            }
        }
        if (whole.right > from) runs.push_back({from, whole.right});
    };
    // Below the first band, through the bands, above the last.
    float y = whole.bottom;
    // Finds the first edge above the bottom. Index 0 means the box starts below the bands, or
    // there are none; otherwise the band holding y is one before.
    auto band = static_cast<std::size_t>(std::upper_bound(edges_.begin(), edges_.end(), y) - edges_.begin());
    if (band == 0) {
        const float top = std::min(whole.top, edges_.empty() ? whole.top : edges_.front());
        runsOf(nullptr);
        addPiece(y, top);
        y = top;
    } else {
        --band;
    }
    for (; band + 1 < edges_.size() && y < whole.top; ++band) {
        const float top = std::min(edges_[band + 1], whole.top);
        if (top <= y) continue;
        runsOf(&bands_[band]);
        addPiece(y, top);
        y = top;
    }
    // What reaches above the last edge has no hiders recorded, so it shows in full width.
    if (y < whole.top) {
        runsOf(nullptr);
        addPiece(y, whole.top);
    }
}

std::optional<RectangleQuad> RectangleQuad::of(const Quad& quad) {
    const Vertex &tl = quad.topLeft, &bl = quad.bottomLeft, &tr = quad.topRight, &br = quad.bottomRight;
    // A quarter turn misses the axes by a rounding of its sine and cosine: far less than a pixel.
    constexpr float kRounding = 1e-3f;
    auto same = [](float a, float b) { return std::abs(a - b) <= kRounding; };
    const Vec2 &a = tl.position, &b = bl.position, &c = tr.position, &d = br.position;
    const bool upright = same(a.x, b.x) && same(c.x, d.x) && same(a.y, c.y) && same(b.y, d.y);
    const bool turned = same(a.y, b.y) && same(c.y, d.y) && same(a.x, c.x) && same(b.x, d.x);
    const bool followsAxes = tl.texCoord.x == bl.texCoord.x && tr.texCoord.x == br.texCoord.x &&
                             tl.texCoord.y == tr.texCoord.y && bl.texCoord.y == br.texCoord.y;
    const bool oneColour = tl.color == bl.color && tl.color == tr.color && tl.color == br.color;
    // Both false means a skewed or freely turned quad; both true means the corners have shrunk to
    // a point.
    if (upright == turned || !followsAxes || !oneColour) return std::nullopt;
    RectangleQuad result;
    result.quad_ = quad;
    result.turned_ = turned;
    result.box_ = {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                   std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
    // part() divides by the distance between opposite corners, so a quad with almost no width or
    // height is refused.
    if (result.box_.right - result.box_.left <= kRounding ||
        result.box_.top - result.box_.bottom <= kRounding)
        return std::nullopt;
    return result;
}

Quad RectangleQuad::part(const Box& part) const {
    const Vertex& tl = quad_.topLeft;
    const Vertex& tr = quad_.topRight;
    const Vertex& bl = quad_.bottomLeft;
    // Texture coordinates go linearly from one edge to the other; the edges keep their own.
    auto along = [](float at, float from, float to, float valueFrom, float valueTo) {
        // Exact at the ends, so that an uncut edge samples the same texels as before. Between them
        // it is linear: u from 0.2 at x 100 to 0.6 at x 300 is 0.3 at x 150.
        if (at == from) return valueFrom;
        if (at == to) return valueTo;
        return valueFrom + (at - from) / (to - from) * (valueTo - valueFrom);
    };
    // u goes from the top-left corner to the top-right one, v to the bottom-left one.
    auto u = [&](float x, float y) {
        return turned_ ? along(y, tl.position.y, tr.position.y, tl.texCoord.x, tr.texCoord.x)
                       : along(x, tl.position.x, tr.position.x, tl.texCoord.x, tr.texCoord.x);
    };
    auto v = [&](float x, float y) {
        return turned_ ? along(x, tl.position.x, bl.position.x, tl.texCoord.y, bl.texCoord.y)
                       : along(y, tl.position.y, bl.position.y, tl.texCoord.y, bl.texCoord.y);
    };
    auto corner = [&](float x, float y) { return Vertex{{x, y}, tl.color, {u(x, y), v(x, y)}}; };
    return {corner(part.left, part.top), corner(part.left, part.bottom), corner(part.right, part.top),
            corner(part.right, part.bottom)};
}

}  // namespace engine
