#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"

namespace {

// Outside a running game nothing drains the pool once a frame; without this, every object a test
// created would still be waiting in it when the program ends.
class DrainAutoreleasePool : public testing::Environment {
public:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

[[maybe_unused]] const testing::Environment* const kDrain =
    testing::AddGlobalTestEnvironment(new DrainAutoreleasePool);

}  // namespace
