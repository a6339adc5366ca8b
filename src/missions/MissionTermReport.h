// Why a mission term fails, in one sentence. The term engine records here the values it
// compared, the data function's parameters and the first failing term of a failed list; from
// these the report builds a term's message (its "showInfo" or the report-text table), fills its
// report keys and story placeholders, shows it as a box or a fly-up notice, gives progress
// numbers to mission lists and single values to story texts, and answers the server's
// "s2c_mission_report_err_term". Main thread only; the captured values belong to whatever term
// was compared last, so read them before the next evaluation.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "missions/base/FreshJsonObject.h"
#include "missions/internal/KeepText.h"

namespace tez {

class MissTermParam;
class Rep;
class TezModBase;

// A value as the term engine compared it: a boxed int, long, float or double, a string or a JSON
// value.
class AnonyValue {
  public:
    std::any value;
    int type = -1;

    void Set(std::any v, int t) {
        value = std::move(v);
        type = t;
    }
    void SetValue(const AnonyValue& other) {
        type = other.type;
        value = other.value;
    }
    // A text (or nothing) reads as 0: a comparison of texts has no numeric view.
    int64_t GetLong() const;
    double GetDouble() const;
};

// The one shared result of a term's explanation; every evaluation overwrites it.
class MissTermInfo {
  public:
    int result = 0;
    std::string msg;
    // 0 a message box, 1 a fly-up notice.
    int msgStyle = 0;
    std::string debug_msg;
    std::optional<std::string> gotoId;
    std::optional<std::string> gotoIdRepStr;
    AnonyValue CurValue;
    AnonyValue TarValue;
    AnonyValue Pm0;
    std::string Relation;

    static MissTermInfo& Instance();
    void Clear();
};

// The report keys a message may hold in square brackets, and the function forms that read a
// value of the term's configuration ("cityName(mainPar0)").
class TermRepValues {
  public:
    static constexpr std::string_view curValue = "curValue";
    static constexpr std::string_view curValuePlus1 = "curValuePlus1";
    static constexpr std::string_view curValueM10000 = "curValueM10000";
    static constexpr std::string_view tarValue = "tarValue";
    static constexpr std::string_view tarValuePlus1 = "tarValuePlus1";
    static constexpr std::string_view tarValueM10000 = "tarValueM10000";
    static constexpr std::string_view tarReduceCurValue = "tarReduceCurValue";
    static constexpr std::string_view relation = "relation";
    static constexpr std::string_view pmValue = "pmValue";
    static constexpr std::string_view pmValuePlus1 = "pmValuePlus1";
    static constexpr std::string_view pmTypeIDName = "pmTypeIDName";
    static constexpr std::string_view pm0 = "pm0";
    static constexpr std::string_view pm0Plus1 = "pm0Plus1";
    static constexpr std::string_view pm0_CityName = "pm0_CityName";
    static constexpr std::string_view pm0_CityNameList = "pm0_CityNameList";
    static constexpr std::string_view pm0_WBuildName = "pm0_WBuildName";
    static constexpr std::string_view pm0_rpTypeName = "pm0_rpTypeName";
    static constexpr std::string_view pm1 = "pm1";
    static constexpr std::string_view pm1Plus1 = "pm1Plus1";
    static constexpr std::string_view pm1_CityName = "pm1_CityName";
    static constexpr std::string_view pm1_CityNameList = "pm1_CityNameList";
    static constexpr std::string_view pm1_WBuildName = "pm1_WBuildName";
    static constexpr std::string_view pm1_rpTypeName = "pm1_rpTypeName";

    static constexpr std::array<std::string_view, 23> total_rep_term_report_keys = {
        curValue,          curValuePlus1, curValueM10000,   tarValue,       tarValuePlus1,  tarValueM10000,
        tarReduceCurValue, relation,      pmValue,          pmValuePlus1,   pmTypeIDName,   pm0,
        pm0Plus1,          pm0_CityName,  pm0_CityNameList, pm0_WBuildName, pm0_rpTypeName, pm1,
        pm1Plus1,          pm1_CityName,  pm1_CityNameList, pm1_WBuildName, pm1_rpTypeName};

    static constexpr std::string_view fun_cityName = "cityName";
    static constexpr std::string_view fun_genNameSelf = "genNameSelf";
    static constexpr std::string_view fun_intVal = "intVal";
    static constexpr std::string_view fun_genPosTypeName = "genPosTypeName";
    static constexpr std::string_view fun_genName = "genName";
    static constexpr std::string_view fun_officialName = "officialName";
    static constexpr std::string_view fun_genIndexQltName = "genIndexQltName";

    static bool IsReportKey(std::string_view key);
};

class MissionTermReport {
  public:
    using JsonData = TezJson::JsonData;
    // "(name)(argument)" once matched: none when the text does not match.
    using Match = std::optional<std::array<std::string, 2>>;

    static constexpr std::string_view NAME = "MissionTermReport";
    static constexpr std::string_view CUST_GOTO_CUTTER = "{&}";
    static constexpr std::string_view MSG_STYLE_TIP_SIGN = "#tip";

    // The message with its story placeholders filled in the context of the term (the story's
    // text templating, which the missions do not link). Default: the message unchanged.
    static inline ServiceHook<std::string(const std::string& msg, const std::string& area,
                                          const std::string& missId, const std::string& termKey)>
        replaceStoryText{"MissionTermReport.replaceStoryText",
                         [](const std::string& msg, const std::string&, const std::string&,
                            const std::string&) { return msg; }};

    // ---- captured by the term engine
    static inline ProgramState<AnonyValue> CurValue{"MissionTermReport.CurValue"};
    static inline ProgramState<std::string> Relation{"MissionTermReport.Relation"};
    static inline ProgramState<AnonyValue> TarValue{"MissionTermReport.TarValue"};
    static inline ProgramState<AnonyValue> Pm0{"MissionTermReport.Pm0"};
    static inline ProgramState<AnonyValue> Pm1{"MissionTermReport.Pm1"};
    static inline ProgramState<AnonyValue> Pm2{"MissionTermReport.Pm2"};
    static inline ProgramState<std::string> err_area{"MissionTermReport.err_area"};
    static inline ProgramState<std::string> err_missId{"MissionTermReport.err_missId"};
    static inline ProgramState<std::string> err_termKey{"MissionTermReport.err_termKey"};

    // ---- the term under report
    static inline ProgramState<std::string> pArea{"MissionTermReport.pArea"};
    static inline ProgramState<std::string> pMissID{"MissionTermReport.pMissID"};
    static inline ProgramState<std::string> pTermKey{"MissionTermReport.pTermKey"};
    static inline ProgramState<JsonData> pTermJs{"MissionTermReport.pTermJs", nullptr};
    static inline ProgramState<std::string> pHandleMode{"MissionTermReport.pHandleMode"};
    static inline ProgramState<JsonData> pHandleData{"MissionTermReport.pHandleData", nullptr};
    static inline ProgramState<std::string> pTermReportKey{"MissionTermReport.pTermReportKey"};
    // The parameter record of the report shown last.
    static inline ProgramState<MissTermParam*> gotoRpMissTermPm{"MissionTermReport.gotoRpMissTermPm",
                                                                nullptr};
    // Guide parameters prepared by TryRunMissTermGuide.
    static inline ProgramState<FreshJsonObject> termPmValues{"MissionTermReport.termPmValues"};

    // A function name and its argument in parentheses.
    static inline const std::regex RegexTermVal{R"((.*?)\((.*)\)$)"};
    // Report key -> its match; never emptied.
    static inline ProgramState<std::unordered_map<std::string, Match>> cacheMatchDict{
        "MissionTermReport.cacheMatchDict"};

    // ---- recording (the term engine)
    // Counts of the two writes below, so a shared term result can repeat what it recorded.
    static inline ProgramState<uint64_t> compWrites{"MissionTermReport.compWrites", 0};
    static inline ProgramState<uint64_t> pmWrites{"MissionTermReport.pmWrites", 0};
    static void SetDataCompNumVal(std::any cur, std::string_view relation, std::any tar) {
        ++compWrites;
        CurValue.Set(std::move(cur), 0);
        Relation.assign(relation);
        TarValue.Set(std::move(tar), 0);
    }
    // A number of the same kind is stored in place (the copy of a box costs more).
    static void KeepAny(std::any& slot, const std::any& value) {
        if (const auto* v = std::any_cast<int64_t>(&value)) {
            if (auto* held = std::any_cast<int64_t>(&slot)) {
                *held = *v;
                return;
            }
        } else if (const auto* i = std::any_cast<int32_t>(&value)) {
            if (auto* held = std::any_cast<int32_t>(&slot)) {
                *held = *i;
                return;
            }
        }
        slot = value;
    }
    // The same from values kept elsewhere, without the copies the call by value makes.
    static void RepeatDataCompNumVal(const std::any& cur, const std::string& relation, const std::any& tar) {
        ++compWrites;
        KeepAny(CurValue.value, cur);
        CurValue.type = 0;
        KeepText(Relation, relation);
        KeepAny(TarValue.value, tar);
        TarValue.type = 0;
    }
    // An absent p1 or p2 is stored as 0, an absent p0 as absent.
    static void SetPmValue(std::any pm0, std::any pm1 = {}, std::any pm2 = {}) {
        ++pmWrites;
        Pm0.Set(std::move(pm0), 0);
        Pm1.Set(pm1.has_value() ? std::move(pm1) : std::any(int32_t{0}), 0);
        Pm2.Set(pm2.has_value() ? std::move(pm2) : std::any(int32_t{0}), 0);
    }
    static void SetErrorMissTerm(std::string_view area, std::string_view missId, std::string_view termKey) {
        err_area.assign(area);
        err_missId.assign(missId);
        err_termKey.assign(termKey);
    }

    // ---- explaining
    static MissTermInfo& GetMissTermInfo(std::string_view area, std::string_view missId,
                                         std::string_view termKey);
    static MissTermInfo& GetMissTermInfo(MissTermParam* mTermPm, bool autoResetAndClear);
    static std::string GetMissTermMsg(std::string_view area, std::string_view missId,
                                      std::string_view termKey);
    static std::string GetMissTermMsg(MissTermParam* pm);
    static std::optional<std::string> GetMissTermGotoID(std::string_view area, std::string_view missId,
                                                        std::string_view termKey);
    static std::optional<std::string> GetMissTermGotoID(MissTermParam* pm);
    // "current/target", the target at least 1 and the current at most the target.
    static std::string GetProgressStr(std::string_view area, std::string_view missId,
                                      std::string_view termKey);
    static void CalcMissTermValues(std::string_view area, std::string_view missId, std::string_view termKey,
                                   int32_t& curNum, int32_t& maxNum, std::string& termStr);
    static std::any GetMissTermValue(std::string_view area, std::string_view missId, std::string_view termKey,
                                     std::string_view valName);
    // Empty area, mission and term mean the term under report.
    static std::any GetRepVal(std::string_view repKey, std::string_view area, std::string_view missId,
                              std::string_view termKey);
    static std::any GetRepValOther(std::string_view repKey, std::string_view area, std::string_view missId,
                                   std::string_view termKey);
    static JsonData GetTermCFGVal(std::string_view valKey, std::string_view area, std::string_view missId,
                                  std::string_view termKey);
    static std::string GetResortedErrMsg(std::string_view text);
    static void ResetMissTerm(std::string_view area, std::string_view missId, std::string_view termKey);
    // handleMode, or handleMode + "_" + the handle data's element texts joined by "_".
    static std::string GetTermReportKey(std::string_view handleMode, const JsonData& handleData);

    // ---- showing
    static void ReportTermError(MissTermParam* missTermPm,
                                const std::function<void(MissTermInfo&)>& callFuncIfMsgNull = {});
    static void ReportTermErrorJsonObj(const JsonData& value);
    // Null for an empty object (or no object).
    static Rep* GetRepFromJson(const JsonData& obj);
    static void TryRunMissTermGuide(std::string_view area, std::string_view missId, std::string_view termKey,
                                    TezModBase* window);
    static void SortPmValuesByGuideIDRepStr(const std::optional<std::string>& gotoIdRepStr);

    // The text of a captured value: a text as it is, a number in decimal, a JSON value's text
    // form, nothing "".
    static std::string ValueText(const std::any& v);
};

}  // namespace tez
