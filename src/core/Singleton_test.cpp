#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "core/state/ProgramState.h"

namespace tez {
namespace {

ProgramState<int> constructed{"Singleton_test.constructed", 0};

class Registry : public Singleton<Registry> {
    friend class Singleton<Registry>;
    Registry() { ++constructed; }
};

TEST(Singleton, CreatedOnceOnFirstAccess) {
    constructed = 0;
    EXPECT_EQ(constructed, 0);
    Registry* first = Registry::instance();
    EXPECT_EQ(Registry::instance(), first);
    EXPECT_EQ(constructed, 1);
}

}  // namespace
}  // namespace tez
