/*
 * Checks the way from puppet JSON to pup bytes: parse, bake and write, then read back with the
 * separate decoder and compare with the poses that went in. One test fixes the bytes by hand, so
 * that writer and decoder cannot agree on a shared mistake unnoticed. Others look at which
 * encoding the writer picks, how keys ease, and what is logged when a source is refused. Several
 * depend on the exact text and timing of small.pup.json, so an edit to that fixture reaches many
 * expectations here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "tests/support/LogCapture.h"
#include "tests/tools/puppet/PupDecoder.h"
#include "tools/puppet/PupWriter.h"
#include "tools/puppet/PuppetBaker.h"
#include "tools/puppet/PuppetSource.h"

namespace {

using puppet::BakedPuppet;
using puppet::MatrixForm;
using puppet::ObjectTransform;

const std::filesystem::path kFixtures = TOBBLE_TEST_FIXTURES;

// Binary mode keeps line endings as they are, which matters because the text is later searched for
// exact fragments. A file that cannot be opened gives an empty string.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<puppet::PuppetSource> parse(const std::string& json) {
    return puppet::parsePuppetSource(json, kFixtures, "test.pup.json");
}

std::vector<std::uint8_t> compile(const puppet::PuppetSource& source) {
    const std::optional<BakedPuppet> baked = puppet::bakePuppet(source);
    // ASSERT cannot be used in a function that returns a value, so a failure is recorded and an
    // empty vector returned. The decoder reads that as a file without frames.
    EXPECT_TRUE(baked);
    const std::optional<std::vector<std::uint8_t>> bytes = baked ? puppet::writePup(*baked) : std::nullopt;
    EXPECT_TRUE(bytes);
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// One picture (40 × 20, pivot given) as the only part, in the given rest pose.
std::string onePart(const std::string& pivot, const std::string& pose) {
    // The pose text is pasted straight into the part's object, so it can hold any fields but needs
    // no comma at its end. The section ends at frame 0, which makes exactly one frame.
    return R"({"frameRate": 30, "size": [200, 100], "pictures": [{"name": "Box_40x20.png", "pivot": )" +
           pivot + R"(}], "parts": [{"name": "box", "picture": "Box_40x20.png", )" + pose +
           R"(}], "sections": [{"name": "S", "end": 0}]})";
}

// Starts from a hand-made BakedPuppet, so parsing and baking play no part. Between the two frames
// object 1 leaves, object 2 changes its colour and object 3 arrives, which brings removes, adds,
// moves and a label into one record.
TEST(PupWriter, WritesHeaderImagesAndFrameRecordsByteForByte) {
    BakedPuppet puppet;
    puppet.frameRate = 30;
    puppet.width = 100;
    puppet.height = 50;
    puppet.images = {{"a.png", 8, 4}, {"b.png", 2, 2}};
    ObjectTransform turned;
    turned.form = MatrixForm::Rotation;
    // Thousandths of a radian, written as F4 01; the translations are in twentieths, so 20 and 40
    // stand for (1, 2).
    turned.rotation = 500;
    turned.tx = 20;
    turned.ty = 40;
    ObjectTransform stretched;
    stretched.form = MatrixForm::Full;
    stretched.a = 2 * 65536;
    stretched.b = -1;
    stretched.d = 65536;
    // Too large for 16 bits, so the long form is used. It covers both axes: -5 is also written in
    // four bytes, as FB FF FF FF.
    stretched.tx = 700000;
    stretched.ty = -5;
    // Object 2 keeps its pose in the second frame, yet its rotation and translation are written
    // again with the new colour, since a move replaces the whole transform. Its head is 0x6002;
    // that of object 3 is 0x1803, for matrix (0x1000), long translation (0x0800) and number 3.
    puppet.frames = {
        {{{1, 0, ObjectTransform{}, {}}, {2, 1, turned, {}}}, "Start"},
        {{{2, 1, turned, {0x10, 0x20, 0x30, 0x40}}, {3, 0, stretched, {}}}, "Next"},
    };
    // clang-format off
    const std::vector<std::uint8_t> expected = {
        0x50, 0x55, 0x50, 0x2E,                          // magic
        0x01, 0x00, 0x00, 0x00,                          // version
        0x1E,                                            // frame rate
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // x, y
        0xD0, 0x07, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00,  // width 100, height 50, x20
        0x02, 0x00,                                      // images
        0x05, 0x00, 'a', '.', 'p', 'n', 'g', 0x08, 0x00, 0x04, 0x00,             // name, size
        0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00,                          // a, b
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00,  // c, d, tx, ty
        0x05, 0x00, 'b', '.', 'p', 'n', 'g', 0x02, 0x00, 0x02, 0x00,
        0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x02, 0x00,                                      // frames
        // frame 0: add, move, label. Object 1 sits at the identity in white, so it needs no move.
        0x0E,
        0x02, 0x01, 0x00, 0x00, 0x02, 0x00, 0x01,        // add objects 1 and 2
        0x01, 0x02, 0x40, 0xF4, 0x01, 0x14, 0x00, 0x28, 0x00,  // move 2: rotation 500, (1, 2)
        0x05, 0x00, 'S', 't', 'a', 'r', 't',
        // frame 1: all four parts.
        0x0F,
        0x01, 0x01, 0x00,                                // remove object 1
        0x01, 0x03, 0x00, 0x00,                          // add object 3, image 0
        0x02,                                            // two moves
        0x02, 0x60, 0xF4, 0x01, 0x14, 0x00, 0x28, 0x00, 0x10, 0x20, 0x30, 0x40,  // colour changed
        0x03, 0x18, 0x00, 0x00, 0x02, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,              // matrix, long translation
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
        0x60, 0xAE, 0x0A, 0x00, 0xFB, 0xFF, 0xFF, 0xFF,
        0x04, 0x00, 'N', 'e', 'x', 't',
    };
    // clang-format on
    const std::optional<std::vector<std::uint8_t>> bytes = puppet::writePup(puppet);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, expected);
}

// The sign conventions end to end: a pose in screen terms (y down) must come out of the node's
// drawing at exactly those screen corners.
TEST(PuppetCompiler, DrawsPicturesWherePosesPlaceThem) {
    // Three corners are enough: they settle the whole affine map, and the fourth follows from
    // them.
    struct Case {
        const char* name;
        std::string pivot, pose;
        pup_test::Vertex topLeft, topRight, bottomLeft;  // screen, y down
    };
    // To trace the quarter turn: the top right lies (40, 0) from the pivot, and a clockwise turn
    // with y down takes it to (0, 40), so it lands at (100, 90). In the last case the top left is
    // (-40, -20) from the pivot, stretched to (-40, -40), turned to (-40, 40), and lands at (60,
    // 90). Scaling therefore comes before turning.
    const Case cases[] = {
        {"rest", "[0, 0]", R"("position": [100, 50])", {100, 50}, {140, 50}, {100, 70}},
        {"pivot", "[20, 10]", R"("position": [100, 50])", {80, 40}, {120, 40}, {80, 60}},
        {"quarter turn clockwise",
         "[0, 0]",
         R"("position": [100, 50], "rotation": 90)",
         {100, 50},
         {100, 90},
         {80, 50}},
        {"mirrored", "[0, 0]", R"("position": [100, 50], "scale": [-1, 1])", {100, 50}, {60, 50}, {100, 70}},
        {"turned about the pivot, stretched",
         "[40, 20]",
         R"("position": [100, 50], "rotation": -90, "scale": [1, 2])",
         {60, 90},
         {60, 50},
         {100, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<puppet::PuppetSource> source = parse(onePart(c.pivot, c.pose));
        ASSERT_TRUE(source);
        const pup_test::Decoded file = pup_test::decode(compile(*source));
        // Stops here if compiling failed, before anything is indexed.
        ASSERT_EQ(file.frames.size(), 1u);
        ASSERT_EQ(file.frames[0].size(), 1u);
        const std::array<pup_test::Vertex, 4> quad = pup_test::drawnQuad(file, file.frames[0][0]);
        const pup_test::Vertex screen[3] = {c.topLeft, c.topRight, c.bottomLeft};
        const int corner[3] = {0, 2, 1};  // quad order: top-left, bottom-left, top-right, bottom-right
        for (int i = 0; i < 3; ++i) {
            // Translations are stored in steps of 0.05 and angles in steps of 0.001 radian, so the
            // corners can only come close.
            EXPECT_NEAR(quad[corner[i]].x, screen[i].x, 0.06) << "corner " << i;
            EXPECT_NEAR(file.height - quad[corner[i]].y, screen[i].y, 0.06) << "corner " << i;
        }
    }
}

// Makes two comparisons per object. The decoded values must equal the baked ones almost exactly,
// as both come from the same stored integers; the drawn corners must match the unrounded pose
// within a looser limit. The first catches faults in writing, the second faults in baking or in
// the sign conventions.
TEST(PuppetCompiler, RoundTripKeepsBakedFramesSectionsAndDrawing) {
    const std::optional<puppet::PuppetSource> source = puppet::loadPuppetSource(kFixtures / "small.pup.json");
    ASSERT_TRUE(source);
    const std::optional<BakedPuppet> baked = puppet::bakePuppet(*source);
    ASSERT_TRUE(baked);
    const std::optional<std::vector<std::uint8_t>> bytes = puppet::writePup(*baked);
    ASSERT_TRUE(bytes);
    const pup_test::Decoded file = pup_test::decode(*bytes);

    // The bytes 50 55 50 2E read with the lowest first.
    EXPECT_EQ(file.magic, 0x2E505550u);
    EXPECT_EQ(file.version, 1u);
    EXPECT_EQ(file.frameRate, 30);
    EXPECT_EQ(file.width, 200);
    EXPECT_EQ(file.height, 120);
    ASSERT_EQ(file.images.size(), 2u);
    EXPECT_EQ(file.images[1].name, "Dot.png");
    EXPECT_EQ(file.images[1].width, 6);
    EXPECT_EQ(file.images[1].height, 4);
    ASSERT_EQ(file.sections.size(), 2u);
    EXPECT_EQ(file.sections[0].name, "Turn");
    EXPECT_EQ(file.sections[0].start, 0);
    // Section ends are inclusive, so "Turn" has 11 frames and "Hold" begins at 11.
    EXPECT_EQ(file.sections[0].end, 10);
    EXPECT_EQ(file.sections[1].name, "Hold");
    EXPECT_EQ(file.sections[1].start, 11);
    EXPECT_EQ(file.sections[1].end, 17);  // 0.2 s at 30 frames per second

    // Guards the indexing below, which walks both lists with one counter.
    ASSERT_EQ(file.frames.size(), baked->frames.size());
    int frameIndex = 0;
    for (std::size_t f = 0; f < source->sections.size(); ++f) {
        const puppet::Section& section = source->sections[f];
        // The frame number restarts with each section because poses are asked for by section,
        // while frameIndex runs on through the whole file. The <= counts the last frame in.
        for (int frame = 0; frame <= section.lastFrame; ++frame, ++frameIndex) {
            SCOPED_TRACE(section.name + " frame " + std::to_string(frame));
            const std::vector<puppet::BakedObject>& want = baked->frames[frameIndex].objects;
            const std::vector<pup_test::Object>& got = file.frames[frameIndex];
            ASSERT_EQ(got.size(), want.size());
            // Placed directly from the source, without the rounding that baking applies, as an
            // independent measure for the drawn quad.
            const std::vector<puppet::Affine> placed =
                puppet::placeParts(*source, puppet::poseAt(*source, section, frame));
            for (std::size_t i = 0; i < want.size(); ++i) {
                const puppet::Affine stored = want[i].transform.toAffine();
                const double expected[6] = {stored.m00, stored.m01, stored.m02,
                                            stored.m10, stored.m11, stored.m12};
                EXPECT_EQ(got[i].number, want[i].objectNumber);
                EXPECT_EQ(got[i].image, want[i].imageIndex);
                for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[i].transform[k], expected[k], 1e-9);
                const puppet::Rgba& colour = want[i].colour;
                // The extra parentheses keep the commas of the array type and its values from
                // splitting the macro's arguments.
                EXPECT_EQ(got[i].colour, (std::array<int, 4>{colour.r, colour.g, colour.b, colour.a}));

                // Object numbers follow the drawable parts: 1 box, 2 dot, 3 far.
                const puppet::Affine& pixelToScreen = placed[got[i].number];
                const pup_test::Image& image = file.images[got[i].image];
                const std::array<pup_test::Vertex, 4> quad = pup_test::drawnQuad(file, got[i]);
                // Pixel corners with y down, listed in drawnQuad's order: top-left, bottom-left,
                // top-right, bottom-right. The two must stay in step, as they are compared by
                // index.
                const puppet::Point corners[4] = {{0, 0},
                                                  {0, double(image.height)},
                                                  {double(image.width), 0},
                                                  {double(image.width), double(image.height)}};
                for (int k = 0; k < 4; ++k) {
                    const puppet::Point screen = pixelToScreen.apply(corners[k]);
                    EXPECT_NEAR(quad[k].x, screen.x, 0.1);
                    EXPECT_NEAR(file.height - quad[k].y, screen.y, 0.1);
                }
            }
        }
    }
    // The dot leaves at frame 3 and comes back at 6; the far part leaves at the second frame of "Hold".
    EXPECT_EQ(file.records[3].removes, 1);
    EXPECT_EQ(file.records[6].adds, 1);
    // Record 13 is frame 2 of "Hold" counted from 0, since that section starts at 11.
    EXPECT_EQ(file.records[13].removes, 1);
    EXPECT_EQ(file.frames[13].size(), 2u);
}

// Looks at the record counts instead of the frames, because a wasteful file could decode to the
// very same frames.
TEST(PuppetCompiler, WritesOnlyWhatChangesInTheShortestForm) {
    const std::optional<puppet::PuppetSource> source = puppet::loadPuppetSource(kFixtures / "small.pup.json");
    ASSERT_TRUE(source);
    const pup_test::Decoded file = pup_test::decode(compile(*source));
    // Frame 0 adds all three parts; the far part, turned and beyond a short's reach, needs the
    // rotation form with a long translation; the box growing mirrored, and the dot it carries, a
    // full matrix from frame 1 on.
    EXPECT_EQ(file.records[0].adds, 3);
    EXPECT_EQ(file.records[0].longTranslationMoves, 1);
    EXPECT_EQ(file.records[0].rotationMoves, 1);
    EXPECT_EQ(file.records[0].matrixMoves, 0);
    // The two are the box and the dot. A mirrored or stretched part cannot be told by an angle
    // alone, so it takes the four matrix values.
    EXPECT_EQ(file.records[1].matrixMoves, 2);
    // The far part never moves again; the dot is coloured once, when it is added.
    for (std::size_t f = 1; f < file.records.size(); ++f) EXPECT_EQ(file.records[f].longTranslationMoves, 0);
    EXPECT_EQ(file.records[0].colourMoves, 1);
    // The dot was removed at frame 3, and adding an object resets its colour to white, so the
    // colour has to be written again on its return.
    EXPECT_EQ(file.records[6].colourMoves, 1);
    // "Hold" keeps everything still except the step at 0.1 s: frames without change carry nothing.
    EXPECT_EQ(file.records[12].flags, 0);
    // 0.1 s at 30 frames per second is frame 3 of "Hold", which starts at 11: record 14.
    EXPECT_EQ(file.records[14].moves, 2);  // box and dot follow the rig
    EXPECT_EQ(file.records[15].flags, 0);
}

TEST(PuppetCompiler, StoresEachTransformInItsShortestForm) {
    struct Case {
        const char* name;
        puppet::Affine pictureToScreen;
        MatrixForm form;
        bool longTranslation;
    };
    // Two cases sit near a limit. 0.01 degrees is about 0.17 thousandths of a radian, which rounds
    // to 0 and leaves the identity. A move of -1700 is -34000 twentieths, below the -32768 that a
    // short can hold.
    const Case cases[] = {
        {"moved only", puppet::Affine::translation(30, 40), MatrixForm::Identity, false},
        {"turned", puppet::Affine::translation(30, 40) * puppet::Affine::rotationDegrees(45),
         MatrixForm::Rotation, false},
        {"turned less than a milliradian", puppet::Affine::rotationDegrees(0.01), MatrixForm::Identity,
         false},
        {"scaled", puppet::Affine::scaling(1.5, 1.5), MatrixForm::Full, false},
        {"mirrored", puppet::Affine::scaling(-1, 1), MatrixForm::Full, false},
        {"far away", puppet::Affine::translation(-1700, 0), MatrixForm::Identity, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectTransform stored = puppet::encodeObjectTransform(c.pictureToScreen, 10, 10);
        EXPECT_EQ(stored.form, c.form);
        EXPECT_EQ(stored.needsLongTranslation(), c.longTranslation);
    }
}

TEST(PuppetSource, EasesShapeTheWayToEachKey) {
    struct Case {
        const char* ease;
        double halfway;
    };
    // Where the part stands at frame 5, halfway to a key at frame 10 that moves it from 0 to 100.
    // "in" has covered a quarter of the way (0.5 * 0.5), "out" three quarters, and "step" stays
    // put until the key itself.
    const Case cases[] = {{"linear", 50}, {"in", 25}, {"out", 75}, {"inOut", 50}, {"step", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ease);
        const std::string json = onePart("[0, 0]", R"("position": [0, 0])");
        std::string keyed = json;
        // The nine characters replaced include the section's closing brace, so the new text has to
        // close the key list, the keys and the section itself.
        keyed.replace(
            keyed.find(R"("end": 0})"), 9,
            std::string(R"("end": 20, "keys": {"box": [{"frame": 10, "position": [100, 0], "ease": ")") +
                c.ease + R"("}, {"frame": 20, "visible": false}]}})");
        const std::optional<puppet::PuppetSource> source = parse(keyed);
        ASSERT_TRUE(source);
        const puppet::Section& section = source->sections[0];
        EXPECT_NEAR(puppet::poseAt(*source, section, 5)[0].position.x, c.halfway, 1e-9);
        EXPECT_NEAR(puppet::poseAt(*source, section, 10)[0].position.x, 100, 1e-9);
        // The key at frame 20 sets visibility alone, so it does not pull on the position: each
        // field follows its own keys.
        EXPECT_NEAR(puppet::poseAt(*source, section, 15)[0].position.x, 100,
                    1e-9);  // holds after its last key
        // Visibility is not blended; it switches on the key's own frame.
        EXPECT_TRUE(puppet::poseAt(*source, section, 19)[0].visible);
        EXPECT_FALSE(puppet::poseAt(*source, section, 20)[0].visible);
    }
}

// Each case spoils the good source with one text replacement and expects both a refusal and a
// message naming the cause. Checking the message matters, because a source refused for some other
// reason would otherwise pass.
TEST(PuppetSource, RejectsBadSourcesWithAReason) {
    const std::string good = readText(kFixtures / "small.pup.json");
    // If the unspoiled source failed too, the refusals below would prove nothing.
    ASSERT_TRUE(parse(good));
    struct Case {
        const char* name;
        std::string from, to;
        const char* logged;
    };
    // Several values go just one step too far: a key at frame 11 in a section ending at 10, and a
    // channel of 256. The parent loop arises because the dot already hangs from the rig. The
    // fixture named 10x10 really measures 12 by 10.
    const Case cases[] = {
        {"not JSON", "{", "[", "not valid JSON"},
        {"frame rate", R"("frameRate": 30)", R"("frameRate": 0)", "frameRate"},
        {"unknown picture", R"("picture": "Dot.png", "position": [40)",
         R"("picture": "Nope.png", "position": [40)", "names no listed picture"},
        {"missing picture file", R"({"name": "Dot.png"})", R"({"name": "Gone.png"})", "cannot read the size"},
        {"size in the name", R"({"name": "Dot.png"})", R"({"name": "Wrong_10x10.png"})",
         "the name says 10x10"},
        {"unknown parent", R"("parent": "rig")", R"("parent": "nobody")", "no part is named"},
        {"parent loop", R"({"name": "rig", )", R"({"name": "rig", "parent": "dot", )", "loop"},
        {"keys of a field out of order", R"({"frame": 4, "scale")", R"({"frame": 12, "scale")",
         "increasing frame order"},
        {"key after the end", R"({"frame": 10, "rotation": 90)", R"({"frame": 11, "rotation": 90)",
         "after the section's end"},
        {"unknown ease", R"("ease": "out")", R"("ease": "bounce")", "needs linear, in, out, inOut or step"},
        {"frame and time", R"({"time": 0.1, )", R"({"time": 0.1, "frame": 3, )", "either"},
        {"colour channel", R"([200, 100, 50])", R"([200, 100, 256])", "0 to 255"},
        {"section twice", R"("name": "Hold")", R"("name": "Turn")", "listed twice"},
        {"keys of nobody", R"("far": [)", R"("ghost": [)", "no part is named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string json = good;
        const std::size_t at = json.find(c.from);
        // Only the first match is replaced. If the fixture's wording changes, this stops the case
        // instead of letting it test an unspoiled source.
        ASSERT_NE(at, std::string::npos);
        json.replace(at, c.from.size(), c.to);
        // Created anew for each case and before parsing, so the message has to come from this
        // source.
        testing_support::LogCapture log;
        EXPECT_FALSE(parse(json));
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST(PuppetSource, WarnsAboutUnknownFields) {
    testing_support::LogCapture log;
    // The misspelt field is the subject of the test. It brings a warning, but the source is still
    // accepted.
    EXPECT_TRUE(parse(onePart("[0, 0]", R"("roation": 10)")));
    EXPECT_TRUE(log.contains("unknown field \"roation\""));
}

TEST(PuppetSource, ReadsPictureSizesFromSvgAndPng) {
    EXPECT_EQ(puppet::readPictureSize(kFixtures / "Box_40x20.svg"), std::make_pair(40, 20));
    // The name says 10x10 but the answer is 12 by 10: the size comes from the contents.
    EXPECT_EQ(puppet::readPictureSize(kFixtures / "Wrong_10x10.svg"), std::make_pair(12, 10));
    EXPECT_EQ(puppet::readPictureSize(kFixtures / "Dot.png"), std::make_pair(6, 4));
    // A file that is no picture gives an empty result.
    EXPECT_FALSE(puppet::readPictureSize(kFixtures / "small.pup.json"));
}

}  // namespace
