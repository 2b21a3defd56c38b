// tobble_sheetpack NAME PACKAGE_DIR [--trim|--whole] PICTURE... [--trim|--whole] PICTURE...
// Packs the package pictures (paths relative to PACKAGE_DIR) into PACKAGE_DIR/NAME.png and
// PACKAGE_DIR/NAME.plist, frames named by those paths. Pictures after --whole keep their
// transparent margins, those after --trim (the default) lose them.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sheetpack/SheetPacker.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s NAME PACKAGE_DIR [--trim|--whole] PICTURE...\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1], packageDir = argv[2];
    bool trim = true;
    std::vector<sheetpack::Picture> pictures;
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--trim" || argument == "--whole") {
            trim = argument == "--trim";
            continue;
        }
        sheetpack::Picture picture;
        picture.name = argument;
        picture.trim = trim;
        if (!sheetpack::readPng(packageDir + "/" + picture.name, picture)) return 1;
        pictures.push_back(std::move(picture));
    }
    const std::optional<sheetpack::Sheet> sheet = sheetpack::pack(pictures);
    if (!sheet) {
        std::fprintf(stderr, "sheetpack: %s: the pictures do not fit on a %d x %d sheet\n", name.c_str(),
                     sheetpack::kMaxSide, sheetpack::kMaxSide);
        return 1;
    }
    const std::string stem = packageDir + "/" + name;
    const std::size_t slash = name.rfind('/');
    const std::string textureName = (slash == std::string::npos ? name : name.substr(slash + 1)) + ".png";
    if (!sheetpack::writePng(stem + ".png", *sheet) ||
        !sheetpack::writeSheetList(stem + ".plist", textureName, pictures, *sheet)) {
        return 1;
    }
    std::printf("%s: %d pictures on %d x %d\n", name.c_str(), static_cast<int>(pictures.size()), sheet->width,
                sheet->height);
    return 0;
}
