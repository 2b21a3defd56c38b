/*
 * Checks the bridge from the game's free functions and OpenURLsClass to the host platform by
 * putting a recording host in its place. The fixture installs that host before a test and removes
 * it afterwards, so a call from the game ends up as a ReceivedCall in host.calls, where class
 * path, name, signature and arguments are compared. The answer set on the host travels back the
 * other way, which only the installed check makes use of. Tests that count calls more than once
 * clear the list between rounds. The last test covers arguments that must be stopped before they
 * reach the host.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/app/PlatformBridge.h"
#include "tests/support/LogCapture.h"

namespace {

// What the host received: the method as named by the caller and the arguments, copied.
struct ReceivedCall {
    // Owned strings rather than views, so a record stays readable after the call that produced it
    // has returned.
    std::string classPath, name, signature;
    // Arguments are sorted into one list per type. Order is kept within a list but not between
    // lists: a picture of 3 by 2 gives integers {3, 2} and one entry in arrays, with no trace of
    // which came first.
    std::vector<int> integers;
    std::vector<std::string> texts;
    std::vector<std::vector<int>> arrays;
};

// Answers every call with the same preset value, whatever the method's return type, so void calls
// receive it too.
class RecordingHost : public bridge::Host {
public:
    std::optional<bool> callStatic(const bridge::HostMethod& method,
                                   std::span<const bridge::HostArgument> arguments) override {
        ReceivedCall call;
        call.classPath = method.classPath;
        call.name = method.name;
        call.signature = method.signature;
        for (const bridge::HostArgument& argument : arguments) {
            if (auto* integer = std::get_if<std::int32_t>(&argument)) call.integers.push_back(*integer);
            if (auto* text = std::get_if<std::string>(&argument)) call.texts.push_back(*text);
            // The span only views the caller's pixels, so its elements are copied into a vector of
            // their own.
            if (auto* array = std::get_if<std::span<const std::int32_t>>(&argument))
                call.arrays.emplace_back(array->begin(), array->end());
        }
        calls.push_back(call);
        return answer;
    }

    std::vector<ReceivedCall> calls;
    // True or false is the host's reply, while an empty optional means that the method could not
    // be called.
    std::optional<bool> answer = false;
};

class PlatformBridgeTest : public testing::Test {
protected:
    // The bridge is given the address of a fixture member. TearDown runs before the fixture's
    // members are destroyed, so resetting to null there keeps the bridge from pointing at a dead
    // host.
    void SetUp() override { bridge::setHost(&host); }
    void TearDown() override { bridge::setHost(nullptr); }

    // The returned reference points into host.calls, so it is valid only until the list is cleared
    // or another call is recorded.
    const ReceivedCall& onlyCall() const {
        EXPECT_EQ(host.calls.size(), 1u);
        return host.calls.front();
    }

    RecordingHost host;
};

TEST_F(PlatformBridgeTest, TextCallsUseTheDottedClassAndStringSignature) {
    // The five functions share one C signature, so a plain function pointer is enough to run them
    // through the same checks.
    struct Case {
        void (*call)(const char*);
        const char* method;
    };
    const Case cases[] = {
        {ShareText, "shareText"},
        {sendFlurryEvent, "sendFlurryEvent"},
        {sendFlurryTimedEvent, "sendFlurryTimedEvent"},
        {endFlurryTimedEvent, "endFlurryTimedEvent"},
        {openURL, "openURL"},
    };
    for (const Case& c : cases) {
        // Without this the second case would already find two calls and onlyCall would fail.
        host.calls.clear();
        // Non-ASCII text is used on purpose: it is compared with the same literal below, so its
        // bytes have to arrive unchanged.
        c.call("Привет, Tobble");
        const ReceivedCall& call = onlyCall();
        EXPECT_EQ(call.classPath, "com.pexund.Tobble/Tobble") << c.method;
        EXPECT_EQ(call.name, c.method);
        EXPECT_EQ(call.signature, "(Ljava/lang/String;)V") << c.method;
        EXPECT_EQ(call.texts, std::vector<std::string>{"Привет, Tobble"}) << c.method;
    }
}

TEST_F(PlatformBridgeTest, VibrateAndPicturesPassTheirNumbers) {
    vibrate(300);
    EXPECT_EQ(onlyCall().name, "vibrate");
    EXPECT_EQ(onlyCall().signature, "(I)V");
    EXPECT_EQ(onlyCall().integers, std::vector<int>{300});

    // Six pixels fit both 3 by 2 and 2 by 3. The negative and the very large value show that
    // pixels pass as full 32-bit integers.
    const int pixels[6] = {-1, 0x7f102030, 2, 3, 4, 5};
    // Drops the vibrate call, so that the two pictures stand at positions 0 and 1.
    host.calls.clear();
    SaveScreen(pixels, 3, 2);
    ShareScreenImage(pixels, 2, 3);
    ASSERT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(host.calls[0].name, "SaveScreen");
    // The host's method starts with a small letter although the game's function does not, whereas
    // SaveScreen keeps its capital. The names are matched exactly.
    EXPECT_EQ(host.calls[1].name, "shareScreenImage");
    for (const ReceivedCall& call : host.calls) {
        EXPECT_EQ(call.classPath, "com.pexund.Tobble/Tobble");
        EXPECT_EQ(call.signature, "([III)V");
        EXPECT_EQ(call.arrays, (std::vector<std::vector<int>>{{-1, 0x7f102030, 2, 3, 4, 5}}));
    }
    // Width goes before height. The swapped sizes of the two calls would expose an exchange of the
    // two, which the equal pixel count could not.
    EXPECT_EQ(host.calls[0].integers, (std::vector<int>{3, 2}));
    EXPECT_EQ(host.calls[1].integers, (std::vector<int>{2, 3}));
}

TEST_F(PlatformBridgeTest, VoidMethodsGoOutWithTheClassPathTheCallerNames) {
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showVideoAd");
    bridge::callHostVoidMethod(bridge::kHostClassDotted, "showOfferWall");
    ASSERT_EQ(host.calls.size(), 2u);
    // The path goes out in the spelling that was passed in. Bringing both spellings to one form is
    // the job of canonicalClassPath, tested separately below.
    EXPECT_EQ(host.calls[0].classPath, "com/pexund/Tobble/Tobble");
    EXPECT_EQ(host.calls[0].name, "showVideoAd");
    EXPECT_EQ(host.calls[0].signature, "()V");
    EXPECT_EQ(host.calls[1].classPath, "com.pexund.Tobble/Tobble");
    EXPECT_TRUE(host.calls[1].texts.empty() && host.calls[1].integers.empty() &&
                host.calls[1].arrays.empty());
}

TEST_F(PlatformBridgeTest, BothSpellingsOfTheClassPathAreOneClass) {
    EXPECT_EQ(bridge::canonicalClassPath(bridge::kHostClassDotted), "com/pexund/Tobble/Tobble");
    EXPECT_EQ(bridge::canonicalClassPath(bridge::kHostClassSlashed), "com/pexund/Tobble/Tobble");
}

// Three situations in turn: the host says yes, the host cannot answer, and no host is set. Only
// the first may yield true.
TEST_F(PlatformBridgeTest, InstalledCheckAnswersWhatTheHostSaysAndFalseWhenSkipped) {
    OpenURLsClass urls;
    host.answer = true;
    EXPECT_TRUE(urls.FindPackage("com.pexund.Xel"));
    EXPECT_EQ(onlyCall().name, "appInstalledOrNot");
    // Z is the JNI code for a boolean result, in contrast to the V of the void calls.
    EXPECT_EQ(onlyCall().signature, "(Ljava/lang/String;)Z");
    EXPECT_EQ(onlyCall().texts, std::vector<std::string>{"com.pexund.Xel"});

    host.answer = std::nullopt;  // the host lacks the method
    EXPECT_FALSE(urls.FindPackage("com.pexund.Xel"));

    testing_support::LogCapture log;
    // The capture already runs at this point, so a message from either of the next two calls would
    // be seen.
    bridge::setHost(nullptr);
    EXPECT_FALSE(urls.FindPackage("com.pexund.Xel"));
    vibrate(300);
    EXPECT_TRUE(log.lines().empty());  // skipped without a word
}

TEST_F(PlatformBridgeTest, StorePageAddressEscapesThePackageId) {
    struct Case {
        const char* packageId;
        const char* address;
    };
    // Reserved characters become percent codes, for example & turns into %26 and a space into %20,
    // while dots and letters stay. An empty id is not refused: the address simply ends after the
    // equals sign.
    const Case cases[] = {
        {"com.pexund.Xel", "https://play.google.com/store/apps/details?id=com.pexund.Xel"},
        {"a&b=c d#/", "https://play.google.com/store/apps/details?id=a%26b%3Dc%20d%23%2F"},
        {"", "https://play.google.com/store/apps/details?id="},
    };
    OpenURLsClass urls;
    for (const Case& c : cases) {
        host.calls.clear();
        urls.OpenURLForPackage(c.packageId);
        EXPECT_EQ(onlyCall().name, "openURL");
        EXPECT_EQ(onlyCall().texts, std::vector<std::string>{c.address});
    }
}

TEST_F(PlatformBridgeTest, CallsWithoutUsableArgumentsAreRefusedWithAWarning) {
    // One integer is all the memory behind the pointer, so the bridge has to reject the bad sizes
    // before it reads any pixels.
    const int pixel = 0;
    testing_support::LogCapture log;
    SaveScreen(nullptr, 1, 1);
    SaveScreen(&pixel, 0, 1);
    ShareScreenImage(&pixel, 1, -4);
    // Both sides are positive here, yet 1 by 1048576 is still refused, so being above zero is not
    // enough for a size.
    ShareScreenImage(&pixel, 1, 1 << 20);
    ShareText(nullptr);
    sendFlurryEvent(nullptr);
    OpenURLsClass urls;
    urls.OpenURLForPackage(nullptr);
    EXPECT_FALSE(urls.FindPackage(nullptr));
    EXPECT_TRUE(host.calls.empty());
    // One warning per refused call: four pictures, two texts, one store page and one installed
    // check make eight.
    EXPECT_EQ(log.problemCount(), 8u);
}

}  // namespace
