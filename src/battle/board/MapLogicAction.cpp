// Stage scripts: the action dispatcher, the script lists and the table of kinds.
#include <memory>
#include <stdexcept>

#include "app/ApplicationConfigure.h"
#include "battle/board/MapLogic.h"
#include "core/json/JsonReads.h"
#include "missions/base/MissionCondition.h"

namespace tez {

using TezJson::JsonReads;

// Runs stage-script actions, singly or as a list, by looking up the text of an action's "t" in a
// table of handlers. Each handler is given a callback, and that callback is what drives a list
// forward: its report re-enters the list walker, which picks the next record. List progress sits
// in shared static state (records, index, final callback), so one list runs at a time and starting
// another replaces it. Dispatch reads the handler table and not this array of names, so a name
// added only here still cannot be run.
const std::array<std::string_view, 36> MapLogic::warChessActionKinds{"ChangeCamDisLimit",
                                                                     "ChangeCamInfo",
                                                                     "ChangeCamInfoBasic",
                                                                     "ChangeGen",
                                                                     "ChangeGenSkill",
                                                                     "ClearDieList",
                                                                     "ClearEnemy",
                                                                     "CreatGen",
                                                                     "CreatGenNoCam",
                                                                     "Delay",
                                                                     "GenCanAni",
                                                                     "GenDoAct",
                                                                     "GenHideWeapon",
                                                                     "LensJitter",
                                                                     "MoveCam",
                                                                     "MoveGen",
                                                                     "PlaySound",
                                                                     "PlaySoundFX",
                                                                     "PlayVideo",
                                                                     "PostEff",
                                                                     "PosToGen",
                                                                     "ReEntranceGrid",
                                                                     "ReLight",
                                                                     "ReTeamName",
                                                                     "SelGen",
                                                                     "SetAI",
                                                                     "SetGenCameraFollow",
                                                                     "SetGenDest",
                                                                     "SetSkillAni",
                                                                     "SetStoryPlayerGlobalMask",
                                                                     "SetUI",
                                                                     "SetWarVal",
                                                                     "ShowFX",
                                                                     "SpecialObjectCreat",
                                                                     "SpecialObjectRef",
                                                                     "Toward"};

namespace {

// One line per kind; a kind without a line answers as unknown.
constexpr MapLogic::WarChessActionEntry kWarChessActions[] = {
    {"ChangeCamDisLimit", &MapLogic::ChangeCamDisLimit_WarChessAction},
    {"ChangeCamInfo", &MapLogic::ChangeCamInfo_WarChessAction},
    {"ChangeCamInfoBasic", &MapLogic::ChangeCamInfoBasic_WarChessAction},
    {"ChangeGen", &MapLogic::ChangeGen_WarChessAction},
    {"ChangeGenSkill", &MapLogic::ChangeGenSkill_WarChessAction},
    {"ClearDieList", &MapLogic::ClearDieList_WarChessAction},
    {"ClearEnemy", &MapLogic::ClearEnemy_WarChessAction},
    {"CreatGen", &MapLogic::CreatGen_WarChessAction},
    {"CreatGenNoCam", &MapLogic::CreatGenNoCam_WarChessAction},
    {"Delay", &MapLogic::Delay_WarChessAction},
    {"GenCanAni", &MapLogic::GenCanAni_WarChessAction},
    {"GenDoAct", &MapLogic::GenDoAct_WarChessAction},
    {"GenHideWeapon", &MapLogic::GenHideWeapon_WarChessAction},
    {"LensJitter", &MapLogic::LensJitter_WarChessAction},
    {"MoveCam", &MapLogic::MoveCam_WarChessAction},
    {"MoveGen", &MapLogic::MoveGen_WarChessAction},
    {"PlaySound", &MapLogic::PlaySound_WarChessAction},
    {"PlaySoundFX", &MapLogic::PlaySoundFX_WarChessAction},
    {"PlayVideo", &MapLogic::PlayVideo_WarChessAction},
    {"PostEff", &MapLogic::PostEff_WarChessAction},
    {"PosToGen", &MapLogic::PosToGen_WarChessAction},
    {"ReEntranceGrid", &MapLogic::ReEntranceGrid_WarChessAction},
    {"ReLight", &MapLogic::ReLight_WarChessAction},
    {"ReTeamName", &MapLogic::ReTeamName_WarChessAction},
    {"SelGen", &MapLogic::SelGen_WarChessAction},
    {"SetAI", &MapLogic::SetAI_WarChessAction},
    {"SetGenCameraFollow", &MapLogic::SetGenCameraFollow_WarChessAction},
    {"SetGenDest", &MapLogic::SetGenDest_WarChessAction},
    {"SetSkillAni", &MapLogic::SetSkillAni_WarChessAction},
    {"SetStoryPlayerGlobalMask", &MapLogic::SetStoryPlayerGlobalMask_WarChessAction},
    {"SetUI", &MapLogic::SetUI_WarChessAction},
    {"SetWarVal", &MapLogic::SetWarVal_WarChessAction},
    {"ShowFX", &MapLogic::ShowFX_WarChessAction},
    {"SpecialObjectCreat", &MapLogic::SpecialObjectCreat_WarChessAction},
    {"SpecialObjectRef", &MapLogic::SpecialObjectRef_WarChessAction},
    {"Toward", &MapLogic::Toward_WarChessAction},
};

// The list walker runs records whose "type" equals this and passes over other types without
// logging.
constexpr int kActionRecordType = 2006;

// Turns a null action into the text "null", so the error logs below can print whatever they were
// handed.
std::string ActionText(const TezJson::JsonData& action) {
    return Logger::Excerpt(action ? action.ToJson() : std::string("null"));
}

}  // namespace

// Keys are string_views into the entries' text, so that text must outlive the map; the string
// literals in the table above do. emplace refuses an existing key, so two lines for "Delay" throw
// here instead of the second being silently dropped.
std::map<std::string_view, MapLogic::WarChessActionFun> MapLogic::BuildWarChessActionTable(
    std::span<const WarChessActionEntry> entries) {
    std::map<std::string_view, WarChessActionFun> table;
    for (const WarChessActionEntry& entry : entries)
        if (!table.emplace(entry.kind, entry.fun).second)
            throw std::logic_error("stage-script kind listed twice: " + std::string(entry.kind));
    return table;
}

// Built on the first call and reused afterwards. A duplicate kind therefore surfaces as a
// logic_error at the first dispatch that reaches the lookup, and since that lookup sits outside
// the handler's try block, it goes to the caller.
const std::map<std::string_view, MapLogic::WarChessActionFun>& MapLogic::WarChessActionTable() {
    static const std::map<std::string_view, WarChessActionFun> table =
        BuildWarChessActionTable(kWarChessActions);
    return table;
}

// Reports false for a malformed action, one that is too new, an unknown kind, or a handler that
// throws before reporting. Otherwise the handler itself reports, possibly after this call has
// returned. The callback may be empty.
void MapLogic::WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const auto report = [&callback](bool ok) {
        if (callback) callback(ok);
    };
    if (!action || !action.IsObject() || !action.ContainsKey("t")) {
        Logger::Error("WarChessAction 没有类型节点，请检查：{0}", ActionText(action));
        report(false);
        return;
    }
    // An action without "ver" skips this check; a version equal to the client's passes, and only a
    // greater one is refused.
    if (action.ContainsKey("ver")) {
        // Starts as true so that a version that throws while being parsed is logged and then
        // refused, rather than run.
        bool tooNew = true;
        try {
            tooNew = MissionCondition::GetVersionValue(JsonReads::TextForm(action, "ver")) >
                     MissionCondition::GetVersionValue(ApplicationConfigure::CLIENT_VER());
        } catch (const std::exception&) {
            Logger::Error("[MapLogic] WarChessAction 版本号无法识别：{0}", ActionText(action));
        }
        if (tooNew) {
            report(false);
            return;
        }
    }
    const std::string kind = JsonReads::TextForm(action, "t");
    // During a replay this kind is not run but still counts as success, so a list moves on past
    // it.
    if (isRePlay && kind == "SpecialObjectCreat") {
        report(true);
        return;
    }
    const auto& table = WarChessActionTable();
    const auto found = table.find(kind);
    if (found == table.end()) {
        Logger::Error("WarChessA ction 尚未支持操作：{0}", ActionText(action));
        report(false);
        return;
    }
    // A script error inside a handler must still report, or a script list would halt for good;
    // a handler that already reported is not reported twice.
    auto reported = std::make_shared<bool>(false);
    ActionCallback once;
    // Without a callback, once stays empty, so handlers must test it before calling. It copies the
    // callback and shares the flag because a handler may keep it beyond this call.
    if (callback)
        once = [callback, reported](bool ok) {
            *reported = true;
            callback(ok);
        };
    try {
        found->second(action, once);
    } catch (const std::exception& e) {
        Logger::Error("[MapLogic] WarChessAction {0} 脚本错误（{1}）：{2}", kind, e.what(),
                      ActionText(action));
        if (!*reported) report(false);
    }
}

void MapLogic::WarChessActionArr(const JsonData& records, const ActionCallback& callback) {
    // All state must be in place before the walker is called, because handlers that report at once
    // can run the whole list inside that call.
    warChessActionArrJson = records;
    warChessActionArrCB = callback;
    // The walker increments before reading, so -1 makes record 0 the first.
    warChessActionArrIndex = -1;
    WarChessActionArrCB(true);
}

// Both the starter and each action's callback. The flag is ignored, so a failed action does not
// stop the list. With types 2006, 5, 2006, the first call runs record 0, its report skips 1 and
// runs 2, and the next report finds index 3 and finishes.
void MapLogic::WarChessActionArrCB(bool) {
    const JsonData& list = warChessActionArrJson;
    if (list && !list.IsArray())
        Logger::Error("[MapLogic] WarChessActionArr 不是数组：{0}", ActionText(list));
    // A null or non-array list counts as empty and goes straight to the final callback; only the
    // non-array case is logged.
    const int count = list && list.IsArray() ? list.Count() : 0;
    while (++warChessActionArrIndex < count) {
        const JsonData record = list[warChessActionArrIndex];
        if (!record || !record.IsObject() || !record.ContainsKey("type")) {
            Logger::Error("[MapLogic] WarChessActionArr 第{0}条没有type：{1}", warChessActionArrIndex.Get(),
                          ActionText(record));
            continue;
        }
        if (JsonReads::IntOrNumberText(record, "type", -1) != kActionRecordType) continue;
        // A record lacking "normalPar" passes null, which the dispatcher logs and reports as
        // false, bringing control back here for the next record.
        WarChessAction(record.ContainsKey("normalPar") ? record["normalPar"] : JsonData(nullptr),
                       &MapLogic::WarChessActionArrCB);
        // Leave at once: the action's report resumes the walk, and if it came synchronously, the
        // index has already moved on or the list has ended.
        return;
    }
    // The final callback is taken out and the state cleared before it is called, so it can start a
    // new list without these resets wiping it. It receives true even if actions failed.
    ActionCallback done = std::move(warChessActionArrCB.Get());
    warChessActionArrCB = nullptr;
    warChessActionArrJson = nullptr;
    warChessActionArrIndex = -1;
    if (done) done(true);
}

// Finishes immediately, so a list continues within the same call. If SetLight throws a
// std::exception, the report here is skipped and the dispatcher reports false instead.
void MapLogic::ReLight_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    SetLight(action);
    if (callback) callback(true);
}

}  // namespace tez
