// tobble_sheetpack NAME PACKAGE_DIR --trim|--whole PICTURE...
// Packs the package pictures (paths relative to PACKAGE_DIR) into PACKAGE_DIR/NAME.png and
// PACKAGE_DIR/NAME.plist, frames named by those paths; --whole keeps every picture untrimmed.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sheetpack/SheetPacker.h"

int main(int argc, char** argv) {
    if (argc < 5 || (std::string(argv[3]) != "--trim" && std::string(argv[3]) != "--whole")) {
        std::fprintf(stderr, "usage: %s NAME PACKAGE_DIR --trim|--whole PICTURE...\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1], packageDir = argv[2];
    const bool trim = std::string(argv[3]) == "--trim";
    std::vector<sheetpack::Picture> pictures;
    for (int i = 4; i < argc; ++i) {
        sheetpack::Picture picture;
        picture.name = argv[i];
        if (!sheetpack::readPng(packageDir + "/" + picture.name, picture)) return 1;
        pictures.push_back(std::move(picture));
    }
    const std::optional<sheetpack::Sheet> sheet = sheetpack::pack(pictures, trim);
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
