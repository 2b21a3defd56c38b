/*
 * Plays one washing on three screen sizes: a dirty, foamy pet, a cloud asking for the shower, and
 * a drag that carries the shower to the pet. The dirtiness is stored before launch(), while the
 * foam flag is set once the room stands. Touches go down, along and up through the harness with
 * frames stepped between them, and the result is read from the stored dirtiness, the flag and the
 * cloud.
 */
#include "game/location/BathroomLayer.h"
#include "tests/game/location/RoomTestSupport.h"

namespace room_test {
namespace {

using logic::animation::AnimationPlayer;

class ShowerUnderTheCloud : public RoomTest, public testing::WithParamInterface<engine::Size> {
protected:
    ShowerUnderTheCloud() : RoomTest(GetParam()) {}
};

TEST_P(ShowerUnderTheCloud, AFoamyDirtyPetIsWashedByTheShowerHeadWhileTheCloudAsksForIt) {
    setUpFinishedTutorial(LayerType::BATHROOM);
    savedstate::set(savedstate::TUTORIAL_STAGE, 8);
    savedstate::set(savedstate::DIRTINESS_STATE, 1);
    launch();
    auto* bathroom = dynamic_cast<BathroomLayer*>(room());
    ASSERT_NE(bathroom, nullptr);
    location::InformationCloud* cloud = bathroom->getInformationCloud();
    ASSERT_TRUE(cloud->isVisible());
    EXPECT_EQ(cloud->iconPicture(), location::InformationCloud::SHOWER_ICON);
    AnimationPlayer::sIsCharacterSoapy = true;

    // The head is the top of the shower's picture, where a player takes it.
    const engine::Rect shower = bathroom->getChildByTag(BathroomLayer::TAG_SHOWER)->boundingBox();
    // A sixth of the height below the upper edge: a picture 120 high whose top is at 400 is taken
    // at 380.
    const engine::Vec2 head{shower.midX(), shower.maxY() - shower.size.height / 6};
    harness.touchDown(head);
    harness.step();
    EXPECT_NE(bathroom->getChildByTag(BathroomLayer::TAG_WATER), nullptr) << "the shower is taken";
    EXPECT_TRUE(cloud->isVisible()) << "the press was not the cloud's";

    const engine::Vec2 pet = petPlace();
    for (int frame = 1; frame <= 120; ++frame) {
        // The drag is a quarter of the way at frame 5 and arrives at frame 20; min() then holds it
        // on the pet for the other 100 frames.
        harness.touchMove(head + (pet - head) * std::min(1.0f, frame / 20.0f));
        harness.step();
    }
    harness.touchUp(pet);
    harness.step();
    EXPECT_EQ(savedstate::get(savedstate::DIRTINESS_STATE), 0) << "washed";
    EXPECT_FALSE(AnimationPlayer::sIsCharacterSoapy);
    EXPECT_FALSE(cloud->isVisible()) << "the wish is served";
}

INSTANTIATE_TEST_SUITE_P(Phones, ShowerUnderTheCloud,
                         testing::Values(engine::Size{540, 960}, engine::Size{1080, 2400},
                                         engine::Size{768, 1024}),
                         [](const auto& info) {
                             // The casts drop the decimals, since a test name may not contain a
                             // dot: 540 by 960 becomes P540x960.
                             return "P" + std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
}  // namespace room_test
