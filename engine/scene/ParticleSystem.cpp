/*
 * Reads an emitter's property list once into base values and variances, then simulates its
 * particles on the CPU and draws them as one batch of textured quads. Each frame update ages and
 * moves the living particles before it emits new ones, paying them out of a fractional debt that
 * grows with time. draw changes nothing in the simulation; it only places the current particles
 * through the node's transform. Emission draws its random numbers from one generator in a fixed
 * order, so reordering those draws changes what a given seed plays back.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Bigger numbers in a description are mistakes, and would overflow the simulation.
constexpr double kLargestValue = 1e6;

// Reads the numbers of a description; the first problem is logged and spoils the whole of it.
class DescriptionReader {
public:
    // Only references are kept, so the dictionary and the path must outlive the reader.
    DescriptionReader(const Dictionary& description, const std::string& path)
        : description_(description), path_(path) {}

    bool ok() const { return ok_; }

    // Reading goes on with fallback values after a failure, so a caller can read many keys in a
    // row and test ok() once at the end.
    void fail(const std::string& reason) {
        if (ok_) logWarning("particle system %s: %s", path_.c_str(), reason.c_str());
        ok_ = false;
    }

    // A missing key gives the fallback and is no failure; a key that is present but unusable is.
    float number(const char* key, float fallback = 0) {
        const Value* value = description_.find(key);
        if (!value) return fallback;
        double number = 0;
        if (value->isInteger() || value->isReal()) {
            number = value->asDouble();
        } else if (value->isString()) {
            const std::string text = value->asString();
            char* end = nullptr;
            number = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it can't use, so "12px" leaves end at 'p' and is
            // refused. Empty text leaves end at the terminator and needs its own test.
            if (text.empty() || *end != '\0') {
                fail(std::string(key) + " is not a number");
                return fallback;
            }
        } else {
            fail(std::string(key) + " is not a number");
            return fallback;
        }
        // strtod also accepts "nan" and "inf". NaN compares false with everything, so the size
        // test alone would let it through.
        if (!std::isfinite(number) || std::abs(number) > kLargestValue) {
            fail(std::string(key) + " is out of range");
            return fallback;
        }
        return static_cast<float>(number);
    }

    float variance(const std::string& key) { return number((key + "Variance").c_str()); }

    // The channel name goes between the two parts: "startColor" with "Variance" reads
    // startColorRedVariance and its three siblings.
    ParticleColor color(const std::string& prefix, const std::string& suffix = "") {
        return {number((prefix + "Red" + suffix).c_str()), number((prefix + "Green" + suffix).c_str()),
                number((prefix + "Blue" + suffix).c_str()), number((prefix + "Alpha" + suffix).c_str())};
    }

    // A whole number in [low, high].
    int whole(const char* key, int low, int high, int fallback) {
        // The range is tested while the value is still a float, so the cast below can't overflow.
        // 2.5 is refused because its floor is 2.
        float value = number(key, static_cast<float>(fallback));
        if (value != std::floor(value) || value < static_cast<float>(low) ||
            value > static_cast<float>(high)) {
            fail(std::string(key) + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
            return fallback;
        }
        return static_cast<int>(value);
    }

private:
    const Dictionary& description_;
    const std::string& path_;
    bool ok_ = true;
};

float clampUnit(float value) { return std::clamp(value, 0.0f, 1.0f); }

ParticleColor operator-(ParticleColor a, ParticleColor b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
ParticleColor operator/(ParticleColor c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistPath) {
    return createAutoreleased<ParticleSystem>(plistPath);
}

ParticleSystem* ParticleSystem::create(const Dictionary& description, const std::string& path) {
    return createAutoreleased<ParticleSystem>(description, path);
}

bool ParticleSystem::init(const std::string& plistPath) {
    if (!FileUtils::shared().isFileExist(plistPath)) {
        logWarning("particle system %s: no such file", plistPath.c_str());
        return false;
    }
    // A broken list has been reported by the reader already.
    Dictionary* description = plist::dictionaryFromFile(plistPath);
    return description && init(*description, plistPath);
}

bool ParticleSystem::init(const Dictionary& description, const std::string& path) {
    if (!readDescription(description, path)) return false;
    resetSystem();
    return true;
}

// Fills the fields in passing and checks for failure before it looks for the texture. False means
// the system must not be used, since some fields may already hold new values.
bool ParticleSystem::readDescription(const Dictionary& description, const std::string& path) {
    DescriptionReader read(description, path);
    // The range admits 1 so that a known but unsupported emitter type gets its own message instead
    // of the one about whole numbers.
    if (read.whole("emitterType", 0, 1, 0) != 0)
        read.fail("only gravity emitters (emitterType 0) are supported");
    maxParticles_ = read.whole("maxParticles", 1, kMaxParticles, 1);
    duration_ = read.number("duration", -1);
    life_ = read.number("particleLifespan");
    lifeVariance_ = read.variance("particleLifespan");
    // The emission rate at the end divides by the lifespan, so zero can't be allowed.
    if (read.ok() && life_ <= 0) read.fail("particleLifespan must be positive");
    speed_ = read.number("speed");
    speedVariance_ = read.variance("speed");
    angle_ = read.number("angle");
    angleVariance_ = read.variance("angle");
    gravity_ = {read.number("gravityx"), read.number("gravityy")};
    sourceVariance_ = {read.number("sourcePositionVariancex"), read.number("sourcePositionVariancey")};
    startSize_ = read.number("startParticleSize");
    startSizeVariance_ = read.variance("startParticleSize");
    // A negative finish size is kept as a marker; emit then copies each particle's own start size.
    endSize_ = read.number("finishParticleSize", -1);
    endSizeVariance_ = read.variance("finishParticleSize");
    startColor_ = read.color("startColor");
    startColorVariance_ = read.color("startColor", "Variance");
    endColor_ = read.color("finishColor");
    endColorVariance_ = read.color("finishColor", "Variance");
    startSpin_ = read.number("rotationStart");
    startSpinVariance_ = read.variance("rotationStart");
    endSpin_ = read.number("rotationEnd");
    endSpinVariance_ = read.variance("rotationEnd");
    radialAcceleration_ = read.number("radialAcceleration");
    // This key and the tangential one shorten "Acceleration" to "Accel", so variance() would build
    // the wrong name for them.
    radialAccelerationVariance_ = read.number("radialAccelVariance");
    tangentialAcceleration_ = read.number("tangentialAcceleration");
    tangentialAccelerationVariance_ = read.number("tangentialAccelVariance");
    blend_.source = static_cast<std::uint32_t>(read.whole("blendFuncSource", 0, 0xFFFF, blend::kOne));
    blend_.destination =
        static_cast<std::uint32_t>(read.whole("blendFuncDestination", 0, 0xFFFF, blend::kOneMinusSrcAlpha));
    // whole() only bounds the number; most values in that range are not blend factors.
    if (read.ok() && !(blend::isFactor(blend_.source) && blend::isFactor(blend_.destination))) {
        read.fail("blendFuncSource and blendFuncDestination must be GL blend factors");
    }
    // draw already multiplies each colour by its alpha, so keeping the alpha factor would apply it
    // twice and darken the edges.
    if (blend_.source == blend::kSrcAlpha) blend_.source = blend::kOne;
    positionType_ = read.whole("positionType", 0, 2, 0) == 2 ? PositionType::Attached : PositionType::Free;
    if (!read.ok()) return false;

    const std::string textureName = description.stringForKey("textureFileName");
    // For "effects/fire.plist" the part up to and including the slash, "effects/", goes in front
    // of the texture's name. A path without a slash leaves the name as it is.
    const std::size_t slash = path.rfind('/');
    const std::string texturePath =
        (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + textureName;
    if (textureName.empty() || !FileUtils::shared().isFileExist(texturePath)) {
        read.fail("texture \"" + textureName + "\" not found");
        return false;
    }
    // A broken picture is reported by the image reader.
    texture_ = TextureCache::shared().addImage(texturePath);
    if (!texture_) return false;
    // 100 particles living 2 seconds give 50 a second, which keeps the system about full once the
    // first ones start to die.
    emissionRate_ = static_cast<float>(maxParticles_) / life_;
    return true;
}

// Dropping the debt keeps a fraction left from an earlier run from bringing the first particle
// forward.
void ParticleSystem::start() {
    active_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::stop() { active_ = false; }

void ParticleSystem::resetSystem() {
    particles_.clear();
    start();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// The generator gives 0 to 4294967295, which maps to -1 to 1. The division is done in double
// because a float can't hold every 32-bit number.
float ParticleSystem::randomSpread() {
    return static_cast<float>(static_cast<double>(random_()) / 4294967295.0 * 2.0 - 1.0);
}

// A free particle's birthplace is mapped back into the node's present space before its offset is
// added. Born at world x 100 with offset 5, under an unturned, unscaled emitter now at 130, it
// lies at -30 + 5 = -25.
Vec2 ParticleSystem::positionInNode(const Particle& particle, const AffineTransform& worldToNode) const {
    if (positionType_ == PositionType::Attached) return particle.position;
    return worldToNode.apply(particle.birthplace) + particle.position;
}

// vary draws a number even when the variance is zero, so changing a variance doesn't shift the
// later draws. The finish size is the exception: it draws nothing when it copies the start size.
void ParticleSystem::emit(const AffineTransform& nodeToWorld) {
    Particle p;
    p.timeToLive = std::max(0.0f, vary(life_, lifeVariance_));
    p.position = {sourceVariance_.x * randomSpread(), sourceVariance_.y * randomSpread()};
    p.birthplace = nodeToWorld.apply(Vec2{});
    // An angle of 90 becomes half of pi, which sends the particle straight up the node's y axis.
    const float angle = vary(angle_, angleVariance_) * std::numbers::pi_v<float> / 180;
    const float speed = vary(speed_, speedVariance_);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAcceleration = vary(radialAcceleration_, radialAccelerationVariance_);
    p.tangentialAcceleration = vary(tangentialAcceleration_, tangentialAccelerationVariance_);

    auto color = [this](ParticleColor base, ParticleColor spread) {
        return ParticleColor{clampUnit(vary(base.r, spread.r)), clampUnit(vary(base.g, spread.g)),
                             clampUnit(vary(base.b, spread.b)), clampUnit(vary(base.a, spread.a))};
    };
    const ParticleColor startColor = color(startColor_, startColorVariance_);
    const ParticleColor endColor = color(endColor_, endColorVariance_);
    const float startSize = std::max(0.0f, vary(startSize_, startSizeVariance_));
    const float endSize = endSize_ < 0 ? startSize : std::max(0.0f, vary(endSize_, endSizeVariance_));
    const float startSpin = vary(startSpin_, startSpinVariance_);
    const float endSpin = vary(endSpin_, endSpinVariance_);

    p.color = startColor;
    p.size = startSize;
    p.rotation = startSpin;
    // A variance as large as the lifespan can give a life of zero, which must not be divided by;
    // the next update removes such a particle. Otherwise a size going from 10 to 30 over 2 seconds
    // grows by 10 a second.
    if (p.timeToLive > 0) {
        p.colorPerSecond = (endColor - startColor) / p.timeToLive;
        p.sizePerSecond = (endSize - startSize) / p.timeToLive;
        p.rotationPerSecond = (endSpin - startSpin) / p.timeToLive;
    }
    particles_.push_back(p);
}

// Ageing comes before emission, so deaths free their places for this frame's births and a new
// particle is first drawn where it was born.
void ParticleSystem::update(float dt) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap and i stays put, so the moved one is still updated
            // this frame. This avoids shifting the rest but doesn't keep the particles in order of
            // birth.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        const float distance = p.position.length();
        // A particle exactly on the emitter has no direction outward, so both accelerations are
        // zero there instead of dividing by zero.
        const Vec2 radial = distance > 0 ? p.position / distance : Vec2{};
        const Vec2 tangential{-radial.y, radial.x};
        // Velocity changes first and the position then uses the new value; swapping the two would
        // alter every path.
        p.velocity += (radial * p.radialAcceleration + tangential * p.tangentialAcceleration + gravity_) * dt;
        p.position += p.velocity * dt;
        p.color = {p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
                   p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt};
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
        ++i;
    }

    if (active_) {
        const auto capacity = static_cast<std::size_t>(maxParticles_);
        // No debt builds up while the system is full, or the first deaths would release a burst.
        // At 50 a second and 60 frames a second the debt reaches 0.83, then 1.67; one particle is
        // emitted and 0.67 carries over.
        if (particles_.size() < capacity) emitDebt_ += static_cast<double>(dt) * emissionRate_;
        // The margin keeps float time steps that add up to a whole particle from falling just short.
        constexpr double kMargin = 1e-6;
        if (emitDebt_ >= 1 - kMargin && particles_.size() < capacity) {
            // Worked out only when a particle is due, and shared by all those born this frame.
            const AffineTransform toWorld = nodeToWorldTransform();
            while (emitDebt_ >= 1 - kMargin && particles_.size() < capacity) {
                emit(toWorld);
                emitDebt_ -= 1;
            }
        }
        elapsed_ += dt;
        // Tested after emission, so a duration of 0 still gets one update's worth of particles. A
        // negative duration never ends.
        if (duration_ >= 0 && elapsed_ >= duration_) stop();
    }
    // Must stay the last step: the parent's hold may be the only one left on this node, so no
    // member may be touched after it.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && parent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) {
    if (particles_.empty()) return;
    const AffineTransform worldToNode = nodeToWorld.inverted();
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    for (const Particle& p : particles_) {
        // Colours are premultiplied here. A full channel at alpha 0.5, with full opacity and a
        // white tint, gives 127.5 and rounds to 128.
        const float alpha = clampUnit(p.color.a) * state.opacity / 255;
        auto channel = [alpha](float value, std::uint8_t tint) {
            return static_cast<std::uint8_t>(std::lround(clampUnit(value) * alpha * tint));
        };
        const Color4B color(channel(p.color.r, state.color.r), channel(p.color.g, state.color.g),
                            channel(p.color.b, state.color.b),
                            static_cast<std::uint8_t>(std::lround(alpha * 255)));
        const Vec2 centre = positionInNode(p, worldToNode);
        // Half diagonals of the square, turned clockwise by the particle's rotation.
        const AffineTransform turn = AffineTransform::rotationClockwise(p.rotation);
        const float half = p.size / 2;
        // The corner turns about the particle's centre before the node's transform applies, so the
        // emitter's own rotation and scale act on the square too.
        auto corner = [&](float x, float y, float u, float v) {
            return Vertex{nodeToWorld.apply(centre + turn.apply(Vec2{x, y})), color, {u, v}};
        };
        quads.push_back({corner(-half, half, 0, 0), corner(-half, -half, 0, 1), corner(half, half, 1, 0),
                         corner(half, -half, 1, 1)});
    }
    renderer.drawQuads(quads, texture_.get(), nullptr, blend_);
}

}  // namespace engine
