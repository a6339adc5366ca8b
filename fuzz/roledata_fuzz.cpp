// libFuzzer target for the role-data tree: any text that parses as JSON is applied to a started
// tree as a whole role-data object, then each of its members as a single-key override and as an
// update. Values a property cannot take end that call with the library's error; nothing may crash,
// leak or leave a root unset, and every root keeps a JSON form.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzJsonInput.h"
#include "roledata/DataDictionary.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RoleDataRegistration.h"

namespace {

using tez::RoleDataClass;
using TezJson::JsonData;

using tez::fuzz::Fail;
using tez::fuzz::Refusable;

void CheckRoots(RoleDataClass& role) {
    for (const std::string& key : tez::RoleDataKey::RID_ROOT_KEY_LIST) {
        const tez::DataValue v = role.Get_Item(key);
        if (const auto* map = std::get_if<std::shared_ptr<tez::DataDictionary>>(&v)) {
            if (!*map || !(*map)->running) Fail("root map not set: " + key);
            tez::DataBase::GetDataDicJson(**map).ToJson();
        } else {
            const auto& node = std::get<std::shared_ptr<tez::DataBase>>(v);
            if (!node || !node->running) Fail("root node not set: " + key);
            tez::DataBase::GetDataBaseJson(*node).ToJson();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JsonData json;
    if (!tez::fuzz::ParseInput(data, size, json)) return 0;

    RoleDataClass& role = RoleDataClass::Instance();
    role.Init();
    Refusable([&] { role.SetData(json, ""); });
    CheckRoots(role);
    if (!json.IsNull() && json.IsObject()) {
        for (const TezJson::JsonMember& member : json.Members()) {
            const std::string key(member.key.View());
            Refusable([&] { role.DoRootChildOverride(key, member.value); });
            Refusable([&] { role.DoRootChildUpdate(key, member.value); });
            CheckRoots(role);
        }
    }
    return 0;
}
