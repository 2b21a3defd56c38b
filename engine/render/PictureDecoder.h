#pragma once

#include <future>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Decodes picture files on a few threads of its own, first asked first done, so that the main
// thread never decodes what it can ask for ahead. Where no thread can start (the browser's build
// has none), a picture is decoded at once on the asking thread.
class PictureDecoder {
public:
    static PictureDecoder& shared();

    // The file's pixels, once decoded; the file is read on the decoding thread.
    std::future<Image::Decoded> decodeFile(const std::string& fullPath);
    // The pixels of PNG bytes already read, decoded into `pixels` (resized as needed).
    std::future<Image::Decoded> decodeBytes(std::string bytes, std::vector<std::uint8_t> pixels);

private:
    PictureDecoder() = default;
};

}  // namespace engine
