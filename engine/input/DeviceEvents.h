#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Device acceleration in g along the screen's axes (x right, y up, z out of the screen).
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class BackKeyDelegate {
public:
    virtual ~BackKeyDelegate() = default;
    virtual void keyBackClicked() = 0;
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& acceleration) = 0;
};

// Delegates called in the order they were added; removing one during a call is safe and takes
// effect at once, one added during a call joins the next event.
template <typename Delegate>
class DelegateList {
public:
    void add(Delegate* delegate) {
        if (delegate && std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end()) {
            delegates_.push_back(delegate);
        }
    }
    void remove(Delegate* delegate) {
        std::replace(delegates_.begin(), delegates_.end(), delegate, (Delegate*)nullptr);
        compact();
    }
    bool contains(const Delegate* delegate) const {
        return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
    }
    void clear() {
        std::fill(delegates_.begin(), delegates_.end(), nullptr);
        compact();
    }

    template <typename Fn>
    void forEach(Fn fn) {
        ++depth_;
        const std::size_t count = delegates_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (delegates_[i]) fn(delegates_[i]);
        }
        --depth_;
        compact();
    }

private:
    void compact() {
        if (depth_ == 0) std::erase(delegates_, nullptr);
    }

    std::vector<Delegate*> delegates_;
    int depth_ = 0;
};

}  // namespace engine
