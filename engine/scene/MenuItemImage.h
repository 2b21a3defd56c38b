#pragma once

#include <string>

#include "engine/scene/MenuItem.h"

namespace engine {

// A menu item of pictures of the package, each shown by a sprite: the normal picture, the one shown
// while pressed and the one shown while disabled. An empty path leaves that picture out, and the
// normal one stands in for it.
class MenuItemImage : public MenuItemSprite {
public:
    // Null when the normal picture cannot be loaded; a selected or disabled picture that cannot be
    // loaded is left out. Either way the picture's warning names it.
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 MenuCallback callback = {});
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 const std::string& disabledPath, MenuCallback callback = {});
    bool init(const std::string& normalPath, const std::string& selectedPath, const std::string& disabledPath,
              MenuCallback callback);
};

}  // namespace engine
