// The stratagem result window "FightPreviewTrickResultMod": success or failure, and after a
// success what changed in the city (the alert level up or down, the values lowered). Its two
// buttons answer the completion with 1 ("BtnToPreview") or 0 ("BtnTrickAgain"); closed any
// other way while the completion is still set, it answers -1. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "battle/ui/ModPar_FightPreviewTrickResultMod.h"
#include "platform/frame/Routine.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class RawImageGroupControl;

class FightPreviewTrickResultMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "FightPreviewTrickResultMod";

    FightPreviewTrickResultMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_FightPreviewTrickResultMod> curPar;
    RawImageGroupControl* ImG_Result = nullptr;
    platform::SceneObject* Text_ResultINFO = nullptr;
    platform::SceneObject* Text_ResultINFOFail = nullptr;

    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;

    // The lines of what a success changed, joined with "\n".
    static std::string ResultInfo(const TezJson::JsonData& resultJs);

    void BtnTrickAgain_ClickFun(const std::any& eventData, const std::string& par);
    void BtnToPreview_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<FightPreviewTrickResultMod>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<FightPreviewTrickResultMod>();
    }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME",
                static_cast<std::string FightPreviewTrickResultMod::*>(&FightPreviewTrickResultMod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    platform::Routine StartIE();
    void Complete(int button);

    platform::RoutineHandle startCor_;
};

}  // namespace tez
