/*
 * Finds the string literals in C++ source that read like package paths, without parsing the
 * language. scanCppSource walks the text once with an index that only moves forward, and at each
 * position picks a branch for a newline, preprocessor line, comment, raw string or quoted literal.
 * A branch consumes its whole construct, so quotes inside a comment or directive are not taken for
 * the start of a literal; the order of the tests therefore matters. A finished double-quoted
 * literal goes to looksLikePackagePath, which decides from its text alone.
 */
#include "tools/packagecheck/SourceScanner.h"

#include <array>
#include <cctype>
#include <string_view>

namespace packagecheck {
namespace {

constexpr std::array<std::string_view, 12> kExtensions = {".png", ".jpg", ".plist", ".pup", ".fnt", ".mp3",
                                                          ".wav", ".ogg", ".json",  ".fsh", ".vsh", ".ttf"};

bool isPathCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '%' ||
           c == '(' || c == ')' || c == ' ' || c == '/';
}

// "%d", "%s", "%2.2f", "%-3i" ... but not the '%' of "Character50%_240x239.png".
bool hasPrintfDirective(const std::string& text) {
    // A '%' that leads to no conversion letter is passed over and the search goes on. In "%2.2f"
    // the scan takes the 2, the point and the 2, then finds the f.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        std::size_t j = i + 1;
        while (j < text.size() && std::string_view("-+ #0").find(text[j]) != std::string_view::npos) ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j < text.size() && text[j] == '.') {
            ++j;
            // The precision needs a digit, so the point of an extension is not read as one:
            // otherwise "50%.fnt" would count as holding "%.f".
            if (j >= text.size() || !std::isdigit(static_cast<unsigned char>(text[j]))) continue;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        }
        if (j < text.size() && std::string_view("sdiufxXgGeEc%").find(text[j]) != std::string_view::npos)
            return true;
    }
    return false;
}

bool endsWithExtension(const std::string& text) {
    for (std::string_view extension : kExtensions) {
        // Strictly longer, so a bare ".png" does not count as a file name.
        if (text.size() > extension.size() &&
            text.compare(text.size() - extension.size(), extension.size(), extension) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool looksLikePackagePath(const std::string& text) {
    if (text.empty() || text.front() == '/' || text.front() == ' ' || text.back() == ' ') return false;
    bool hasName = false;
    for (char c : text) {
        if (!isPathCharacter(c)) return false;
        // At least one letter or digit is required, which refuses "/" or "-" alone.
        hasName = hasName || std::isalnum(static_cast<unsigned char>(c));
    }
    if (!hasName || text.find("..") != std::string::npos || text.find("//") != std::string::npos)
        return false;
    if (hasPrintfDirective(text)) return false;
    return endsWithExtension(text) || text.find('/') != std::string::npos;
}

std::vector<NamedPath> scanCppSource(const std::string& source, const std::string& fileName) {
    std::vector<NamedPath> found;
    int line = 1;
    bool lineStart = true;  // only blanks so far on this line
    std::size_t i = 0;
    const std::size_t n = source.size();
    while (i < n) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {  // a preprocessor line, continued by backslashes
            // Stops on the closing newline without consuming it, so the branch above counts it and
            // sets lineStart again. A newline after a backslash belongs to the directive and is
            // counted here.
            while (i < n && !(source[i] == '\n' && source[i - 1] != '\\')) {
                if (source[i] == '\n') ++line;
                ++i;
            }
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            while (i < n && source[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(source[i] == '*' && source[i + 1] == '/')) {
                if (source[i] == '\n') ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        if (c == 'R' && i + 2 < n && source[i + 1] == '"') {  // raw string: R"delim( ... )delim"
            const std::size_t open = source.find('(', i + 2);
            if (open != std::string::npos) {
                // For R"x(a)x" the closing text is )x", so a plain quote inside does not end the
                // literal. The contents are skipped and not reported.
                const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
                const std::size_t end = source.find(close, open);
                const std::size_t stop = end == std::string::npos ? n : end + close.size();
                for (std::size_t k = i; k < stop; ++k) line += source[k] == '\n';
                i = stop;
                continue;
            }
        }
        // Has to come before the quote test, or 1'000 would open a character literal and swallow
        // the code after it.
        if (c == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(source[i - 1]))) {
            ++i;  // a digit separator, 1'000
            continue;
        }
        if (c == '\'' || c == '"') {
            const int startLine = line;
            std::string text;
            ++i;
            while (i < n && source[i] != c && source[i] != '\n') {
                if (source[i] == '\\' && i + 1 < n) {
                    // An escaped quote becomes text and does not end the literal. "\n" becomes a
                    // real newline, which looksLikePackagePath refuses.
                    text += source[i + 1] == 'n' ? '\n' : source[i + 1];
                    i += 2;
                    continue;
                }
                text += source[i++];
            }
            ++i;
            if (c == '"' && looksLikePackagePath(text)) {
                found.push_back({text, fileName + ":" + std::to_string(startLine)});
            }
            continue;
        }
        ++i;
    }
    return found;
}

}  // namespace packagecheck
