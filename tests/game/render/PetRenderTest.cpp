/*
 * Draws a paused puppet in a real GL frame and compares single pixels with colours worked out from
 * its picture files. A test first takes the draw list, whose quads tell through Placement which
 * picture pixel lies under a node point. visiblePoint uses this to find a spot where one object
 * shows uncovered, and gives it in world coordinates, ready for pixelAt after drawFrame. A draw
 * list holds for the frame as long as nothing moves the puppet in between.
 */
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/render/FrameCapture.h"
#include "engine/render/Image.h"
#include "tests/game/render/PuppetRenderFixture.h"

namespace {

using engine::Color4B;
using engine::Vec2;
using namespace puppet_render;
using Puppet::PuppetDrawInfo;

const std::string kPet = "character/Character50%.pup";
const std::string kBody = "Character50%_240x239.png";
const std::string kIris = "Character50%_71x71.png";
const std::string kEyeWhite = "Character50%_86x102.png";

// Where an object's picture lands: its quad maps the picture's pixels (u, v from its top-left
// corner, 0 to 1 across) affinely onto the node.
struct Placement {
    Vec2 origin, across, down;  // the top-left corner and the picture's two edges

    // The bottom-right corner is not read: the quad is taken to be a parallelogram, so turned,
    // scaled and skewed pictures fit.
    explicit Placement(const Puppet::PuppetQuad& quad)
        : origin{quad.topLeft.x, quad.topLeft.y},
          across{quad.topRight.x - quad.topLeft.x, quad.topRight.y - quad.topLeft.y},
          down{quad.bottomLeft.x - quad.topLeft.x, quad.bottomLeft.y - quad.topLeft.y} {}
    Vec2 at(float u, float v) const { return origin + across * u + down * v; }
    // Inverse of at(); nullopt outside the picture.
    std::optional<Vec2> pictureCoordinates(Vec2 p) const {
        const float det = across.x * down.y - across.y * down.x;
        if (det == 0) return std::nullopt;
        const Vec2 d = p - origin;
        // Solves d = across * u + down * v by Cramer's rule. With across (40, 0), down (0, -20)
        // and d (10, -5), det is -800 and both u and v come to -200 / -800 = 0.25.
        const float u = (d.x * down.y - d.y * down.x) / det, v = (across.x * d.y - across.y * d.x) / det;
        if (u < 0 || u > 1 || v < 0 || v > 1) return std::nullopt;
        return Vec2{u, v};
    }
};

// The colour of the object's own picture at (u, v), unpremultiplied.
Color4B pictureColor(const PuppetDrawInfo& info, Vec2 uv) {
    // A texture in GL has let its decoded pixels go: they are read again from its file.
    static std::map<std::string, engine::Retained<engine::Image>> decoded;
    const engine::Texture2D* texture = info.sprite->texture();
    const engine::Image* image = texture->image();
    if (!image) {
        auto& copy = decoded[texture->sourcePath()];
        if (!copy) copy = engine::Image::createFromFile(texture->sourcePath());
        image = copy.get();
    }
    // The picture may fill just part of its texture, so uv is first stretched over the quad's
    // texture range: 0.25 to 0.75 with uv.x 0.5 gives 0.5, which is column 100 of 200. This
    // assumes a picture that is not turned within the texture.
    const float x = info.quad.topLeft.u + (info.quad.topRight.u - info.quad.topLeft.u) * uv.x;
    const float y = info.quad.topLeft.v + (info.quad.bottomLeft.v - info.quad.topLeft.v) * uv.y;
    Color4B c = image->pixel(static_cast<int>(x * image->width()), static_cast<int>(y * image->height()));
    if (c.a == 0) return c;
    // Red 64 at alpha 128 becomes 64 * 255 / 128 = 127, rounded down.
    return {static_cast<std::uint8_t>(c.r * 255 / c.a), static_cast<std::uint8_t>(c.g * 255 / c.a),
            static_cast<std::uint8_t>(c.b * 255 / c.a), c.a};
}

class PetRenderTest : public PuppetRenderTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ready());
        Puppet::PuppetNode::sHasSetDefaultIrisQuad = false;
        pet = showCentred(kPet, "IdleBreathLoop", true);
        ASSERT_TRUE(pet);
        // drawFrame steps the harness, so a playing section could move the quads away from those
        // that drawn() returned.
        pet->Pause();
        pet->setColorForSprite(kBody, Puppet::PuppetNode::DEFAULT_BODY_COLOR);
    }
    void TearDown() override { pet->setEyePositionDefault(); }

    std::vector<PuppetDrawInfo> drawn() const {
        std::vector<PuppetDrawInfo> infos;
        pet->IterateAnimObjDrawInfo(infos);
        return infos;
    }
    // Gives the first match in drawing order. A missing picture fails the test without stopping
    // it, and the caller goes on with object 0.
    std::size_t indexOf(const std::vector<PuppetDrawInfo>& infos, const std::string& picture) const {
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (infos[i].sprite->matches(picture)) return i;
        }
        ADD_FAILURE() << picture << " is not drawn";
        return 0;
    }
    Vec2 toWorld(Vec2 nodePixel) const { return pet->convertToWorldSpace(nodePixel); }

    // Whether object `index` shows its picture at node point `p` in a colour that `accept`s, with no
    // object drawn in front of it covering that point.
    bool showsAt(const std::vector<PuppetDrawInfo>& infos, std::size_t index, Vec2 p,
                 const std::function<bool(Color4B)>& accept) const {
        const std::optional<Vec2> uv = Placement(infos[index].quad).pictureCoordinates(p);
        if (!uv) return false;
        const Color4B color = pictureColor(infos[index], *uv);
        // A half-transparent pixel would mix with what lies behind it, so its colour on screen
        // could not be told from the picture alone.
        if (color.a < 255 || !accept(color)) return false;
        for (std::size_t front = index + 1; front < infos.size(); ++front) {
            const std::optional<Vec2> inFront = Placement(infos[front].quad).pictureCoordinates(p);
            if (inFront && pictureColor(infos[front], *inFront).a > 0) return false;
        }
        return true;
    }

    // A world point where object `index` shows (as showsAt says) over a few pixels around it, so
    // that filtering at the edges of pictures does not matter; searched from its centre outwards.
    std::optional<Vec2> visiblePoint(const std::vector<PuppetDrawInfo>& infos, std::size_t index,
                                     const std::function<bool(Color4B)>& accept) const {
        const Placement own(infos[index].quad);
        for (int ring = 0; ring < 20; ++ring) {
            // Ring 0 has radius 0, so its 8 steps all try the centre; without the max it would try
            // nothing. Ring 5 tries 40 angles at 0.11 of the picture's size, and the last ring,
            // 19, reaches 0.418, still inside the picture.
            const int steps = 8 * std::max(ring, 1);
            for (int step = 0; step < steps; ++step) {
                const float angle = static_cast<float>(step) / steps * 6.2831853f;
                const Vec2 p =
                    own.at(0.5f + 0.022f * ring * std::cos(angle), 0.5f + 0.022f * ring * std::sin(angle));
                bool clear = true;
                // All five points must pass, the outer four 3 node units from the middle one;
                // after a failure the && skips the other probes.
                for (Vec2 offset : {Vec2{0, 0}, Vec2{3, 0}, Vec2{-3, 0}, Vec2{0, 3}, Vec2{0, -3}}) {
                    clear = clear && showsAt(infos, index, p + offset, accept);
                }
                if (clear) return toWorld(p);
            }
        }
        return std::nullopt;
    }

    Puppet::PuppetNode* pet = nullptr;
};

TEST_F(PetRenderTest, ABodyPixelShowsTheBodyColour) {
    const std::vector<PuppetDrawInfo> infos = drawn();
    // A mid-grey picture pixel comes out as the tint itself, so the colours expected below are
    // simply the tints. Values from 125 to 129 pass if the three channels are equal.
    auto midGrey = [](Color4B c) { return std::abs(c.r - 127) <= 2 && c.r == c.g && c.g == c.b; };
    const std::optional<Vec2> point = visiblePoint(infos, indexOf(infos, kBody), midGrey);
    ASSERT_TRUE(point) << "no uncovered mid-grey body pixel";
    drawFrame();
    EXPECT_TRUE(near(pixelAt(point->x, point->y), {1, 216, 0, 255}));
    pet->setColorForSprite(kBody, {200, 40, 160, 255});
    drawFrame();
    EXPECT_TRUE(near(pixelAt(point->x, point->y), {200, 40, 160, 255}));
}

TEST_F(PetRenderTest, AnUntintedPartKeepsItsOwnColours) {
    const std::vector<PuppetDrawInfo> infos = drawn();
    const std::size_t white = indexOf(infos, kEyeWhite);
    // This grey is the neutral tint: the picture's own colours come through unchanged.
    EXPECT_EQ(infos[white].color, (Color4B{127, 127, 127, 255}));
    const std::optional<Vec2> point = visiblePoint(infos, white, [](Color4B) { return true; });
    ASSERT_TRUE(point);
    const Vec2 node = pet->convertToNodeSpace(*point);
    const Color4B own = pictureColor(infos[white], *Placement(infos[white].quad).pictureCoordinates(node));
    pet->setColorForSprite(kBody, {200, 40, 160, 255});
    drawFrame();
    EXPECT_TRUE(near(pixelAt(point->x, point->y), own));
}

// The mean position of the pixels in a box that look like the iris's own middle.
std::optional<Vec2> irisCentroid(const engine::FrameImage& frame, Vec2 centre, Color4B iris) {
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = static_cast<int>(centre.y) - 45; y <= static_cast<int>(centre.y) + 45; ++y) {
        for (int x = static_cast<int>(centre.x) - 45; x <= static_cast<int>(centre.x) + 45; ++x) {
            const Color4B c = frame.pixel(x, y);
            // The limit is on the sum of the three differences: 5 + 4 + 3 still counts, 5 + 5 + 3
            // does not.
            if (std::abs(c.r - iris.r) + std::abs(c.g - iris.g) + std::abs(c.b - iris.b) > 12) continue;
            sx += x;
            sy += y;
            ++count;
        }
    }
    // A few stray matches make no iris, and a count of zero could not be divided by.
    if (count < 20) return std::nullopt;
    return Vec2{static_cast<float>(sx / count), static_cast<float>(sy / count)};
}

TEST_F(PetRenderTest, IrisesMoveTowardsTheFinger) {
    std::vector<PuppetDrawInfo> infos = drawn();
    const std::size_t iris = indexOf(infos, kIris);
    const Vec2 before = toWorld(Placement(infos[iris].quad).at(0.5f, 0.5f));
    const Color4B irisColour = pictureColor(infos[iris], {0.5f, 0.5f});
    drawFrame();
    const std::optional<engine::FrameImage> rest = engine::captureFrame();
    ASSERT_TRUE(rest);

    engine::Retained<engine::Touch> finger(new engine::Touch(0, {540, 480}));
    finger->release();
    pet->setEyePositionForTouches({finger.get()});
    infos = drawn();
    const Vec2 after = toWorld(Placement(infos[iris].quad).at(0.5f, 0.5f));
    drawFrame();
    const std::optional<engine::FrameImage> looking = engine::captureFrame();
    ASSERT_TRUE(looking);

    // The finger is far to the right: the iris goes 15 units right and 5 down in its picture.
    EXPECT_GT(after.x - before.x, 10);
    const std::optional<Vec2> seenBefore = irisCentroid(*rest, before, irisColour);
    // Both frames are searched in the same box around the old centre, so the shift is measured
    // from pixels alone and not helped by the predicted position.
    const std::optional<Vec2> seenAfter = irisCentroid(*looking, before, irisColour);
    ASSERT_TRUE(seenBefore && seenAfter);
    EXPECT_NEAR(seenAfter->x - seenBefore->x, after.x - before.x, 2);
    EXPECT_NEAR(seenAfter->y - seenBefore->y, after.y - before.y, 2);
}

}  // namespace
