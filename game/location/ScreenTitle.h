#pragma once

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace location {

// The title of the menu and settings screens, `text` in "fonts/Tutorial.fnt": centred on the
// visible area 138.5 points under its top, level with the back and close buttons, and shrunk to
// fit between them on narrow screens. Null when the font cannot be read.
engine::Label* addScreenTitle(engine::Node* screen, const std::string& text);

}  // namespace location
