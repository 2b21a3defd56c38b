#pragma once

#include <cstdint>
#include <string>

// Writes .pup fields by hand, for files no compiler would make (bad headers, odd flags, cut-offs).
class PupBytes {
public:
    PupBytes& byte(int value) {
        bytes_.push_back(static_cast<char>(value & 0xFF));
        return *this;
    }
    PupBytes& shortValue(int value) { return byte(value).byte(value >> 8); }
    PupBytes& longValue(std::int64_t value) {
        for (int shift = 0; shift < 32; shift += 8) byte(static_cast<int>(value >> shift));
        return *this;
    }
    PupBytes& string(const std::string& text) {
        shortValue(static_cast<int>(text.size()));
        bytes_ += text;
        return *this;
    }
    // Magic, version, frame rate and the rectangle (in file units, ×20).
    PupBytes& header(int frameRate = 30, int width = 2000, int height = 4000, std::int64_t version = 1) {
        return longValue(0x2E505550)
            .longValue(version)
            .byte(frameRate)
            .longValue(0)
            .longValue(0)
            .longValue(width)
            .longValue(height);
    }
    // An image with the identity matrix and no offset.
    PupBytes& plainImage(const std::string& name, int width, int height) {
        string(name).shortValue(width).shortValue(height);
        return longValue(1310720).longValue(0).longValue(0).longValue(1310720).shortValue(0).shortValue(0);
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};
