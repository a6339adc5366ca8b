// The fight preview "FightPreviewMod", shown before every battle started from outside the battle
// window: it builds the battle the fight would start with, asks the server for additions where the
// fight type wants them, estimates the outcome and, when attack is pressed, runs a fixed chain of
// checks with their confirmation boxes before it hands a deep copy of the extra JSON to the
// opener's confirmation (at most once a press; a true answer closes the preview). Closing without
// an accepted confirmation calls the opener's cancellation once. Opened by name only, as a single
// window; one preview at a time (its statics are shared). Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/ModPar_FightPreviewMod.h"
#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "roledata/DataProperty.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class CountDownCompStyle0TextControl;
class FightPreviewDownUIContainerControl;

class FightPreviewMod : public TezModExtend {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr const char* kModName = "FightPreviewMod";
    static constexpr const char* kReqAdditional = "c2s_battle_additional";
    static constexpr const char* kPushAdditional = "s2c_battle_additional";
    static constexpr const char* kOpenTrickEvent = "EVT_OPEN_TRICK_MOD";
    static constexpr double kAdditionalTimeOut = 10;
    // The estimate while it runs.
    static constexpr int kEvaluating = -10;

    // The checks a press still asks; a confirmed box clears its own and runs the chain again.
    struct GotoFightParam {
        bool chk_cond = true;
        bool chk_power_lack = true;
        bool chk_evaluate = true;
        bool chk_cost = true;
        bool chk_soldier_lack = true;
    };

    FightPreviewMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_FightPreviewMod> curPar;
    // The open preview; the bottom panels reach the window through it.
    static inline ProgramState<FightPreviewMod*> fightPreviewMod{"FightPreviewMod.fightPreviewMod", nullptr};
    bool starting = false;
    FightPreviewDownUIContainerControl* DownUIContainer = nullptr;
    platform::RoutineHandle corRf;
    std::unique_ptr<DataSyncListener> ls_armies;
    bool rfParNextFrame = false;
    // -3 .. 2 (2 the easiest), kEvaluating while it runs, 0 before any.
    int result_Evaluate = 0;
    // The attacking team's generals that pass the checks, and its king and doctor.
    static inline ProgramState<std::vector<std::string>> cacheGenIDs{"FightPreviewMod.cacheGenIDs"};
    static inline ProgramState<std::string> kingSignID{"FightPreviewMod.kingSignID"};
    static inline ProgramState<std::string> doctorID{"FightPreviewMod.doctorID"};
    // The reused body of "c2s_battle_additional".
    static inline ProgramState<JsonData> reqAddJs{"FightPreviewMod.reqAddJs", nullptr};
    bool CaseConditionLegal = true;
    JsonData extraJs = JsonData::NewObject();

    // ---- framework answers, in slot order
    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

    static std::vector<std::string> GetResPathList(const std::string& modName);

    // ---- what the bottom panels call
    void RefreshEvaluateText(CountDownCompStyle0TextControl* text);
    void RefreshReLifeText(CountDownCompStyle0TextControl* text);
    // -1 no estimate applies, 1 finished, 0 running.
    int CaseEvaluateComplete();
    int GetEvaluateResult() const { return result_Evaluate; }
    // The check chain of an attack press; none: every check.
    void DoGotoFight(std::shared_ptr<GotoFightParam> flags);
    JsonData GetFightExtraJs();

    // ---- handlers by name
    void BtnAtk_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void MaskBack_ClickFun(const std::any& eventData, const std::string& par);
    bool CheckBoxHelp_CheckboxClickFun(const std::any& eventData, const std::string& par, int index);
    // The armies changed: the record is set again on the next frame.
    void ArmyDataChgEvt(const DataValue& value);
    void OnBattleAdditional(const std::string& eventType, const std::any& data);

    static void BindClickFuns(ClickFunBinder<FightPreviewMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<FightPreviewMod>(); }
    static void BindListenerFuns(ListenerFunTable<FightPreviewMod>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string FightPreviewMod::*>(&FightPreviewMod::MODNAME));
    }

  protected:
    void Start() override;
    void Update() override;
    // A window destroyed without its disposal stops listening all the same.
    void OnDestroy() override;

  private:
    platform::Routine StartIE();
    platform::Routine RefreshIE();
    // Steps 2 to 5 of the refresh, on the battle built.
    void RefreshBuilt();
    void StopListeningAdditional();
    // The box texts: centred, owned by this window.
    void ConfirmBox(const std::string& msg, std::function<void()> confirm, std::function<void()> cancel = {},
                    const std::string& confirmBtn = {}, const std::string& cancelBtn = {});
    void MsgBox(const std::string& msg);
    platform::RoutineHandle startCor_;
    bool listeningAdditional_ = false;
    NoticeSubscription additionalSub_;
};

}  // namespace tez
