/*
 * Holds a decoded image and uploads it to GL when glName() is first called in a context. The image
 * stays referenced after the upload, so a new context can get its texture from the same pixels.
 */
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Texture2D* Texture2D::create(Image* image) { return createAutoreleased<Texture2D>(image); }

bool Texture2D::init(Image* image) {
    if (!image) return false;
    image_ = image;
    return true;
}

Texture2D::~Texture2D() {
    // A name is valid only in the context that made it; in a later one the same number could
    // belong to another texture, which this would delete.
    if (name_ != 0 && nameContext_ == Renderer::contextId()) glDeleteTextures(1, &name_);
}

void Texture2D::reload(Image* image) {
    if (!image) return;
    if (name_ != 0 && nameContext_ == Renderer::contextId()) glDeleteTextures(1, &name_);
    image_ = image;
    // With the context cleared as well, the next glName() call uploads the new image.
    name_ = 0;
    nameContext_ = 0;
}

Size Texture2D::contentSize() const { return pixelSize() / Director::shared().contentScaleFactor(); }

std::uint32_t Texture2D::glName() {
    const std::uint64_t context = Renderer::contextId();
    if (context == 0) return 0;
    if (nameContext_ == context) return name_;
    // A name from an earlier context died with it.
    name_ = 0;
    glGenTextures(1, &name_);
    // The new texture stays bound to the active unit when this returns.
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // RGBA rows of one byte per channel are multiples of 4 bytes long, so this alignment expects
    // no padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide(), pixelsHigh(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_->pixels().data());
    nameContext_ = context;
    return name_;
}

}  // namespace engine
