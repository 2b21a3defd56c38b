#pragma once

#include <cstdint>

namespace engine {

// Blend factors with the values OpenGL gives them, so that data files (particle lists) can name
// them by number and code can name them without the GL headers.
namespace blend {
inline constexpr std::uint32_t kZero = 0;
inline constexpr std::uint32_t kOne = 1;
inline constexpr std::uint32_t kSrcColor = 0x0300;
inline constexpr std::uint32_t kOneMinusSrcColor = 0x0301;
inline constexpr std::uint32_t kSrcAlpha = 0x0302;
inline constexpr std::uint32_t kOneMinusSrcAlpha = 0x0303;
inline constexpr std::uint32_t kDstAlpha = 0x0304;
inline constexpr std::uint32_t kOneMinusDstAlpha = 0x0305;
inline constexpr std::uint32_t kDstColor = 0x0306;
inline constexpr std::uint32_t kOneMinusDstColor = 0x0307;

// Whether a number is one of the factors above.
constexpr bool isFactor(std::uint32_t value) {
    return value == kZero || value == kOne || (value >= kSrcColor && value <= kOneMinusDstColor);
}
}  // namespace blend

// How a drawn colour mixes with the frame: result = source × `source` + frame × `destination`.
struct BlendFunc {
    std::uint32_t source = blend::kOne;
    std::uint32_t destination = blend::kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    // Pictures are premultiplied at load, so this is the normal "over" blend and the default.
    static constexpr BlendFunc premultiplied() { return {blend::kOne, blend::kOneMinusSrcAlpha}; }
    // Adds light: glows and sparks.
    static constexpr BlendFunc additive() { return {blend::kOne, blend::kOne}; }
    // Replaces what is beneath.
    static constexpr BlendFunc opaque() { return {blend::kOne, blend::kZero}; }
};

}  // namespace engine
