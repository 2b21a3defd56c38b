// The pet and the tutorial arrow as the package holds them: what the game asks of their animation
// files (section names, sprite names and sizes) and that the sections join without jumps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/puppet/PupDecoder.h"
#include "tools/puppet/PuppetSource.h"

namespace {

// The build supplies this folder, so the tests read the real package files and fail when the art
// changes in a way they don't expect.
const std::filesystem::path kPackage = TOBBLE_PACKAGE_DIR;

// Uses EXPECT because a gtest ASSERT can't be used in a function that returns a value. When the
// file can't be opened the failure is recorded, and decoding still goes on with no bytes.
pup_test::Decoded load(const std::string& relative) {
    std::ifstream in(kPackage / relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    // istreambuf_iterator reads raw bytes, where istream_iterator would skip those that look like
    // white space.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return pup_test::decode(bytes);
}

// Decodes the file on the first call and shares the result with later ones, so the tests that use
// it must leave it unchanged. Pointers that section() finds in it stay valid for the rest of the
// run.
const pup_test::Decoded& pet() {
    static const pup_test::Decoded file = load("character/Character50%.pup");
    return file;
}

// Matches the name exactly, including case, and returns the first section found or nullptr. The
// pointer leads into the file passed in, so that file has to outlive it; a temporary would leave
// it dangling.
const pup_test::Section* section(const pup_test::Decoded& file, const std::string& name) {
    for (const pup_test::Section& s : file.sections) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Turns "240x239" into "Character50%_240x239.png"; a suffix such as "_2" is passed as part of the
// size.
std::string sprite(const std::string& size) { return "Character50%_" + size + ".png"; }

// Two frames show the same picture: the same objects with the same images, placed and coloured
// alike.
void expectSameFrame(const std::vector<pup_test::Object>& a, const std::vector<pup_test::Object>& b) {
    // Leaves this function when the counts differ, which keeps the index below within both lists.
    // The calling test carries on with its next pair.
    ASSERT_EQ(a.size(), b.size());
    // Objects are compared by position in the list, so the same objects in another order count as
    // a different picture.
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].number, b[i].number);
        EXPECT_EQ(a[i].image, b[i].image);
        // Small differences are let through: up to 0.06 in a transform value and 1 in a colour
        // value. Moving an object by 0.05 passes, by 0.1 it fails.
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(a[i].transform[k], b[i].transform[k], 0.06) << "object " << a[i].number;
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(a[i].colour[k], b[i].colour[k], 1) << "object " << a[i].number;
    }
}

TEST(PetPuppet, HasEverySectionTheGamePlays) {
    // These are lookup keys, so spelling and case are kept exactly as the file has them, as in
    // "Claping" or "Left-to-right_firstTime" beside "Left-to-Right_ThirdTime". Correcting a name
    // here alone would make its lookup fail.
    const char* const names[] = {
        "IdleBreathLoop",
        "IdleBlinking",
        "LookLeft",
        "LookLeft_to_right",
        "LookRight_to_Idle",
        "LookUp",
        "LookUpBlink",
        "LookUp_to_Idle",
        "WaveHand",
        "Claping",
        "Whistle",
        "Smile",
        "ThumbsUp",
        "ShowsTongue",
        "Boo",
        "JumpToHands",
        "UpsideDown",
        "JumpToLegs",
        "JumpAndHitLegs",
        "DragDown",
        "LetGo",
        "PurPur00",
        "PurPur01",
        "PurPur02",
        "PurPur02_to_01",
        "Dizzy",
        "Left-to-right_firstTime",
        "Left-to-Right_ThirdTime",
        "RollingAway",
        "PickHim",
        "BathSoaping",
        "BathInFoam",
        "BathWashAway",
        "BathClean",
        "BathSpin",
        "KitchenGetsADrink",
        "KitchenGetsFood",
        "KitchenWaitngForFood",
        "KitchenWaitingForFoodBlink",
        "KitchenDon'tWannaEat",
        "Don'tWanna01",
        "Don'tWanna02",
        "Don'tWanna03",
        "Don'tWanna_to_Idle",
        "HungerWaveHand",
        "NeedToiletAttention",
        "NeedToilet",
        "ToiletStatisfied01",
        "BedroomSleepLoop",
        "BedroomAfraidOfDark",
        "BedroomTurnLightsON",
        "FunLowLevelTransform",
        "FunLowBlink",
        "FunLowBreath",
        "FunLow_to_Normal",
        "HealthLowTransformation",
        "SickTermPlaying",
        "SickYawn",
        "SickBlink",
        "SickBreath",
        "HealthLow_to_Normal",
        "SleepyYawn",
    };
    const pup_test::Decoded& file = pet();
    EXPECT_EQ(file.frameRate, 30);
    for (const char* name : names) EXPECT_TRUE(section(file, name)) << name;
    // The names above are all different, so once each is found, an equal count means that the file
    // holds no further section. A new section in the file therefore needs a line in the list.
    EXPECT_EQ(file.sections.size(), std::size(names));
}

TEST(PetPuppet, HasTheSpritesTheGameAddressesAsTheirOwnPictures) {
    std::vector<std::string> wanted;
    // These seven sizes occur twice, as a plain name and with "_2", which makes 14 names.
    for (const char* size : {"157x85", "216x187", "334x295", "62x86", "63x91", "79x86", "75x80"}) {
        wanted.push_back(sprite(size));
        wanted.push_back(sprite(std::string(size) + "_2"));
    }
    for (const char* size : {"40x14", "46x51", "49x65", "61x73", "62x84", "86x66", "99x71", "240x239",
                             "112x112", "71x71", "24x36"}) {
        wanted.push_back(sprite(size));
    }
    // Together with the plain 112x112 above, this gives twelve pictures of one size, and 36 wanted
    // names in all.
    for (int n = 2; n <= 12; ++n) wanted.push_back(sprite("112x112_" + std::to_string(n)));

    std::set<std::string> names;
    for (const pup_test::Image& image : pet().images) {
        // Names go into a set here and are compared after the loop, so pictures beyond the wanted
        // ones are allowed, though they too must pass the size checks.
        names.insert(image.name);
        // Each picture is its own file (the wardrobe restores a sprite from it), as large as the
        // image record says.
        const std::optional<std::pair<int, int>> size =
            puppet::readPictureSize(kPackage / "character" / image.name);
        ASSERT_TRUE(size) << image.name;
        EXPECT_EQ(*size, std::make_pair(image.width, image.height)) << image.name;
        const std::string numbers = std::to_string(image.width) + "x" + std::to_string(image.height);
        // rfind with position 0 asks whether the name starts with this text. An image of 157 by 85
        // must start with "Character50%_157x85", which fits both the plain picture and its "_2"
        // twin.
        EXPECT_EQ(image.name.rfind("Character50%_" + numbers, 0), 0u) << image.name;
    }
    for (const std::string& name : wanted) EXPECT_TRUE(names.count(name)) << name;
}

TEST(PetPuppet, DirtPicturesReplaceTheBodyAtItsSize) {
    const auto body = puppet::readPictureSize(kPackage / "character" / sprite("240x239"));
    // Has to hold before the loop: if the body and a dirt picture were both unreadable, two empty
    // results would compare equal and the test would pass.
    ASSERT_TRUE(body);
    for (const char* dirt : {"dirty_0.png", "dirty_1.png", "dirty_2.png"}) {
        // An unreadable dirt picture gives an empty result, which differs from the body's size and
        // so fails here too.
        EXPECT_EQ(puppet::readPictureSize(kPackage / "dirtybody" / dirt), body) << dirt;
    }
}

// Where the game's sequences put one section after another, the first ends on the picture the
// second starts with. "IdleBreathLoop" stands for the idle pose.
TEST(PetPuppet, SectionsJoinWithoutJumps) {
    // One step from a section to the next: the last frame of from is compared with the first frame
    // of to.
    struct Join {
        const char* from;
        const char* to;
    };
    // A section joined to itself is one that repeats, so its end must lead back to its own start.
    // A section may also have several ways out: "FunLowBlink" goes on to "FunLowBreath" or
    // straight to "FunLow_to_Normal", and both need a matching picture.
    std::vector<Join> joins = {
        {"IdleBreathLoop", "LookLeft"},
        {"LookLeft", "LookLeft_to_right"},
        {"LookLeft_to_right", "LookRight_to_Idle"},
        {"LookRight_to_Idle", "IdleBreathLoop"},
        {"IdleBreathLoop", "LookUp"},
        {"LookUp", "LookUpBlink"},
        {"LookUpBlink", "LookUpBlink"},
        {"LookUpBlink", "LookUp_to_Idle"},
        {"LookUp_to_Idle", "IdleBreathLoop"},
        {"IdleBreathLoop", "JumpToHands"},
        {"JumpToHands", "UpsideDown"},
        {"UpsideDown", "JumpToLegs"},
        {"JumpToLegs", "IdleBreathLoop"},
        {"IdleBreathLoop", "DragDown"},
        {"DragDown", "LetGo"},
        {"LetGo", "IdleBreathLoop"},
        {"IdleBreathLoop", "PurPur00"},
        {"PurPur00", "PurPur01"},
        {"PurPur01", "PurPur02"},
        {"PurPur02", "PurPur02_to_01"},
        {"PurPur02_to_01", "IdleBreathLoop"},
        {"IdleBreathLoop", "KitchenDon'tWannaEat"},
        {"KitchenDon'tWannaEat", "Don'tWanna01"},
        {"Don'tWanna01", "Don'tWanna02"},
        {"Don'tWanna02", "Don'tWanna03"},
        {"Don'tWanna03", "Don'tWanna_to_Idle"},
        {"Don'tWanna_to_Idle", "IdleBreathLoop"},
        {"IdleBreathLoop", "FunLowLevelTransform"},
        {"FunLowLevelTransform", "FunLowBlink"},
        {"FunLowBlink", "FunLowBreath"},
        {"FunLowBreath", "FunLowBreath"},
        {"FunLowBreath", "FunLow_to_Normal"},
        {"FunLowBlink", "FunLow_to_Normal"},
        {"FunLow_to_Normal", "IdleBreathLoop"},
        {"IdleBreathLoop", "HealthLowTransformation"},
        {"HealthLowTransformation", "SickTermPlaying"},
        {"SickTermPlaying", "SickYawn"},
        {"SickYawn", "SickBlink"},
        {"SickBlink", "SickBreath"},
        {"SickBreath", "SickBreath"},
        {"SickBreath", "HealthLow_to_Normal"},
        {"HealthLow_to_Normal", "IdleBreathLoop"},
        {"IdleBreathLoop", "BathSoaping"},
        {"BathSoaping", "BathInFoam"},
        {"BathInFoam", "BathInFoam"},
        {"BathInFoam", "BathWashAway"},
        {"BathWashAway", "IdleBreathLoop"},
        {"BedroomSleepLoop", "BedroomSleepLoop"},
        {"BedroomSleepLoop", "BedroomAfraidOfDark"},
        {"BedroomAfraidOfDark", "BedroomAfraidOfDark"},
        {"BedroomAfraidOfDark", "BedroomTurnLightsON"},
        {"BedroomTurnLightsON", "IdleBreathLoop"},
    };
    // These sections start from the idle pose and return to it, so each name adds two joins, 52
    // for the 26 names. "IdleBreathLoop" is among them, which checks that the idle pose itself
    // repeats without a jump.
    for (const char* alone : {"IdleBreathLoop",
                              "IdleBlinking",
                              "WaveHand",
                              "Claping",
                              "Whistle",
                              "Smile",
                              "ThumbsUp",
                              "ShowsTongue",
                              "Boo",
                              "JumpAndHitLegs",
                              "Dizzy",
                              "Left-to-right_firstTime",
                              "Left-to-Right_ThirdTime",
                              "RollingAway",
                              "PickHim",
                              "BathClean",
                              "BathSpin",
                              "KitchenGetsADrink",
                              "KitchenGetsFood",
                              "KitchenWaitngForFood",
                              "KitchenWaitingForFoodBlink",
                              "HungerWaveHand",
                              "NeedToiletAttention",
                              "NeedToilet",
                              "ToiletStatisfied01",
                              "SleepyYawn"}) {
        joins.push_back({"IdleBreathLoop", alone});
        joins.push_back({alone, "IdleBreathLoop"});
    }
    const pup_test::Decoded& file = pet();
    for (const Join& join : joins) {
        // expectSameFrame reports only an object number, so the trace adds which join the failure
        // belongs to.
        SCOPED_TRACE(std::string(join.from) + " -> " + join.to);
        const pup_test::Section* from = section(file, join.from);
        const pup_test::Section* to = section(file, join.to);
        // A misspelt name in the tables ends the test here, before either null pointer is used.
        ASSERT_TRUE(from && to);
        // start and end are indexes into the one frame list that the file's sections share, and
        // end is the section's last frame itself, not the position after it.
        expectSameFrame(file.frames[from->end], file.frames[to->start]);
    }
}

TEST(TutorialArrow, LoopsItsArrowSection) {
    const pup_test::Decoded file = load("tutorial/arrow/TutorArrow.pup");
    // Needs exactly one section before the lines below index it.
    ASSERT_EQ(file.sections.size(), 1u);
    EXPECT_EQ(file.sections[0].name, "Arrow");
    // With a single frame, start and end would be the same, and the comparison below would match a
    // frame with itself and prove nothing.
    EXPECT_GT(file.sections[0].end, file.sections[0].start);
    expectSameFrame(file.frames[file.sections[0].end], file.frames[file.sections[0].start]);
}

}  // namespace
