#include "platform/host/PanelParts.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "game/app/LocalizationManager.h"
#include "game/utility/Util.h"

namespace host::panel {
namespace {

constexpr engine::Color4B kShade{40, 20, 8, 170};
constexpr float kPressedScale = 0.9f;

engine::Node* captionedPatch(const std::string& picture, const std::string& caption,
                             const std::string& font) {
    engine::Scale9Sprite* patch = engine::Scale9Sprite::create(utility::fullPathForFilename(picture));
    engine::Label* label = engine::Label::create(caption, utility::fullPathForFilename(font));
    if (!patch || !label) return patch;
    const engine::Size size = label->contentSize();
    patch->setContentSize({size.width + BUTTON_PADDING, size.height + BUTTON_PADDING});
    label->setPosition(patch->contentSize().width / 2, patch->contentSize().height / 2);
    patch->addChild(label);
    return patch;
}

}  // namespace

std::string text(const std::string& key) {
    return localization::LocalizationManager::shared()->getLocalizedString(key);
}

std::string withNumber(std::string format, int number) {
    const std::size_t placeholder = format.find("%d");
    if (placeholder == std::string::npos) return format;
    return format.replace(placeholder, 2, std::to_string(number));
}

engine::Node* addShadeAndCard(engine::Layer* panel, engine::Size size) {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    auto* shade = engine::LayerColor::create(kShade, visible.width, visible.height);
    shade->setPosition(origin);
    panel->addChild(shade);
    engine::Node* card = engine::Scale9Sprite::create(utility::fullPathForFilename(CARD_PICTURE));
    if (!card) card = engine::Node::create();
    card->setContentSize(size);
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    panel->addChild(card);
    return card;
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, const std::string& font,
                        engine::Vec2 centre, float scale) {
    engine::Label* label = engine::Label::create(text, utility::fullPathForFilename(font));
    if (!label) return nullptr;
    label->setScale(scale);
    label->setPosition(centre);
    parent->addChild(label, 1);
    return label;
}

engine::MenuItemSprite* captionedButton(const std::string& picture, const std::string& caption,
                                        const std::string& font, engine::MenuCallback callback) {
    engine::Node* normal = captionedPatch(picture, caption, font);
    engine::Node* pressed = captionedPatch(picture, caption, font);
    if (!normal || !pressed) return nullptr;
    pressed->setScale(kPressedScale);
    return engine::MenuItemSprite::create(normal, pressed, nullptr, std::move(callback));
}

}  // namespace host::panel
