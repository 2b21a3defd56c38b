#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "engine/core/Geometry.h"

namespace testing_support {

// A device a screen is drawn for: the frame in pixels and the language.
struct Device {
    int width;
    int height;
    const char* language;
};

// "540x960_en": for test names and picture files.
inline std::string nameOf(const Device& device) {
    return std::to_string(device.width) + "x" + std::to_string(device.height) + "_" + device.language;
}

// Test messages say the device and the language.
inline void PrintTo(const Device& device, std::ostream* out) { *out << nameOf(device); }

// The devices screens are looked at on: the 9:16 design, a long 20:9 phone and a 4:3 tablet, each
// in English and Russian.
inline constexpr std::array<Device, 6> SCREEN_DEVICES = {{{540, 960, "en"},
                                                          {540, 960, "ru"},
                                                          {1080, 2400, "en"},
                                                          {1080, 2400, "ru"},
                                                          {768, 1024, "en"},
                                                          {768, 1024, "ru"}}};

// Names parametrised tests after their device.
inline std::string deviceTestName(const testing::TestParamInfo<Device>& info) { return nameOf(info.param); }

// The same three frames, for screens whose texts do not change with the language.
inline constexpr std::array<engine::Size, 3> SCREEN_FRAMES = {{{540, 960}, {1080, 2400}, {768, 1024}}};

// "1080x2400": names parametrised tests after their frame.
inline std::string frameTestName(const testing::TestParamInfo<engine::Size>& info) {
    return std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
}

}  // namespace testing_support
