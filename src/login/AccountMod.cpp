#include "login/AccountMod.h"

#include <string>

#include "app/ApplicationConfigure.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/ServerGroupCFG.h"

namespace tez {

namespace {

bool IsArray(const TezJson::JsonData& v) { return !v.IsNull() && v.IsArray(); }

TezJson::JsonData Member(const TezJson::JsonData& obj, const std::string& key) {
    if (obj.IsNull() || !obj.IsObject() || !obj.ContainsKey(key)) return TezJson::JsonData(nullptr);
    return obj[key];
}

}  // namespace

TezJson::JsonData AccountMod::GetAccountBtns() {
    const std::string source = ApplicationConfigure::SOURCE();
    const TezJson::JsonData entry = ServerGroupCFG::GetCfgJson("sourceServer", source);
    if (!entry.IsNull() && entry.IsObject()) {
        TezJson::JsonData candidate = Member(entry, "accountBtns");
        const TezJson::JsonData byVersion = Member(entry, "accountBtnObj");
        if (!byVersion.IsNull() && byVersion.IsObject()) {
            const TezJson::JsonData forVersion = Member(byVersion, ApplicationConfigure::CLIENT_VER());
            if (!forVersion.IsNull())
                candidate = forVersion;
            else if (byVersion.ContainsKey("default"))
                candidate = byVersion["default"];
        }
        if (IsArray(candidate)) return candidate;
    }
    const TezJson::JsonData bySource = BasicCFG::GetCfgJson("public", "accountBtns_" + source);
    if (IsArray(bySource)) return bySource;
    const TezJson::JsonData all = BasicCFG::GetCfgJson("public", "accountBtns");
    return IsArray(all) ? all : TezJson::JsonData(nullptr);
}

}  // namespace tez
