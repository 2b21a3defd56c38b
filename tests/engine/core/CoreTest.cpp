/*
 * Checks reference counting with the autorelease pool, the seeded random generators and the affine
 * transform. Probe counts its living objects in a static member, and the Ref tests compare that
 * count with absolute numbers, so they must leave it at zero for each other.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace {

struct Probe : engine::Ref {
    static int alive;
    bool ok = true;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init(bool succeed) { return succeed; }
};
int Probe::alive = 0;

TEST(Ref, AutoreleasedObjectLivesUntilTheDrainUnlessRetained) {
    engine::AutoreleasePool::shared().drain();
    Probe* kept = engine::createAutoreleased<Probe>(true);
    Probe* dropped = engine::createAutoreleased<Probe>(true);
    // The pool holds one reference to each object. With this second one, kept goes from 2 to 1 at
    // the drain, while dropped goes from 1 to 0 and is deleted.
    kept->retain();
    EXPECT_EQ(Probe::alive, 2);
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    (void)dropped;
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, FailedInitDeletesTheObjectAndReturnsNull) {
    EXPECT_EQ(engine::createAutoreleased<Probe>(false), nullptr);
    EXPECT_EQ(Probe::alive, 0);
    // A failed object must not be left in the pool, where the next drain would release deleted
    // memory.
    EXPECT_EQ(engine::AutoreleasePool::shared().size(), 0u);
}

TEST(Ref, RetainedHolderKeepsAndReleasesItsReference) {
    Probe* probe = engine::createAutoreleased<Probe>(true);
    {
        engine::Retained<Probe> holder(probe);
        engine::Retained<Probe> copy = holder;
        // The move takes over the reference of copy, so the count is 3: the pool, holder and
        // moved. The drain takes the pool's share and leaves 2.
        engine::Retained<Probe> moved = std::move(copy);
        EXPECT_EQ(probe->referenceCount(), 3u);
        engine::AutoreleasePool::shared().drain();
        EXPECT_EQ(probe->referenceCount(), 2u);
        moved = probe;  // assigning the held object to itself keeps it
        EXPECT_EQ(probe->referenceCount(), 2u);
    }
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Random, Lrand48MatchesTheCLibrarySequence) {
    for (long seed : {0L, 1L, 1766486400L}) {
        engine::random::srand48(seed);
        ::srand48(seed);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(engine::random::lrand48(), ::lrand48()) << seed;
    }
}

TEST(Random, Arc4randomUniformStaysInRangeAndReplaysFromASeed) {
    engine::random::seedArc4random(7);
    std::uint32_t first = engine::random::arc4random_uniform(6);
    for (int i = 0; i < 1000; ++i) ASSERT_LT(engine::random::arc4random_uniform(6), 6u);
    engine::random::seedArc4random(7);
    EXPECT_EQ(engine::random::arc4random_uniform(6), first);
    EXPECT_EQ(engine::random::arc4random_uniform(1), 0u);
}

TEST(AffineTransform, ComposesInverseAndRotatesClockwise) {
    using engine::AffineTransform;
    AffineTransform rotate = AffineTransform::rotationClockwise(90);
    engine::Vec2 p = rotate.apply(engine::Vec2{1, 0});
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);  // clockwise with y up: +x turns to -y
    // An uneven scale, a shift and a turn are joined, so an inverse that drops one of them does
    // not bring (3, 4) back.
    AffineTransform t = AffineTransform::translation(10, 5).after(AffineTransform::scale(2, 3)).after(rotate);
    engine::Vec2 back = t.inverted().apply(t.apply(engine::Vec2{3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 4, 1e-4);
}

}  // namespace
