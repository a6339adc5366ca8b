// Switches the game between its scenes behind the loading window: one switch at a time (a second
// LoadScene while one runs is dropped), every window closed and the open queue emptied, the scene
// loaded from the built-in scene list (LoadSceneType 0) or the asset catalogue (1), then the new
// scene root prepares itself and reports completion. Progress: 0 at the start, up to 20 while a
// built-in scene loads, up to 29 while the root prepares, 98, 99 once completed, 100 at the end.
// Its fixed step drives the window queue (UIClass.RunMod) for the whole run. A component
// singleton under "SingletonComponent", living across scenes; the switch runs on the window
// manager's routine host. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/SingletonComponent.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetLoad.h"
#include "platform/frame/Routine.h"
#include "ui/framework/ModPar_GameLoadingMod.h"

namespace tez {

class TezSceneBase;

class GameSceneManager : public SingletonComponent<GameSceneManager> {
    // The hook's default, declared first: a static member's initializer sees only what is above.
    static void OpenLoadingWindow(const std::shared_ptr<ModPar_GameLoadingMod>& par,
                                  const std::string& opener);

  public:
    static constexpr std::string_view ClassName = "GameSceneManager";
    static constexpr const char* SCENE_LOAD_START = "SceneLoadStart";
    static constexpr const char* SCENE_LOAD_COMPLETED = "SceneLoadCompleted";
    // The key the scene loader reports under to the loading window.
    static constexpr const char* kGlobalKey = "GameSceneManager";

    // A loading window request.
    struct LoadingMod {
        LoadingMod(std::string name, std::shared_ptr<ModPar_GameLoadingMod> param, bool waitSignal)
            : name(std::move(name)), param(std::move(param)), waitSignal(waitSignal) {}
        std::string name;
        std::shared_ptr<ModPar_GameLoadingMod> param;
        bool waitSignal = false;
    };

    // --- the loading window (GameLoadingMod, of the login screens)
    // Marks the record's key as loading and shows the window. Default: opens the window through
    // the queue as a single window.
    static inline ServiceHook<void(const std::shared_ptr<ModPar_GameLoadingMod>& par,
                                   const std::string& opener)>
        showLoadingMod{"GameLoadingMod.ShowLoadingMod", &OpenLoadingWindow};
    // Passes the progress (0 to 100) of that key on. Default: nothing shows it.
    static inline ServiceHook<void(float value, const std::string& globalKey)> setLoadingProgress{
        "GameLoadingMod.SetProgress", [](float, const std::string&) {}};
    // Ends the loading of that key. Default: nothing shows it.
    static inline ServiceHook<void(const std::string& globalKey)> setLoadingComplete{
        "GameLoadingMod.SetComplete", [](const std::string&) {}};

    // Nothing in this game raises the signal of a request that waits for one.
    static inline ProgramState<bool> loadingModReady{"GameSceneManager.loadingModReady", false};
    // The catalogue handles of the scene being loaded and of the last loaded scene.
    static inline ProgramState<platform::AssetLoadHandle> nowScene{"GameSceneManager.nowScene"};
    static inline ProgramState<platform::AssetLoadHandle> oldScene{"GameSceneManager.oldScene"};

    std::string loadingSceneName;
    std::optional<LoadingMod> loadingMod;
    bool waitingLoadingModSignal = false;
    bool caseOutSetComplete = false;

    void LoadScene(const std::string& name, std::optional<LoadingMod> loading, bool waitOutSetComplete);
    // The new scene's root registers itself when it is created; the switch waits for it.
    void SetLoadedTezSceneBase(TezSceneBase* scene);
    TezSceneBase* loadingTezSceneBase() const;
    // Ends the final wait of a switch started with waitOutSetComplete.
    void SetCustomComplete() { caseOutSetComplete = true; }
    bool IsLoadingModReady();
    float progress() const { return _progress; }
    // Stores the value and passes it on to the loading window.
    void progress(float value);

    void FixedUpdate() override;

    // Forgets the manager and the scene loads (the reset after each test does this too).
    static void ResetForTests();
    static inline StateReset resetForTests{"GameSceneManager.ResetForTests", &ResetForTests};

  private:
    platform::Routine CoLoadScene(std::weak_ptr<platform::SceneObject> life, std::string name,
                                  bool waitOutSetComplete);
    void Finish();

    float _progress = 0;
    TezSceneBase* loadingRoot_ = nullptr;
    std::weak_ptr<platform::SceneObject> loadingRootObject_;
};

}  // namespace tez
