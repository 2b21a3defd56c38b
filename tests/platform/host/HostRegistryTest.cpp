/*
 * Tests the table that leads from a host method, given by class path, name and signature, to its
 * handler. Handlers are added and then called directly, and in the last test through the bridge
 * functions that the game uses. The result of a call has three states: no value when no handler
 * ran, and otherwise the handler's true or false, with void methods fixed at false. The fixture's
 * counter shows whether a handler really ran.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/app/PlatformBridge.h"
#include "platform/host/HostRegistry.h"
#include "tests/support/LogCapture.h"

namespace {

using host::HostRegistry;

// The two spellings differ in the package part alone; the slash before the last name stands in
// both.
constexpr std::string_view kSlashed = "com/pexund/Tobble/Tobble";
constexpr std::string_view kDotted = "com.pexund.Tobble/Tobble";

class HostRegistryTest : public testing::Test {
protected:
    // A handler that counts its calls and answers `answer`.
    HostRegistry::Handler counting(bool answer = false) {
        // The handler keeps a pointer to the fixture, so it may not outlive it. The registry is a
        // member of the same fixture, which sees to that.
        return [this, answer](HostRegistry::Arguments) {
            ++calls;
            return answer;
        };
    }

    HostRegistry registry;
    int calls = 0;
};

TEST_F(HostRegistryTest, BothSpellingsOfTheClassPathReachTheSameHandler) {
    ASSERT_TRUE(registry.add({kDotted, "showOfferWall", "()V"}, counting()));
    // False here is an answer from the handler. A miss would be std::nullopt, which does not
    // compare equal to false.
    EXPECT_EQ(registry.callStatic({kSlashed, "showOfferWall", "()V"}, {}), false);
    EXPECT_EQ(registry.callStatic({kDotted, "showOfferWall", "()V"}, {}), false);
    EXPECT_EQ(calls, 2);

    // Registering under the other spelling replaces the handler rather than adding a second one.
    int replacementCalls = 0;
    registry.add({kSlashed, "showOfferWall", "()V"},
                 [&](HostRegistry::Arguments) { return ++replacementCalls, false; });
    registry.callStatic({kDotted, "showOfferWall", "()V"}, {});
    // The old handler stays at 2 calls, so it was replaced and not merely joined by the new one.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(replacementCalls, 1);
}

TEST_F(HostRegistryTest, OnlyTheExactClassNameAndSignatureMatch) {
    registry.add({kSlashed, "appInstalledOrNot", "(Ljava/lang/String;)Z"}, counting(true));
    const std::array<bridge::HostArgument, 1> text{std::string("com.pexund.Xel")};
    // Each entry is off in one respect: the return type, a missing semicolon, a trailing blank,
    // the case of the name, an empty name or another class. Matching is by exact text, with no
    // trimming and no folding of case.
    const bridge::HostMethod misses[] = {
        {kSlashed, "appInstalledOrNot", "(Ljava/lang/String;)V"},
        {kSlashed, "appInstalledOrNot", "(Ljava/lang/String)Z"},
        {kSlashed, "appInstalledOrNot", "(Ljava/lang/String;)Z "},
        {kSlashed, "appinstalledornot", "(Ljava/lang/String;)Z"},
        {kSlashed, "", "(Ljava/lang/String;)Z"},
        {"com/pexund/Tobble/Other", "appInstalledOrNot", "(Ljava/lang/String;)Z"},
        {"com.pexund.Tobble.Tobble2", "appInstalledOrNot", "(Ljava/lang/String;)Z"},
    };
    testing_support::LogCapture log;
    for (const bridge::HostMethod& miss : misses) {
        EXPECT_EQ(registry.callStatic(miss, text), std::nullopt)
            << miss.classPath << " " << miss.name << miss.signature;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.lines().empty());  // an unknown method is skipped silently

    // The control: the same argument with the right key gets through, so the misses above were due
    // to their keys.
    EXPECT_EQ(registry.callStatic({kDotted, "appInstalledOrNot", "(Ljava/lang/String;)Z"}, text), true);
    EXPECT_EQ(calls, 1);
}

TEST_F(HostRegistryTest, VoidMethodsAnswerFalseWhateverTheHandlerSays) {
    // The handler says true, but a signature ending in V has no result to pass on, so the caller
    // gets false.
    registry.add({kSlashed, "showVideoAd", "()V"}, counting(true));
    EXPECT_EQ(registry.callStatic({kSlashed, "showVideoAd", "()V"}, {}), false);
    EXPECT_EQ(calls, 1);
}

TEST_F(HostRegistryTest, ArgumentsThatDoNotFitTheSignatureAreRefused) {
    registry.add({kSlashed, "SaveScreen", "([III)V"}, counting());
    const std::int32_t pixels[2] = {1, 2};
    const std::array<bridge::HostArgument, 3> fitting{std::span<const std::int32_t>(pixels), 2, 1};
    // Has the right number of arguments in the wrong order, so counting them is not enough: the
    // kinds are compared one by one with the signature.
    const std::array<bridge::HostArgument, 3> swapped{2, std::span<const std::int32_t>(pixels), 1};
    const std::array<bridge::HostArgument, 2> tooFew{std::span<const std::int32_t>(pixels), 2};

    testing_support::LogCapture log;
    EXPECT_EQ(registry.callStatic({kSlashed, "SaveScreen", "([III)V"}, swapped), std::nullopt);
    EXPECT_EQ(registry.callStatic({kSlashed, "SaveScreen", "([III)V"}, tooFew), std::nullopt);
    EXPECT_EQ(calls, 0);
    // Unlike an unknown method, a known one called with the wrong arguments is worth a problem in
    // the log.
    EXPECT_EQ(log.problemCount(), 2u);
    EXPECT_EQ(registry.callStatic({kSlashed, "SaveScreen", "([III)V"}, fitting), false);
    EXPECT_EQ(calls, 1);
}

TEST_F(HostRegistryTest, SignaturesOutsideTheBridgesKindsCannotBeRegistered) {
    testing_support::LogCapture log;
    // Covers missing parts, an unclosed list, text after the return type, and kinds that the
    // bridge does not carry, such as long, other objects, arrays of strings and an int result.
    for (const char* signature :
         {"", "()", "V", "()I", "(J)V", "(Ljava/lang/Object;)V", "(I", "(I)VV", "([Ljava/lang/String;)V"}) {
        EXPECT_FALSE(registry.add({kSlashed, "method", signature}, counting())) << signature;
        EXPECT_FALSE(registry.contains({kSlashed, "method", signature})) << signature;
    }
    EXPECT_FALSE(registry.add({kSlashed, "method", "()V"}, nullptr));
    // Nine refused signatures and one null handler make ten, so the contains() calls add nothing
    // to the log.
    EXPECT_EQ(log.problemCount(), 10u);
}

TEST_F(HostRegistryTest, TheBridgeReachesHandlersThroughTheRegistry) {
    std::vector<int> vibrations;
    registry.add({kSlashed, "vibrate", "(I)V"}, [&](HostRegistry::Arguments arguments) {
        // std::get throws if the argument is not an int, which the check against "(I)V" rules out
        // before the handler is called.
        vibrations.push_back(std::get<std::int32_t>(arguments[0]));
        return false;
    });
    bridge::setHost(&registry);
    vibrate(300);
    sendFlurryEvent("Eat");  // nothing registered: skipped
    // The bridge is global while the registry dies with the fixture, so the pointer has to be
    // cleared before the test ends.
    bridge::setHost(nullptr);
    EXPECT_EQ(vibrations, std::vector<int>{300});
}

}  // namespace
