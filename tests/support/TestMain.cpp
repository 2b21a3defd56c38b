#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"

namespace {

// Outside a running game nothing drains the pool once a frame; each test's leftovers are released
// when it ends, so one test's objects never outlive it (and the leak checker sees real leaks only).
class DrainAutoreleasePoolAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::AutoreleasePool::shared().drain(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DrainAutoreleasePoolAfterEachTest);
    return RUN_ALL_TESTS();
}
