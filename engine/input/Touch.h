#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// One finger on the screen, in design points with y upwards.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_, previous_, location_;
};

using TouchList = std::vector<Touch*>;

// Receives every touch of an event that no single-touch delegate swallowed.
class MultiTouchDelegate {
public:
    virtual ~MultiTouchDelegate() = default;
    virtual void touchesBegan(const TouchList& /*touches*/) {}
    virtual void touchesMoved(const TouchList& /*touches*/) {}
    virtual void touchesEnded(const TouchList& /*touches*/) {}
    virtual void touchesCancelled(const TouchList& /*touches*/) {}
};

// Sees each new touch alone and claims it by returning true from touchBegan; the later events of
// a claimed touch come to it only.
class SingleTouchDelegate {
public:
    virtual ~SingleTouchDelegate() = default;
    virtual bool touchBegan(Touch* /*touch*/) { return false; }
    virtual void touchMoved(Touch* /*touch*/) {}
    virtual void touchEnded(Touch* /*touch*/) {}
    virtual void touchCancelled(Touch* /*touch*/) {}
};

}  // namespace engine
