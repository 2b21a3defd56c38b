#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

// Reports every movement of the finger: where it is now and how far it went since the last report.
class PanGestureRecognizer : public GestureRecognizer {
public:
    static PanGestureRecognizer* create(TouchDispatcher& touches);

protected:
    bool fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& /*touch*/) override {}

private:
    Vec2 lastReported_;
};

}  // namespace engine
