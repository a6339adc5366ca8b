/*
 * Evaluates a mission term and turns the outcome into a message, progress figures and a guide
 * target. The term under report and its values live in state shared by all calls: GetMissTermInfo
 * selects the term, zeroes the values, has MissionCondition evaluate it and then fills the
 * message's placeholders from them. GetRepVal, GetProgressStr and the guide functions read the
 * same state, so what they answer belongs to the term evaluated last. The result object is shared
 * too, so a caller that needs a field after another report has to copy it first. ReportTermError
 * builds on this to show the message, and ReportTermErrorJsonObj does so for a request given as
 * JSON.
 */
#include "missions/MissionTermReport.h"

#include <algorithm>
#include <exception>

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "config/tables/NumTextUtils.h"
#include "config/tables/OfficialCFG.h"
#include "config/tables/TalkTextCFG.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/StringUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/json/TypeUtils.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/MissTermParam.h"
#include "missions/MissionFun.h"
#include "missions/base/MissionCondition.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

// An empty value and a JSON null count as text along with real strings. The numeric getters use
// this to answer 0 for all of them, even for a string such as "12".
bool IsText(const std::any& v) {
    if (!v.has_value()) return true;
    if (v.type() == typeid(std::string)) return true;
    if (v.type() == typeid(JsonData)) {
        const JsonData& js = std::any_cast<const JsonData&>(v);
        return js.IsNull() || js.IsString();
    }
    return false;
}

// The int of a configuration value: a number as is, a text holding a decimal integer parsed,
// anything else 0.
int32_t IntOfCfg(const JsonData& v) {
    if (v.IsNull()) return 0;
    if (JsonReads::IsNumber(v)) return v.ToInt();
    if (!v.IsString()) return 0;
    // The reader used here works on a member of an object, so the bare value is wrapped in a
    // temporary one.
    JsonData box = JsonData::NewObject();
    box.SetJsonData("v", v);
    return JsonReads::IntOrNumberText(box, "v", 0);
}

// The search goes on behind the inserted value, so a value that contains the key is not replaced
// again: "aXbX" with X turned into XX gives "aXXbXX". An empty key matches at every position and
// would never end, hence the early return.
void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    if (key.empty()) return;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// Numbers and booleans keep their type and JSON passes through. Anything else becomes text, and an
// empty value becomes JSON null.
JsonData AnyToJson(const std::any& v) {
    if (!v.has_value()) return JsonData(nullptr);
    if (v.type() == typeid(int32_t)) return JsonData(std::any_cast<int32_t>(v));
    if (v.type() == typeid(int64_t)) return JsonData(std::any_cast<int64_t>(v));
    if (v.type() == typeid(float)) return JsonData(std::any_cast<float>(v));
    if (v.type() == typeid(double)) return JsonData(std::any_cast<double>(v));
    if (v.type() == typeid(bool)) return JsonData(std::any_cast<bool>(v));
    if (v.type() == typeid(JsonData)) return std::any_cast<JsonData>(v);
    return JsonData(MissionTermReport::ValueText(v));
}

}  // namespace

// ---- values

int64_t AnonyValue::GetLong() const {
    // Text reads as 0, and so does a value whose conversion throws, so callers can do arithmetic
    // on the result without a check.
    if (IsText(value)) return 0;
    try {
        return TezJson::TypeUtils::GetLong(value);
    } catch (const std::exception&) {
        return 0;
    }
}

double AnonyValue::GetDouble() const {
    if (IsText(value)) return 0;
    try {
        return TezJson::TypeUtils::GetDouble(value);
    } catch (const std::exception&) {
        return 0;
    }
}

MissTermInfo& MissTermInfo::Instance() {
    static ProgramState<MissTermInfo> instance{"MissTermInfo.instance"};
    return instance;
}

// Leaves CurValue, TarValue and Pm0 as they are. GetMissTermInfo overwrites these when it fills
// the result.
void MissTermInfo::Clear() {
    result = 0;
    msg.clear();
    msgStyle = 0;
    gotoId.reset();
    gotoIdRepStr.reset();
}

bool TermRepValues::IsReportKey(std::string_view key) {
    return std::find(total_rep_term_report_keys.begin(), total_rep_term_report_keys.end(), key) !=
           total_rep_term_report_keys.end();
}

// The stored type must match one of these exactly. A value of another type, an unsigned integer
// for example, gives empty text.
std::string MissionTermReport::ValueText(const std::any& v) {
    if (!v.has_value()) return {};
    if (v.type() == typeid(std::string)) return std::any_cast<const std::string&>(v);
    if (v.type() == typeid(const char*)) return std::any_cast<const char*>(v);
    if (v.type() == typeid(int32_t)) return std::to_string(std::any_cast<int32_t>(v));
    if (v.type() == typeid(int64_t)) return std::to_string(std::any_cast<int64_t>(v));
    // Floating-point values go through FormatArg because std::to_string always writes six
    // decimals, 1.500000 for 1.5.
    if (v.type() == typeid(float)) return FormatArg(std::any_cast<float>(v)).ToText();
    if (v.type() == typeid(double)) return FormatArg(std::any_cast<double>(v)).ToText();
    if (v.type() == typeid(bool)) return std::any_cast<bool>(v) ? "True" : "False";
    if (v.type() == typeid(JsonData)) return JsonReads::TextForm(std::any_cast<const JsonData&>(v));
    return {};
}

// ---- the term under report

std::string MissionTermReport::GetTermReportKey(std::string_view handleMode, const JsonData& handleData) {
    // The parts are joined with underscores: dataComp with ["any", "k"] gives dataComp_any_k. Null
    // data or an empty array leaves the mode alone. The key looks up the message and guide target
    // in the term table.
    std::string key(handleMode);
    if (handleData.IsNull()) return key;
    if (!handleData.IsArray()) return key + "_" + JsonReads::TextForm(handleData);
    for (const JsonData& element : handleData.Elements()) {
        key += '_';
        key += JsonReads::TextForm(element);
    }
    return key;
}

void MissionTermReport::ResetMissTerm(std::string_view area, std::string_view missId,
                                      std::string_view termKey) {
    pArea.assign(area);
    pMissID.assign(missId);
    pTermKey.assign(termKey);
    pTermJs = MissionCFG::GetMissTermCFG(area, missId, termKey);
    // A missing term still leaves the asked area, mission and term key in place, while everything
    // derived from its configuration is emptied. A later report therefore finds no text under the
    // empty report key of this term.
    if (pTermJs.IsNull() || !pTermJs.IsObject()) {
        pTermJs = JsonData(nullptr);
        pHandleMode.clear();
        pHandleData = JsonData("");
        pTermReportKey.clear();
        Logger::Error("获取条件信息非法 ！！！！！" + pArea + " " + pMissID + " " + pTermKey);
        return;
    }
    pHandleMode = JsonReads::TextForm(pTermJs, "handleMode");
    const bool hasData = pTermJs.ContainsKey("handleData") && !pTermJs["handleData"].IsNull();
    pHandleData = hasData ? pTermJs["handleData"] : JsonData("");
    // Absent data is held as empty text in pHandleData but passed on as null here. Otherwise the
    // key would end in a stray underscore, as in "dataComp_".
    pTermReportKey = GetTermReportKey(pHandleMode, hasData ? pHandleData : JsonData(nullptr));
}

// ---- explaining

MissTermInfo& MissionTermReport::GetMissTermInfo(std::string_view area, std::string_view missId,
                                                 std::string_view termKey) {
    // The parameter record is taken for this one call, so it is cleared again when the report is
    // done.
    return GetMissTermInfo(MissTermParam::GetPm(area, missId, termKey, false), true);
}

MissTermInfo& MissionTermReport::GetMissTermInfo(MissTermParam* mTermPm, bool autoResetAndClear) {
    MissTermInfo& info = MissTermInfo::Instance();
    // Copies: the record's ring slot may be handed out again by a nested evaluation.
    const std::string area = mTermPm->area, missId = mTermPm->missId, termKey = mTermPm->termKey;
    ResetMissTerm(area, missId, termKey);
    MissionCondition::DisposeRIDCache();
    // The values are shared with the previous report. Zeroing them makes a term that sets none of
    // them report 0 instead of the last term's numbers.
    CurValue.Set(int32_t{0}, 0);
    Relation.clear();
    TarValue.Set(int32_t{0}, 0);
    Pm0.Set(int32_t{0}, 0);
    Pm1.Set(int32_t{0}, 0);
    Pm2.Set(int32_t{0}, 0);
    info.Clear();
    // Copied for the same reason as the names above: a nested evaluation may select another term,
    // and the message must still be looked up for this one.
    const JsonData termJs = pTermJs;
    const std::string reportKey = pTermReportKey;
    int result = 0;
    try {
        result = MissionCondition::GetTermResult(area, termJs, missId, 0, termKey);
    } catch (const std::exception&) {
        // The engine's guard has logged it and shown it once: the term fails.
        result = 0;
    }

    // The term's own showInfo takes precedence, and the table's message for the report key is used
    // when the term has none.
    std::string text = termJs.IsNull() || !termJs.ContainsKey("showInfo")
                           ? MissionCFGTerm::GetTermMsg(reportKey)
                           : JsonReads::TextForm(termJs, "showInfo");
    std::string msgPart;
    std::optional<std::string> gotoId, gotoPar;
    // Text after the cutter names the guide target, split at its first comma: "g1,x,y" gives the
    // id "g1" and the parameter "x,y". Without a comma the whole rest is the id and there is no
    // parameter. When the cutter is absent, both come from the term table.
    if (const size_t cut = text.find(CUST_GOTO_CUTTER); cut != std::string::npos) {
        msgPart = text.substr(0, cut);
        const std::string target = text.substr(cut + CUST_GOTO_CUTTER.size());
        const size_t comma = target.find(',');
        gotoId = target.substr(0, comma);
        if (comma != std::string::npos) gotoPar = target.substr(comma + 1);
    } else {
        msgPart = std::move(text);
        gotoId = MissionCFGTerm::GetTermGotoID(reportKey, gotoPar);
    }
    // Placeholders are filled before the story text is replaced and before the style sign is
    // looked for, so a sign brought in by either replacement also counts.
    std::string msg = replaceStoryText(GetResortedErrMsg(msgPart), area, missId, termKey);
    info.msgStyle = 0;
    if (msg.find(MSG_STYLE_TIP_SIGN) != std::string::npos) {
        ReplaceAll(msg, MSG_STYLE_TIP_SIGN, "");
        info.msgStyle = 1;
    }
    // The result is written after the evaluation and all text lookups. These may pass through the
    // same shared object, and what they leave there is overwritten here.
    info.result = result;
    info.msg = std::move(msg);
    info.gotoId = std::move(gotoId);
    info.gotoIdRepStr = std::move(gotoPar);
    // Pm1, Pm2 and Relation are not part of the result and can be read only through GetRepVal
    // while this term is the current one.
    info.CurValue.SetValue(CurValue);
    info.TarValue.SetValue(TarValue);
    info.Pm0.SetValue(Pm0);
    // ReportTermError passes false because it still reads the record's fields for its default
    // message.
    if (autoResetAndClear) mTermPm->Clear();
    return info;
}

std::string MissionTermReport::GetMissTermMsg(std::string_view area, std::string_view missId,
                                              std::string_view termKey) {
    return GetMissTermInfo(area, missId, termKey).msg;
}

std::string MissionTermReport::GetMissTermMsg(MissTermParam* pm) {
    return GetMissTermInfo(pm, true).msg;
}

std::optional<std::string> MissionTermReport::GetMissTermGotoID(std::string_view area,
                                                                std::string_view missId,
                                                                std::string_view termKey) {
    return GetMissTermInfo(area, missId, termKey).gotoId;
}

std::optional<std::string> MissionTermReport::GetMissTermGotoID(MissTermParam* pm) {
    return GetMissTermInfo(pm, true).gotoId;
}

std::string MissionTermReport::GetProgressStr(std::string_view area, std::string_view missId,
                                              std::string_view termKey) {
    // Evaluates only when another term is asked for. For the current term the values already held
    // are used, so a caller that wants to see a changed counter has to run GetMissTermInfo first.
    if (area != pArea || missId != pMissID || termKey != pTermKey) GetMissTermMsg(area, missId, termKey);
    int64_t current = CurValue.GetLong();
    int64_t target = TarValue.GetLong();
    const std::string info = MissionCFGTerm::GetTermMsg(pTermReportKey);
    // Fractions would be cut to 0 as whole numbers, so terms whose table message uses the M10000
    // forms are scaled up. A current value of 0.25 with a target of 1 gives 2500/10000.
    if (info.find(TermRepValues::tarValueM10000) != std::string::npos ||
        info.find(TermRepValues::curValueM10000) != std::string::npos) {
        current = NumberUtils::TruncToLong(CurValue.GetDouble() * 10000);
        target = NumberUtils::TruncToLong(TarValue.GetDouble() * 10000);
    }
    // The target is at least 1 and the current value is held at the target: 7 of 0 becomes 1/1, 12
    // of 9 becomes 9/9, and 7 of 9 stays as it is.
    target = std::max<int64_t>(target, 1);
    current = std::min(current, target);
    return TextFormat::Format("{0}/{1}", current, target);
}

void MissionTermReport::CalcMissTermValues(std::string_view area, std::string_view missId,
                                           std::string_view termKey, int32_t& curNum, int32_t& maxNum,
                                           std::string& termStr) {
    MissCFGCacheDirect& summary = AreaMissions::GetMissCFGValueDirect(area, missId);
    // A mission without a legal configuration reports 0 of 1 and empty text, so maxNum is not zero
    // for a caller that divides by it.
    if (!summary.legal) {
        curNum = 0;
        maxNum = 1;
        termStr.clear();
        return;
    }
    // Copied now: the term's evaluation may refill the shared summary.
    const std::string name = summary.name, genName = summary.genName;
    const bool complete = AreaMissions::IsMissComplete(area, missId);
    // A mission that lacks this term has nothing to count, so it shows 1 of 1 when complete and 0
    // of 1 otherwise.
    if (!MissionCFG::GetMissTermCFG(area, missId, termKey).IsNull()) {
        MissTermInfo& info = GetMissTermInfo(area, missId, termKey);
        termStr = info.msg;
        curNum = NumberUtils::TruncToInt(static_cast<double>(info.CurValue.GetLong()));
        maxNum = NumberUtils::TruncToInt(static_cast<double>(info.TarValue.GetLong()));
    } else {
        curNum = complete ? 1 : 0;
        maxNum = 1;
        termStr.clear();
    }
    // Falls back from the term's message to the mission's name and then to genName.
    if (termStr.empty()) termStr = name.empty() ? genName : name;
    // The cap applies to complete missions alone. With 12 of 9, a complete mission shows 9 of 9
    // and a running one keeps its 12.
    if (complete && curNum > maxNum) curNum = maxNum;
}

std::any MissionTermReport::GetMissTermValue(std::string_view area, std::string_view missId,
                                             std::string_view termKey, std::string_view valName) {
    // Run for the values it leaves in the shared state, and its result is not used. This path does
    // not select the term itself, so the keys are handed on to GetRepVal instead of being left
    // empty.
    MissionFun::GetTermResult(area, missId, termKey, 0);
    return GetRepVal(valName, area, missId, termKey);
}

// The type held in the result depends on the key: plain keys return the stored value unchanged,
// the derived ones a number or a text. With a current value of 7 and a target of 9, curValuePlus1
// is 8 and tarReduceCurValue is 2.
std::any MissionTermReport::GetRepVal(std::string_view repKey, std::string_view area, std::string_view missId,
                                      std::string_view termKey) {
    using K = TermRepValues;
    if (repKey == K::curValue) return CurValue.value;
    if (repKey == K::curValuePlus1) return CurValue.GetLong() + 1;
    if (repKey == K::curValueM10000)
        return NumTextUtils::GetResortedNum(NumberUtils::TruncToLong(CurValue.GetDouble() * 10000));
    if (repKey == K::tarValue) return TarValue.value;
    if (repKey == K::tarValuePlus1) return TarValue.GetLong() + 1;
    if (repKey == K::tarValueM10000)
        return NumTextUtils::GetResortedNum(NumberUtils::TruncToLong(TarValue.GetDouble() * 10000));
    if (repKey == K::tarReduceCurValue) return TarValue.GetLong() - CurValue.GetLong();
    if (repKey == K::relation) return LanguageCFG::GetText("mission_term_char_name_" + Relation);
    if (repKey == K::pmValue || repKey == K::pm0) return Pm0.value;
    // Adds in floating point, so a parameter of 0.5 gives 1.5. The other Plus1 keys work on whole
    // numbers.
    if (repKey == K::pmValuePlus1 || repKey == K::pm0Plus1) return Pm0.GetDouble() + 1.0;
    if (repKey == K::pm1) return Pm1.value;
    if (repKey == K::pm1Plus1) return Pm1.GetLong() + 1;
    // A listed key with no branch above ends here with empty text. Unlisted keys go on to be
    // parsed as a function applied to a configuration value.
    if (K::IsReportKey(repKey)) return std::string();  // the names of types, cities and buildings
    return GetRepValOther(repKey, area, missId, termKey);
}

std::any MissionTermReport::GetRepValOther(std::string_view repKey, std::string_view area,
                                           std::string_view missId, std::string_view termKey) {
    // The pattern runs once for each distinct key. A key that does not match is stored as an empty
    // entry, so it is not tried again either.
    auto found = cacheMatchDict.find(std::string(repKey));
    if (found == cacheMatchDict.end()) {
        Match match;
        std::smatch m;
        const std::string key(repKey);
        if (std::regex_search(key, m, RegexTermVal))
            match = std::array<std::string, 2>{m[1].str(), m[2].str()};
        found = cacheMatchDict.emplace(key, std::move(match)).first;
    }
    if (!found->second) return std::string();
    const std::string& name = (*found->second)[0];
    // The first captured part names the function, and the second names the configuration value it
    // is applied to.
    const JsonData val = GetTermCFGVal((*found->second)[1], area, missId, termKey);
    using K = TermRepValues;
    if (name == K::fun_cityName) return RCurMapInfo::GetCityName(JsonReads::TextForm(val));
    if (name == K::fun_genNameSelf) return TalkTextCFG::GetGenCallSelf(JsonReads::TextForm(val));
    if (name == K::fun_intVal) return IntOfCfg(val);
    if (name == K::fun_genPosTypeName) return GenCFG::GetPosTypeName(IntOfCfg(val));
    if (name == K::fun_genName) {
        // The id "any" is no general of its own and gets a fixed text from the language table
        // instead.
        const std::string id = JsonReads::TextForm(val);
        return id == "any" ? LanguageCFG::GetText("keyName_renyi") : GenCFG::GetGenName(id, 0, 0);
    }
    if (name == K::fun_officialName) return OfficialCFG::GetRankName(IntOfCfg(val));
    if (name == K::fun_genIndexQltName) return GenCFG::GetQltName(IntOfCfg(val));
    return std::string();
}

JsonData MissionTermReport::GetTermCFGVal(std::string_view valKey, std::string_view area,
                                          std::string_view missId, std::string_view termKey) {
    // An empty argument stands for the matching part of the term under report, so the answer then
    // depends on the last ResetMissTerm.
    if (area.empty()) area = pArea;
    if (missId.empty()) missId = pMissID;
    if (termKey.empty()) termKey = pTermKey;
    const JsonData term = MissionCFG::GetMissTermCFG(area, missId, termKey);
    if (term.IsNull() || !term.IsObject()) return JsonData(nullptr);
    // A member of exactly this name wins, even for the mainPar names handled below.
    if (term.ContainsKey(valKey)) return term[valKey];
    const bool parKey = valKey == "mainPar0" || valKey == "mainPar1" || valKey == "mainPar2";
    if (!parKey) {
        Logger::Error("unsupport valKey " + std::string(valKey));
        return JsonData(nullptr);
    }
    const JsonData mainPar = JsonObjectUtils::GetChild(term, "mainPar");
    // The last character is the index into the mainPar array. With mainPar [5, 8], mainPar1 gives
    // 8 and mainPar2 gives null, as does any of the three when mainPar is a single value.
    const int index = valKey.back() - '0';
    if (mainPar.IsNull() || !mainPar.IsArray() || mainPar.Count() <= index) return JsonData(nullptr);
    return mainPar[index];
}

// Fills the bracketed placeholders from the current values: with 7 and 9, "k
// [curValue]/[tarValue]" becomes "k 7/9". Searching for the bare name first merely avoids working
// out values the text does not mention.
std::string MissionTermReport::GetResortedErrMsg(std::string_view text) {
    std::string msg(text);
    const auto& keys = TermRepValues::total_rep_term_report_keys;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        if (msg.find(*key) == std::string::npos) continue;
        const std::array<std::pair<std::string, std::string>, 1> rp{
            std::pair{std::string(*key), ValueText(GetRepVal(*key, {}, {}, {}))}};
        msg = StringUtils::GetReplacedStringBracket(msg, &rp);
    }
    return msg;
}

// ---- showing

void MissionTermReport::ReportTermError(MissTermParam* missTermPm,
                                        const std::function<void(MissTermInfo&)>& callFuncIfMsgNull) {
    // The record reported last stays filled after its report and is cleared when a different one
    // takes its place. The same record must not be cleared here, since it is about to be read.
    if (gotoRpMissTermPm != nullptr && gotoRpMissTermPm != missTermPm) gotoRpMissTermPm->Clear();
    gotoRpMissTermPm = missTermPm;
    MissTermInfo& info = GetMissTermInfo(missTermPm, false);
    // With a callback given, an empty message is left to the caller and nothing is shown here.
    // Without one, a default text naming the area, mission and term is used.
    if (callFuncIfMsgNull && info.msg.empty()) {
        callFuncIfMsgNull(info);
        return;
    }
    std::string msg = info.msg;
    if (msg.empty())
        msg = LanguageCFG::GetText("mission_term_error_def_msg",
                                   Rep::GetRep("area", missTermPm->area, "missId", missTermPm->missId,
                                               "termKey", missTermPm->termKey));
    // Style 1, set by the tip sign in the text, gives a passing fly-up. Other messages open a
    // message box.
    if (info.msgStyle == 1) {
        FlyUpText::AddFlyUpText(msg, {}, 0, {}, true, 0, {});
    } else {
        MessageManager::ShowMsg(NAME, msg, {}, {}, {}, ModPar_CommonWindow::WindowType::Common);
    }
}

// The first member creates the Rep and the others are added to it, so an empty object gives null
// just as a value that is not an object does.
Rep* MissionTermReport::GetRepFromJson(const JsonData& obj) {
    if (obj.IsNull() || !obj.IsObject()) return nullptr;
    Rep* rep = nullptr;
    for (const auto& member : obj.Members()) {
        const std::string key(member.key.View());
        const std::string value = JsonReads::TextForm(member.value);
        if (rep == nullptr) {
            rep = Rep::GetRep(key, value);
        } else {
            rep->AddKeyVal(key, value);
        }
    }
    return rep;
}

void MissionTermReport::ReportTermErrorJsonObj(const JsonData& value) {
    if (value.IsNull() || !value.IsObject()) return;
    // The request is dropped silently unless all three names are present as text. When cfgMissId
    // is given as text it takes the place of missId.
    for (const char* key : {"area", "missId", "termKey"})
        if (!value.ContainsKey(key) || !value[key].IsString()) return;
    const std::string area = value["area"].ToText();
    const std::string termKey = value["termKey"].ToText();
    const bool cfgId = value.ContainsKey("cfgMissId") && value["cfgMissId"].IsString();
    const std::string mission = cfgId ? value["cfgMissId"].ToText() : value["missId"].ToText();
    // The rewritten copy lives only for this report, whatever happens in it.
    struct ClearCopy {
        // Holds references to the two names declared above it, which outlive it. The destructor
        // also runs when the report throws, and when no copy was made.
        const std::string& area;
        const std::string& mission;
        ~ClearCopy() { MissionCFGRep::ClearRepMissCFG(area, mission, false); }
    } clearCopy{area, mission};
    // With both spellings present, rep_obj is used and repObj is ignored.
    const char* repKey = value.ContainsKey("rep_obj") ? "rep_obj" : "repObj";
    if (value.ContainsKey(repKey)) {
        const Rep* rep = GetRepFromJson(value[repKey]);
        // An unknown mission has nothing to rewrite; its report says the term is illegal.
        if (rep != nullptr && !MissionCFG::GetMissCFGDirect(area, mission).IsNull())
            MissionCFGRep::CreateRepMissCFG(area, mission, rep, false);
    }
    // Runs while clearCopy is still in scope, so the term is read from the rewritten copy if there
    // is one.
    ReportTermError(MissTermParam::GetPm(area, mission, termKey, false), {});
}

void MissionTermReport::TryRunMissTermGuide(std::string_view area, std::string_view missId,
                                            std::string_view termKey, TezModBase* /*window*/) {
    const MissTermInfo& info = GetMissTermInfo(area, missId, termKey);
    // Copied out of the shared result, so the text no longer depends on that object when it is
    // used at the end.
    const std::optional<std::string> repStr = info.gotoIdRepStr;
    termPmValues.SetJsonData(TermRepValues::tarValue, AnyToJson(info.TarValue.value));
    termPmValues.SetJsonData(TermRepValues::curValue, AnyToJson(info.CurValue.value));
    termPmValues.SetJsonData(TermRepValues::pmValue, AnyToJson(info.Pm0.value));
    // Selects the term again, in case its evaluation ended with another one as the current term.
    ResetMissTerm(area, missId, termKey);
    SortPmValuesByGuideIDRepStr(repStr);
}

void MissionTermReport::SortPmValuesByGuideIDRepStr(const std::optional<std::string>& gotoIdRepStr) {
    if (!gotoIdRepStr || gotoIdRepStr->empty()) return;
    // The text is a list such as "a&curValue|b&tarValue", which with values of 7 and 9 stores a as
    // 7 and b as 9. An entry without a second part or with an unlisted key is skipped, and a name
    // already stored is set anew.
    const auto entries = StringUtils::GetSplitArr(*gotoIdRepStr, "|", true);
    for (const std::string& entry : *entries) {
        const auto pair = StringUtils::GetSplitArr(entry, "&", true);
        if (pair->size() < 2 || !TermRepValues::IsReportKey((*pair)[1])) continue;
        termPmValues.SetJsonData((*pair)[0], AnyToJson(GetRepVal((*pair)[1], {}, {}, {})));
    }
}

}  // namespace tez
