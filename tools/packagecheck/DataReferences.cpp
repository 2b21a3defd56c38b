/*
 * Extracts the file names that a data file mentions, choosing the reader by the extension.
 * Property lists and JSON are searched at any depth for strings that look like package paths,
 * which go to fromRoot; font pages and puppet pictures are read from fixed places and go to
 * fromFolder. Other extensions give an empty result without a problem line.
 */
#include "tools/packagecheck/DataReferences.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

namespace packagecheck {
namespace {

// Visits the whole tree, so strings inside nested arrays and dictionaries are found. Only "string"
// elements count; the dictionary keys are passed over.
void collectPlistStrings(const pugi::xml_node& node, const std::string& where, std::vector<NamedPath>& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (std::string(child.name()) == "string") {
            const std::string text = child.text().get();
            if (looksLikePackagePath(text)) out.push_back({text, where});
        }
        collectPlistStrings(child, where, out);
    }
}

// Iterating an object yields its values, so member names are not examined.
void collectJsonStrings(const nlohmann::json& value, const std::string& where, std::vector<NamedPath>& out) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (looksLikePackagePath(text)) out.push_back({text, where});
    } else if (value.is_structured()) {
        for (const nlohmann::json& child : value) collectJsonStrings(child, where, out);
    }
}

void collectFontPages(const std::string& content, const std::string& where, std::vector<NamedPath>& out) {
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("page ", 0) != 0) continue;
        const std::size_t open = line.find(" file=\"");
        // In the line page id=0 file="title.png" the match starts at 9, the name at 9 + 7 = 16 and
        // the closing quote is at 25, which leaves 9 characters. A line without either quote is
        // passed over.
        const std::size_t close = open == std::string::npos ? open : line.find('"', open + 7);
        if (close != std::string::npos) out.push_back({line.substr(open + 7, close - open - 7), where});
    }
}

// The picture names of a ".pup" file: the header, then the image records.
bool collectPuppetImages(const std::string& content, const std::string& where, std::vector<NamedPath>& out) {
    std::size_t at = 0;
    // Reads past the end give 0, so u16 needs no bounds check of its own.
    const auto byte = [&](std::size_t i) {
        return i < content.size() ? static_cast<std::uint8_t>(content[i]) : 0;
    };
    // Low byte first: 0x2C followed by 0x01 is 300. Moves the read position on by two.
    const auto u16 = [&]() {
        const std::uint16_t v = static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
        at += 2;
        return v;
    };
    // 25 header bytes plus the 2-byte count make 27, the smallest size accepted.
    if (content.size() < 27 || content.compare(0, 4, "PUP.") != 0) return false;
    at = 4 + 4 + 1 + 16;  // magic, version, frame rate, rectangle
    const std::uint16_t count = u16();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint16_t length = u16();
        // Also stops the loop when the previous record already moved the position past the end,
        // even if length reads as 0.
        if (at + length > content.size()) return false;
        out.push_back({content.substr(at, length), where});
        // Steps over the name and the 24 bytes after it to reach the next record.
        at += length + 2 * 2 + 4 * 4 + 2 * 2;  // size, matrix, translation
    }
    return true;
}

}  // namespace

DataReferences referencesOf(const std::string& relativePath, const std::string& content,
                            std::vector<std::string>& problems) {
    DataReferences refs;
    const std::string where = "package:" + relativePath;
    if (relativePath.ends_with(".plist")) {
        pugi::xml_document document;
        if (!document.load_buffer(content.data(), content.size())) {
            problems.push_back(relativePath + " is not a readable property list");
        } else {
            collectPlistStrings(document, where, refs.fromRoot);
        }
    } else if (relativePath.ends_with(".json")) {
        // With exceptions turned off, a syntax error gives a discarded value, which is tested
        // next.
        const nlohmann::json document = nlohmann::json::parse(content, nullptr, false);
        if (document.is_discarded()) {
            problems.push_back(relativePath + " is not readable JSON");
        } else {
            collectJsonStrings(document, where, refs.fromRoot);
        }
    } else if (relativePath.ends_with(".fnt")) {
        collectFontPages(content, where, refs.fromFolder);
    } else if (relativePath.ends_with(".pup")) {
        if (!collectPuppetImages(content, where, refs.fromFolder)) {
            problems.push_back(relativePath + " is not a readable puppet animation");
        }
    }
    return refs;
}

}  // namespace packagecheck
