/*
 * Checks which advertisement Util::showInterstitial asks the host for, if it asks for one. Each
 * case writes tutorial, level and experience values to a sandboxed saved state, reloads the shared
 * LevelData from them, makes the call and compares the host calls recorded since. The recording
 * host is installed before the first case and taken off after the last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/logic/LevelData.h"
#include "game/utility/Util.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

// The host methods the game asked for, as "class path/method".
class RecordingHost : public bridge::Host {
public:
    std::optional<bool> callStatic(const bridge::HostMethod& method,
                                   std::span<const bridge::HostArgument>) override {
        calls.push_back(std::string(method.classPath) + " " + std::string(method.name) + " " +
                        std::string(method.signature));
        return false;
    }
    std::vector<std::string> calls;
};

const std::string kOfferWall = "com.pexund.Tobble/Tobble showOfferWall ()V";
const std::string kVideo = "com.pexund.Tobble/Tobble showVideoInterstitial ()V";

TEST(InterstitialTest, AdvertisementsWaitForTheTutorialAndGiveWayToALevelUp) {
    struct Case {
        const char* what;
        bool tutorialCompleted;
        int lastLevel;
        int exp;  // the package's table: level 1 from 0, level 2 from 15, level 3 from 50
        bool offerWall;
        std::vector<std::string> calls;
    };
    // With lastLevel 1 and 15 points the table gives level 2: the offer wall is held back and the
    // video goes out. Going from 0 to level 1 is expected to act like no level change.
    const Case cases[] = {
        {"tutorial running, offer wall", false, 2, 15, true, {}},
        {"tutorial running, level-up pending", false, 1, 15, false, {}},
        {"no level change, offer wall", true, 2, 15, true, {kOfferWall}},
        {"no level change, video", true, 2, 15, false, {}},
        {"just reached level 2, offer wall", true, 1, 15, true, {}},
        {"just reached level 2, video", true, 1, 15, false, {kVideo}},
        {"two levels at once, video", true, 1, 50, false, {kVideo}},
        {"just reached level 1, offer wall", true, 0, 0, true, {kOfferWall}},
        {"just reached level 1, video", true, 0, 0, false, {}},
    };
    RecordingHost host;
    bridge::setHost(&host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
        savedstate::set(savedstate::TUTORIAL_COMPLETED, c.tutorialCompleted);
        // Both keys hold the old level, so only the points written below can bring a new one.
        savedstate::set(savedstate::LEVEL, c.lastLevel);
        savedstate::set(savedstate::LAST_LEVEL, c.lastLevel);
        savedstate::set(savedstate::EXP, c.exp);
        logic::LevelData::shared()->loadData();
        // One host serves the whole loop, so calls left by earlier cases or by loading must go
        // first.
        host.calls.clear();
        utility::Util::showInterstitial(c.offerWall);
        EXPECT_EQ(host.calls, c.calls);
    }
    // The bridge was given the address of a local, which ends with this function.
    bridge::setHost(nullptr);
}

}  // namespace
