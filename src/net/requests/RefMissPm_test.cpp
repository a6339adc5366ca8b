/*
 * Checks in one chain that repeated setters add up rather than replace, and that the next read of
 * Instance hands back the same object with its fields empty.
 */
#include "net/requests/RefMissPm.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"

namespace tez {
namespace {

using Texts = std::vector<std::string>;

TEST(RefMissPm, SettersAppendAndInstanceEmpties) {
    RefMissPm& pm = RefMissPm::Instance()
                        .SetArea("a1", "", std::string_view{}, "a4")
                        .SetArea(Texts{"a5", ""})
                        .SetCity("c1")
                        .SetCity(Texts{"c2"})
                        .SetMiss(TezJson::JsonMapper::ToObject(R"(["m1",7,null])"))
                        .SetMiss(Texts{"m2"})
                        .SetGroup("g1")
                        .SetGroup("")
                        .SetTimeRelatedJudge();
    // The seven-argument form drops empty ids; a list is taken as it is.
    EXPECT_EQ(pm.areas, (Texts{"a1", "a4", "a5", ""}));
    EXPECT_EQ(pm.citys, (Texts{"c1", "c2"}));
    // The number 7 arrives as the text "7", the null is dropped, and "m2" from the list overload
    // follows the array's ids.
    EXPECT_EQ(pm.missIds, (Texts{"m1", "7", "m2"}));
    EXPECT_EQ(pm.group, "g1");
    EXPECT_TRUE(pm.timeRelatedJudge);

    // This read also empties what pm refers to, so the checks of the filled values have to come
    // before it.
    RefMissPm& again = RefMissPm::Instance();
    EXPECT_EQ(&again, &pm);
    EXPECT_TRUE(again.areas.empty());
    EXPECT_TRUE(again.citys.empty());
    EXPECT_TRUE(again.missIds.empty());
    EXPECT_EQ(again.group, "");
    EXPECT_FALSE(again.timeRelatedJudge);
}

}  // namespace
}  // namespace tez
