#pragma once

#include <string>

#include "game/app/LayerType.h"

namespace engine {
class Label;
class Layer;
class Node;
}  // namespace engine

namespace location {

// The title of the menu and settings screens, `text` in "fonts/Tutorial.fnt": centred on the
// visible area 138.5 points under its top, level with the back and close buttons, and shrunk to
// fit between them on narrow screens. Null when the font cannot be read.
engine::Label* addScreenTitle(engine::Node* screen, const std::string& text);

// What the menu and settings screens show around their content: the shop's background, the
// meters, the back and close buttons, and the coins button, which opens the coin packs with
// `screen`'s own type kept to come back to. The back key goes back too.
void addMenuScreenFrame(engine::Layer* screen, layer::LayerType own);

}  // namespace location
