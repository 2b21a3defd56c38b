/*
 * Plays the named sections of a puppet animation and draws the current moment of them.
 * PlaySection() picks a range of frames, update() moves a fractional frame number through it and
 * reports its end, and draw() has IterateAnimObjDrawInfo() blend two neighbouring frames into
 * placed, tinted quads. Replacements, visibility and tints belong to the node, but the sprites and
 * their quads come from PuppetSpriteMgr, so moving an iris changes a shared sprite. Nothing is
 * drawn until a section has been started.
 */
#include "game/animation/PuppetNode.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/animation/PuppetDefMgr.h"

namespace Puppet {

// The iris corners at rest, shared by the nodes. Eye movement is measured from here.
PuppetQuad PuppetNode::sDefaultIrisQuad;
bool PuppetNode::sHasSetDefaultIrisQuad = false;

namespace {

std::array<PuppetVertex*, 4> cornersOf(PuppetQuad& quad) {
    // The fixed order lets two quads be walked side by side, corner by corner.
    return {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight};
}

// own + (next − own) × f: equal to own × (1 − f) + next × f, and exact when both are the same.
float between(float own, float next, float f) { return own + (next - own) * f; }
int channelBetween(int own, int next, float f) {
    // Rounds down: halfway from 100 to 103 is 101.5, which gives 101.
    return static_cast<int>(std::floor(between(static_cast<float>(own), static_cast<float>(next), f)));
}

const PuppetObject* findPartner(const std::vector<PuppetObject>& frame, const PuppetObject& object) {
    // Needs the frame sorted by object number, as the parser stores it.
    auto found = std::lower_bound(frame.begin(), frame.end(), object.objectNumber,
                                  [](const PuppetObject& o, int number) { return o.objectNumber < number; });
    if (found == frame.end() || found->objectNumber != object.objectNumber) return nullptr;
    // An object whose picture changes in the next frame has no partner, so it holds its place and
    // colour until that frame instead of sliding towards another picture's placement.
    return found->imageIndex == object.imageIndex ? &*found : nullptr;
}

std::uint8_t toByte(int channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0, 255)); }

// The pictures are grey where the game tints them; white in the file means "untinted", which the
// overlay shader leaves alone at mid grey.
engine::Color4B vertexColorOf(const Color& color) {
    if (color.r > 245 && color.g > 245 && color.b > 245) return {127, 127, 127, toByte(color.a)};
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace

PuppetNode* PuppetNode::create(const std::string& path, int id, PuppetNodeListener* listener) {
    PuppetNode* node = engine::createAutoreleased<PuppetNode>(path, id, listener);
    if (node && !sHasSetDefaultIrisQuad) {
        // Taken once per run, from the first node: the pet's, whose iris the others share.
        sHasSetDefaultIrisQuad = true;
        // Looks the iris up among the sprites loaded so far, so its picture must be loaded by the
        // time the first node is created.
        node->setDefaultIrisQuad();
    }
    return node;
}

bool PuppetNode::init(const std::string& path, int id, PuppetNodeListener* listener) {
    loadSpriteSheet(path);

    const PuppetMainDef* def = PuppetDefMgr::GetInstance()->Load_GetPuppetMainDef(path);
    if (!def) {
        engine::messageBox("Can't load the Puppet " + path + ".", "Error");
        return false;
    }
    handler_.path = path;
    // Borrowed: the manager keeps the definition for the run, so the node does not free it.
    handler_.def = def;
    handler_.frameRate = static_cast<float>(def->frameRate);
    handler_.width = def->width;
    handler_.height = def->height;
    handler_.valid = true;

    const float scale = engine::Director::shared().contentScaleFactor();
    // The file's size is in pixels and the node's in points: 200 pixels at a scale factor of 2
    // make 100 points.
    setContentSize({def->width / scale, def->height / scale});
    id_ = id;
    listener_ = listener;
    playState_ = PLAY_STATE_STOPPED;
    loop_ = false;

    buildOverlayProgram();
    scheduleUpdate();
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

PuppetNode::~PuppetNode() {
    // Only a sheet that loaded completely is given back here; loadSpriteSheet() undoes a partial
    // load itself.
    if (hasSpriteSheet_) engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(spriteSheetPath_);
}

void PuppetNode::loadSpriteSheet(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    // The stem keeps its dot: "pets/cat.pup" becomes "pets/cat.", from which come "pets/cat.plist"
    // and "pets/cat.png".
    const std::string stem = dot == std::string::npos ? path + "." : path.substr(0, dot + 1);
    spriteSheetPath_ = stem + "plist";
    // The sheet is optional: without one, draw() uses each picture's own texture.
    if (!engine::FileUtils::shared().isFileExist(spriteSheetPath_)) return;
    const std::string texturePath = stem + "png";
    if (!engine::SpriteFrameCache::shared().addSpriteFramesWithFile(spriteSheetPath_, texturePath)) return;
    spriteSheetTexture_ = engine::TextureCache::shared().addImage(texturePath);
    hasSpriteSheet_ = spriteSheetTexture_ != nullptr;
    // The frames are in the cache but their texture is not, so they are taken out now; the
    // destructor would skip them.
    if (!hasSpriteSheet_) engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(spriteSheetPath_);
}

void PuppetNode::buildOverlayProgram() {
    // Every node builds it anew and replaces the stored one.
    program_ = engine::GLProgram::createWithFragmentFile(OVERLAY_SHADER_FILE);
    if (program_) {
        engine::ShaderCache::shared().addProgram(program_, OVERLAY_SHADER_KEY);
    } else {
        engine::logError("Puppet %s: no overlay program, pictures are drawn untinted", handler_.path.c_str());
    }
}

void PuppetNode::setDefaultIrisQuad() {
    // Takes a copy, so later changes to the iris's own quad leave the resting position intact.
    if (PuppetSprite* iris = GetSpriteByPngName(IRIS_SPRITE_NAME)) sDefaultIrisQuad = iris->quad();
}

bool PuppetNode::PlaySection(const std::string& name, bool loop) {
    if (playState_ == PLAY_STATE_NOT_INITIALISED || name.empty()) return false;
    const PuppetLabel* section = handler_.def->findSection(name);
    if (!section) {
        // An unknown name also stops the section that was running: update() and drawing do nothing
        // until a later call finds its section.
        handler_.valid = false;
        return false;
    }
    // Starts from the section's first frame even when that section is already playing.
    handler_.currentFrame = static_cast<float>(section->startFrame);
    handler_.sectionStart = section->startFrame;
    handler_.sectionEnd = section->endFrame;
    handler_.sectionName = section->name;
    handler_.valid = true;
    loop_ = loop;
    playState_ = PLAY_STATE_PLAYING;
    return true;
}

void PuppetNode::Pause() { playState_ = PLAY_STATE_PAUSED; }
void PuppetNode::Resume() { playState_ = PLAY_STATE_PLAYING; }

void PuppetNode::update(float dt) {
    if (playState_ != PLAY_STATE_PLAYING || !handler_.valid) return;
    const float old = handler_.currentFrame;
    handler_.currentFrame = old + dt * handler_.frameRate;
    const float whole = std::floor(handler_.currentFrame);
    // The end counts only on stepping into a new whole frame. With the section end at 15, going
    // from 14.8 to 15.2 ends it, while 14.2 to 14.6 does not. A section of one frame, starting at
    // 15, is shown until the position reaches 16.
    if (whole == std::floor(old) || whole < static_cast<float>(handler_.sectionEnd)) return;

    // A long dt may overshoot, say to 18; the position is pulled back to 15 so that it does not
    // run into the next section.
    handler_.currentFrame = static_cast<float>(handler_.sectionEnd);
    // A copy, because playing another section overwrites the name while the listener must still be
    // told which one ended.
    const std::string ended = handler_.sectionName;
    // The restart comes before the listener is called, so a section the listener chooses has the
    // last word over the loop.
    if (loop_) PlaySection(ended, true);
    // The listener usually plays the next section from here; keep the node alive through it.
    engine::Retained<PuppetNode> keepAlive(this);
    if (listener_) listener_->OnAnimSectionEnd(id_, ended);
}

PuppetSprite* PuppetNode::GetSpriteByPngName(const std::string& name) const {
    // Searches the manager's whole list, not just this puppet's pictures, and takes the first
    // match.
    for (PuppetSprite* sprite : PuppetSpriteMgr::GetInstance()->sprites()) {
        if (sprite->matches(name)) return sprite;
    }
    return nullptr;
}

PuppetSprite* PuppetNode::drawnSprite(PuppetSprite* own) const {
    for (const auto& [replaced, replacing] : replacements_) {
        // Follows one step only: a replacement is not itself looked up for a further one. The
        // result may be null, meaning that nothing is drawn.
        if (replaced == own) return replacing;
    }
    return own;
}

void PuppetNode::IterateAnimObjDrawInfo(std::vector<PuppetDrawInfo>& out) const {
    out.clear();
    if ((playState_ != PLAY_STATE_PLAYING && playState_ != PLAY_STATE_PAUSED) || !handler_.valid) return;
    const PuppetMainDef& def = *handler_.def;
    const float current = handler_.currentFrame;
    const int k = static_cast<int>(std::floor(current));
    if (k < 0 || k >= static_cast<int>(def.frames.size())) return;
    // At 12.25 the frame is 12 and f is 0.25, a quarter of the way to frame 13. The final frame
    // has no successor and is drawn as stored.
    const float f = current - static_cast<float>(k);
    const std::vector<PuppetObject>* next = k < def.endFrame ? &def.frames[k + 1].list() : nullptr;

    for (const PuppetObject& object : def.frames[k].list()) {
        // The parser does not check picture numbers against the picture count, so an index out of
        // range is dropped here.
        if (object.imageIndex >= static_cast<int>(def.images.size())) continue;
        const PuppetImage& image = def.images[object.imageIndex];
        PuppetSprite* sprite = image.sprite ? drawnSprite(image.sprite) : nullptr;
        if (!sprite) continue;
        // Visibility, like the tint below, is looked up under the sprite really drawn, after
        // replacement. A sprite without an entry is visible.
        auto hidden = visibility_.find(sprite);
        if (hidden != visibility_.end() && !hidden->second) continue;

        PuppetTransform placement = object.transform;
        Color color = object.color;
        if (const PuppetObject* partner = next ? findPartner(*next, object) : nullptr) {
            // Only the two affine rows are blended, and the bottom row stays 0 0 1. An offset of
            // 10 going to 14 is 11 at f = 0.25.
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 3; ++column) {
                    placement.matrix(row, column) = between(object.transform.matrix(row, column),
                                                            partner->transform.matrix(row, column), f);
                }
            }
            color = {
                channelBetween(color.r, partner->color.r, f), channelBetween(color.g, partner->color.g, f),
                channelBetween(color.b, partner->color.b, f), channelBetween(color.a, partner->color.a, f)};
        }
        // Read from the right: shift by half the picture's size, (20, 10) for a 40 by 20 picture,
        // then apply the picture's own map, then the object's placement in this frame.
        PuppetTransform toNode = placement * image.transform *
                                 PuppetTransform::translation(static_cast<float>(image.width) / 2,
                                                              static_cast<float>(image.height) / 2);
        // The file counts y down from the animation's top.
        toNode.matrix(1, 2) = handler_.height - toNode.matrix(1, 2);

        PuppetDrawInfo info;
        info.sprite = sprite;
        // A copy is transformed, leaving the shared sprite as it was. Since it is taken anew on
        // each call, a moved iris shows up in the next draw.
        info.quad = sprite->quad();
        const PuppetMatrix3& m = toNode.matrix;
        for (PuppetVertex* corner : cornersOf(info.quad)) {
            // Both coordinates are saved first, because the new y still needs the old x.
            const float x = corner->x, y = corner->y;
            corner->x = m(0, 0) * x + m(0, 1) * y + m(0, 2);
            corner->y = m(1, 0) * x + m(1, 1) * y + m(1, 2);
        }
        auto tint = colors_.find(sprite);
        // A tint set on the node replaces the file's colour entirely, alpha and blending included.
        info.color = tint != colors_.end() ? tint->second : vertexColorOf(color);
        out.push_back(info);
    }
}

void PuppetNode::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld,
                      const engine::DisplayState& state) {
    // Drawing happens on the main thread only; the buffers keep their memory from frame to frame.
    static std::vector<PuppetDrawInfo> infos;
    static std::vector<engine::Vertex> vertices;
    static std::vector<std::uint16_t> indices;
    IterateAnimObjDrawInfo(infos);
    if (infos.empty()) return;

    // The animation is laid out in pixels; the node's space is in points.
    const float pixelsPerPoint = engine::Director::shared().contentScaleFactor();
    const engine::AffineTransform toWorld =
        nodeToWorld.after(engine::AffineTransform::scale(1 / pixelsPerPoint, 1 / pixelsPerPoint));
    auto worldVertex = [&](const PuppetVertex& corner, engine::Color4B color) {
        return engine::Vertex{toWorld.apply(engine::Vec2{corner.x, corner.y}), color, {corner.u, corner.v}};
    };
    // The overlay shader takes the tint straight, its alpha the opacity.
    auto colorOf = [&](const PuppetDrawInfo& info) {
        engine::Color4B color = info.color;
        // A tint alpha of 200 at node opacity 128 gives 100.
        color.a = static_cast<std::uint8_t>(color.a * state.opacity / 255);
        return color;
    };
    // A source factor of one suits premultiplied colour, which must not be multiplied by its alpha
    // again.
    const engine::BlendFunc blend{engine::blend::kOne, engine::blend::kOneMinusSrcAlpha};

    if (!hasSpriteSheet_) {
        for (const PuppetDrawInfo& info : infos) {
            const engine::Color4B color = colorOf(info);
            const engine::Quad quad{
                worldVertex(info.quad.topLeft, color), worldVertex(info.quad.bottomLeft, color),
                worldVertex(info.quad.topRight, color), worldVertex(info.quad.bottomRight, color)};
            renderer.drawQuad(quad, info.sprite->texture(), program_, blend);
        }
        return;
    }

    // One call for the whole frame from the sheet: two triangles per object.
    vertices.clear();
    indices.clear();
    for (const PuppetDrawInfo& info : infos) {
        const engine::Color4B color = colorOf(info);
        // Sixteen bits are enough: the parser keeps object numbers to 11 bits, so a frame has at
        // most 2048 objects and 8192 vertices.
        const auto first = static_cast<std::uint16_t>(vertices.size());
        vertices.push_back(worldVertex(info.quad.bottomLeft, color));
        vertices.push_back(worldVertex(info.quad.topLeft, color));
        vertices.push_back(worldVertex(info.quad.bottomRight, color));
        vertices.push_back(worldVertex(info.quad.topRight, color));
        // The triangles share the edge from top left to bottom right and wind the same way. The
        // numbers depend on the push order above; the second object gets 4, 5, 6 and 5, 7, 6.
        for (int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    renderer.drawTriangles(vertices, indices, spriteSheetTexture_, program_, blend);
}

template <typename Change>
void PuppetNode::changeIrises(Change change) {
    // Changes the original iris as well as its replacement, so the gaze carries over whichever of
    // them is drawn.
    PuppetSprite* iris = GetSpriteByPngName(IRIS_SPRITE_NAME);
    if (!iris) return;
    change(iris->quad());
    PuppetSprite* replacement = drawnSprite(iris);
    if (replacement && replacement != iris) change(replacement->quad());
}

void PuppetNode::setEyePositionForTouches(const engine::TouchList& touches) {
    if (touches.empty()) return;
    // Points from the touch to the puppet, which is why it is subtracted below to move the iris
    // towards the touch. Only the first touch counts.
    engine::Vec2 d = position() - touches.front()->location();
    const float length = d.length();
    // Shortens the vector to the iris's reach but keeps its direction; a touch twice as far away
    // is halved. A nearer touch moves the iris by its true distance.
    if (length > IRIS_REACH) d *= IRIS_REACH / length;
    // Quads are laid out in pixels, touches and positions in points.
    d *= engine::Director::shared().contentScaleFactor();
    changeIrises([&](PuppetQuad& quad) {
        auto defaults = cornersOf(sDefaultIrisQuad);
        auto corners = cornersOf(quad);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Starts from the resting corners rather than the current ones, so repeated touches do
            // not add up.
            corners[i]->x = defaults[i]->x - d.x;
            corners[i]->y = defaults[i]->y - d.y - IRIS_DROP;
            corners[i]->z = defaults[i]->z;
        }
    });
}

void PuppetNode::setEyePositionDefault() {
    changeIrises([](PuppetQuad& quad) {
        auto defaults = cornersOf(sDefaultIrisQuad);
        auto corners = cornersOf(quad);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Only positions are restored. The texture coordinates stay, since a replacement iris
            // has its own.
            corners[i]->x = defaults[i]->x;
            corners[i]->y = defaults[i]->y;
            corners[i]->z = defaults[i]->z;
        }
    });
}

void PuppetNode::replaceSprite(const std::string& spriteName, const std::string& picturePath) {
    PuppetSprite* replaced = GetSpriteByPngName(spriteName);
    if (!replaced) return;
    // A missing picture (reported by its message box) leaves nothing drawn in the sprite's place.
    PuppetSprite* replacing = PuppetSpriteMgr::GetInstance()->LoadPuppetSprite(
        engine::FileUtils::shared().fullPathForFilename(picturePath));
    // Keeps a single pair per replaced sprite, so replacing it again overwrites the earlier
    // choice.
    for (auto& entry : replacements_) {
        if (entry.first == replaced) {
            entry.second = replacing;
            return;
        }
    }
    replacements_.emplace_back(replaced, replacing);
}

void PuppetNode::setShowSprite(const std::string& spriteName, bool show) {
    // Affects the first matching sprite only, and an unknown name is ignored.
    if (PuppetSprite* sprite = GetSpriteByPngName(spriteName)) visibility_[sprite] = show;
}

void PuppetNode::setColorForSprite(const std::string& spriteName, engine::Color4B color) {
    bool matched = false;
    for (PuppetSprite* sprite : PuppetSpriteMgr::GetInstance()->sprites()) {
        if (!sprite->matches(spriteName)) continue;
        // Unlike the visibility setting, a colour goes to all sprites that match the name.
        colors_[sprite] = color;
        matched = true;
    }
    if (!matched) return;
    for (const auto& [replaced, replacing] : replacements_) {
        // Matching the replaced sprite too lets callers keep using the original name: the colour
        // then reaches the picture drawn in its place.
        if (replacing && (replacing->matches(spriteName) || replaced->matches(spriteName)))
            colors_[replacing] = color;
    }
}

engine::Color4B PuppetNode::getColorForSprite(const std::string& spriteName) const {
    engine::Color4B found = DEFAULT_BODY_COLOR;
    bool matched = false;
    auto take = [&](PuppetSprite* sprite) {
        auto entry = colors_.find(sprite);
        // A sprite without a colour of its own leaves the earlier result, at first the default, in
        // place.
        if (entry != colors_.end()) found = entry->second;
    };
    for (PuppetSprite* sprite : PuppetSpriteMgr::GetInstance()->sprites()) {
        if (!sprite->matches(spriteName)) continue;
        take(sprite);
        matched = true;
    }
    if (!matched) return found;
    // Replacements are asked last, so their colour wins over that of the sprite they stand in for.
    for (const auto& [replaced, replacing] : replacements_) {
        if (replacing && (replacing->matches(spriteName) || replaced->matches(spriteName))) take(replacing);
    }
    return found;
}

}  // namespace Puppet
