/*
 * Checks the number GetVersionValue gives for one, two, three and four parts, and the texts it
 * refuses. Both tests empty the shared cache before each text, so the first call has to parse and
 * cannot return a value left by earlier code.
 */
#include "missions/base/MissionCondition.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"

namespace tez {
namespace {

TEST(MissionCondition, GetVersionValueWeighsEachPart) {
    struct Case {
        const char* ver;
        int64_t value;
    };
    // The last two rows sit on either side of the limit: 2140000000 + 7480000 + 3647 is 2^31 - 1,
    // and one more wraps to -2^31.
    const Case cases[] = {
        {"7", 7},
        {"1.2", 10002},
        {"1.2.3", 10020003},
        {"1.2.10", 10020010},
        {"1.2.9", 10020009},
        {"1.2.3.99", 10020003},  // parts after the third are ignored
        {" 1 . 2 . 3 ", 10020003},
        // 215 x 10000000 passes 2^31 - 1 and wraps, as the 32-bit sum does.
        {"215.0.0", int64_t{2150000000} - (int64_t{1} << 32)},
        {"214.748.3647", 2147483647},
        {"214.748.3648", -2147483648LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ver);
        MissionCondition::VerNumDict.clear();
        EXPECT_EQ(MissionCondition::GetVersionValue(c.ver), c.value);
        EXPECT_EQ(MissionCondition::GetVersionValue(c.ver), c.value);  // from the cache
    }
}

TEST(MissionCondition, GetVersionValueRefusesPartsThatAreNotNumbers) {
    for (const char* ver : {"", "1..2", "1.2.", "a.b.c", "1.2x", "1.-"}) {
        SCOPED_TRACE(ver);
        MissionCondition::VerNumDict.clear();
        EXPECT_THROW(MissionCondition::GetVersionValue(ver), FormatException);
    }
}

}  // namespace
}  // namespace tez
