// The sync half of Configures: the versions request, the reply's whole tables and change lists,
// follow-ups for tables the device lacks, and the one completion event per sync.
#include <algorithm>

#include "config/Configures.h"
#include "config/internal/JsonKinds.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "net/ShortConnection.h"

namespace tez {

using config::internal::ChildObject;
using config::internal::IsObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// Text for log lines only; a null value is spelled out instead of being serialised.
std::string TextOf(const JsonData& js) {
    return js.IsNull() ? "null" : js.ToJson();
}

}  // namespace

std::string Configures::Ms() {
    // Time since the last restart of the stopwatch. It is restarted at several stages of a sync,
    // so the logged values are times of single stages, not of the whole sync.
    return std::to_string(sw.ElapsedMilliseconds());
}

void Configures::ForceRefreshConfigures() {
    if (!CheckInitSetting()) return;
    if (!running) {
        running = true;
        sw.Restart();
    }
    if (!cfgUpdateEnable) {
        Logger::Info("[Configure] 此客户端不更新:cfgUpdateEnable = False " + Ms());
        // With updates disabled the completion event is still raised, without a body and without
        // an error event, so code waiting for it can go on.
        NormalCfgsRefreshComplete(JsonData(nullptr));
        return;
    }
    Logger::Info("[Configure] 开始php配置更新:" + Ms());
    ReqCfgsFromPhpSrv(defaultCfgStyle);
}

void Configures::ReqCfgsFromPhpSrv(int32_t cfgStyle) {
    // A sync asked for from outside starts its own count of follow-ups at 0.
    Do_PhpCfgUpdate(cfgStyle, 0);
}

void Configures::Do_PhpCfgUpdate(int32_t cfgStyle, int followUps) {
    if (!CheckInitSetting()) return;
    // Remembered so that a later ForceRefreshConfigures asks with the same style. Follow-ups pass
    // through here too, with the style named in the reply.
    defaultCfgStyle = cfgStyle;
    if (!cfgUpdateEnable) {
        NormalCfgsRefreshComplete(JsonData(nullptr));
        return;
    }
    Logger::Info("[Configure] ReqCfgsFromPhpSrv:" + Ms());
    if (!CheckSetWebPhpUpdate()) return;
    if (!bufferInitComplete) {
        // Without the cache nothing can be compared or merged, and the versions record on disk
        // would be replaced by a partial one.
        Logger::Error("[Configure] sync asked for before the cache check ended");
        RaiseError();
        NormalCfgsRefreshComplete(JsonData(nullptr));
        return;
    }

    sw.Restart();
    JsonData vers = JsonData::NewObject();
    JsonData local = GetCfgFromTotal(CFG_VERS);
    if (IsObject(local)) {
        for (const auto& member : local.Members()) {
            const std::string name(member.key.View());
            // A name that cannot be a file name is never asked for.
            if (!CheckCfgName(name)) continue;
            // A null version counts as -1. A recorded 12 is sent as 12 only if the cache file is
            // usable; otherwise -1 is sent, so a version is not claimed for a table that cannot be
            // read back.
            const int32_t recorded = member.value.IsNull() ? -1 : member.value.GetInt(-1);
            // The check reads the file's text without storing anything, so the versions record is
            // not changed while its members are being walked.
            vers.SetInt(name, CfgFileUsable(name) ? recorded : -1);
        }
    }
    Logger::Info("[Configure] lcVers.Count:" + std::to_string(vers.Count()) + " " + Ms());
    Logger::Info("[Configure] startReqCfg:" + Ms());
    sw.Restart();

    JsonData request = JsonData::NewObject();
    request.SetJsonData("vers", vers);
    request.SetString("language", language);
    request.SetString("version", APP_VER);
    request.SetInt("codeVersion", CODE_VERSION);
    request.SetInt("cfgStyle", cfgStyle);
    Logger::Info("[Configure] get_all_cfg_to_client:" + GET_CFG_TO_CLIENT_PHP + " " + request.ToJson());

    // The random query value makes the URL vary between requests, so a cache keyed by URL does not
    // answer with an earlier reply.
    const std::string url =
        GET_CFG_TO_CLIENT_PHP + "?" + TextFormat::FloatToText(MathUtils::GetRandomFloat());
    ShortConnection::RequestPhp(
        url, request,
        [followUps](bool err, const JsonData& reply) { WebCfgsRequestComplete(err, reply, followUps); },
        kMaxSyncAnswerBytes);
}

void Configures::RaiseError() {
    Notice::DispatchEvent(GAME_CONFIGS_REFRESHED_ERROR);
}

void Configures::WebCfgsRequestComplete(bool err, const JsonData& reply, int followUps) {
    Logger::Info("[Configure] WebCfgsRequestComplete cost:" + Ms());
    sw.Restart();
    if (err) {
        // On each failure path the error event comes before the completion event, and the
        // completion carries no body. The tables already stored stay in use.
        RaiseError();
        Logger::Error("加载配置失败，但是强行继续000！！！");
        NormalCfgsRefreshComplete(JsonData(nullptr));
        return;
    }
    if (!IsObject(reply)) {
        Logger::Error("[Configure] WebCfgsRequestComplete result null");
        RaiseError();
        NormalCfgsRefreshComplete(JsonData(nullptr));
        return;
    }
    if (!reply.ContainsKey("result") || reply["result"].IsNull()) {
        Logger::Error("[Configure] WebCfgsRequestComplete result info 00err " +
                      Logger::Excerpt(reply.ToJson()));
        RaiseError();
        NormalCfgsRefreshComplete(JsonData(nullptr));
        return;
    }
    // Zero and positive results are accepted; only a negative one is a refusal by the server.
    if (reply["result"].GetInt(0) < 0) {
        Logger::Error("[Configure] WebCfgsRequestComplete result info 11err" +
                      Logger::Excerpt(reply.ToJson()));
        RaiseError();
        NormalCfgsRefreshComplete(JsonData(nullptr));
        return;
    }
    ApplyReply(reply, followUps);
}

void Configures::ApplyReply(const JsonData& reply, int followUps) {
    rfCfgArr.clear();
    JsonData returndata = ChildObject(reply, "returndata");
    JsonData U = ChildObject(returndata, "updateListCfgs");
    JsonData O = ChildObject(returndata, "overrideCfgs");
    const int32_t S = JsonReads::IntOrNumberText(ChildObject(reply, "parInfo"), "cfgStyle", 0);
    Logger::Info("[Configure] WebCfgsRequestComplete cfgStyle = " + std::to_string(S));

    // Read without the debug-only substitution, so that versions are never written into the shared
    // empty table.
    JsonData V = GetStoredCfg(CFG_VERS);
    if (!IsObject(V)) V = JsonData::NewObject();

    size_t named = 0;
    for (const JsonData& list : {U, O}) {
        // The lists are counted separately, so a name in both counts twice: 1500 and 600 give 2100
        // and are refused, while exactly 2000 is accepted. This runs before the first store, which
        // is what keeps a refused answer from being half applied.
        if (IsObject(list)) named += list.Count();
    }
    if (named > kMaxTablesPerAnswer) {
        Logger::Error("[Configure] the answer names " + std::to_string(named) + " tables, more than " +
                      std::to_string(kMaxTablesPerAnswer) + ": refused, nothing of it stored");
        RaiseError();
        NormalCfgsRefreshComplete(JsonData(nullptr));
        return;
    }
    for (const JsonData& list : {U, O}) {
        if (list.IsNull()) continue;
        for (const auto& member : list.Members()) rfCfgArr.emplace_back(member.key.View());
    }
    auto all = std::find(rfCfgArr.begin(), rfCfgArr.end(), ALL_CFG_LIST);
    // The table list goes first because replacing any later table consults it through
    // CaseDirectCFG, which should see the new list. It is a swap, not a shift: [a, b, allCfgList]
    // becomes [allCfgList, b, a].
    if (all != rfCfgArr.end()) std::iter_swap(rfCfgArr.begin(), all);

    std::vector<std::string> missing;
    bool changed = false;
    // The work list is copied: storing a table may run code that starts another sync.
    const std::vector<std::string> work = rfCfgArr;
    for (const std::string& N : work) {
        // Nothing of a refused name is stored, in memory or on disk.
        if (!CheckCfgName(N)) continue;
        if (IsObject(O) && O.ContainsKey(N)) {
            JsonData T = O[N];
            if (!IsObject(T)) {
                Logger::Error("服务器下发配置数据出错！！！ over cfgName = " + N +
                              " val = " + Logger::Excerpt(TextOf(T)));
                continue;
            }
            // Taken before the store, because SetCfgToTotal removes "ver" from "genCon"; the
            // versions record is then the only place that keeps it.
            const int32_t v = JsonReads::IntOrNumberText(T, "ver", 0);
            SetCfgToTotal(N, T, true);
            V.SetInt(N, v);
            changed = true;
        }
        if (IsObject(U) && U.ContainsKey(N)) {
            JsonData E = U[N];
            if (!IsObject(E) || !E.ContainsKey("changeArr")) {
                Logger::Error("服务器下发配置数据出错！！！ update cfgName = " + N +
                              " val = " + Logger::Excerpt(U.ToJson()));
                continue;
            }
            const int32_t v = JsonReads::IntOrNumberText(E, "ver", 0);
            // The stored table itself: a debug-only table read as the shared empty one must not
            // take the changes in its place (that would overwrite its cache file with them).
            JsonData table = GetStoredCfg(N);
            if (table.IsNull()) {
                if (std::find(missing.begin(), missing.end(), N) == missing.end()) missing.push_back(N);
                // A change list has nothing to apply to here, so -1 is recorded for the follow-up
                // request to send. The name is not reported as changed in this round, since the
                // code below is skipped.
                V.SetInt(N, -1);
                changed = true;
                continue;
            }
            // Lifted so that the changes can be merged into the stored object in place;
            // SetCfgToTotal sets the flag again.
            table.SetNoClear(false, 99);
            JsonData changes = E["changeArr"];
            if (!changes.IsNull() && changes.IsArray()) {
                // Changes are applied in the order of the array, so a later one builds on the
                // result of those before it.
                for (const JsonData& change : changes.Elements()) {
                    if (!change.IsNull()) TezJson::JsonObjectUtils::Update(table, change);
                }
            }
            table.SetInt("ver", v);
            SetCfgToTotal(N, table, true);
            V.SetInt(N, v);
            changed = true;
        }
        // Empty text counts as not cached in TextFromLocal, so the text from before the change is
        // not handed out.
        SetCfgJsonStringToTotal(N, "");
        // Names add up over follow-ups, because the body is emptied only on completion. If the
        // first answer changes a and b and the follow-up brings c, the one event names all three.
        rfChgBody.SetInt(N, 1);
    }
    // Stored once, after all tables, so its write is queued behind theirs. It must also precede
    // the follow-up below, which builds its request from this record and needs the -1 entries in
    // it.
    if (changed) SetCfgToTotal(CFG_VERS, V, true);
    rfCfgArr.clear();
    sw.Restart();

    if (!missing.empty()) {
        // Counts 0 to 4 send another request and 5 does not, so one sync makes at most six
        // requests: the first and five follow-ups.
        if (followUps < kMaxFollowUps) {
            Do_PhpCfgUpdate(S, followUps + 1);
            return;
        }
        Logger::Error("[Configure] tables still missing after " + std::to_string(kMaxFollowUps) +
                      " follow-up requests; the sync ends without them");
    }
    NormalCfgsRefreshComplete(rfChgBody);
}

void Configures::NormalCfgsRefreshComplete(JsonData body) {
    // Done before the event, so that listeners reading tables already get the substitutions that
    // fit the new table list.
    RefreshRepEmptyCFGList();
    Logger::Info("[Configure] 配置更新操作结束:" + Ms());
    Notice::DispatchEvent(GAME_CONFIGS_REFRESHED, body.IsNull() ? std::any() : std::any(body));
    // The body shares its members with rfChgBody, so this empties that for the next sync. A
    // listener that needs the names later must copy them out rather than keep the object.
    if (!body.IsNull()) body.Clear();
}

}  // namespace tez
