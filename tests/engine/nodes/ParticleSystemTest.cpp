/*
 * Steps particle systems built from a property list and compares their counts, motion, lifetime
 * and seeding with values worked out from that list. Tests that need no change load the list by
 * path; the others deep-copy its dictionary, overwrite keys and pass it on together with the path.
 * A harness step lasts 1/30 s, so expected counts come from elapsed time multiplied by the
 * emission rate. The last tests feed in values or files that must yield no system and count the
 * warnings logged meanwhile.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::ParticleSystem;

const std::string kParticleFixtures = TOBBLE_TEST_FIXTURES;
const std::string kPlist = kParticleFixtures + "/particles.plist";

// The fixture: 20 particles living 2 s each, so 10 a second, flying up at 30 points a second under
// a gravity of -10, fading from alpha 1 to 0 and turning from 0 to 90 degrees over their lives.
engine::Dictionary* description() {
    engine::Dictionary* loaded = engine::plist::dictionaryFromFile(kPlist);
    // The copy lets a test overwrite keys without touching the loaded dictionary. A failed load
    // passes through as null, so callers assert on the result before using it.
    return loaded ? loaded->deepCopy() : nullptr;
}

engine::Scene* runScene(testing_support::Harness& harness) {
    engine::Scene* scene = engine::Scene::create();
    harness.director().runWithScene(scene);
    return scene;
}

TEST(ParticleSystem, EmitsAtMaxParticlesOverLifespanUpToTheMaximum) {
    testing_support::Harness harness;
    engine::Scene* scene = runScene(harness);
    ParticleSystem* system = ParticleSystem::create(kPlist);
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->emissionRate(), 10);
    scene->addChild(system);
    harness.step(15);  // half a second
    EXPECT_EQ(system->particleCount(), 5u);
    // Together with the first 15 this makes 90 steps, or 3 s, against a life of 2 s: 10 births a
    // second times 2 s keeps 20 alive.
    harness.step(75);  // well past the first deaths: births and deaths balance at the maximum
    EXPECT_EQ(system->particleCount(), 20u);
}

TEST(ParticleSystem, ParticlesFlyFallFadeAndTurnOverTheirLives) {
    testing_support::Harness harness;
    engine::Scene* scene = runScene(harness);
    ParticleSystem* system = ParticleSystem::create(kPlist);
    ASSERT_NE(system, nullptr);
    scene->addChild(system);
    harness.step(30);
    ASSERT_FALSE(system->particles().empty());
    for (const ParticleSystem::Particle& p : system->particles()) {
        // timeToLive counts down from 2, so the age is what is missing from it. With 1.5 s left
        // the age is 0.5 and the fraction 0.25: alpha 0.75, rotation 22.5 degrees, height 15 -
        // 1.25 = 13.75.
        const float age = 2 - p.timeToLive, ageFraction = age / 2;
        EXPECT_NEAR(p.color.a, 1 - ageFraction, 1e-4);
        EXPECT_NEAR(p.color.g, 0.5f, 1e-4);
        EXPECT_NEAR(p.rotation, 90 * ageFraction, 1e-3);
        EXPECT_FLOAT_EQ(p.size, 8);  // finishParticleSize -1 keeps the start size
        EXPECT_NEAR(p.position.x, 0, 1e-4);
        // The tolerance is wider here because motion advanced in steps of 1/30 s need not match
        // the closed formula exactly.
        EXPECT_NEAR(p.position.y, 30 * age - 5 * age * age, 0.25);  // thrown up, pulled down
    }
}

TEST(ParticleSystem, FreeParticlesStayBehindAMovingEmitterAttachedOnesFollowIt) {
    for (auto type : {ParticleSystem::PositionType::Free, ParticleSystem::PositionType::Attached}) {
        testing_support::Harness harness;
        engine::Scene* scene = runScene(harness);
        ParticleSystem* system = ParticleSystem::create(kPlist);
        ASSERT_NE(system, nullptr);
        system->setPositionType(type);
        system->setPosition(200, 300);
        scene->addChild(system);
        harness.step(5);
        ASSERT_EQ(system->particleCount(), 1u);
        // The reference points into the system's own storage, so the emitter is moved below
        // without a step in between.
        const ParticleSystem::Particle& first = system->particles()[0];
        const engine::Vec2 before = system->positionInNode(first);
        system->setPosition(300, 300);
        const engine::Vec2 after = system->positionInNode(first);
        // Positions are measured in the emitter's space: once the emitter has moved 100 to the
        // right, a particle that stayed put lies 100 further left.
        EXPECT_FLOAT_EQ(after.x - before.x, type == ParticleSystem::PositionType::Free ? -100 : 0);
        EXPECT_FLOAT_EQ(after.y, before.y);
    }
}

TEST(ParticleSystem, AFiniteDurationStopsEmissionAndTheSystemLeavesWhenEmpty) {
    testing_support::Harness harness;
    engine::Scene* scene = runScene(harness);
    engine::Dictionary* short_ = description();
    ASSERT_NE(short_, nullptr);
    short_->set("duration", 0.5);
    // Retained, because the system takes itself out of the scene below and is still read and
    // restarted afterwards.
    engine::Retained<ParticleSystem> system = ParticleSystem::create(*short_, kPlist);
    ASSERT_NE(system.get(), nullptr);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // One second: emission ended after 0.5 s with 10 * 0.5 = 5 births, and none of the five has
    // lived its 2 s yet, so the system must still be in the scene.
    harness.step(30);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 5u);
    EXPECT_EQ(system->parent(), scene);
    // Now 3 s in, past the last death at about 2.5 s.
    harness.step(60);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(system->parent(), nullptr);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
}

TEST(ParticleSystem, ASeedReplaysTheSameParticles) {
    testing_support::Harness harness;
    engine::Dictionary* spread = description();
    ASSERT_NE(spread, nullptr);
    // Without variance the particles would all fly along x = 0 whatever the seed, and the
    // comparison of two different seeds would fail.
    spread->set("sourcePositionVariancex", 50.0);
    spread->set("angleVariance", 45.0);
    auto positionsAfterASecond = [&](std::uint32_t seed) {
        ParticleSystem* system = ParticleSystem::create(*spread, kPlist);
        // Seeded before the first update, so that the births draw their variance from this seed.
        // The system is updated directly and needs no scene.
        system->setRandomSeed(seed);
        for (int i = 0; i < 30; ++i) system->update(1.0f / 30);
        std::vector<float> xs;
        for (const ParticleSystem::Particle& p : system->particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(positionsAfterASecond(7), positionsAfterASecond(7));
    EXPECT_NE(positionsAfterASecond(7), positionsAfterASecond(8));
}

struct BrokenDescription {
    // Becomes the name of the test case, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    const char* key;
    const char* value;  // as a property list writes it
};

class BrokenParticleDescription : public testing::TestWithParam<BrokenDescription> {};

TEST_P(BrokenParticleDescription, GivesNoSystemAndOneWarning) {
    testing_support::Harness harness;
    engine::Dictionary* broken = description();
    ASSERT_NE(broken, nullptr);
    // Parsing a small property list gives the value the type its tag names, as if it had been read
    // from a file.
    engine::Value value =
        engine::plist::parse(std::string("<plist>") + GetParam().value + "</plist>", "case");
    // Guards against a mistyped fragment, which would otherwise make the case pass for the wrong
    // reason.
    ASSERT_FALSE(value.isEmpty());
    broken->set(GetParam().key, value);
    // Capturing starts only now, so that just the messages of the creation are counted.
    testing_support::LogCapture log;
    EXPECT_EQ(ParticleSystem::create(*broken, kPlist), nullptr);
    EXPECT_EQ(log.problemCount(), 1u);
    EXPECT_TRUE(log.contains(kPlist));
}

// Each case overwrites a single key of the working fixture, so a refusal can be put down to that
// key.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenParticleDescription,
    testing::Values(BrokenDescription{"no_particles", "maxParticles", "<integer>0</integer>"},
                    BrokenDescription{"too_many_particles", "maxParticles", "<integer>1000000</integer>"},
                    BrokenDescription{"fractional_count", "maxParticles", "<real>2.5</real>"},
                    BrokenDescription{"no_life", "particleLifespan", "<real>0</real>"},
                    BrokenDescription{"radial_emitter", "emitterType", "<integer>1</integer>"},
                    BrokenDescription{"not_a_number", "speed", "<string>fast</string>"},
                    BrokenDescription{"infinite", "gravityy", "<string>-inf</string>"},
                    BrokenDescription{"container", "angle", "<dict/>"},
                    BrokenDescription{"blend_factor", "blendFuncSource", "<integer>12345</integer>"},
                    BrokenDescription{"missing_texture", "textureFileName", "<string>absent.png</string>"}),
    [](const testing::TestParamInfo<BrokenDescription>& info) { return std::string(info.param.what); });

TEST(ParticleSystem, AMissingOrMalformedFileGivesNoSystemAndOneWarning) {
    testing_support::Harness harness;
    for (const std::string& path : {kParticleFixtures + "/absent.plist", kParticleFixtures + "/font.fnt"}) {
        testing_support::LogCapture log;
        EXPECT_EQ(ParticleSystem::create(path), nullptr);
        EXPECT_EQ(log.problemCount(), 1u) << path;
    }
}

}  // namespace
