#pragma once

#include "game/app/LayerType.h"

// What the room's photo button leads to, once its shutter has sounded.
namespace photo {

inline constexpr float FADE_SECONDS = 0.2f;

// Reads the room's frame at the device's pixel size and opens the photo screen with it: the room's
// type goes on the navigation stack, the design becomes the frame's pixels (everything shown), and
// the screen comes in through a short fade from white. False, logged, when the frame cannot be
// read (no GL context); nothing changes then.
bool createScreenshot(layer::LayerType roomType);

}  // namespace photo
