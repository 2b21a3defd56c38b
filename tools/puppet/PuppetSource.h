#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/puppet/Affine.h"
#include "tools/puppet/PupFormat.h"

// The puppet source (".pup.json"): pictures, a tree of parts with their rest pose, and per section
// the key frames of the parts. tools/puppet/README.md describes the JSON.
namespace puppet {

enum class Ease { Linear, In, Out, InOut, Step };

struct Picture {
    std::string name;  // as written into the file, relative to its folder
    int width = 0, height = 0;
    Point pivot;  // pixels from the top-left corner, y down
};

struct Pose {
    Point position;
    double rotation = 0;  // degrees, clockwise on screen
    Point scale{1, 1};
    Rgba colour;
    bool visible = true;
};

struct Key {
    int frame = 0;
    Ease ease = Ease::Linear;  // shapes the way from the previous key to this one
    std::optional<Point> position;
    std::optional<double> rotation;
    std::optional<Point> scale;
    std::optional<Rgba> colour;
    std::optional<bool> visible;
};

struct Part {
    std::string name;
    int picture = -1;  // index into pictures; -1 for a group, which moves its children only
    int parent = -1;   // index into parts; -1 for the animation's rectangle
    Pose rest;
};

struct Section {
    std::string name;
    int lastFrame = 0;                       // the section holds frames 0..lastFrame
    std::vector<std::vector<Key>> partKeys;  // per part, ascending frames
};

struct PuppetSource {
    int frameRate = 30;
    int width = 0, height = 0;
    std::vector<Picture> pictures;
    std::vector<Part> parts;  // drawing order: later parts in front
    std::vector<Section> sections;
};

// Picture names are looked up in `folder`: NAME.svg beside it gives the size, else NAME itself (a
// PNG). Problems are logged with `origin` and give nullopt.
std::optional<PuppetSource> parsePuppetSource(const std::string& jsonText,
                                              const std::filesystem::path& folder, const std::string& origin);
std::optional<PuppetSource> loadPuppetSource(const std::filesystem::path& path);

// Width and height in pixels of an SVG (its width and height attributes) or a PNG file.
std::optional<std::pair<int, int>> readPictureSize(const std::filesystem::path& path);

}  // namespace puppet
