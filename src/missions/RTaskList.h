// The task list: the configured missions of the mission-list window, per campaign map in the
// table "taskList" ({map id: tasks, "def": tasks of every map, "other": settings}). It keeps no
// registry of its own: a task's state, button, rank, grey look and red point come from its
// mission's record and term lists at the moment of asking. It also answers a click on a task
// and offers a finished mission's battle again as an extra fight. Never started by the data
// system; main thread only, not re-entrant (the scan and the click reuse one record each).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/DataExtendSingleton.h"

namespace tez {

class StoryParValue;

class RTaskList : public DataExtendSingleton<RTaskList> {
    friend class DataExtendSingleton<RTaskList>;

  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view NAME = "RTaskList";

    // One task as the list shows it: the first group from its entry, the second from its
    // mission (SetState).
    class TaskVal {
      public:
        // The task item's buttons by GetBtnIndex.
        static constexpr std::array<std::string_view, 7> kBtnNames = {
            "Btn_NoStart",  "Btn_Run|0",    "Btn_Run|1",   "Btn_GetRwd",
            "Btn_Finish|0", "Btn_Finish|1", "Btn_Finish|2"};

        int tabIndex = 0;
        std::string area;
        std::string missID;
        // 0 not started, 1 running, 2 running with its finish terms met, 3 complete.
        int state = 0;
        int weight = 0;
        int alwaysShow = 0;
        int compHide = 0;
        // 0 no reward shown, 1 the mission's own rewards, 2 the extra reward rwdID.
        int rwdType = 0;
        std::optional<std::string> rwdID;
        bool isClosed = false;
        bool extraRwdExist = false;
        bool extraRwdGet = false;
        // Ranks, larger first: in the normal tabs and in the fight-copy tab.
        double pow = 0;
        double powFB = 0;
        bool canShow = false;
        bool showTermExist = false;
        bool canFinish = false;
        bool finishTermExist = false;
        bool rwdExist = false;
        bool extFight = false;
        bool finish = false;

        // Every state-derived field anew, in order; run after CalcMissValFromJs.
        void SetState();
        static int GetState(std::string_view area, std::string_view missID);
        // Complete, not closed, and the record's "extraRwdGet" is 1 (reads state and isClosed).
        bool CaseExtraRwdGet(std::string_view area, std::string_view missID) const;
        // 0 to 6, the index into kBtnNames.
        int GetBtnIndex() const;
        // The rewards to show, or null.
        JsonData GetShowRwdArr() const;
        bool CaseGray() const;
        // Whether a normal tab lists the task.
        bool CanShowNormal() const;
        // 1 or -1 when the first start term is the client-source function and passes or fails;
        // 0 otherwise.
        static int CaseStart0ChkSourceLegal(std::string_view area, std::string_view missID);
    };

    // ---- the story's side, installed by the story's registration
    // StoryPlayer.SetFightJs(): a fresh fight object for the selected team. Default: nothing.
    static inline ServiceHook<void()> setFightJs{"RTaskList.setFightJs", [] {}};
    // StoryPlayer.AddExtraJs(extra): the preview's keys into the fight object. Default: nothing.
    static inline ServiceHook<void(const JsonData& extraJs)> addExtraJs{"RTaskList.addExtraJs",
                                                                        [](const JsonData&) {}};
    // StoryPlayer.fightJs. Default: none.
    static inline ServiceHook<JsonData()> getFightJs{"RTaskList.getFightJs",
                                                     [] { return JsonData(nullptr); }};
    // StoryPlayer.dealNorClone(nor, area, missId, storyId, parIndex). Default: nor unchanged.
    static inline ServiceHook<JsonData(JsonData nor, const std::string& area, const std::string& missId,
                                       const std::string& storyId, int parIndex)>
        dealNorClone{"RTaskList.dealNorClone", [](JsonData nor, const std::string&, const std::string&,
                                                  const std::string&, int) { return nor; }};

    // ---- shared scratch records
    static ProgramState<TaskVal> cacheTaskVal;
    static ProgramState<TaskVal> temMissVal;
    static inline ProgramState<StoryParValue*> extFightParValue{"RTaskList.extFightParValue", nullptr};

    // Fills the entry's fields of temVal; a required key missing throws the JSON read's error.
    void CalcMissValFromJs(TaskVal& temVal, std::string_view missID, const JsonData& temJs);
    // The current map's entry, else "def"'s, of that mission and tab (-1: any tab); or null.
    JsonData GetTabMissJs(int tabIndex, std::string_view missID);
    // The red point of a tab (-1: every tab).
    bool CaseTaskCanCompOrRwdGet(int tabIndex);
    bool CaseTaskValRp(const TaskVal& missVal) const;
    JsonData other();
    // The click on a task; closeTopMod comes back true when the caller is to close its window
    // so that the world map can show the mission.
    void TryDoMissFunc(const std::string& opener, int tabIndex, const std::string& area,
                       const std::string& missID, bool& closeTopMod);
    void TryMissExtFight(const std::string& area, const std::string& missID, bool chkCanFight, bool msgIfNot);
    // The story's first battle paragraph (kept in extFightParValue), or null.
    StoryParValue* GetFightParCFGValue(const std::string& area, const std::string& storyID);
    void CallExtFight(const std::string& area, const std::string& missID, const std::string& storyID,
                      int parIndex, const JsonData& fightJs);

  private:
    RTaskList() = default;

    // The list made again at its next use, the old one disposed. The paragraph record is
    // forgotten, not given back: its pool may have gone back to empty before.
    static inline StateReset resetForTests{"RTaskList.ResetForTests", [] {
                                               extFightParValue = nullptr;
                                               DataExtendSingleton<RTaskList>::ResetForTests();
                                           }};
};

}  // namespace tez
