#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A reader of ".pup" files for the tests, written from the format's reading rules alone (it shares
// no code with the compiler): what the animation node would hold after parsing.
namespace pup_test {

using Matrix = std::array<double, 6>;  // m00 m01 m02 m10 m11 m12

struct Image {
    std::string name;
    int width = 0, height = 0;
    Matrix transform{};
};

struct Object {
    int number = 0;
    int image = 0;
    Matrix transform{1, 0, 0, 0, 1, 0};
    std::array<int, 4> colour{255, 255, 255, 255};
};

// Counts and forms met in one frame record, for checks of what the writer chose.
struct RecordStats {
    int flags = 0;
    int removes = 0, adds = 0, moves = 0;
    int rotationMoves = 0, matrixMoves = 0, longTranslationMoves = 0, colourMoves = 0;
};

struct Section {
    std::string name;
    int start = 0, end = 0;
};

struct Decoded {
    std::uint32_t magic = 0, version = 0;
    int frameRate = 0;
    double x = 0, y = 0, width = 0, height = 0;
    std::vector<Image> images;
    std::vector<std::vector<Object>> frames;  // each in ascending object number
    std::vector<RecordStats> records;
    std::vector<Section> sections;  // by start frame
};

Decoded decode(const std::vector<std::uint8_t>& bytes);

struct Vertex {
    double x = 0, y = 0;
};

// Where the node draws an object's quad, in the node's own space (y up): top-left, bottom-left,
// top-right, bottom-right, following its drawing steps (interpolation aside).
std::array<Vertex, 4> drawnQuad(const Decoded& file, const Object& object);

}  // namespace pup_test
