/*
 * Builds a two-line note on a plate and keeps it placed over the running scene. init() sizes the
 * node from its two labels; each follow() then adds to the time shown, moves the note into a
 * changed scene and places it again, until its time is up or no scene is running.
 */
#include "platform/host/ConfirmationToast.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "platform/host/PanelParts.h"

namespace host {
namespace {

constexpr float kToastPadding = 22;
constexpr float kLineGap = 6;
constexpr float kBottomMargin = 100;
constexpr float kToastSideMargin = 10;
constexpr float kDetailScale = 0.7f;
constexpr engine::Color3B kDetailColour{110, 80, 130};

}  // namespace

ConfirmationToast* ConfirmationToast::create(const std::string& heading, const std::string& detail) {
    return engine::createAutoreleased<ConfirmationToast>(heading, detail);
}

bool ConfirmationToast::init(const std::string& heading, const std::string& detail) {
    if (!Node::init()) return false;
    const float textWidth = kWidth - 2 * kToastPadding;
    engine::Label* top = engine::Label::create(heading, kFont, textWidth, engine::TextAlignment::Center);
    // The detail is drawn at 0.7 of its size, so its wrapping width is enlarged to match: 416 /
    // 0.7 is about 594, which shrinks back to the heading's 416.
    engine::Label* bottom =
        engine::Label::create(detail, kFont, textWidth / kDetailScale, engine::TextAlignment::Center);
    if (bottom) {
        bottom->setScale(kDetailScale);
        bottom->setColor(kDetailColour);
    }
    const float height = panel::stackHeight({top, bottom}, kToastPadding, kLineGap);
    setContentSize({kWidth, height});
    panel::addStackOnPlate(this, kPlatePicture, {0, 0, kWidth, height}, {top, bottom}, kToastPadding,
                           kLineGap);
    return true;
}

bool ConfirmationToast::follow(float dt) {
    shownFor_ += dt;
    engine::Director& director = engine::Director::shared();
    engine::Scene* scene = director.runningScene();
    if (shownFor_ >= kShowSeconds || !scene) {
        removeFromParent();
        return false;
    }
    if (parent() != scene) {
        removeFromParent(false);
        scene->addChild(this, kZOrder);
    }
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    // Narrower screens get a smaller note, never one cut at the edges.
    const float scale = std::min(1.0f, (visible.width - 2 * kToastSideMargin) / kWidth);
    setScale(scale);
    // On a screen 400 wide the scale is 380 / 460, about 0.83, and the note starts at (400 - 380)
    // / 2 = 10, the side margin.
    setPosition(origin.x + (visible.width - kWidth * scale) / 2, origin.y + kBottomMargin);
    return true;
}

}  // namespace host
