/*
 * Checks the JSON form of a length against a table of accepted and refused texts: each is parsed
 * and tested with Fits, and one that fits is read and sent back through both Write and Value, to
 * show that neither loses the number or the unit.
 */
#include "ui/framework/ValTypeField.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json/JsonMapper.h"
#include "core/json/JsonWriter.h"

namespace tez {
namespace {

using Length = platform::TemplateFieldKind<ValType>;

TEST(ValTypeField, ReadsOnlyAValueWithAKnownUnitAndWritesWhatItReads) {
    struct Case {
        const char* json;
        bool fits;
        float val;
        SetType unit;
    };
    // The unit has to be a whole number from 0 to 3, which refuses 4, -1 and 1.5. Member order is
    // free, but a third member is refused.
    const Case cases[] = {
        {R"({"val": 2, "unit": 1})", true, 2, SetType::CM},
        {R"({"unit": 3, "val": 0.5})", true, 0.5f, SetType::SameScale},
        {R"({"val": -12.25, "unit": 0})", true, -12.25f, SetType::Pixel},
        {R"({"val": 2, "unit": 4})", false, 0, SetType::Pixel},
        {R"({"val": 2, "unit": -1})", false, 0, SetType::Pixel},
        {R"({"val": 2, "unit": 1.5})", false, 0, SetType::Pixel},
        {R"({"val": "2", "unit": 1})", false, 0, SetType::Pixel},
        {R"({"val": 2})", false, 0, SetType::Pixel},
        {R"({"val": 2, "unit": 1, "extra": 0})", false, 0, SetType::Pixel},
        {R"([2, 1])", false, 0, SetType::Pixel},
        {R"(2)", false, 0, SetType::Pixel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Wrapped as the member v, bare values such as 2 and [2, 1] take the same path as the
        // objects.
        const TezJson::JsonData holder =
            TezJson::JsonMapper::ToObject(std::string("{\"v\": ") + c.json + "}");
        ASSERT_EQ(Length::Fits(holder["v"]), c.fits);
        // Read does no checking of its own, so refused rows stop here and their val and unit
        // columns go unused.
        if (!c.fits) continue;
        const ValType read = Length::Read(holder["v"]);
        EXPECT_EQ(read.val, c.val);
        EXPECT_EQ(read.unit, c.unit);
        TezJson::JsonWriter writer;
        Length::Write(read, writer);
        const ValType again = Length::Read(TezJson::JsonMapper::ToObject(writer.ToString()));
        EXPECT_EQ(again.val, c.val);
        EXPECT_EQ(again.unit, c.unit);
        const ValType fromValue = Length::Read(Length::Value(read));
        EXPECT_EQ(fromValue.val, c.val);
        EXPECT_EQ(fromValue.unit, c.unit);
    }
}

}  // namespace
}  // namespace tez
