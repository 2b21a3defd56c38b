/*
 * Builds three switch rows and applies each tap straight away. `init` puts up the common frame and
 * title, then each add method reads its setting's present state and has `addRow` build a label and
 * two buttons on one spot. The buttons are kept in the layer's fields, so that the tap handlers
 * can change the setting and then swap which one is visible. The handlers are named after the
 * button tapped, not the result: tapping an "on" button switches the setting off.
 */
#include "game/location/SettingsLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/SavedState.h"
#include "game/location/ScreenTitle.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace {

using layer::LayerNavigationController;
using layer::LayerType;
using localization::localized;
using utility::UI;

// A namespace-scope object: its constructor runs during static initialization and hands over the
// factory, so the screen can be built from its type alone.
const layer::ScreenRegistration kSettingsRegistration(LayerType::SETTINGS,
                                                      [] { return SettingsLayer::create(); });

// The same picture whether the button rests, is pressed or is disabled.
engine::MenuItemSprite* toggleButton(const char* picture, engine::MenuCallback callback) {
    // Null when the picture gives no sprite; `addRow` then leaves the whole switch out.
    const std::string path = utility::fullPathForFilename(picture);
    engine::Sprite* normal = engine::Sprite::create(path);
    if (!normal) return nullptr;
    return engine::MenuItemSprite::create(normal, engine::Sprite::create(path), engine::Sprite::create(path),
                                          std::move(callback));
}

}  // namespace

SettingsLayer* SettingsLayer::create() { return engine::createAutoreleased<SettingsLayer>(); }

// Fails only with the base layer. A label or button that cannot be made leaves a gap in its row,
// and the screen still opens.
bool SettingsLayer::init() {
    if (!Layer::init()) return false;
    location::addMenuScreenFrame(this, LayerType::SETTINGS);
    addSettingsLabel();
    addNotificationControls();
    addSoundControls();
    addMusicControls();
    return true;
}

void SettingsLayer::addSettingsLabel() { location::addScreenTitle(this, localized(TITLE_TEXT)); }

// Takes the callbacks by the button they belong to: `onTapped` runs when the "on" button is tapped
// and so has to switch the setting off. With the visible area starting at 0 and 960 high, a
// `rowOffset` of 30 puts the row at 510.
SettingsLayer::Toggle SettingsLayer::addRow(const char* textKey, float rowOffset, bool isOn,
                                            engine::MenuCallback onTapped, engine::MenuCallback offTapped) {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const float middle = origin.x + visible.width / 2;
    const float y = origin.y + visible.height / 2 + rowOffset;

    if (engine::Label* label = engine::Label::create(localized(textKey), utility::fullPathForFilename(ROW_FONT), 0,
                                                     engine::TextAlignment::Left)) {
        label->setScale(ROW_LABEL_SCALE);
        // A longer text moves further left: a content width of 200 gives 200 / 4 + 20, so 70 left
        // of the middle. The width read here is the content size, not multiplied by the label's
        // scale.
        label->setPosition(middle - label->contentSize().width / 4 - 20, y);
        addChild(label);
    }
    Toggle toggle{
        toggleButton(localization::deviceReadsRussian() ? RUSSIAN_TOGGLE_ON_PICTURE : TOGGLE_ON_PICTURE,
                     std::move(onTapped)),
        toggleButton(localization::deviceReadsRussian() ? RUSSIAN_TOGGLE_OFF_PICTURE : TOGGLE_OFF_PICTURE,
                     std::move(offTapped))};
    // One button without the other could not show both states, so neither is added. The label
    // stays, and the caller stores two nulls, which `show` accepts.
    if (!toggle.on || !toggle.off) return {};
    for (engine::MenuItemSprite* button : {toggle.on, toggle.off}) {
        // Half the width is added so that a button placed by its centre begins 40 right of the
        // middle whatever its picture's size; a width of 100 gives 90.
        button->setPosition(middle + button->contentSize().width / 2 + 40, y);
    }
    // The menu's corner is put on the layer's origin so that button positions worked out in the
    // layer's points hold inside the menu as well.
    engine::Menu* menu = engine::Menu::create({toggle.on, toggle.off});
    utility::anchorToBottomLeft(menu);
    menu->setPosition(0, 0);
    addChild(menu);
    // Both buttons share one position, so one must be hidden before the row is first seen.
    show(toggle.on, toggle.off, isOn);
    return toggle;
}

// Does nothing unless both buttons exist, which lets the handlers call it without checking their
// fields.
void SettingsLayer::show(engine::MenuItemSprite* on, engine::MenuItemSprite* off, bool isOn) {
    if (!on || !off) return;
    on->setVisible(isOn);
    off->setVisible(!isOn);
}

// Only a stored 1 counts as on; another value shows the row as off. The callbacks capture a bare
// `this`, and the menu that holds them is a child of this layer.
void SettingsLayer::addNotificationControls() {
    const Toggle toggle = addRow(
        NOTIFICATIONS_TEXT, NOTIFICATIONS_ROW, savedstate::get(savedstate::NOTIFICATION_STATE) == 1,
        [this](engine::MenuItem* sender) { onNotificationOnButtonClick(sender); },
        [this](engine::MenuItem* sender) { onNotificationOffButtonClick(sender); });
    notificationOnButton = toggle.on;
    notificationOffButton = toggle.off;
}

// Reads the live effects volume rather than the stored `SOUNDS_ON`, so the row tells what is heard
// now. The small threshold stands in for a comparison with exactly 0.
void SettingsLayer::addSoundControls() {
    const Toggle toggle = addRow(
        SOUNDS_TEXT, SOUNDS_ROW, engine::AudioEngine::shared().effectsVolume() > SILENT_VOLUME,
        [this](engine::MenuItem* sender) { onSoundOnButtonClick(sender); },
        [this](engine::MenuItem* sender) { onSoundOffButtonClick(sender); });
    soundOnButton = toggle.on;
    soundOffButton = toggle.off;
}

// Unlike the sound row, this one trusts the stored flag and does not ask the audio engine.
void SettingsLayer::addMusicControls() {
    const Toggle toggle = addRow(
        MUSIC_TEXT, MUSIC_ROW, savedstate::get(savedstate::MUSIC_ON),
        [this](engine::MenuItem* sender) { onMusicOnButtonClick(sender); },
        [this](engine::MenuItem* sender) { onMusicOffButtonClick(sender); });
    musicOnButton = toggle.on;
    musicOffButton = toggle.off;
}

void SettingsLayer::onNotificationOnButtonClick(engine::MenuItem* /*sender*/) {
    savedstate::set(savedstate::NOTIFICATION_STATE, 0);
    show(notificationOnButton, notificationOffButton, false);
}

void SettingsLayer::onNotificationOffButtonClick(engine::MenuItem* /*sender*/) {
    savedstate::set(savedstate::NOTIFICATION_STATE, 1);
    show(notificationOnButton, notificationOffButton, true);
}

// The volume changes what is heard now and the flag keeps the choice. Both must change together,
// since this screen reads the volume when it is opened again.
void SettingsLayer::onSoundOnButtonClick(engine::MenuItem* /*sender*/) {
    engine::AudioEngine::shared().setEffectsVolume(0);
    savedstate::set(savedstate::SOUNDS_ON, false);
    show(soundOnButton, soundOffButton, false);
}

// Sets the fixed 0.75 whatever the volume was before; it lies above `SILENT_VOLUME`, so the row
// shows as on at the next opening.
void SettingsLayer::onSoundOffButtonClick(engine::MenuItem* /*sender*/) {
    engine::AudioEngine::shared().setEffectsVolume(SWITCHED_ON_VOLUME);
    savedstate::set(savedstate::SOUNDS_ON, true);
    show(soundOnButton, soundOffButton, true);
}

// Turns the volume down to 0 and does not stop the track here. Without the stored flag the row
// would show as on again when reopened.
void SettingsLayer::onMusicOnButtonClick(engine::MenuItem* /*sender*/) {
    engine::AudioEngine::shared().setBackgroundMusicVolume(0);
    savedstate::set(savedstate::MUSIC_ON, false);
    show(musicOnButton, musicOffButton, false);
}

void SettingsLayer::onMusicOffButtonClick(engine::MenuItem* /*sender*/) {
    engine::AudioEngine::shared().setBackgroundMusicVolume(SWITCHED_ON_VOLUME);
    savedstate::set(savedstate::MUSIC_ON, true);
    show(musicOnButton, musicOffButton, true);
}

void SettingsLayer::keyBackClicked() { UI::onBackButtonClick(this); }
