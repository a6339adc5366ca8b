/*
 * Checks GenCfgClass::Fill on parsed JSON text: first the conversions it accepts, then inputs that
 * must raise FormatException.
 */
#include "config/tables/GenCfgClass.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"

namespace tez {
namespace {

using TezJson::JsonMapper;

TEST(GenCfgClass, FillTakesMembersByFieldName) {
    GenCfgClass g;
    GenCfgClass::Fill(JsonMapper::ToObject(R"({"xing":"关","ming":"羽","quality":"3","camp":2.0,"iqLmt":null,
        "adapt":[1,"2"],"iconId":42,"extra":{"a":1}})"),
                      g);
    EXPECT_EQ(g.xing + g.ming, "关羽");
    EXPECT_EQ(g.quality, 3);
    EXPECT_EQ(g.camp, 2);
    // A null member is passed over, so iqLmt keeps its start value; the unknown member "extra" is
    // ignored likewise.
    EXPECT_EQ(g.iqLmt, 0);
    EXPECT_EQ(g.adapt, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(g.iconId, "42");
    EXPECT_EQ(g.hColor, -1);
    EXPECT_TRUE(g.w0TypeList.empty());
}

TEST(GenCfgClass, MembersThatDoNotFitTheirFieldRaise) {
    // The last text is an array, so Fill itself refuses it before any field is read; the others
    // fail in a Read overload.
    const char* misfits[] = {
        R"({"quality":2.5})", R"({"quality":"high"})", R"({"quality":true})",   R"({"quality":5000000000})",
        R"({"xing":{}})",     R"({"adapt":5})",        R"({"adapt":[1,null]})", R"([1])",
    };
    for (const char* text : misfits) {
        SCOPED_TRACE(text);
        GenCfgClass g;
        EXPECT_THROW(GenCfgClass::Fill(JsonMapper::ToObject(text), g), FormatException);
    }
}

}  // namespace
}  // namespace tez
