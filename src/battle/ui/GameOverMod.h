// The battle result window "GameOverMod": after the battle's last scripted events it sends the
// result to the game server ("c2s_battle_result") and fills itself from the reply
// ("s2c_battle_result"): both sides' generals, their losses and life, the starting king signs and
// doctors, the experience of the player's side and the buttons that lead on. A mop-up shows a
// result the server settled; a replay ends in the smaller "GameOverRePlayMod". Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/WarData.h"
#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "net/LongCmdDispatchValue.h"
#include "platform/frame/Routine.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class TeamPlayerLifeControl;
class KingDoctorIconControl;

class ModPar_GameOverMod : public ModPar {
  public:
    // 1 won, anything else not won.
    int result = 0;
    int endType = 0;
    WarDataPtr warData;
    bool withdraw = false;
    bool isMopUp = false;
    // The push of a mop-up's result; only with isMopUp.
    std::shared_ptr<LongCmdDispatchValue> resultData;
    TezJson::JsonData battleResultJs{nullptr};
    // A battle simulated on the device: its replay record.
    TezJson::JsonData localReplayJs{nullptr};

    void Dispose() override;
    // index 1 won, 2 ended by end type, else 0; the atlas sprite of the reply's logo names when
    // it has one for that index, else empty.
    void CalcResultLogoIndexOrAtlasPath(int& index, std::string& atlasPath) const;
};

class GameOverMod : public TezModBase {
  public:
    static constexpr const char* kModName = "GameOverMod";
    static constexpr const char* kRePlayModName = "GameOverRePlayMod";
    static constexpr const char* kResultEvent = "s2c_battle_result";
    static constexpr const char* kModChange = "MOD_CHANGE";
    static constexpr double kIsFightTimeOut = 10;

    GameOverMod() : TezModBase(kModName) {}

    // ---- what the world map owns, installed by it; defaults: no attack, no replay, nothing
    // recorded, no scene to go back to
    // RCurMapInfo.TryAttackCity(cityId, ...).
    static inline ServiceHook<void(const std::string& cityId)> tryAttackCity{"GameOverMod.tryAttackCity",
                                                                             [](const std::string&) {}};
    // WorldMapPVEScene.RePlayFight(base64 of the compressed replay).
    static inline ServiceHook<void(const std::string& fightData)> rePlayFight{"GameOverMod.rePlayFight",
                                                                              [](const std::string&) {}};
    // WorldMapPVEScene.RecordModState(except).
    static inline ServiceHook<void(const std::vector<std::string>& except)> recordModState{
        "GameOverMod.recordModState", [](const std::vector<std::string>&) {}};
    // WorldMapPVEScene.GoNowMod().
    static inline ServiceHook<void()> goNowMod{"GameOverMod.goNowMod", [] {}};

    std::shared_ptr<ModPar_GameOverMod> modPar;
    TeamPlayerLifeControl* teamA = nullptr;
    TeamPlayerLifeControl* teamB = nullptr;
    platform::SceneObject* PreText_Title = nullptr;
    platform::SceneObject* ImG_Win = nullptr;
    platform::SceneObject* ImG_WinImage = nullptr;
    // King 0, doctor 0, king 1, doctor 1.
    std::array<KingDoctorIconControl*, 4> kingDoctor{};
    TezJson::JsonData teamJsonA{nullptr};
    TezJson::JsonData teamJsonB{nullptr};
    // Side 0 the player, 1 the other.
    std::vector<ScrollViewControl*> scrollViewList;
    std::vector<platform::SceneObject*> scrollContentList;
    ScrollViewControl* expList = nullptr;
    platform::SceneObject* CanvasC1 = nullptr;
    platform::SceneObject* CanvasC2 = nullptr;
    bool extraListHide = false;
    std::string cityId;

    // Result rows per side: worked out, cell width, cell height, gap x, gap y, columns.
    struct ItemSetting {
        bool done = false;
        float width = 0, height = 0, gapX = 0, gapY = 0;
        int colNum = 1;
    };
    std::array<ItemSetting, 2> itemSettingList{};
    std::array<std::shared_ptr<ScrollItemList>, 2> itemParListList{};
    // Experience rows.
    bool expSettingDone = false;
    float itemWidth = 0, itemHeight = 0, gapX = 0, gapY = 0;
    std::shared_ptr<ScrollItemList> itemParList;

    static void OpenUI(int result, int endType, WarDataPtr warData, bool withdraw, bool takeOrderPause,
                       const std::string& opener, TezJson::JsonData localReplayJs);
    static platform::Routine IEOpenOverMod(int result, int endType, WarDataPtr warData, bool withdraw,
                                           bool takeOrderPause, std::string opener,
                                           TezJson::JsonData localReplayJs);
    static bool CaseWinner(int result) { return result == 1; }
    static std::vector<std::string> GetResPathList(const std::string& name);

    // ---- framework answers, in slot order
    bool IsBlockMod() override { return true; }
    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    int TryEscapeAndStop(bool doCustAction) override;

    void Btn_Sure_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Return_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_MopUp_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_FightAgain_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Replay_ClickFun(const std::any& eventData, const std::string& par);

    void BattleResultHandler(const std::string& eventType, const std::any& data);
    void HandleResult(const TezJson::JsonData& value);
    void ShowGenList(int side, const std::vector<TezJson::JsonData>& genList);
    void RefreshUI();
    void ShowGenExpList(const TezJson::JsonData& teamJson);
    void HideForExtraList();
    void OnModChange(const std::string& eventType, const std::any& data);
    // NPCs first, then quality from high to low; equal entries keep their order.
    static void SortGens(std::vector<TezJson::JsonData>& gens);

    static void BindClickFuns(ClickFunBinder<GameOverMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GameOverMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GameOverMod::*>(&GameOverMod::MODNAME));
    }

  protected:
    void Start() override;
    // A window destroyed without its disposal (a scene change) stops listening all the same.
    void OnDestroy() override;

  private:
    void StopListening();
    void Confirm();
    void ShowButtons(bool sure, bool ret, bool mopUp, bool fightAgain);
    void Relayout(platform::SceneObject* obj) const;
    platform::Routine RelayoutLater();
    bool listening_ = false;
    NoticeSubscription resultSub_;
    NoticeSubscription modChangeSub_;
    platform::RoutineHandle relayoutCor_;
};

class GameOverRePlayMod : public TezModBase {
  public:
    static constexpr const char* kModName = "GameOverRePlayMod";

    GameOverRePlayMod() : TezModBase(kModName) {}

    std::shared_ptr<ModPar_GameOverMod> modPar;

    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void Btn_Sure_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<GameOverRePlayMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GameOverRePlayMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GameOverRePlayMod::*>(&GameOverRePlayMod::MODNAME));
    }

  protected:
    void Start() override;
};

class GameOverExtraList {
  public:
    static constexpr const char* NAME = "GameOverExtraList";
    // Opens the arena's result window for "ywt_result_obj"; whether it did.
    static bool CaseExtraListDone(const TezJson::JsonData& extraListObj);
};

}  // namespace tez
