#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

// A PNG file read back as RGBA, top row first; zero size when it is no PNG.
struct PngFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static PngFile read(const std::string& path) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        PngFile file;
        if (!png_image_begin_read_from_file(&image, path.c_str())) return file;
        image.format = PNG_FORMAT_RGBA;
        file.rgba.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, file.rgba.data(), 0, nullptr)) return {};
        file.width = static_cast<int>(image.width);
        file.height = static_cast<int>(image.height);
        return file;
    }

    // Red, green, blue and alpha at (x, y) from the top-left corner.
    std::vector<int> pixel(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};
