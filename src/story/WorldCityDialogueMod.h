// The invisible action window: performs one timed action on another screen (a city's speech
// bubble or a camera move on the campaign map, a king's or doctor's speech on the battle board),
// holds the window queue while it is on top, reports success or failure exactly once and closes
// itself. The campaign map lies above this library, so its parts come through hooks that the
// world map's registration installs. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "story/ModPar_WorldCityDialogueMod.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class WorldCityDialogueMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "WorldCityDialogueMod";

    WorldCityDialogueMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_WorldCityDialogueMod> curPar;

    // WorldMapPVEMod.ShowCityBubbleDia(json, no callback); false when the campaign map is not open.
    static inline ServiceHook<bool(const TezJson::JsonData& diaJs)> showCityBubbleDia{
        "WorldCityDialogueMod.showCityBubbleDia", [](const TezJson::JsonData&) { return false; }};
    // CityDialogueBubbleControl.HideDialogue(level).
    static inline ServiceHook<void(int level)> hideCityDialogue{"WorldCityDialogueMod.hideCityDialogue",
                                                                [](int) {}};
    // The camera to the city (FightTeam.GetCityPos; MapMoveAndScale.SetPosToCenterNow when fast,
    // else SetPosToCenter with done). False, done never called, without the map or its mover.
    static inline ServiceHook<bool(const std::string& city, bool fast, std::function<void()> done)>
        cameraMoveToCity{"WorldCityDialogueMod.cameraMoveToCity",
                         [](const std::string&, bool, std::function<void()>) { return false; }};
    // WarChessFtDialogueControlKingDoctor.ShowDialogue(clickGo, teamIndex, genType, msg, showTime).
    // Installed by the story's registration. Default: nothing is shown.
    static inline ServiceHook<void(platform::SceneObject* clickGo, int teamIndex, int genType,
                                   const std::string& msg, float showTime)>
        showKingDoctorDialogue{"WorldCityDialogueMod.showKingDoctorDialogue",
                               [](platform::SceneObject*, int, int, const std::string&, float) {}};

    void SetPar(std::shared_ptr<ModPar> par) override;
    int CanOpenOther(const std::string&, const std::string&) override { return 2; }
    void Dispose() override;
    void RefreshUi() override;

    void MainClickBack_ClickFun(const std::any& eventData, const std::string& pKey);
    void DoCallBackAndRelease(bool success);
    void DoCallFun();
    void DoFailCallFun();
    void RefreshCityGenDialogue();
    void RefreshCameraMoveToCity();
    void RefreshBattleDialogueKingOrDoctor();
    platform::Routine IEWaitForDispose(float waitForSec);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string WorldCityDialogueMod::*>(&WorldCityDialogueMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<WorldCityDialogueMod>& t) {
        t.Class("WorldCityDialogueMod")
            .Inherit<TezModExtend>()
            .Fun("MainClickBack_ClickFun", &WorldCityDialogueMod::MainClickBack_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<WorldCityDialogueMod>(); }

  protected:
    void Start() override;

  private:
    static platform::Routine WaitIE(WorldCityDialogueMod* self, float waitForSec);
    platform::RoutineHandle waitCor_;
    bool reported_ = false;
    // Reaches the camera's callback to this window only while it lives.
    std::shared_ptr<int> cityLife_ = std::make_shared<int>(0);
};

}  // namespace tez
