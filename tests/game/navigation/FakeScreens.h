#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/RoomEntry.h"

namespace navigation_test {

// Stands in for a real screen: it knows its type and carries the tag the real screen gives itself.
class FakeScreen : public engine::Layer {
public:
    static FakeScreen* create(layer::LayerType type) { return engine::createAutoreleased<FakeScreen>(type); }
    bool init(layer::LayerType screenType) {
        if (!engine::Layer::init()) return false;
        type = screenType;
        setTag(tagOf(type));
        return true;
    }

    // Rooms 100 to 103, the wardrobe 50016, the interior room shops 50020.
    static int tagOf(layer::LayerType type) {
        using layer::LayerType;
        switch (type) {
            case LayerType::BATHROOM: return layer::BATHROOM_TAG;
            case LayerType::BEDROOM: return layer::BEDROOM_TAG;
            case LayerType::KITCHEN: return layer::KITCHEN_TAG;
            case LayerType::LIVING_ROOM: return layer::LIVING_ROOM_TAG;
            case LayerType::SHOP_WEARABLE: return layer::LayerNavigationController::WARDROBE_TAG;
            default:
                return layer::isInteriorRoomShop(type)
                           ? layer::LayerNavigationController::INTERIOR_ROOM_SHOP_TAG
                           : engine::kInvalidTag;
        }
    }

    layer::LayerType type = layer::LayerType::LIVING_ROOM;
};

// A room counts the times its entry runs.
class FakeRoom : public FakeScreen, public layer::RoomEntry {
public:
    static FakeRoom* create(layer::LayerType type) { return engine::createAutoreleased<FakeRoom>(type); }
    void onRoomEntry() override { ++entries; }
    int entries = 0;
};

// Registers fakes for the screens a test names, for as long as it lives, and counts their builds.
class FakeScreens {
public:
    FakeScreens() = default;
    // Last in, first out: each registration brings back the one it replaced.
    ~FakeScreens() {
        while (!registrations_.empty()) registrations_.pop_back();
    }
    FakeScreens(const FakeScreens&) = delete;
    FakeScreens& operator=(const FakeScreens&) = delete;

    void add(layer::LayerType type) {
        registrations_.push_back(
            std::make_unique<layer::ScreenRegistration>(type, [this, type]() -> engine::Layer* {
                ++builds_[static_cast<int>(type)];
                if (layer::isRoom(type)) return FakeRoom::create(type);
                return FakeScreen::create(type);
            }));
    }
    // The screen is taken out of the table: as if it were not built yet.
    void remove(layer::LayerType type) {
        registrations_.push_back(std::make_unique<layer::ScreenRegistration>(type, layer::ScreenFactory{}));
    }
    void addAll() {
        for (int value = 0; value < layer::LAYER_TYPE_COUNT; ++value) {
            if (value != static_cast<int>(layer::LayerType::MINI_GAME))
                add(static_cast<layer::LayerType>(value));
        }
    }
    int builds(layer::LayerType type) const { return builds_[static_cast<int>(type)]; }

private:
    std::array<int, layer::LAYER_TYPE_COUNT> builds_{};
    std::vector<std::unique_ptr<layer::ScreenRegistration>> registrations_;
};

// The shared controller outlives tests: each starts from an empty stack.
inline void emptyNavigationStack() {
    layer::LayerNavigationController* controller = layer::LayerNavigationController::sharedController();
    while (controller->stackSize() > 0) controller->popLayer();
}

}  // namespace navigation_test
