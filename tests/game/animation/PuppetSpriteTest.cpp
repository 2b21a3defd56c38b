/*
 * Checks the corners and texture coordinates a sprite works out from its rectangle on a sheet, for
 * a whole picture and for a trimmed one.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "game/animation/PuppetSprite.h"

namespace {

// The sheet is 200 by 100 pixels of four bytes each, so u is a sheet x divided by 200 and v a
// sheet y divided by 100.
engine::Texture2D* sheetTexture() {
    return engine::Texture2D::create(
        engine::Image::createWithPixels(200, 100, std::vector<std::uint8_t>(200 * 100 * 4)));
}

TEST(PuppetSprite, AWholePictureIsCentredOnItsOrigin) {
    engine::Retained<engine::Texture2D> texture(sheetTexture());
    const Puppet::PuppetSprite sprite(texture.get(), engine::Rect(20, 10, 40, 30), "pet/Body.png");
    const Puppet::PuppetQuad& quad = sprite.quad();
    EXPECT_FLOAT_EQ(quad.topLeft.x, -20);
    EXPECT_FLOAT_EQ(quad.topLeft.y, 15);
    EXPECT_FLOAT_EQ(quad.bottomRight.x, 20);
    EXPECT_FLOAT_EQ(quad.bottomRight.y, -15);
    // The rectangle reaches from 20 to 60 across and from 10 to 40 down: 60 / 200 = 0.3 and 40 /
    // 100 = 0.4. The top has the smaller v but the greater y.
    EXPECT_FLOAT_EQ(quad.topLeft.u, 0.1f);
    EXPECT_FLOAT_EQ(quad.topLeft.v, 0.1f);
    EXPECT_FLOAT_EQ(quad.bottomRight.u, 0.3f);
    EXPECT_FLOAT_EQ(quad.bottomRight.v, 0.4f);
}

// A 40 × 30 picture of which a sheet kept the 10 × 6 block 4 pixels from its left and 8 from its
// bottom: the quad covers just that block, where it lay in the centred whole picture.
TEST(PuppetSprite, ATrimmedPictureKeepsItsPlaceInTheWholeOne) {
    engine::Retained<engine::Texture2D> texture(sheetTexture());
    const Puppet::PuppetSprite sprite(texture.get(), engine::Rect(20, 10, 10, 6), "pet/Body.png", {4, 8},
                                      engine::Size(40, 30));
    const Puppet::PuppetQuad& quad = sprite.quad();
    // The whole picture begins at (-20, -15). Adding (4, 8) gives (-16, -7), and the block's 10 by
    // 6 then ends at (-6, -1).
    EXPECT_FLOAT_EQ(quad.bottomLeft.x, -16);
    EXPECT_FLOAT_EQ(quad.bottomLeft.y, -7);
    EXPECT_FLOAT_EQ(quad.topRight.x, -6);
    EXPECT_FLOAT_EQ(quad.topRight.y, -1);
    EXPECT_FLOAT_EQ(quad.bottomLeft.u, 0.1f);
    EXPECT_FLOAT_EQ(quad.bottomLeft.v, 0.16f);
    EXPECT_FLOAT_EQ(quad.topRight.u, 0.15f);
    EXPECT_FLOAT_EQ(quad.topRight.v, 0.1f);
}

}  // namespace
