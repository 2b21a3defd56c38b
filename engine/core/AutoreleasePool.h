#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds the references that `Ref::autorelease` gave up; the director drains it once per frame.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    // Releases everything added so far; objects autoreleased while draining wait for the next drain.
    void drain();
    std::size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
