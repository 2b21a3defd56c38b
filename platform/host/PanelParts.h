#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Label;
class Layer;
class Node;
}  // namespace engine

namespace host::panel {

// The pieces of the host's panels and notes, drawn with the game's own pictures and fonts
// and in its language, so that they look like part of the game.
inline constexpr const char* CARD_PICTURE = "host/PanelCard.png";
inline constexpr const char* GREEN_BUTTON_PICTURE = "shop/wearable/Button9Patch.png";
inline constexpr const char* GREY_BUTTON_PICTURE = "lockeditem/GrayButton9patch.png";
inline constexpr const char* TITLE_FONT = "fonts/Tutorial.fnt";
inline constexpr const char* GREEN_BUTTON_FONT = "font/UnlockNowFor.fnt";
inline constexpr const char* GREY_BUTTON_FONT = "font/IllWait.fnt";
inline constexpr const char* NOTE_FONT = "font/LockedDescriptionSmall.fnt";
inline constexpr float BUTTON_PADDING = 30;

// The game's text for the key, "" when it has none.
std::string text(const std::string& key);
std::string withNumber(std::string format, int number);
// A dark shade over the visible area and, centred on it, the panel's card of `size`; the card is
// returned for the panel's content.
engine::Node* addShadeAndCard(engine::Layer* panel, engine::Size size);
engine::Label* addLabel(engine::Node* parent, const std::string& text, const std::string& font,
                        engine::Vec2 centre, float scale = 1);
// Lines of text one under another on a nine-patch plate: the height they take with `padding`
// above and below and `gap` between them, and their placing on the plate filling `area` of
// `parent`. Lines that could not be made (null) take no room.
float stackHeight(std::initializer_list<engine::Label*> lines, float padding, float gap);
void addStackOnPlate(engine::Node* parent, const std::string& platePicture, engine::Rect area,
                     std::initializer_list<engine::Label*> lines, float padding, float gap);
// A nine-patch button around the caption, pressed a little smaller.
engine::MenuItemSprite* captionedButton(const std::string& picture, const std::string& caption,
                                        const std::string& font, engine::MenuCallback callback);

}  // namespace host::panel
