#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/input/Touch.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "game/animation/PuppetMainDef.h"
#include "game/animation/PuppetNodeListener.h"
#include "game/animation/PuppetSprite.h"

namespace Puppet {

// Where a node is in its animation.
struct PuppetHandler {
    std::string path;
    const PuppetMainDef* def = nullptr;
    float currentFrame = 0;
    int sectionStart = 0;
    int sectionEnd = 0;
    std::string sectionName;
    float frameRate = 0;
    float width = 0;
    float height = 0;
    // False while the last section asked for is not in the file: nothing is drawn or advanced.
    bool valid = false;
};

// One object of the current frame as it is drawn: the picture, its corners in the node's pixels
// (y up, the animation's bottom-left corner at the origin) and its vertex colour.
struct PuppetDrawInfo {
    PuppetSprite* sprite = nullptr;
    PuppetQuad quad;
    engine::Color4B color;
};

// Plays a cut-out animation from a .pup file: pictures placed frame by frame with affine
// transforms and colours, in named sections. Pictures can be swapped, hidden and tinted per node,
// and the pet's irises follow a finger.
class PuppetNode : public engine::Node {
public:
    enum PlayState {
        PLAY_STATE_NOT_INITIALISED = -1,
        PLAY_STATE_STOPPED = 0,
        PLAY_STATE_PLAYING = 1,
        PLAY_STATE_PAUSED = 2
    };

    static constexpr const char* OVERLAY_SHADER_FILE = "shaders/overlay.fsh";
    static constexpr const char* OVERLAY_SHADER_KEY = "__overlay_shader_";
    static constexpr const char* IRIS_SPRITE_NAME = "Character50%_71x71.png";
    // The pet's body colour, answered for a sprite that has none.
    static constexpr engine::Color4B DEFAULT_BODY_COLOR{1, 216, 0, 255};
    // The iris moves at most this far towards a finger and sits this much lower while it is down.
    static constexpr float IRIS_REACH = 15;
    static constexpr float IRIS_DROP = 5;

    // The iris as the first node of the run found it.
    static PuppetQuad sDefaultIrisQuad;
    static bool sHasSetDefaultIrisQuad;

    // `path` as FileUtils takes it. Null, after a message box, when the file cannot be loaded.
    static PuppetNode* create(const std::string& path, int id, PuppetNodeListener* listener);
    bool init(const std::string& path, int id, PuppetNodeListener* listener);
    ~PuppetNode() override;

    // Starts the section from its first frame. False, changing nothing, for an empty name or before
    // the node is set up; false for a name the file lacks, which hides and freezes the node until a
    // known section is played.
    bool PlaySection(const std::string& name, bool loop);
    void Pause();
    void Resume();

    // Draws `picturePath` wherever the first sprite matching `spriteName` would be drawn.
    void replaceSprite(const std::string& spriteName, const std::string& picturePath);
    void setShowSprite(const std::string& spriteName, bool show);
    // Tints every matching sprite and every replacement made for or with a matching sprite.
    void setColorForSprite(const std::string& spriteName, engine::Color4B color);
    // DEFAULT_BODY_COLOR when no matching sprite has a colour.
    engine::Color4B getColorForSprite(const std::string& spriteName) const;
    // Turns the irises towards one of the touches.
    void setEyePositionForTouches(const engine::TouchList& touches);
    void setEyePositionDefault();

    // The first loaded sprite whose path ends with `name` (replacement pictures included).
    PuppetSprite* GetSpriteByPngName(const std::string& name) const;

    // The objects of the current frame as they would be drawn, in drawing order; nothing unless
    // playing or paused on a known section.
    void IterateAnimObjDrawInfo(std::vector<PuppetDrawInfo>& out) const;

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld,
              const engine::DisplayState& state) override;

    int playState() const { return playState_; }
    bool isLooping() const { return loop_; }
    const PuppetHandler& handler() const { return handler_; }
    bool hasSpriteSheet() const { return hasSpriteSheet_; }
    engine::GLProgram* program() const { return program_.get(); }

private:
    void setDefaultIrisQuad();
    void loadSpriteSheet(const std::string& path);
    void buildOverlayProgram();
    PuppetSprite* drawnSprite(PuppetSprite* own) const;
    // Applies `change` to the iris sprite and to this node's replacement of it.
    template <typename Change>
    void changeIrises(Change change);

    int id_ = 0;
    PuppetNodeListener* listener_ = nullptr;
    PuppetHandler handler_;
    int playState_ = PLAY_STATE_NOT_INITIALISED;
    bool loop_ = false;

    std::string spriteSheetPath_;
    bool hasSpriteSheet_ = false;
    engine::Retained<engine::Texture2D> spriteSheetTexture_;
    engine::Retained<engine::GLProgram> program_;

    // Replaced sprite and its replacement, in the order of the first replacement.
    std::vector<std::pair<PuppetSprite*, PuppetSprite*>> replacements_;
    std::unordered_map<PuppetSprite*, engine::Color4B> colors_;
    std::unordered_map<PuppetSprite*, bool> visibility_;
};

}  // namespace Puppet
