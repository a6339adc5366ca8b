// The template context of story texts: one shared object that names the mission area, mission
// id and term key of the text being shown, and whose text functions (getMissTermVal_fun,
// getCustomRepVal_fun, getWarRepVal_fun) placeholders call by name. Callers set the context
// right before resolving (GetRepContext), since any later resolution overwrites it. The match
// caches only grow. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "story/RepPlaceholders.h"

namespace tez {

class StoryRepContext : public RepTextObject, public RepPlaceholderOps<StoryRepContext> {
  public:
    using JsonData = TezJson::JsonData;
    // The two groups of a match; none when the text does not match.
    using Match = std::optional<std::array<std::string, 2>>;
    static constexpr std::array<std::string_view, 4> kRepSlotNames{
        "StoryRepContext.parObjArr", "StoryRepContext.parJsonArr", "StoryRepContext.repObjectList",
        "StoryRepContext.repJsonList"};

    // "force": a context without a mission that still counts as present.
    std::string area;
    std::string missId;
    std::string termKey;

    // An expression name and everything up to the closing ")" at the end.
    static inline const std::regex RegexMissVal{R"((.*?)\((.*)\)$)"};
    // Everything up to the last comma, and the rest.
    static inline const std::regex RegexTermVal{R"((.*),(.*)$)"};
    // The two operands of a difference.
    static inline const std::regex RegexPar2{R"((termVal\(.*?\)),(termVal\(.*?\))$)"};
    static inline ProgramState<std::unordered_map<std::string, Match>> cacheMatchMissDict{
        "StoryRepContext.cacheMatchMissDict"};
    static inline ProgramState<std::unordered_map<std::string, Match>> cacheTermValDic{
        "StoryRepContext.cacheTermValDic"};
    static inline ProgramState<std::unordered_map<std::string, Match>> cachePar2Dic{
        "StoryRepContext.cachePar2Dic"};

    // repObjectList and repJsonList are filled by SetRepObjList / SetRepJsonList; no resolution
    // reads them.

    static StoryRepContext& Instance();
    // Writes the context and returns the shared object.
    static StoryRepContext* GetRepContext(std::string_view area, std::string_view missId,
                                          std::string_view termKey);
    bool CaseMissExist() const;

    // ---- the text functions (their parameter is the placeholder's)
    // A term value: "value", "term&value", "mission&term&value" or "areaK&mission&term&value".
    std::string getMissTermVal_fun(const std::string& termKeyPmStr);
    // "endCDName", "nick", "missCityName", "equPowPerHour", "equPowTop", else a value expression.
    std::string getCustomRepVal_fun(const std::string& termKeyPmStr);
    // A readable field of the running battle, by name.
    std::string getWarRepVal_fun(const std::string& termKeyPmStr);
    std::optional<std::string> CallTextFun(std::string_view name, const std::string* par) override;

    // termVal(term,value), genVal(kind,general) and reduce(termVal(..),termVal(..)); "" with an
    // error line for anything else.
    static std::string GetOtherMissVal(std::string_view repKey, std::string_view area,
                                       std::string_view missID, std::string_view termKey);
    // "name", "zi", "nameSelf"; any other kind is returned as it is.
    static std::string GetGenVal(std::string_view keyName, std::string_view genID);

    // Slots 0 and 1, and the shared context in slot 2.
    static void SetRepObjList(RepTextObject* m0, RepTextObject* m1);
};

}  // namespace tez
