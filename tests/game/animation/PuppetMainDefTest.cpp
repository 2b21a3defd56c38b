/*
 * Feeds hand-written .pup bytes to PuppetMainDef::parse and checks the header, images, frames and
 * sections that come out. PupBytes writes the fields in file order, low byte first, so a test's
 * byte chain mirrors the layout the parser expects. Each frame builds on the one before: records
 * add, move or remove objects, and a frame without records keeps the previous list. The last tests
 * cover files that are cut short and the limit on stored objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/animation/PuppetMainDef.h"
#include "tests/game/animation/PupBytes.h"
#include "tests/support/LogCapture.h"

namespace {

using Puppet::Color;
using Puppet::PuppetMainDef;
using Puppet::PuppetObject;

// Numbers come in the order of the frame's list. The tests expect that order to be ascending,
// whatever order the file adds the objects in.
std::vector<int> objectNumbers(const Puppet::PuppetFrame& frame) {
    std::vector<int> numbers;
    for (const PuppetObject& object : frame.list()) numbers.push_back(object.objectNumber);
    return numbers;
}

// Three frames that use every kind of record:
// 0: adds objects 5 (written with bit 11 set), 2 and 7;
// 1: moves 5 (full matrix, short translation), an absent 9 (every optional field) and 2 (rotation,
//    long translation, colour);
// 2: removes 5 and an absent 99, adds 2 again with image 3, and labels "Wave".
PupBytes threeFrameFile() {
    PupBytes file;
    // No images and three frames follow the header. The objects still name image indexes, which
    // parsing accepts.
    file.header().shortValue(0).shortValue(3);
    // Flag 0x02 announces adds: a count byte, then a number and an image byte for each object. The
    // number is in the low 11 bits, so 0x0805 is object 5.
    file.byte(0x02).byte(3).shortValue(0x0805).byte(0).shortValue(2).byte(1).shortValue(7).byte(0);
    file.byte(0x04).byte(3);
    // A move keeps its number in the low 10 bits, so 0x0405 is object 5 too. Bit 0x1000 announces
    // four matrix values in units of 1/65536, and 2 * 65536 reads as 2.
    file.shortValue(0x0405 | 0x1000)
        .longValue(2 * 65536)
        .longValue(65536)
        .longValue(-65536)
        .longValue(3 * 65536);
    // Without bit 0x0800 the translation is two shorts in twentieths, so 40 and -20 mean 2 and -1.
    file.shortValue(40).shortValue(-20);
    // Object 9 is in no frame, yet its rotation, long translation and colour must all be read.
    // Skipping any of them would make the record of object 2 start at the wrong byte.
    file.shortValue(9 | 0x4000 | 0x0800 | 0x2000).shortValue(1).longValue(1).longValue(1);
    file.byte(1).byte(1).byte(1).byte(1);
    // The rotation is in thousandths of a radian, so 500 is 0.5. The translation of 200000
    // twentieths is 10000, more than a short could hold.
    file.shortValue(2 | 0x4000 | 0x0800 | 0x2000).shortValue(500).longValue(200000).longValue(-20);
    file.byte(10).byte(20).byte(30).byte(40);
    // The fields follow in a fixed order when flags are combined: removes, then adds, then the
    // label. Removing the absent 99 must have no effect.
    file.byte(0x01 | 0x02 | 0x08)
        .byte(2)
        .shortValue(5)
        .shortValue(99)
        .byte(1)
        .shortValue(2)
        .byte(3)
        .string("Wave");
    return file;
}

TEST(PuppetMainDef, ReadsHeaderAndImageRecords) {
    PupBytes file;
    file.longValue(0x2E505550)
        .longValue(1)
        .byte(24)
        .longValue(40)
        .longValue(-60)
        .longValue(2000)
        .longValue(4000);
    file.shortValue(1).string("arm.png").shortValue(30).shortValue(40);
    // Image matrices carry the factor 20 on top of the 65536, so 1310720 is 1. The second value,
    // 655360, is 0.5 and ends up as -0.5 at (0, 1); the third, -1310720, ends up as 1 at (1, 0).
    // The offsets are plain twentieths: 100 is 5 and -40 is -2.
    file.longValue(2 * 1310720)
        .longValue(655360)
        .longValue(-1310720)
        .longValue(1310720)
        .shortValue(100)
        .shortValue(-40);
    file.shortValue(0);

    std::optional<PuppetMainDef> def = PuppetMainDef::parse(file.bytes());
    ASSERT_TRUE(def);
    EXPECT_EQ(def->frameRate, 24);
    EXPECT_FLOAT_EQ(def->x, 2);
    EXPECT_FLOAT_EQ(def->y, -3);
    EXPECT_FLOAT_EQ(def->width, 100);
    EXPECT_FLOAT_EQ(def->height, 200);
    ASSERT_EQ(def->images.size(), 1u);
    const Puppet::PuppetImage& image = def->images[0];
    EXPECT_EQ(image.name, "arm.png");
    EXPECT_EQ(image.width, 30);
    EXPECT_EQ(image.height, 40);
    const Puppet::PuppetMatrix3& m = image.transform.matrix;
    EXPECT_FLOAT_EQ(m(0, 0), 2);
    EXPECT_FLOAT_EQ(m(0, 1), -0.5f);
    EXPECT_FLOAT_EQ(m(1, 0), 1);
    EXPECT_FLOAT_EQ(m(1, 1), 1);
    EXPECT_FLOAT_EQ(m(0, 2), 5);
    EXPECT_FLOAT_EQ(m(1, 2), -2);
    EXPECT_TRUE(def->frames.empty());
    // With no frames there is no last frame, and endFrame is -1.
    EXPECT_EQ(def->endFrame, -1);
}

TEST(PuppetMainDef, RefusesOtherMagicOrVersionWithALogLine) {
    // Zero images and zero frames, so that magic and version are what decides. The last case stops
    // after the magic, and its version then reads as zero, which is refused like an explicit 0.
    const std::string goodRest = PupBytes().shortValue(0).shortValue(0).bytes();
    const std::string cases[] = {
        "",
        PupBytes().longValue(0x2E505551).longValue(1).bytes() + goodRest,
        PupBytes().header(30, 20, 20, 2).bytes() + goodRest,
        PupBytes().header(30, 20, 20, 0).bytes() + goodRest,
        PupBytes().longValue(0x2E505550).bytes(),
    };
    for (const std::string& bytes : cases) {
        // A new capture for each case makes the count of one apply to that file alone.
        testing_support::LogCapture log;
        EXPECT_FALSE(PuppetMainDef::parse(bytes)) << bytes.size() << " bytes";
        EXPECT_EQ(log.problemCount(), 1u);
    }
}

TEST(PuppetMainDef, AppliesAddMoveAndRemoveRecordsWithTheirMasks) {
    std::optional<PuppetMainDef> def = PuppetMainDef::parse(threeFrameFile().bytes());
    ASSERT_TRUE(def);
    ASSERT_EQ(def->frames.size(), 3u);

    EXPECT_EQ(objectNumbers(def->frames[0]), (std::vector<int>{2, 5, 7}));
    for (const PuppetObject& object : def->frames[0].list()) {
        EXPECT_EQ(object.color, Color{});
        EXPECT_EQ(object.transform, Puppet::PuppetTransform{});
    }

    ASSERT_EQ(objectNumbers(def->frames[1]), (std::vector<int>{2, 5, 7}));
    // Lists are ordered by object number, so index 0 is object 2 and index 1 is object 5.
    const PuppetObject& rotated = def->frames[1].list()[0];
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    EXPECT_FLOAT_EQ(rotated.transform.matrix(0, 0), c);
    EXPECT_FLOAT_EQ(rotated.transform.matrix(0, 1), s);
    EXPECT_FLOAT_EQ(rotated.transform.matrix(1, 0), -s);
    EXPECT_FLOAT_EQ(rotated.transform.matrix(1, 1), c);
    EXPECT_FLOAT_EQ(rotated.transform.matrix(0, 2), 10000);
    EXPECT_FLOAT_EQ(rotated.transform.matrix(1, 2), -1);
    EXPECT_EQ(rotated.color, (Color{10, 20, 30, 40}));
    // The translation applies after the matrix, and the cross terms change sign.
    const Puppet::PuppetMatrix3& full = def->frames[1].list()[1].transform.matrix;
    EXPECT_FLOAT_EQ(full(0, 0), 2);
    EXPECT_FLOAT_EQ(full(0, 1), -1);
    EXPECT_FLOAT_EQ(full(1, 0), 1);
    EXPECT_FLOAT_EQ(full(1, 1), 3);
    EXPECT_FLOAT_EQ(full(0, 2), 2);
    EXPECT_FLOAT_EQ(full(1, 2), -1);

    // Adding an object that is already there changes its image and colour, not its place.
    ASSERT_EQ(objectNumbers(def->frames[2]), (std::vector<int>{2, 7}));
    const PuppetObject& readded = def->frames[2].list()[0];
    EXPECT_EQ(readded.imageIndex, 3);
    EXPECT_EQ(readded.color, Color{});
    EXPECT_EQ(readded.transform, rotated.transform);

    // The only label sits on the last frame, so its section starts and ends at frame 2.
    ASSERT_EQ(def->sections.size(), 1u);
    EXPECT_EQ(def->sections[0].name, "Wave");
    EXPECT_EQ(def->sections[0].startFrame, 2);
    EXPECT_EQ(def->sections[0].endFrame, 2);
}

TEST(PuppetMainDef, SectionsEndBeforeTheNextLabelAndTheLastAtTheFinalFrame) {
    PupBytes file;
    file.header().shortValue(0).shortValue(25);
    // The labels at 0 and 10 split 25 frames into 0 to 9 and 10 to 24. The zero byte in between is
    // a frame with no records.
    for (int frame = 0; frame < 25; ++frame) {
        if (frame == 0)
            file.byte(0x08).string("First");
        else if (frame == 10)
            file.byte(0x08).string("Second");
        else
            file.byte(0);
    }
    std::optional<PuppetMainDef> def = PuppetMainDef::parse(file.bytes());
    ASSERT_TRUE(def);
    ASSERT_EQ(def->sections.size(), 2u);
    EXPECT_EQ(def->findSection("First")->endFrame, 9);
    EXPECT_EQ(def->findSection("Second")->startFrame, 10);
    EXPECT_EQ(def->findSection("Second")->endFrame, 24);
    EXPECT_EQ(def->findSection("second"), nullptr);

    PupBytes unlabelled;
    unlabelled.header().shortValue(0).shortValue(2).byte(0).byte(0);
    EXPECT_TRUE(PuppetMainDef::parse(unlabelled.bytes())->sections.empty());
}

TEST(PuppetMainDef, ReadsZerosPastTheEndOfACutFile) {
    const std::string whole = threeFrameFile().bytes();
    const std::size_t headerSize = PupBytes().header().bytes().size();
    // Cutting starts after the whole header, so magic and version stay intact and parsing has to
    // succeed at every length.
    for (std::size_t length = headerSize; length < whole.size(); ++length) {
        std::optional<PuppetMainDef> def = PuppetMainDef::parse(whole.substr(0, length));
        ASSERT_TRUE(def) << length;
        // The counts read as zero when cut, else the three frames are all there.
        EXPECT_TRUE(def->frames.empty() || def->frames.size() == 3u) << length;
    }

    // Cut just after object 5's matrix: its translation reads as (0, 0).
    const std::size_t matrixEnd = headerSize + 4 + 11 + 2 + 2 + 16;
    // The cut adds up as 4 bytes of counts, 11 for frame 0 (flag, count and three records of 3), 2
    // for the flag and count of frame 1, 2 for the object number and 16 for the matrix.
    std::optional<PuppetMainDef> def = PuppetMainDef::parse(whole.substr(0, matrixEnd));
    ASSERT_TRUE(def);
    const Puppet::PuppetMatrix3& m = def->frames[1].list()[1].transform.matrix;
    EXPECT_FLOAT_EQ(m(1, 1), 3);
    EXPECT_FLOAT_EQ(m(0, 2), 0);
    EXPECT_FLOAT_EQ(m(1, 2), 0);
}

// 2047 objects, added 255 to a frame.
PupBytes fileWithManyObjects(int frameCount) {
    PupBytes file;
    file.header().shortValue(0).shortValue(frameCount);
    // A count byte holds at most 255, so the adds take nine frames: eight of 255 make 2040 and the
    // ninth adds the last 7. A larger frameCount leaves the remaining frames unwritten.
    for (int first = 0; first < 2047; first += 255) {
        const int count = std::min(255, 2047 - first);
        file.byte(0x02).byte(count);
        for (int object = first; object < first + count; ++object) file.shortValue(object).byte(0);
    }
    return file;
}

TEST(PuppetMainDef, KeepsACutFileOfManyFramesSmallButRefusesOneThatChangesEveryFrame) {
    // Only nine of the 32767 frames are written. The rest read as zero flags and change nothing,
    // so they must not count as 2047 stored objects each.
    std::optional<PuppetMainDef> cut = PuppetMainDef::parse(fileWithManyObjects(32767).bytes());
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames.size(), 32767u);
    EXPECT_EQ(cut->frames.back().list().size(), 2047u);

    // Division rounds down, so one more frame takes the total over the limit. With a limit of
    // 10000, for example, it gives 4 + 1 = 5 frames, and 5 * 2047 is 10235.
    const int movingFrames = static_cast<int>(PuppetMainDef::MAX_STORED_OBJECTS / 2047) + 1;
    PupBytes moving = fileWithManyObjects(9 + movingFrames);
    // Moving a single object is enough to make a frame differ from the one before, so each of
    // these frames needs its own list of 2047 objects.
    for (int frame = 0; frame < movingFrames; ++frame)
        moving.byte(0x04).byte(1).shortValue(1).shortValue(frame).shortValue(0);
    testing_support::LogCapture log;
    EXPECT_FALSE(PuppetMainDef::parse(moving.bytes()));
    EXPECT_EQ(log.problemCount(), 1u);
}

}  // namespace
