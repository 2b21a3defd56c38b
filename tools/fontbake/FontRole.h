#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fontbake {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// What one font source asks for: the face, the size and the look of its role, where to write it.
struct FontRole {
    std::string face;  // path of the TTF/OTF file
    int pixelSize = 0;
    Rgba fillTop{255, 255, 255, 255};
    Rgba fillBottom{255, 255, 255, 255};  // equal to fillTop for a flat fill
    int outlineWidth = 0;                 // pixels; 0 = no outline
    Rgba outlineColour{0, 0, 0, 255};
    bool hasShadow = false;
    int shadowX = 0;  // pixels right
    int shadowY = 0;  // pixels down
    Rgba shadowColour{0, 0, 0, 128};
    std::vector<char32_t> characters;  // ascending, no repeats
    std::vector<std::string> outputs;  // package-relative .fnt paths
};

// "#rrggbb" or "#rrggbbaa".
std::optional<Rgba> parseColour(const std::string& text);

// Reads a font source; problems are logged with `origin` (the file name) and give nullopt.
std::optional<FontRole> parseFontRole(const std::string& jsonText, const std::string& origin);
std::optional<FontRole> loadFontRole(const std::string& path);

}  // namespace fontbake
