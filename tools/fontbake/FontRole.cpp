/*
 * Turns a JSON font description into a FontRole, checking each value as it is read. parseFontRole
 * handles the required face and size itself and then runs the section readers in turn; the first
 * one to fail ends the parse after logging a message that names the origin. Fill, outline, shadow
 * and characters may be left out, in which case the defaults stand, but outputs are required.
 * loadFontRole only reads the file and passes its path on as the origin.
 */
#include "tools/fontbake/FontRole.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "tools/fontbake/CharacterSet.h"

namespace fontbake {
namespace {

using nlohmann::json;

// Gives the digit's value, so 'a' is 10, or -1 for any other character, which parseColour uses to
// refuse the text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads an optional integer member within [low, high]; false (logged) when present but wrong.
bool readInt(const json& object, const char* key, int low, int high, int& out, const std::string& origin) {
    // The presence check has to come first, because operator[] on a const json object requires the
    // key to exist. An absent member leaves `out` as the caller set it.
    if (!object.contains(key)) return true;
    const json& value = object[key];
    // The range is checked as long long before narrowing, so 5000000000 is refused instead of
    // wrapping to some int. A value written as 16.0 is refused too, since it is not stored as an
    // integer.
    if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
        engine::logError("%s: \"%s\" must be a whole number from %d to %d", origin.c_str(), key, low, high);
        return false;
    }
    out = value.get<int>();
    return true;
}

bool readColour(const json& object, const char* key, Rgba& out, const std::string& origin) {
    if (!object.contains(key)) return true;
    const json& value = object[key];
    // A value that is not a string and a malformed colour end in the same message, and `out`
    // changes only on success.
    std::optional<Rgba> colour = value.is_string() ? parseColour(value.get<std::string>()) : std::nullopt;
    if (!colour) {
        engine::logError("%s: \"%s\" must be a colour \"#rrggbb\" or \"#rrggbbaa\"", origin.c_str(), key);
        return false;
    }
    out = *colour;
    return true;
}

// Accepts either one colour or an object with "top" and "bottom".
bool readFill(const json& root, FontRole& role, const std::string& origin) {
    if (!root.contains("fill")) return true;
    const json& fill = root["fill"];
    if (fill.is_object()) {
        if (!readColour(fill, "top", role.fillTop, origin)) return false;
        // Copied before "bottom" is read, so a fill that gives only "top" comes out flat instead
        // of fading to the default bottom colour.
        role.fillBottom = role.fillTop;
        return readColour(fill, "bottom", role.fillBottom, origin);
    }
    if (!readColour(root, "fill", role.fillTop, origin)) return false;
    role.fillBottom = role.fillTop;
    return true;
}

bool readEffects(const json& root, FontRole& role, const std::string& origin) {
    if (root.contains("outline")) {
        const json& outline = root["outline"];
        if (!outline.is_object()) {
            engine::logError("%s: \"outline\" must be an object {width, colour}", origin.c_str());
            return false;
        }
        if (!readInt(outline, "width", 0, 16, role.outlineWidth, origin) ||
            !readColour(outline, "colour", role.outlineColour, origin)) {
            return false;
        }
    }
    if (root.contains("shadow")) {
        const json& shadow = root["shadow"];
        if (!shadow.is_object()) {
            engine::logError("%s: \"shadow\" must be an object {x, y, colour}", origin.c_str());
            return false;
        }
        // The presence of the object switches the shadow on, even when it is empty; members left
        // out keep their defaults.
        role.hasShadow = true;
        if (!readInt(shadow, "x", -16, 16, role.shadowX, origin) ||
            !readInt(shadow, "y", -16, 16, role.shadowY, origin) ||
            !readColour(shadow, "colour", role.shadowColour, origin)) {
            return false;
        }
    }
    return true;
}

bool readCharacters(const json& root, FontRole& role, const std::string& origin) {
    // Static, so the reference below can bind to it without a copy and stays valid.
    static const json everything = json::array({"ascii", "latin1", "cyrillic", "punctuation"});
    const json& groups = root.contains("characters") ? root["characters"] : everything;
    if (!groups.is_array()) {
        engine::logError("%s: \"characters\" must be a list of group names or texts", origin.c_str());
        return false;
    }
    for (const json& group : groups) {
        if (!group.is_string()) {
            engine::logError("%s: \"characters\" entries must be strings", origin.c_str());
            return false;
        }
        const std::string text = group.get<std::string>();
        // A group name, or else literal characters ("0123456789+").
        std::optional<std::vector<char32_t>> named = namedCharacters(text);
        // Both sources are ascending, as the merge requires, and overlapping entries add nothing
        // twice. An unknown group name is taken as literal text, so "greek" would add the letters
        // e, g, k and r.
        role.characters = mergeCharacters(role.characters, named ? *named : charactersOfText(text));
    }
    // Reached by an empty list, or by texts that hold no printable characters.
    if (role.characters.empty()) {
        engine::logError("%s: no characters to bake", origin.c_str());
        return false;
    }
    return true;
}

bool readOutputs(const json& root, FontRole& role, const std::string& origin) {
    const json* outputs = root.contains("outputs") ? &root["outputs"] : nullptr;
    if (!outputs || !outputs->is_array() || outputs->empty()) {
        engine::logError("%s: \"outputs\" must list the .fnt paths to write", origin.c_str());
        return false;
    }
    for (const json& output : *outputs) {
        const std::string path = output.is_string() ? output.get<std::string>() : "";
        // Joining an absolute path to the package folder in writeFontOutputs would replace that
        // folder, and ".." could climb out of it. The search is plain text, so a name like
        // "a..b.fnt" is refused as well.
        const bool relative = !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
        // At least five characters are required, so a bare ".fnt" does not pass.
        if (!relative || path.size() < 5 || path.compare(path.size() - 4, 4, ".fnt") != 0) {
            engine::logError("%s: output \"%s\" must be a relative path ending in .fnt", origin.c_str(),
                             path.c_str());
            return false;
        }
        role.outputs.push_back(path);
    }
    return true;
}

}  // namespace

std::optional<Rgba> parseColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Seven characters give three rounds and nine give four. "#ff8000" becomes 255, 128, 0 with
    // alpha 255.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = hexDigit(text[1 + i * 2]);
        const int low = hexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<FontRole> parseFontRole(const std::string& jsonText, const std::string& origin) {
    // With exceptions turned off, malformed text yields a discarded value that the next line
    // tests.
    const json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::logError("%s: not a JSON object", origin.c_str());
        return std::nullopt;
    }
    FontRole role;
    if (!root.contains("face") || !root["face"].is_string() || root["face"].get<std::string>().empty()) {
        engine::logError("%s: \"face\" must name a font file", origin.c_str());
        return std::nullopt;
    }
    role.face = root["face"].get<std::string>();
    // Marks the size as not given. readInt accepts only 4 to 256, so a value still negative
    // afterwards means the member was absent.
    role.pixelSize = -1;
    if (!readInt(root, "size", 4, 256, role.pixelSize, origin)) return std::nullopt;
    if (role.pixelSize < 0) {
        engine::logError("%s: \"size\" (pixels) is missing", origin.c_str());
        return std::nullopt;
    }
    if (!readFill(root, role, origin) || !readEffects(root, role, origin) ||
        !readCharacters(root, role, origin) || !readOutputs(root, role, origin)) {
        return std::nullopt;
    }
    return role;
}

std::optional<FontRole> loadFontRole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::logError("cannot read font source %s", path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseFontRole(text.str(), path);
}

}  // namespace fontbake
