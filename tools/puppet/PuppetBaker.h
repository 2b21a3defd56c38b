#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/puppet/PupFormat.h"
#include "tools/puppet/PuppetSource.h"

// Bakes a puppet source into the frames of the animation file: for every frame of every section,
// the visible parts in drawing order with their stored transform and colour.
namespace puppet {

struct BakedImage {
    std::string name;
    int width = 0, height = 0;
};

struct BakedObject {
    int objectNumber = 0;  // 1.. in drawing order
    int imageIndex = 0;
    ObjectTransform transform;
    Rgba colour;
};

struct BakedFrame {
    std::vector<BakedObject> objects;  // ascending object numbers
    std::string label;                 // the section that starts here, or empty
};

struct BakedPuppet {
    int frameRate = 30;
    int width = 0, height = 0;
    std::vector<BakedImage> images;
    std::vector<BakedFrame> frames;
};

double applyEase(Ease ease, double t);

// The parts' poses at one frame of a section (keys interpolated, rest pose where none is keyed).
std::vector<Pose> poseAt(const PuppetSource& source, const Section& section, int frame);

// Picture pixel -> animation rectangle (y down) for each part, parents applied.
std::vector<Affine> placeParts(const PuppetSource& source, const std::vector<Pose>& poses);

// Fails (logged) when a transform cannot be stored.
std::optional<BakedPuppet> bakePuppet(const PuppetSource& source);

}  // namespace puppet
