// The shared loading screen: every loader (the enter-game sequence, the scene loader, the return
// from a battle) shows it under its own key, reports its percent and completes its key; the screen
// shows one bar for all of them over a background picture, a logo and a tip that changes every
// 3.6 s, and closes itself on the third fixed step in a row with every key complete. Loaders use
// only the three statics ShowLoadingMod, SetProgress and SetComplete; a report that comes before
// the window is open waits for it on the window manager's routine host. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/framework/ModPar_GameLoadingMod.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class ImageControl;
class ProgressBarControl;
class RawImageControl;

class GameLoadingMod : public TezModBase {
  public:
    static constexpr const char* kModName = "GameLoadingMod";
    static constexpr const char* kLogoPattern = "Image/UI/Other/Login[logo{0}]";
    static constexpr float CHANGE_TIP_DELAY = 3.6f;
    // Checks of a deferred report before it is given up.
    static constexpr int kDeferredChecks = 31;

    // ---- the static registry
    // True while that key's loading runs; keys stay, with false, once complete.
    static inline ProgramState<std::unordered_map<std::string, bool>> runningDic{"GameLoadingMod.runningDic"};
    // The deferred progress report waiting for the window, or none.
    static inline ProgramState<platform::RoutineHandle> corSetProgress{"GameLoadingMod.corSetProgress"};
    // The deferred reports' wait between checks: 0.1 s.
    static constexpr double waitf05f = 0.1;

    GameLoadingMod() : TezModBase(kModName) {}

    // Marks the record's key as loading; an open screen lists it, else the screen opens with
    // this record as a single window on layer -1.
    static void ShowLoadingMod(const std::shared_ptr<ModPar_GameLoadingMod>& modPar,
                               const std::string& opener);
    // Ignored unless the key is loading.
    static void SetProgress(float _progressVal, const std::string& _globalKey);
    // Logged and ignored for a key that is not loading.
    static void SetComplete(const std::string& _globalKey);
    static void SetLoading(const std::string& key, bool bol) { runningDic[key] = bol; }
    static bool CaseLoading(const std::string& key);
    static bool BeforeSerialization(const std::shared_ptr<ModPar>& /*_modPar*/,
                                    const std::string& /*_modName*/) {
        return true;
    }

    // ---- the window
    std::shared_ptr<ModPar_GameLoadingMod> loadPar;
    ProgressBarControl* progressCtrl = nullptr;
    platform::SceneObject* Text_LoadingTip = nullptr;
    RawImageControl* RawImage_BackGround = nullptr;
    // May be absent.
    ImageControl* LogoImg = nullptr;
    int releasingFrame = -1;
    // The tip routine runs.
    bool evtExist = false;
    float tipSettingTimestamp = 0;
    // -1: no tip shown yet.
    int tipIndex = -1;

    void SetNextLoading(const std::shared_ptr<ModPar_GameLoadingMod>& modPar);
    void SetKeyPrc(float progressVal, const std::string& key);
    void SetKeyComplete(const std::string& key);
    void RefreshDownText(const std::string& txt);
    // Only the level -1 close.
    bool CanClose(int level) override { return level == -1; }
    // The world map and the battle window open under it; any other window, and anything the
    // launcher opens, waits until it has closed.
    int CanOpenOther(const std::string& _modName, const std::string& _opener) override;
    void SetPar(std::shared_ptr<ModPar> _par) override;
    // Also sorts the window's own canvas above every other window.
    void Refresh() override;
    void Dispose() override;

    // Mid-test, no loading (the reset after each test does this by itself).
    static void ResetForTests();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GameLoadingMod::*>(&GameLoadingMod::MODNAME));
    }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    platform::Routine TipIE(std::weak_ptr<platform::SceneObject> life);
    // Shows tip number `index` of the record's pattern.
    void ShowTip(int index);
    void StepBar();
};

}  // namespace tez
