// The unit tip over every general of the battle board (round head, troop aptitude, name, blood
// bar, advantage mark, half alpha once moved) with its speech bubble, the separate bubbles of
// king signs and doctors, and the tip's extra rows (so far one kind: the speech bubble), which
// load asynchronously from the pool. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/GenData.h"
#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageGroupControl;
class TextControl;
class VSBloodBarControl;

namespace platform {
class CanvasGroup;
}

namespace war_ft_team_tip_display {

// Keys and templates of a tip's extra rows.
struct WarFtTeamItemKey {
    static constexpr const char* dialogue = "dialogue";
    static constexpr const char* dialogue_path =
        "Prefab/Main/WarChess/Comp/WarChessFtTeamTip_child_DialoguageBubble.prefab";
    // The template of a row; empty for an unknown key.
    static std::string GetItemPath(const std::string& itemK);
    // The templates to preload.
    static std::vector<std::string> GetItemPathArray();
};

// The requested state of the extra rows.
struct WarFtTeamItemExtraParam {
    // Draw-order groups 0..9, each a list of row keys.
    static inline const std::map<int, std::vector<std::string>> uiSortDict{{0, {WarFtTeamItemKey::dialogue}}};
    // -1 unchanged, 0 off, 1 on.
    int dialogue = -1;
    std::string dialogue_msg;

    // Takes p1's bubble when p1 asks for a change.
    void merge(const WarFtTeamItemExtraParam& p1);
};

// The component on the tip that creates and removes its extra rows.
class WarChessFtTeamTipExtraItemControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WarChessFtTeamTipExtraItemControl";

    struct ItemExtraValue {
        // 0 none, 1 loading, 2 loaded.
        int state = 0;
        std::string itemK;
        platform::SceneObject* item = nullptr;
    };

    // The table of rows; none before the first request and after a clear.
    std::unique_ptr<std::map<std::string, ItemExtraValue>> dict;
    std::shared_ptr<WarFtTeamItemExtraParam> pm;
    // Where the rows go (named "itemParent" in the template).
    platform::SceneObject* itemParentTf = nullptr;

    // None clears the request; else it becomes the request or is merged into it.
    void SetItemExtra(const std::shared_ptr<WarFtTeamItemExtraParam>& param);
    void RefreshUi() override;
    void ClearUICtrl() override;
    void AddItem(const std::string& key, const std::string& path);
    void DelItem(const std::string& key);
    // The row's state; 0 when there is none.
    int ItemState(const std::string& key) const;
    platform::SceneObject* Item(const std::string& key) const;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    void OnLoaded(const std::string& key, platform::SceneObject* obj);
    void RefItem(const std::string& key);
    void SortItems();
    static platform::Routine AlphaAgainIE(platform::CanvasGroup* group);
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace war_ft_team_tip_display

class WarChessFtTeamTipControl : public TezCtrlExtend {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr const char* NAME = "WarChessFtTeamTipControl";
    // A new object after each test (the reset below): a copy of the first would share its keys.
    static inline JsonData DispatchDialogaugeObj = JsonData::NewObject();  // kept: reset below
    static inline StateReset dispatchDialogaugeObjReset{"WarChessFtTeamTipControl.DispatchDialogaugeObj", [] {
                                                            DispatchDialogaugeObj = JsonData::NewObject();
                                                        }};
    static constexpr const char* EVT_FT_TEAM_DIALOGUE = "EVT_FT_TEAM_DIALOGUE";
    static constexpr const char* EVT_FT_TEAM_DIALOGUE_CallBack = "EVT_FT_TEAM_DIALOGUE_CallBack";
    static constexpr const char* EVT_SET_COLOR = "EVT_SET_COLOR";
    static constexpr float SET_VAL_TIME = 0.1f;

    GenDataPtr genData;
    bool afterAct = false;
    platform::SceneObject* genCircleIcon = nullptr;
    platform::SceneObject* PreText_Name = nullptr;
    VSBloodBarControl* Blood = nullptr;
    ImageGroupControl* attTipImg = nullptr;
    ImageGroupControl* AdaptState = nullptr;
    bool globalCllicked = false;
    bool dialogue_showing = false;

    void SetFtTeamTip(const GenDataPtr& _genData, bool _afterAct);
    // The general as the board's battle holds it (its shared record, found by identity); a general
    // the board does not hold is shown from a copy.
    void SetFtTeamTip(const GenData& _genData, bool _afterAct);
    // The bubble: showTime 0 or less until the next map click; action when it ends; follow
    // centres the camera on the general first.
    void ShowDialoguage(const std::string& msg, float showTime, std::function<void()> action, bool follow);
    // Raises the bubble event for the general with the battle's default show time.
    static void ShowFtTeamDialogue(const std::string& genID, const std::string& msg, float showTime);
    void RefreshColor(int genHash);
    // The alpha that RefreshColor(-1) gives when no bubble shows.
    float StepAlpha() const;
    float TipAlpha() const;

    void ClearUICtrl() override;
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

  private:
    void OnSetColor(const std::string& eventType, const std::any& data);
    void OnDialogue(const std::string& eventType, const std::any& data);
    void OnMapClick(const std::string& eventType, const std::any& data);
    std::string OwnerKey() const;
    platform::Routine IEShowDialoguage(std::string msg, float showTime, std::function<void()> action,
                                       bool follow);
    platform::RoutineHandle dialogueCor_;
    std::string ownerKey_;
    NoticeSubscription setColorSub_;
    NoticeSubscription dialogueSub_;
    NoticeSubscription mapClickSub_;
};

// The speech bubble of a king sign or a doctor, reused per side and slot kind.
class WarChessFtDialogueControlKingDoctor : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WarChessFtDialogueControlKingDoctor";
    static constexpr const char* ItemPath0 = "Prefab/Main/WarChess/Comp/WarChessFtDialogueKingDoctor0.prefab";
    static constexpr const char* ItemPath1 = "Prefab/Main/WarChess/Comp/WarChessFtDialogueKingDoctor1.prefab";
    static constexpr float SET_VAL_TIME = 0.1f;
    // The bubble always stays up to this long.
    static constexpr float kShowTime = 30;
    static inline ProgramState<std::map<std::string, std::weak_ptr<platform::SceneObject>>> cacheDictDialogue{
        "WarChessFtDialogueControlKingDoctor.cacheDictDialogue"};

    int teamIndex = -1;
    int genType = -1;
    std::string msg;
    float showTime = 0;
    platform::SceneObject* DialoguageBubble = nullptr;
    TextControl* Text_Msg = nullptr;
    bool globalCllicked = false;

    // The bubble of that side and slot kind at the top centre of clickGo.
    static void ShowDialogue(platform::SceneObject* clickGo, int teamIndex, int genType,
                             const std::string& msg, float showTime);
    void SetDialogue(int _teamIndex, int _genType, const std::string& _msg, float _showTime);
    void ShowDialoguage(const std::string& _msg, float _showTime, std::function<void()> action);
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

  private:
    void OnMapClick(const std::string& eventType, const std::any& data);
    platform::Routine ShowIE(std::string _msg, float _showTime, std::function<void()> action);
    platform::RoutineHandle cor_;
    NoticeSubscription mapClickSub_;
};

}  // namespace tez
