/*
 * Puts a titled plate over the running scene and takes it away after kShowSeconds or when a touch
 * ends. init() makes the texts first, sizes the plate from them, then switches on the touches and
 * the closing timer. Timer and touch both call close(), while a replaced scene comes in through
 * onExit(). Either way finish() runs the callback, and closed_ keeps it to one call.
 */
#include "platform/host/StandInPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/LocalizationManager.h"
#include "game/utility/UI.h"
#include "platform/host/PanelParts.h"

namespace host {
namespace {

constexpr float kWidestPlate = 440;
constexpr float kStandInSideMargin = 10;
constexpr float kStandInPadding = 34;
constexpr float kGap = 22;
constexpr float kHintScale = 0.7f;
constexpr engine::Color3B kHintColour{140, 110, 160};

using localization::localized;

engine::Label* label(const std::string& text, const char* font, float width) {
    return engine::Label::create(text, font, width, engine::TextAlignment::Center);
}

}  // namespace

StandInPanel* StandInPanel::show(const char* titleText, const char* bodyText, std::function<void()> onClosed) {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) {
        // The callback is dropped uncalled here; null tells the caller that no closing will
        // follow.
        engine::logWarning("no scene to show \"%s\" over; not shown", titleText);
        return nullptr;
    }
    StandInPanel* panel = engine::createAutoreleased<StandInPanel>(titleText, bodyText, std::move(onClosed));
    if (panel) scene->addChild(panel, kZOrder);
    return panel;
}

bool StandInPanel::init(const char* titleText, const char* bodyText, std::function<void()> onClosed) {
    if (!Layer::init()) return false;
    // Keeps the translated text, not the key, so title() and the log lines below give what the
    // player sees.
    title_ = localized(titleText);
    onClosed_ = std::move(onClosed);

    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    auto* shade = engine::LayerColor::create({40, 16, 60, 160}, visible.width, visible.height);
    shade->setPosition(origin);
    addChild(shade);

    // Without the fonts or the plate the panel still shows what it can and closes as usual.
    const float plateWidth = std::min(kWidestPlate, visible.width - 2 * kStandInSideMargin);
    // On a visible width of 400 the plate is 400 - 20 = 380 wide and the text 380 - 68 = 312; from
    // 460 upwards the plate stays at 440 and the text at 372.
    const float textWidth = plateWidth - 2 * kStandInPadding;
    engine::Label* title = label(title_, kTitleFont, textWidth);
    engine::Label* body = label(localized(bodyText), kTextFont, textWidth);
    engine::Label* hint = label(localized(kCloseHintText), kTextFont, 0);
    if (hint) {
        hint->setScale(kHintScale);
        hint->setColor(kHintColour);
    }
    // Measured with the same lines, padding and gap that addStackOnPlate() gets below; if the two
    // calls differ, the texts no longer fit the plate.
    const float height = panel::stackHeight({title, body, hint}, kStandInPadding, kGap);
    const engine::Vec2 centre{origin.x + visible.width / 2, origin.y + visible.height / 2};
    panel::addStackOnPlate(this, kPlatePicture,
                           {centre.x - plateWidth / 2, centre.y - height / 2, plateWidth, height},
                           {title, body, hint}, kStandInPadding, kGap);
    // Just a picture without a callback: a tap on it closes the panel through touchEnded(), as a
    // tap elsewhere does.
    if (engine::Sprite* button = engine::Sprite::create(utility::UI::GREY_BUTTON_PICTURE)) {
        if (engine::Sprite* icon = engine::Sprite::create(utility::UI::CLOSE_ICON_PICTURE)) {
            icon->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
            button->addChild(icon);
        }
        button->setScale(0.7f);
        button->setPosition(centre.x + plateWidth / 2 - 12, centre.y + height / 2 - 12);
        addChild(button);
    }

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    scheduleOnce([this](float) { close(); }, kShowSeconds, "stand-in-panel-close");
    engine::logInfo("stand-in panel \"%s\" shown", title_.c_str());
    return true;
}

void StandInPanel::close() {
    // Removal may drop the scene's reference, the last one perhaps, and finish() still needs the
    // members.
    engine::Retained<StandInPanel> keep(this);
    removeFromParent();
    // For a panel on stage, removal has already come here through onExit() and this call does
    // nothing; it reports the closing of a panel that was not on stage.
    finish();
}

void StandInPanel::onExit() {
    Layer::onExit();
    finish();
}

void StandInPanel::finish() {
    if (closed_) return;
    closed_ = true;
    engine::logInfo("stand-in panel \"%s\" closed", title_.c_str());
    // The callback is moved out of the member before it runs, so the panel no longer holds what it
    // captured.
    if (onClosed_) std::exchange(onClosed_, nullptr)();
}

// Claiming the touch is what brings touchEnded() later, so the panel closes on release and not on
// the first contact.
bool StandInPanel::touchBegan(engine::Touch* /*touch*/) { return true; }

void StandInPanel::touchEnded(engine::Touch* /*touch*/) { close(); }

}  // namespace host
