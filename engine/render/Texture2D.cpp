/*
 * Holds a picture's pixels, or a decode still in progress, until drawing needs them, and makes the
 * GL texture for the current context on demand. Control runs through glName: a name made in this
 * context is returned at once, otherwise it takes the decoded pixels, uploads them and records the
 * context. The destructor and reload give the name up, and all three keep the shared total of
 * uploaded bytes in step.
 */
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::size_t gUploadedBytes = 0;
std::size_t gBytesUploadedSoFar = 0;
// Stepped by each glName call, with or without a context, so a last use of 0 means glName was
// never called.
std::uint64_t gUses = 0;

}  // namespace

std::size_t Texture2D::uploadedBytes() { return gUploadedBytes; }
std::size_t Texture2D::bytesUploadedSoFar() { return gBytesUploadedSoFar; }

Texture2D* Texture2D::create(Image* image) { return createAutoreleased<Texture2D>(image, std::string()); }

Texture2D* Texture2D::create(Image* image, const std::string& sourcePath) {
    return createAutoreleased<Texture2D>(image, sourcePath);
}

bool Texture2D::init(Image* image, const std::string& sourcePath) {
    if (!image) return false;
    image_ = image;
    sourcePath_ = sourcePath;
    width_ = image->width();
    height_ = image->height();
    hasAlpha_ = image->hasAlpha();
    return true;
}

Texture2D* Texture2D::createDecoding(const Image::Decoded& header, std::future<Image::Decoded> decoding,
                                     const std::string& sourcePath) {
    return createAutoreleased<Texture2D>(header, std::move(decoding), sourcePath);
}

bool Texture2D::init(const Image::Decoded& header, std::future<Image::Decoded> decoding,
                     const std::string& sourcePath) {
    if (header.width <= 0 || header.height <= 0 || !decoding.valid() || sourcePath.empty()) return false;
    decoding_ = std::move(decoding);
    sourcePath_ = sourcePath;
    width_ = header.width;
    height_ = header.height;
    hasAlpha_ = header.hasAlpha;
    return true;
}

bool Texture2D::takeDecoded() {
    if (!decoding_.valid()) return true;
    if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Image::Decoded decoded = decoding_.get();
    decoding_ = {};
    // The size was fixed from the header and may already have been used for layout, so other
    // dimensions count as an error.
    if (decoded.error.empty() && (decoded.width != width_ || decoded.height != height_)) {
        decoded.error = "its size changed while it was decoded";
    }
    image_ = Image::createFromDecoded(std::move(decoded), sourcePath_);
    return true;
}

Texture2D::~Texture2D() {
    if (name_ == 0) return;
    // After a context loss the same number may name another texture in the new context, so only a
    // name from the current one is deleted. The bytes come off either way, since they were counted
    // when the name was made.
    if (nameContext_ == Renderer::contextId()) glDeleteTextures(1, &name_);
    gUploadedBytes -= byteSize();
}

void Texture2D::reload(Image* image) {
    if (!image) return;
    if (name_ != 0) {
        if (nameContext_ == Renderer::contextId()) glDeleteTextures(1, &name_);
        gUploadedBytes -= byteSize();
    }
    image_ = image;
    decoding_ = {};
    name_ = 0;
    nameContext_ = 0;
}

std::uint32_t Texture2D::glName() {
    lastUse_ = ++gUses;
    const std::uint64_t context = Renderer::contextId();
    if (context == 0) return 0;
    if (nameContext_ == context) return name_;
    // Drawn before its decode is done (a screen shown the frame after it was built): what is
    // left of the decode is waited for, rather than drawing a hole.
    if (decoding_.valid()) decoding_.wait();
    takeDecoded();
    // A name from an earlier context died with it.
    if (name_ != 0) gUploadedBytes -= byteSize();
    name_ = 0;
    // Set before the upload so that a failure is remembered: later calls in this context return 0
    // at once instead of decoding the file each time, until reload clears it.
    nameContext_ = context;
    if (!upload()) return 0;
    gUploadedBytes += byteSize();
    gBytesUploadedSoFar += byteSize();
    return name_;
}

bool Texture2D::upload() {
    // The pixels are gone after an earlier upload of a picture file, or when its decode failed.
    if (!image_) {
        Image* decoded = Image::createFromFile(sourcePath_);
        if (!decoded || decoded->width() != width_ || decoded->height() != height_) {
            logWarning("texture of %s: the picture cannot be decoded again", sourcePath_.c_str());
            return false;
        }
        image_ = decoded;
    }
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // RGBA rows take width times 4 bytes, always a multiple of 4, so they need no padding: width 3
    // gives 12 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_->pixels().data());
    // GL has its copy; the file is there to decode again.
    if (!sourcePath_.empty()) image_.reset();
    return true;
}

}  // namespace engine
