// The reward list window: the entries of its record as item cells, at most two and a half rows
// high. Other openers' windows wait until it closes, and a close in its first 0.3 s is ignored
// so that the tap that opened it does not close it. Main thread only; its routines run on its
// own object.
#pragma once

#include <memory>
#include <string>

#include "platform/frame/Routine.h"
#include "ui/controls/ModPar_RwdListWindowMod.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class RwdCompIconListControl;

class RwdListWindowMod : public TezModBase {
  public:
    static constexpr const char* kModName = "RwdListWindowMod";
    static constexpr double kCloseGuardSeconds = 0.3;
    static constexpr float kMaxRows = 2.5f;

    RwdListWindowMod() : TezModBase(kModName) {}

    std::shared_ptr<ModPar_RwdListWindowMod> rwdPar;
    // Real time when the list was filled; closes wait 0.3 s from it.
    double startTs = 0;
    bool uiExist = false;
    RwdCompIconListControl* RwdScrollList = nullptr;

    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    int CanOpenOther(const std::string& name, const std::string& opener) override;
    void ReleaseMeRun(bool setTopMod, int level, bool noCloseAni) override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string RwdListWindowMod::*>(&RwdListWindowMod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life, RwdListWindowMod* self);
    static platform::Routine LayoutIE(std::weak_ptr<platform::SceneObject> life, RwdListWindowMod* self);
    void Fill();
    void FitList();
    void AdjustChild(const char* name);

    platform::RoutineHandle startCor_;
    platform::RoutineHandle layoutCor_;
};

}  // namespace tez
