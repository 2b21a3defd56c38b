/*
 * Deletes objects when their last reference is released, and defers releases through one shared
 * pool that gives up one reference per queued entry when drained.
 */
#include "engine/core/Ref.h"

#include <cassert>

#include "engine/core/AutoreleasePool.h"

namespace engine {

void Ref::release() {
    assert(referenceCount_ > 0 && "release of an object with no references");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // A release can run destructors that autorelease further objects; those land in the emptied
    // list and wait for the next drain.
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* held : objects_) {
        if (held == object) return true;
    }
    return false;
}

}  // namespace engine
