#pragma once

#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "game/shop/ShopItemLockedLayer.h"
#include "game/utility/Util.h"
#include "tests/game/location/RoomTestSupport.h"
#include "tests/support/DeviceSpeaking.h"

namespace shop_test {

using testing_support::DeviceSpeaking;

// Shown, and every node above it too.
inline bool shownWithAncestors(const engine::Node* node) {
    if (!node) return false;
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The game past the tutorial in the living room on a phone of `frame` pixels, its shop screens
// driven by taps on their controls.
class ShopScreenTest : public room_test::RoomTest {
protected:
    explicit ShopScreenTest(engine::Size frame = {540, 960}) : RoomTest(frame) {
        setUpFinishedTutorial(layer::LayerType::LIVING_ROOM);
        shop::ShopItemLockedLayer::sItem = nullptr;
    }

    // The shown screen of that class on the running scene, null when there is none.
    template <typename Screen>
    Screen* screen() const {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->children()) {
            auto* found = dynamic_cast<Screen*>(child);
            if (found && found->isVisible()) return found;
        }
        return nullptr;
    }
    // Taps the middle of a shown control, then lets the screen change (a fade) or redraw.
    void press(const engine::Node* node, float seconds = 0.7f) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(shownWithAncestors(node)) << "tag " << node->tag();
        harness.tap(centreOf(node));
        harness.wait(seconds);
    }
    engine::Node* byTag(engine::Node* root, int tag) const { return utility::Util::getChildByTag(tag, root); }
};

}  // namespace shop_test
