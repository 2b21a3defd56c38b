// tobble_fontbake SOURCE.font.json PACKAGE_DIR [TEXT_FILE...]
// Bakes the font source into every .fnt it lists (paths inside PACKAGE_DIR). The characters of
// the text files (the game's localisation) join the source's own character set.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "tools/fontbake/CharacterSet.h"
#include "tools/fontbake/FontBaker.h"
#include "tools/fontbake/FontRole.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SOURCE.font.json PACKAGE_DIR [TEXT_FILE...]\n", argv[0]);
        return 2;
    }
    const std::optional<fontbake::FontRole> role = fontbake::loadFontRole(argv[1]);
    if (!role) return 1;
    std::vector<char32_t> textCharacters;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            engine::logWarning("cannot read text file %s; its characters are left out", argv[i]);
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        textCharacters = fontbake::mergeCharacters(textCharacters, fontbake::charactersOfText(text.str()));
    }
    const std::optional<fontbake::BakedFont> baked = fontbake::bakeFont(*role, textCharacters);
    if (!baked) return 1;
    return fontbake::writeFontOutputs(*baked, role->outputs, argv[2]) ? 0 : 1;
}
