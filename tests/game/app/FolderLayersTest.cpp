#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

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

// The folder of game/ that an #include line names, or "" for any other line. (Parsed by hand:
// <regex> trips GCC's uninitialised-use warning in the sanitizer build.)
std::string includedGameFolder(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
    at = line.find_first_not_of(" \t", at + 7);
    const std::string prefix = "\"game/";
    if (at == std::string::npos || line.compare(at, prefix.size(), prefix) != 0) return "";
    const std::size_t start = at + prefix.size();
    std::size_t end = start;
    while (end < line.size() && line[end] >= 'a' && line[end] <= 'z') ++end;
    return end < line.size() && line[end] == '/' && end > start ? line.substr(start, end - start) : "";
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
            const std::string target = includedGameFolder(line);
            if (target.empty()) continue;
            if (target == folder) continue;
            EXPECT_LT(layerOf(target), layerOf(folder))
                << fs::relative(entry.path(), game) << ":" << number << " includes " << target << "/";
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
