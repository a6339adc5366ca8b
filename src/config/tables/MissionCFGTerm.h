// Term keys of a mission's "ruleObj": the start, finish, close and show lists ("start_" + i
// ...), the staged finish terms ("stp_" + s + "_finish_" + t), and the report texts of terms
// ("missTermMsgReport"). A list is the keys present from index 0 up to the first missing one.
// The key caches only grow. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class MissionCFGTerm {
  public:
    using JsonData = TezJson::JsonData;
    using KeyList = std::vector<std::string>;

    static constexpr std::string_view start_pre = "start_";
    static constexpr std::string_view finish_pre = "finish_";
    static constexpr std::string_view close_pre = "close_";
    static constexpr std::string_view show_pre = "show_";
    static constexpr std::string_view showTerm_pre = "showTerm_";

    // prefix -> prefix + 0, prefix + 1, ...
    static inline ProgramState<std::unordered_map<std::string, KeyList>> PreKeyTermListDict{
        "MissionCFGTerm.PreKeyTermListDict"};
    // stage -> "stp_" + stage + "_finish_"
    static inline ProgramState<KeyList> StpPreKeyList{"MissionCFGTerm.StpPreKeyList"};
    // stage -> term index -> key
    static inline ProgramState<std::unordered_map<int, std::unordered_map<int, std::string>>> StpTermKeyDict{
        "MissionCFGTerm.StpTermKeyDict"};

    static const KeyList& startTerms() { return ResortCachePreKeyList(start_pre); }
    static const KeyList& closeTerms() { return ResortCachePreKeyList(close_pre); }
    static const KeyList& finishTerms() { return ResortCachePreKeyList(finish_pre); }
    static const KeyList& showTerms() { return ResortCachePreKeyList(show_pre); }
    // PreKey's list, made when missing and filled to at least PreKey + 0 ... PreKey + 30.
    static const KeyList& ResortCachePreKeyList(std::string_view PreKey);

    static std::string GetFinishKey(int index);
    static std::string GetShowKey(int index);
    static std::string GetCloseKey(int index);
    static std::string GetStpIndexPreKey(int stpIndex);
    static std::string GetStpTermKey(int stpIndex, int termIndex);

    // The list of PreKey in RuleObj; written into RtnList too when given (emptied first).
    static KeyList GetTermKeyOneByOne(const JsonData& RuleObj, std::string_view PreKey,
                                      KeyList* RtnList = nullptr);
    // The same over the mission's "ruleObj"; an empty list, RtnList untouched, without one.
    static KeyList GetTermListFromPreKey(std::string_view Area, std::string_view mid, std::string_view PreKey,
                                         KeyList* RtnList = nullptr);
    // type 0 start, 1 finish, 2 close, 3 show; any other type the bare indexes "0", "1", ...
    static KeyList GetTypeTermList(std::string_view Area, std::string_view mid, int type,
                                   KeyList* RtnList = nullptr);
    static KeyList GetStartTermList(std::string_view area, std::string_view missId,
                                    KeyList* RtnList = nullptr);
    static KeyList GetFinishTermList(std::string_view area, std::string_view missId,
                                     KeyList* RtnList = nullptr);
    static KeyList GetCloseTermList(std::string_view area, std::string_view missId,
                                    KeyList* RtnList = nullptr);
    static KeyList GetShowTermList(std::string_view area, std::string_view missId,
                                   KeyList* RtnList = nullptr);
    static KeyList GetIndexStpTermList(std::string_view Area, std::string_view mid, int stpIndex,
                                       KeyList* RtnList = nullptr);

    static JsonData GetTermCFG(std::string_view Key);
    static std::string GetTermMsg(std::string_view Key);
    static std::optional<std::string> GetTermGotoID(std::string_view Key);
    static std::optional<std::string> GetTermGotoID(std::string_view Key, std::optional<std::string>& idPar);
    // "id" or "id,par": the id, with idPar the part after the first ","; none for an empty text.
    static std::optional<std::string> GetRealGotoIDAndRepPmStr(const std::optional<std::string>& initGotoID,
                                                               std::optional<std::string>& idPar);

    static void ResetForTests();
};

}  // namespace tez
