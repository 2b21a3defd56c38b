#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

// An engine node of kind T that lays itself out relative to the visible area, a parent or a
// sibling. Every placement is one FitToRectangle: move to a centre and scale to a box. The node
// remembers its scale factors, so fits compose: a second fit multiplies the first by the ratio of
// the new box to the size the node has now.
template <typename T>
class VisualObject : public T {
public:
    VisualObject() { Init(); }

    // --- factories; each returns an autoreleased node, or null when the engine's set-up failed
    static VisualObject* create() requires requires(T& node) { node.init(); }
    { return engine::createAutoreleased<VisualObject>(); }
    static VisualObject* Sprite(engine::Node* parent,
                                const std::string& file) requires std::derived_from<T, engine::Sprite> {
        return addedTo(parent, engine::createAutoreleased<VisualObject>(file));
    }
    static VisualObject* BMLabel(engine::Node* parent, const std::string& text,
                                 const std::string& fontFile) requires std::derived_from<T, engine::Label> {
        return addedTo(parent, engine::createAutoreleased<VisualObject>(text, fontFile, 0.0f,
                                                                        engine::TextAlignment::Left));
    }
    // The same picture when normal, pressed and disabled.
    static VisualObject* MenuItem(const std::string& file, engine::MenuCallback callback) requires
        std::derived_from<T, engine::MenuItemImage> {
        return engine::createAutoreleased<VisualObject>(file, file, file, std::move(callback));
    }
    // A menu of the items, its corner at the parent's origin.
    static VisualObject* Menu(engine::Node* parent, std::initializer_list<engine::MenuItem*> items) requires
        std::derived_from<T, engine::Menu> {
        VisualObject* menu = engine::createAutoreleased<VisualObject>(std::vector<engine::MenuItem*>(items));
        if (menu) menu->setPosition(0, 0);
        return addedTo(parent, menu);
    }

    // Reads the device and the visible area as they are now; the scale factors start at 1.
    void Init() {
        dpi_ = static_cast<int>(engine::platform().dotsPerInch());
        visibleSize_ = engine::Director::shared().visibleSize();
        fittedSize_ = {};
        defaultCentre_ = {visibleSize_.width / 2, visibleSize_.height / 2};
        pulseClock_ = 0;
        scaleXFactor_ = scaleYFactor_ = 1;
    }

    // --- scale
    using T::setScale;
    void setScale(float scale) override {
        T::setScale(scale);
        scaleXFactor_ = scaleYFactor_ = scale;
    }
    void AddScale(float factor) {
        scaleXFactor_ *= factor;
        scaleYFactor_ *= factor;
        applyFactors();
    }
    float scaleXFactor() const { return scaleXFactor_; }
    float scaleYFactor() const { return scaleYFactor_; }

    // Content size times the node's scales.
    static engine::Size GetRealSize(const engine::Node* node) {
        const engine::Size content = node->contentSize();
        return {content.width * node->scaleX(), content.height * node->scaleY()};
    }

    // --- layout
    // A node of no size is only moved: no ratio can be taken from it.
    void FitToRectangle(engine::Vec2 centre, float width, float height, bool stretch) {
        this->setPosition(centre);
        fittedSize_ = {width, height};
        const engine::Size real = GetRealSize(this);
        if (real.width == 0 || real.height == 0) {
            engine::logWarning("layout: a node of no size cannot be fitted to %gx%g", width, height);
            return;
        }
        const float sx = width / real.width, sy = height / real.height;
        if (!stretch) {
            AddScale(std::min(sx, sy));
            return;
        }
        scaleXFactor_ *= sx;
        scaleYFactor_ *= sy;
        applyFactors();
    }
    // Fractions of the visible size; the visible origin is not added.
    void RelateToScreen(float fx, float fy, float fw, float fh, bool stretch) {
        FitToRectangle({visibleSize_.width * fx, visibleSize_.height * fy}, visibleSize_.width * fw,
                       visibleSize_.height * fh, stretch);
    }
    // Fractions of the parent's own content size, for a node that is the parent's child.
    void RelateToParent(const engine::Node* parent, float fx, float fy, float fw, float fh, bool stretch) {
        const engine::Size size = parent->contentSize();
        FitToRectangle({size.width * fx, size.height * fy}, size.width * fw, size.height * fh, stretch);
    }
    // Fractions of a sibling's real size around its position: 0.5 centres on it, 0 and 1 its edges.
    void RelateToObject(const engine::Node* object, float fx, float fy, float fw, float fh, bool stretch) {
        const engine::Vec2 p = object->position();
        const engine::Size size = GetRealSize(object);
        FitToRectangle({p.x - size.width * (0.5f - fx), p.y - size.height * (0.5f - fy)}, size.width * fw,
                       size.height * fh, stretch);
    }
    void FitToObject(const engine::Node* object, float factor, bool stretch) {
        const engine::Size size = GetRealSize(object);
        FitToRectangle(object->position(), size.width * factor, size.height * factor, stretch);
    }
    // Takes the object's size and its mirror place across the screen's vertical centre line.
    void MirrorX(const engine::Node* object) {
        const engine::Size size = GetRealSize(object);
        FitToRectangle({visibleSize_.width - object->position().x, object->position().y}, size.width,
                       size.height, false);
    }

    // --- labels
    // Keeps the position and the scale factors.
    void setString(const std::string& text) requires std::derived_from<T, engine::Label> {
        T::setString(text);
        applyFactors();
    }
    // A pulse around the stored factors, which stay as they are.
    void Animation(float dt, float amplitude) requires std::derived_from<T, engine::Label> {
        pulseClock_ += dt;
        const int swing = std::abs(static_cast<int>(std::sin(10 * pulseClock_) * 100));
        const float grow = 1 + swing * amplitude / 100;
        T::setScaleX(scaleXFactor_ * grow);
        T::setScaleY(scaleYFactor_ * grow);
    }
    // Back to the stored factors, the pulse's clock to its start.
    void StopPulse() requires std::derived_from<T, engine::Label> {
        pulseClock_ = 0;
        applyFactors();
    }

    int dpi() const { return dpi_; }
    engine::Size visibleSize() const { return visibleSize_; }
    engine::Size fittedSize() const { return fittedSize_; }
    engine::Vec2 defaultCentre() const { return defaultCentre_; }

private:
    static VisualObject* addedTo(engine::Node* parent, VisualObject* node) {
        if (node && parent) parent->addChild(node);
        return node;
    }
    // One uniform scale when the factors agree, so that kinds which reshape with their scale
    // (ExtSprite's outline) see a uniform scale rather than two stretches.
    void applyFactors() {
        if (scaleXFactor_ == scaleYFactor_) {
            T::setScale(scaleXFactor_);
            return;
        }
        T::setScaleX(scaleXFactor_);
        T::setScaleY(scaleYFactor_);
    }

    int dpi_ = 0;
    engine::Size visibleSize_;
    engine::Size fittedSize_;
    engine::Vec2 defaultCentre_;
    float pulseClock_ = 0;
    float scaleXFactor_ = 1;
    float scaleYFactor_ = 1;
};
