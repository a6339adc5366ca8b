// The small windows over the battle board: the detail dialog (the end rules, the settings and the
// retreat; the board waits while it is open), the end-rule summary shown as a battle starts (every
// other window waits behind it), and the restraint page. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "battle/ui/ModPar_WarChessDetailMod.h"
#include "platform/frame/Routine.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class WarJudgeInfoItemListUIControl;

class WarChessDetailMod : public TezModBase {
  public:
    static constexpr const char* kModName = "WarChessDetailMod";
    static constexpr const char* kSettingMod = "RoleSettingMod";
    static constexpr const char* kTestLoginMod = "QDSDKClientEditorLoginMod";

    WarChessDetailMod() : TezModBase(kModName) {}

    std::shared_ptr<ModPar_WarChessDetailMod> curModPar;
    bool uiExist = false;
    WarJudgeInfoItemListUIControl* WarJudgeInfoItemListUI = nullptr;

    // ---- framework answers, in slot order
    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    int TryEscapeAndStop(bool doCustAction) override;

    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void SettingBut_ClickFun(const std::any& eventData, const std::string& par);
    void RetreatBut_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<WarChessDetailMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<WarChessDetailMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string WarChessDetailMod::*>(&WarChessDetailMod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    void RunCancel();
};

class WarJudgeInfoSimpleMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "WarJudgeInfoSimpleMod";

    WarJudgeInfoSimpleMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_WarJudgeInfoSimpleMod> curModPar;
    WarJudgeInfoItemListUIControl* WarJudgeInfoItemListUI = nullptr;

    // ---- framework answers, in slot order
    void SetPar(std::shared_ptr<ModPar> par) override;
    // Every other window waits while the summary is on top.
    int CanOpenOther(const std::string& /*modName*/, const std::string& /*opener*/) override { return 2; }
    void Dispose() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;

    static void BindClickFuns(ClickFunBinder<WarJudgeInfoSimpleMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<WarJudgeInfoSimpleMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME",
                static_cast<std::string WarJudgeInfoSimpleMod::*>(&WarJudgeInfoSimpleMod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    platform::RoutineHandle refreshCor_;
};

class WarChessRestraintMod : public TezModBase {
  public:
    static constexpr const char* kModName = "WarChessRestraintMod";

    WarChessRestraintMod() : TezModBase(kModName) {}

    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<WarChessRestraintMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<WarChessRestraintMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string WarChessRestraintMod::*>(&WarChessRestraintMod::MODNAME));
    }
};

}  // namespace tez
