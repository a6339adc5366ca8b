// libFuzzer target for reward arrays and lack reports: any text that parses as JSON is merged as
// a reward array, checked as a cost against a small stock, and reported as a lack (the whole
// value and, for an array, each element). Values of the wrong JSON type end that call with the
// library's error; nothing may crash, and a cost found affordable must have no lack records.
#include <cstdint>
#include <string>

#include "fuzz/FuzzJsonInput.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RoleDataRegistration.h"
#include "roledata/RwdList.h"
#include "roledata/readers/RWealth.h"
#include "roledata/readers/RWealthExt.h"
#include "roledata/readers/RWealthLack.h"
#include "roledata/readers/RoleDataReadersRegistration.h"

namespace {

using tez::RoleDataClass;
using TezJson::JsonData;

using tez::fuzz::Fail;
using tez::fuzz::Refusable;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JsonData json;
    if (!tez::fuzz::ParseInput(data, size, json)) return 0;

    RoleDataClass& role = RoleDataClass::Instance();
    role.Init();
    role.SetData(TezJson::JsonMapper::ToObject(R"({"materials":{"gold":100,"food":2000000000}})"), "");

    Refusable([&] {
        const JsonData lacks = tez::RWealthExt::GetLackFromCost(json);
        const bool enough = tez::RWealth::IsEnough(json, true);
        if (enough != lacks.IsNull()) Fail("affordability and lack records disagree: " + json.ToJson());
    });
    Refusable([&] { tez::RWealthLack::ReportLackJsonObj(json); });
    if (!json.IsNull() && json.IsArray()) {
        Refusable([&] { tez::RWealthLack::ReportLack(json); });
        for (int i = 0; i < json.Count(); ++i)
            Refusable([&] { tez::RWealthLack::ReportLackJsonObj(json[i]); });
        Refusable([&] {
            const int before = json.Count();
            tez::RwdList::GetMergeRwdList(json);
            if (json.Count() > before) Fail("a merge grew the array");
        });
    }
    return 0;
}
