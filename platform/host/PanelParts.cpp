/*
 * Builds the nodes that host panels are put together from: a shaded card, labels, a stack of text
 * lines on a plate, and captioned buttons. Pictures and fonts may fail to load, so a missing piece
 * is left out or replaced by a plain node rather than stopping the panel. Stacked text takes two
 * calls: the height is measured first, and the same lines, padding and gap are then placed in an
 * area of that height.
 */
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

float lineHeight(const engine::Label* line) { return line->contentSize().height * line->scaleY(); }

engine::Node* captionedPatch(const std::string& picture, const std::string& caption,
                             const std::string& font) {
    engine::Scale9Sprite* patch = engine::Scale9Sprite::create(utility::fullPathForFilename(picture));
    engine::Label* label = engine::Label::create(caption, utility::fullPathForFilename(font));
    // Without its font the button is a bare patch in its own size; without its picture the result
    // is null.
    if (!patch || !label) return patch;
    const engine::Size size = label->contentSize();
    // The patch grows with the translated caption: text of 100 by 40 gives a button of 130 by 70.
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
    // Only the first placeholder is filled, by plain replacement: "Get %d" with 50 becomes "Get
    // 50". Other percent signs in a translation stay as they are.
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
    // A plain node of the same size keeps the content, which is placed in the card's coordinates,
    // where it belongs.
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

float stackHeight(std::initializer_list<engine::Label*> lines, float padding, float gap) {
    float height = 2 * padding;
    int shown = 0;
    for (const engine::Label* line : lines) {
        if (!line) continue;
        height += lineHeight(line);
        ++shown;
    }
    // Gaps lie only between lines that exist. Lines of 40 and 20 with padding 10 and gap 5 take 20
    // + 60 + 5 = 85.
    return shown > 1 ? height + gap * static_cast<float>(shown - 1) : height;
}

void addStackOnPlate(engine::Node* parent, const std::string& platePicture, engine::Rect area,
                     std::initializer_list<engine::Label*> lines, float padding, float gap) {
    const engine::Vec2 centre{area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2};
    if (engine::Scale9Sprite* plate = engine::Scale9Sprite::create(platePicture)) {
        plate->setContentSize(area.size);
        plate->setPosition(centre);
        parent->addChild(plate);
    }
    // Works down from the upper edge, as y grows upwards. In an area 85 high at y 0, with padding
    // 10 and gap 5, lines of 40 and 20 get their centres at 55 and 20, which leaves the padding of
    // 10 below.
    float top = area.origin.y + area.size.height - padding;
    for (engine::Label* line : lines) {
        if (!line) continue;
        line->setPosition(centre.x, top - lineHeight(line) / 2);
        parent->addChild(line);
        top -= lineHeight(line) + gap;
    }
}

engine::MenuItemSprite* captionedButton(const std::string& picture, const std::string& caption,
                                        const std::string& font, engine::MenuCallback callback) {
    engine::Node* normal = captionedPatch(picture, caption, font);
    engine::Node* pressed = captionedPatch(picture, caption, font);
    // Callers have to check for null before they place the button.
    if (!normal || !pressed) return nullptr;
    pressed->setScale(kPressedScale);
    return engine::MenuItemSprite::create(normal, pressed, nullptr, std::move(callback));
}

}  // namespace host::panel
