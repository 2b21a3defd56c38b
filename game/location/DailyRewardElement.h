#pragma once

#include "game/location/CelebrationElement.h"

namespace location {

// The pop-up of the day's coin gift. Building it takes today's reward and puts it in the wallet at
// once, so closing it changes nothing more.
class DailyRewardElement : public CelebrationElement {
public:
    static constexpr const char* SIGN_PICTURE = "CongratulationSign/CongratulationSign_0.png";
    static constexpr const char* TITLE_TEXT = "DailyRewardElement_1";

    static DailyRewardElement* create();
    bool init();
};

}  // namespace location
