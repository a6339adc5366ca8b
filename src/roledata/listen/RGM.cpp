/*
 * Compares table versions named in a server push with the client's own and shows the differences
 * as text. OnGm unwraps the push, GetVersionReport runs both version objects through AppendDiffs,
 * and LocalVersion supplies the client's side of each comparison. Empty text means no box; since
 * the headings are added whenever "verObjs" is present, a push without differences still opens a
 * box that holds the headings alone.
 */
#include "roledata/listen/RGM.h"

#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "net/LongCmdDispatchValue.h"
#include "ui/framework/MessageManager.h"

namespace tez {

using TezJson::JsonData;

namespace {

bool IsNumber(const JsonData& v) {
    return !v.IsNull() && (v.IsInt() || v.IsLong() || v.IsDouble());
}

// Gives 0 for a table that is absent, is no object or has no numeric "ver", so such a table is
// listed whenever the server's version is not 0.
int32_t LocalVersion(const std::string& table) {
    if (table == "genCon") {
        Logger::Error("genCon特殊无法拿到本地ver");
        return 0;
    }
    const JsonData cfg = GameCFG::GetConfig(table);
    if (cfg.IsNull() || !cfg.IsObject() || !cfg.ContainsKey("ver")) return 0;
    const JsonData ver = cfg["ver"];
    return IsNumber(ver) ? ver.ToInt() : 0;
}

// One line per table whose server version differs; entries that are not numbers are skipped.
void AppendDiffs(std::string& text, const JsonData& versions) {
    if (versions.IsNull() || !versions.IsObject()) return;
    for (const auto& member : versions.Members()) {
        const std::string table = member.key.str();
        if (!IsNumber(member.value)) continue;
        const int32_t server = member.value.ToInt();
        const int32_t local = LocalVersion(table);
        // Server version 12 against local 10 for a table "props" gives the line "props_S12 C10".
        if (server != local)
            text += TextFormat::Format("{0}_S{1} C{2}\n", LanguageCFG::EscapeMarkup(table), server, local);
    }
}

}  // namespace

void RGM::InitEvt() {
    DataExtendSingleton::InitEvt();
    gmSub_ = Notice::AddListener(NAME, GM_PUSH, NoticeCallback::Of<&RGM::OnGm>(this), 0);
}

void RGM::DisEvt() {
    gmSub_.Reset();
    DataExtendSingleton::DisEvt();
}

std::string RGM::GetVersionReport(const JsonData& value) {
    if (value.IsNull() || !value.IsObject() || !value.ContainsKey("verObjs")) return {};
    std::string text = "客户端与服务器端配置：\n";
    AppendDiffs(text, value["verObjs"]);
    text += "合并配置版本对比：\n";
    if (value.ContainsKey("mergeObjs")) AppendDiffs(text, value["mergeObjs"]);
    return text;
}

void RGM::OnGm(const std::string&, const std::any& value) {
    const JsonData* json = LongCmdDispatchValue::ValueOf(value);
    if (json == nullptr) return;
    const std::string text = GetVersionReport(*json);
    if (text.empty()) return;
    MessageManager::ShowMsg(NAME, text, nullptr, "", "", MessageManager::WindowType::Common);
}

}  // namespace tez
