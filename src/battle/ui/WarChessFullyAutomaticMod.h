// The fully automatic battle window "WarChessFullyAutomaticMod": settles a short fight without
// the board by the engine's whole-battle evaluation (the AI on both sides, data only) behind a
// loading screen whose dots and two logos change on fixed steps, then hands the outcome and its
// recorded replay to the result window, which sends the result to the game server. The loading
// screen stays at least DELAY_SEC of real time. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class ModPar_WarChessFullyAutomaticMod : public ModPar {
  public:
    // Empty, or the demo stage the stored fight names.
    std::string stageID;
    // The stored battle; null for a demo stage or a fight that does not decode.
    TezJson::JsonData stageData{nullptr};

    void Dispose() override { stageData = TezJson::JsonData(nullptr); }
};

class WarChessFullyAutomaticMod : public TezModBase {
  public:
    static constexpr const char* kModName = "WarChessFullyAutomaticMod";
    static constexpr const char* kDecodeError = "战斗数据解析出错。";
    static constexpr const char* kLoadingText = "WarChessMod_fighting_short";
    // The message of a fight that gives the evaluation no battle.
    static constexpr const char* kNoBattleMsg = "战斗数据解析出错，返回地图";
    static constexpr float DELAY_SEC = 3.0F;
    static constexpr int imageCirle = 30;

    WarChessFullyAutomaticMod() : TezModBase(kModName) {}

    std::shared_ptr<ModPar_WarChessFullyAutomaticMod> modPar_WarChessFullyAutomaticMod;
    platform::SceneObject* PreText_Loading = nullptr;
    platform::SceneObject* lockLoadingGameObject = nullptr;
    platform::SceneObject* RawImage0 = nullptr;
    platform::SceneObject* RawImage1 = nullptr;
    // Real time when the window started, seconds.
    float startTs = 0;
    int gameZone = 0;
    int delayZone = 20;
    int potNum = 0;
    int imageIndex = 0;

    // Opens the window on the role's stored fight.
    static void StartWarChess(const std::string& opener);

    void SetPar(std::shared_ptr<ModPar> par) override;
    // The evaluation's end; `result` is not used, the outcome is the evaluation's.
    void CombatEvaluationDone(int result);
    // Not -1: the dot counter starts there.
    void RefreshLoadingText(int forceSetPotNum);
    void SetRawImage_Logo();
    void FightingAutoLoading(float alpha);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME",
                static_cast<std::string WarChessFullyAutomaticMod::*>(&WarChessFullyAutomaticMod::MODNAME));
    }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    platform::Routine StartIE();
    static platform::Routine IEFightAuto(std::weak_ptr<platform::SceneObject> window);
    static platform::Routine EndIE(std::weak_ptr<platform::SceneObject> window, float startTs);
    // A fight without a battle to evaluate: logged, told, closed, back to the map.
    void NoBattle(const std::string& why);

    platform::RoutineHandle startCor_;
};

}  // namespace tez
