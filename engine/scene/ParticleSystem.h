#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Dictionary;

// Red, green, blue and alpha from 0 to 1.
struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

// An emitter of textured quads in gravity mode, described by a property list with the usual
// particle-designer keys: maxParticles, duration (-1: forever), emitterType (only 0, gravity),
// particleLifespan, speed, angle (degrees, anticlockwise from +x), gravityx/y,
// sourcePositionVariancex/y, startParticleSize, finishParticleSize (-1: as the start),
// startColorRed/Green/Blue/Alpha, finishColorRed/Green/Blue/Alpha, rotationStart/End (degrees,
// clockwise), radialAcceleration, tangentialAcceleration (each of these with its "Variance"
// companion: the value varies uniformly by up to that much either way), blendFuncSource/Destination
// (GL blend factors), positionType (2: attached, else free) and textureFileName (next to the list).
// It emits maxParticles / particleLifespan particles a second. Pictures are premultiplied, so a
// source factor of GL_SRC_ALPHA is drawn as GL_ONE.
class ParticleSystem : public Node {
public:
    // Free particles stay where they were born in the world, so a moving emitter leaves a trail;
    // attached ones move with the emitter.
    enum class PositionType { Free, Attached };

    struct Particle {
        // From the emitter's position at birth, in the emitter's space.
        Vec2 position;
        // Where the emitter was at birth, in world space (free particles only).
        Vec2 birthplace;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        ParticleColor color;
        ParticleColor colorPerSecond;
        float size = 0;
        float sizePerSecond = 0;
        float rotation = 0;
        float rotationPerSecond = 0;
        float timeToLive = 0;
    };

    static constexpr int kMaxParticles = 10000;

    // Null (logged) when the list is missing or describes no usable emitter.
    static ParticleSystem* create(const std::string& plistPath);
    // `path` names the description in warnings and locates its texture.
    static ParticleSystem* create(const Dictionary& description, const std::string& path);
    bool init(const std::string& plistPath);
    bool init(const Dictionary& description, const std::string& path);

    // Emission starts over (the duration counts again); particles alive go on.
    void start();
    // No more particles are emitted; those alive live out their lives.
    void stop();
    // Every particle goes, and emission starts over.
    void resetSystem();
    bool isActive() const { return active_; }

    PositionType positionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    // When on, the system leaves its parent once it has stopped and its last particle has died.
    bool autoRemovesOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool enabled) { autoRemoveOnFinish_ = enabled; }
    // Each system draws from its own generator (seeded the same for every system unless told
    // otherwise), so a run replays exactly and the rest of the game's random numbers are untouched.
    void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    int maxParticles() const { return maxParticles_; }
    float emissionRate() const { return emissionRate_; }
    float duration() const { return duration_; }
    Texture2D* texture() const { return texture_.get(); }
    // As drawn: a source factor of GL_SRC_ALPHA in the description is GL_ONE here.
    BlendFunc blendFunc() const { return blend_; }

    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle is now in the emitter's own space.
    Vec2 positionInNode(const Particle& particle) const {
        return positionInNode(particle, worldToNodeTransform());
    }

    void onEnter() override;
    void update(float dt) override;
    // Every particle is a quad of its size turned by its rotation, all in one draw call.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) override;

private:
    // Uniform in [-1, 1].
    float randomSpread();
    float vary(float value, float variance) { return value + variance * randomSpread(); }
    void emit(const AffineTransform& nodeToWorld);
    Vec2 positionInNode(const Particle& particle, const AffineTransform& worldToNode) const;
    bool readDescription(const Dictionary& description, const std::string& path);

    int maxParticles_ = 0;
    float duration_ = -1;
    float life_ = 0, lifeVariance_ = 0;
    float speed_ = 0, speedVariance_ = 0;
    float angle_ = 0, angleVariance_ = 0;
    Vec2 gravity_;
    Vec2 sourceVariance_;
    float startSize_ = 0, startSizeVariance_ = 0;
    float endSize_ = 0, endSizeVariance_ = 0;
    ParticleColor startColor_, startColorVariance_;
    ParticleColor endColor_, endColorVariance_;
    float startSpin_ = 0, startSpinVariance_ = 0;
    float endSpin_ = 0, endSpinVariance_ = 0;
    float radialAcceleration_ = 0, radialAccelerationVariance_ = 0;
    float tangentialAcceleration_ = 0, tangentialAccelerationVariance_ = 0;
    BlendFunc blend_;
    Retained<Texture2D> texture_;
    float emissionRate_ = 0;

    PositionType positionType_ = PositionType::Free;
    bool autoRemoveOnFinish_ = false;
    bool active_ = true;
    float elapsed_ = 0;
    double emitDebt_ = 0;
    std::mt19937 random_;
    std::vector<Particle> particles_;
};

}  // namespace engine
