/*
 * Builds a card over a dimmed screen and reports its closing exactly once, whichever way it goes.
 * A tap or the timer calls close(), which removes the panel; a replaced scene takes it off the
 * stage without close(). Both ways lead to finish(), where closed_ lets only the first call
 * through to the callback.
 */
#include "platform/host/HostPanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace host {
namespace {

constexpr const char* kFont = "fonts/Tutorial.fnt";
constexpr engine::Size kCardSize{440, 240};

}  // namespace

// The scene owns the panel, so the returned pointer is good only until onClosed runs. When null is
// returned, onClosed is not called.
HostPanel* HostPanel::show(const std::string& title, std::function<void()> onClosed) {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) {
        engine::logWarning("no scene to show \"%s\" over; not shown", title.c_str());
        return nullptr;
    }
    HostPanel* panel = engine::createAutoreleased<HostPanel>(title, std::move(onClosed));
    if (panel) scene->addChild(panel, kZOrder);
    return panel;
}

bool HostPanel::init(const std::string& title, std::function<void()> onClosed) {
    if (!Layer::init()) return false;
    title_ = title;
    onClosed_ = std::move(onClosed);

    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    auto* shade = engine::LayerColor::create({0, 0, 0, 170}, visible.width, visible.height);
    shade->setPosition(origin);
    addChild(shade);

    auto* card = engine::LayerColor::create({255, 250, 235, 255}, kCardSize.width, kCardSize.height);
    card->setPosition(origin.x + (visible.width - kCardSize.width) / 2,
                      origin.y + (visible.height - kCardSize.height) / 2);
    addChild(card);
    auto* band = engine::LayerColor::create({1, 216, 0, 255}, kCardSize.width, 16);
    // Children of the card are placed relative to its lower left corner, so the band starts at 240
    // - 16 = 224 and ends flush with the top.
    band->setPosition(0, kCardSize.height - 16);
    card->addChild(band);
    // Without the font the card still shows and closes; the label reports what is missing.
    if (auto* caption =
            engine::Label::create(title, kFont, kCardSize.width - 40, engine::TextAlignment::Center)) {
        caption->setColor({60, 40, 20});
        caption->setPosition(kCardSize.width / 2, kCardSize.height * 0.58f);
        card->addChild(caption);
    }
    if (auto* hint = engine::Label::create("Tap to close", kFont)) {
        hint->setColor({140, 130, 120});
        hint->setScale(0.6f);
        hint->setPosition(kCardSize.width / 2, kCardSize.height * 0.18f);
        card->addChild(hint);
    }

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    scheduleOnce([this](float) { close(); }, kShowSeconds, "host-panel-close");
    engine::logInfo("host panel \"%s\" shown", title.c_str());
    return true;
}

void HostPanel::close() {
    // Removal can drop the last reference, and finish() still needs the members afterwards.
    engine::Retained<HostPanel> keep(this);
    removeFromParent();
    finish();
}

// The base class goes first, so the panel has finished leaving the stage when the callback runs.
// During close() this may already call finish(), and the call there then does nothing.
void HostPanel::onExit() {
    Layer::onExit();
    finish();
}

void HostPanel::finish() {
    if (closed_) return;
    // Set before the callback, so that a callback which calls close() again does not run twice.
    closed_ = true;
    engine::logInfo("host panel \"%s\" closed", title_.c_str());
    // The function is moved out of the member before it is called, so it stays intact while
    // running even if the panel is destroyed, and what it captured is released straight
    // afterwards.
    if (onClosed_) std::exchange(onClosed_, nullptr)();
}

// Claiming the touch is what brings touchEnded() later; the position is not looked at, so a tap
// beside the card closes it too.
bool HostPanel::touchBegan(engine::Touch* /*touch*/) { return true; }

void HostPanel::touchEnded(engine::Touch* /*touch*/) { close(); }

}  // namespace host
