#pragma once

#include "game/location/CelebrationElement.h"

namespace location {

// The pop-up of a new level, with the coins it paid (the room adds them to the wallet).
class LevelUpElement : public CelebrationElement {
public:
    static constexpr const char* SIGN_PICTURE = "levelup/LevelUp.png";
    static constexpr const char* TITLE_TEXT = "LevelUpElement_1";

    static LevelUpElement* create();
    bool init();
};

}  // namespace location
