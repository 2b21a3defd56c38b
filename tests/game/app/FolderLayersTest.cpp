#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// The folders of game/ from the bottom up: a folder may include its own headers and those of the
// folders below it, never one beside or above it. The screens build on the rooms (the egg game,
// the shop's meters); the rooms reach the other screens only through the navigation registry.
const std::map<std::string, int> kLayers = {
    {"animation", 0}, {"ui", 0},       {"app", 1},       {"logic", 2}, {"utility", 3},
    {"photo", 4},     {"location", 5}, {"minigames", 6}, {"shop", 6},  {"main", 7},
};
// A folder added later stands with the screens.
constexpr int kScreensLayer = 6;

int layerOf(const std::string& folder) {
    const auto found = kLayers.find(folder);
    return found == kLayers.end() ? kScreensLayer : found->second;
}

// The game folder a line's include names ("logic" for #include "game/logic/Coins.h"), "" for none.
std::string includedFolder(const std::string& line) {
    constexpr std::string_view kInclude = "#include \"game/";
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kInclude.size(), kInclude) != 0) return "";
    const std::size_t folder = start + kInclude.size();
    const std::size_t slash = line.find('/', folder);
    return slash == std::string::npos ? "" : line.substr(folder, slash - folder);
}

fs::path gameFolder() {
    // The fixtures of this test are in tests/game/app/fixtures of the source tree.
    return fs::path(TOBBLE_TEST_FIXTURES).parent_path().parent_path().parent_path().parent_path() / "game";
}

TEST(FolderLayers, NoFolderOfTheGameIncludesOneBesideOrAboveIt) {
    const fs::path game = gameFolder();
    ASSERT_TRUE(fs::is_directory(game / "location")) << game;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        ++files;
        const std::string folder = fs::relative(entry.path(), game).begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string target = includedFolder(line);
            if (target.empty() || target == folder) continue;
            EXPECT_LT(layerOf(target), layerOf(folder))
                << fs::relative(entry.path(), game) << ":" << number << " includes " << target << "/";
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
