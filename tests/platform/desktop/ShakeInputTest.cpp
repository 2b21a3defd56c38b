/*
 * Tests the two halves of shaking with a mouse. The detector follows the pointer during a press
 * and reports a shake after enough quick reversals; the feeder then plays a shake to the game as
 * accelerometer readings, one per call. Time is passed in as plain numbers in both, so no test has
 * to wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/ShakeInput.h"
#include "tests/support/Harness.h"

namespace {

struct Sample {
    float x, y;
    double seconds;
};

// How many shakes the detector sees in one press that follows the samples.
int shakesIn(const std::vector<Sample>& samples) {
    desktop::MouseShakeDetector detector;
    // The first sample is the press itself, so the list must not be empty; only later samples can
    // report a shake.
    detector.begin({samples[0].x, samples[0].y}, samples[0].seconds);
    int shakes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        shakes += detector.moveTo({samples[i].x, samples[i].y}, samples[i].seconds);
    }
    return shakes;
}

// A zigzag along x between 100 and 100 + `stroke`, one turning point every `step` seconds, with
// a point halfway along each stroke.
std::vector<Sample> zigzag(int turns, float stroke, double step) {
    // With a stroke of 80 and a step of 0.08, x runs 100, 140, 180, 140, 100 at 0, 0.04, 0.08,
    // 0.12 and 0.16 s.
    std::vector<Sample> samples{{100, 300, 0}};
    for (int turn = 1; turn <= turns; ++turn) {
        const float end = turn % 2 ? 100 + stroke : 100;
        const float from = samples.back().x;
        samples.push_back({(from + end) / 2, 300, (turn - 0.5) * step});
        samples.push_back({end, 300, turn * step});
    }
    return samples;
}

TEST(MouseShakeDetector, ThreeQuickReversalsOfLongStrokesAreOneShake) {
    struct Case {
        const char* what;
        std::vector<Sample> samples;
        int shakes;
    };
    // A zigzag of n strokes has n - 1 turning points between them: five strokes give four
    // reversals, three give just two, and nine give eight, room for two groups of three.
    const Case cases[] = {
        {"four strokes of 80 px in 0.32 s", zigzag(5, 80, 0.08), 1},
        {"only two reversals", zigzag(3, 80, 0.08), 0},
        {"strokes of 40 px are too short", zigzag(5, 40, 0.08), 0},
        {"too slow: reversals 0.25 s apart", zigzag(5, 80, 0.25), 0},
        {"eight quick strokes: one shake, then counting starts afresh", zigzag(9, 80, 0.05), 2},
        {"up and down counts too",
         {{50, 100, 0}, {50, 200, 0.05}, {50, 100, 0.1}, {50, 200, 0.15}, {50, 100, 0.2}, {50, 200, 0.25}},
         1},
        {"a slow drag in one direction",
         {{0, 0, 0}, {100, 0, 0.1}, {200, 0, 0.2}, {300, 0, 0.3}, {400, 0, 0.4}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shakesIn(c.samples), c.shakes);
    }
}

TEST(MouseShakeDetector, ANewPressForgetsEarlierReversals) {
    desktop::MouseShakeDetector detector;
    detector.begin({100, 0}, 0);
    EXPECT_FALSE(detector.moveTo({200, 0}, 0.05));
    EXPECT_FALSE(detector.moveTo({100, 0}, 0.1));
    EXPECT_FALSE(detector.moveTo({200, 0}, 0.15));
    // The pointer has turned back twice by now. The move after this press would be the third
    // reversal if the count were carried over.
    detector.begin({200, 0}, 0.2);
    EXPECT_FALSE(detector.moveTo({100, 0}, 0.25));
}

class RecordingAccelerometer : public engine::AccelerometerDelegate {
public:
    std::vector<engine::Acceleration> readings;
    void didAccelerate(const engine::Acceleration& acceleration) override {
        readings.push_back(acceleration);
    }
};

TEST(ShakeFeeder, SendsOneReadingPerFeedUntilTheShakeIsOver) {
    testing_support::Harness harness;
    RecordingAccelerometer accelerometer;
    harness.director().accelerometerDelegates().add(&accelerometer);
    desktop::ShakeFeeder feeder;
    EXPECT_FALSE(feeder.isActive());
    // Feeding before start() must send nothing.
    feeder.feed(harness.director(), 0);
    EXPECT_TRUE(accelerometer.readings.empty());

    feeder.start();
    // Five calls are more than there are samples, so the size check below also shows that the
    // surplus calls send nothing.
    for (int frame = 0; frame < 5; ++frame) feeder.feed(harness.director(), frame);
    ASSERT_EQ(accelerometer.readings.size(), desktop::ShakeFeeder::kSamples.size());
    EXPECT_FALSE(feeder.isActive());
    // The game takes a shake from a positive spike above 1 g on any axis.
    EXPECT_GT(accelerometer.readings[0].x, 1.0);
    // The second argument of feed comes back as the reading's timestamp, here the frame number of
    // the second call.
    EXPECT_EQ(accelerometer.readings[1].timestamp, 1);
}

}  // namespace
