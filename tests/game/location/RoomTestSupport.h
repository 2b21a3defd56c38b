#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/data/PropertyList.h"
#include "engine/data/SettingsStore.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/location/BedroomLayer.h"
#include "game/location/InformationCloud.h"
#include "game/location/LocationLayer.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/main/GameLibrary.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace room_test {

using common::indicator::IndicatorType;
using layer::LayerType;

// Seconds since 1970 at which the tests' clock stands: a Tuesday noon.
inline constexpr int kNow = 1700049600;
inline constexpr int kDay = 24 * 60 * 60;

// Writes down every host call by method name, with its integer argument when it has one.
class RecordingHost : public bridge::Host {
public:
    std::optional<bool> callStatic(const bridge::HostMethod& method,
                                   std::span<const bridge::HostArgument> arguments) override {
        std::string call(method.name);
        for (const bridge::HostArgument& argument : arguments) {
            if (const auto* number = std::get_if<std::int32_t>(&argument))
                call += " " + std::to_string(*number);
            if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
        }
        calls.push_back(call);
        return false;
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<std::string> calls;
};

// Stands in for a screen the rooms lead to that this test does not look into.
class StandInScreen : public engine::Layer {
public:
    static StandInScreen* create() { return engine::createAutoreleased<StandInScreen>(); }
};

inline logic::indicator::Indicator& meter(IndicatorType type) {
    return *logic::indicator::IndicatorManager::shared()->getIndicatorForType(type);
}

// The game driven headless from its launch, on a store of the test's own.
class RoomTest : public testing::Test {
protected:
    // The game on a phone whose screen has `frame` pixels.
    explicit RoomTest(engine::Size frame = {540, 960}) : harness(frame) {
        harness.fixClock(kNow);
        bridge::setHost(&host);
        LocationLayer::isShowingDialog = false;
        LocationLayer::mustHideCharacter = true;
        location::InformationCloud::mustSetupVisibility = true;
        BedroomLayer::sHadShopOpened = false;
        BedroomLayer::sWasCharacterSleepingAtShopOpening = false;
        logic::indicator::IndicatorMonitor::shared()->setIsCharacterSleeping(false);
        logic::Coins::shared()->set(savedstate::COIN_AMOUNT.defaultValue);
        auto* navigation = layer::LayerNavigationController::sharedController();
        while (navigation->stackSize() > 0) navigation->popLayer();
    }
    ~RoomTest() override { bridge::setHost(nullptr); }

    engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

    // A player past the tutorial, at level 1 with today's gift collected, in `room`.
    void setUpFinishedTutorial(LayerType room = LayerType::LIVING_ROOM) {
        savedstate::set(savedstate::TUTORIAL_COMPLETED, true);
        savedstate::set(savedstate::LEVEL, 1);
        savedstate::set(savedstate::LAST_LEVEL, 1);
        savedstate::set(savedstate::LAST_TIME_DAILY_REWARD_GIVEN, kNow);
        savedstate::set(savedstate::LAST_LOCATION, lastLocationOf(room));
        // Needs that the pet has nothing to wait for elsewhere.
        for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) meter(type).setValue(80);
    }

    static int lastLocationOf(LayerType room) {
        switch (room) {
            case LayerType::BATHROOM: return 3;
            case LayerType::BEDROOM: return 2;
            case LayerType::KITCHEN: return 4;
            default: return 1;
        }
    }

    // Launches the game as the platform does and draws its first frame.
    void launch() {
        application = tobble::createApplication();
        ASSERT_TRUE(application->applicationDidFinishLaunching());
        harness.step();
    }

    // The room on the screen, null when none is.
    LocationLayer* room() const {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->children()) {
            if (auto* found = dynamic_cast<LocationLayer*>(child)) return found;
        }
        return nullptr;
    }
    engine::Node* shown(int tag) const { return room() ? room()->getChildByTag(tag) : nullptr; }
    Puppet::PuppetNode* pet() const { return room()->getCharacterNode(); }
    engine::Vec2 petPlace() const { return pet()->position(); }
    std::string section() const { return room()->getAnimationPlayer()->getActiveSection(); }
    // Lets a room change's fade run to its end.
    void settle() { harness.wait(0.7f); }

    // What a kill now would leave: a saved file as it is on disk, null when there is none.
    engine::Dictionary* onDisk(const std::string& file) const {
        return engine::plist::dictionaryFromFile((sandbox.folder() / file).string());
    }
    // An integer of the settings store's file on disk; -1 when it is not there.
    int storedOnDisk(const std::string& key) const {
        const engine::Dictionary* settings = onDisk("settings.plist");
        const engine::Value* value = settings ? settings->find(key) : nullptr;
        return value ? value->asInt() : -1;
    }

    // A quick sideways swipe of 200 points at height `y`.
    void swipe(unsigned direction, float y) {
        const float dx = direction == engine::kSwipeDirectionRight ? 200 : -200;
        harness.drag({270 - dx / 2, y}, {270 + dx / 2, y}, 0.1f);
    }
    // A height well away from the pet's middle band.
    float awayFromPet() const { return petPlace().y + pet()->contentSize().height; }

    testing_support::SavedStateSandbox sandbox;
    testing_support::Harness harness;
    RecordingHost host;
    std::unique_ptr<engine::Application> application;
};

}  // namespace room_test
