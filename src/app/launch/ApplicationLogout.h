// Takes the client from the game back to the login scene, to the account login or straight to
// the server selection, and handles the server's forced logout. A logout is ignored while the
// state is READY; otherwise the state stays STATE_CHANGING until the login screen moves on. Both
// logouts wait until no scene is loading before the logout actions: a login load asked for
// during another load would be ignored, leaving the client unlinked. The clock and the data
// systems are disposed only once the next scene has loaded, so the windows being torn down still
// find their data. The scene manager and the chat connection are reached through the hooks
// below; the login windows through the window manager. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/internal/PlatformSceneLoad.h"
#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/Scenes.h"

namespace tez {

class ApplicationLogout {
  public:
    static constexpr const char* NAME = "ApplicationLogout";
    // The short-scope setting that tells the login screen to open the server list by itself.
    static constexpr std::string_view kAutoOpenServerList = "ApplicationLogout_autoOpenServerList";
    // The login windows that a forced-logout message waits for.
    static constexpr std::string_view kLoginMods[] = {"LoginMobileMod", "QDSDKClientEditorLoginMod",
                                                      "LoginMainbtnListMod"};

    // The next login scene skips the start window and opens "LoginMainbtnListMod" at once.
    static inline ProgramState<bool> AutoLogin{"ApplicationLogout.AutoLogin", false};
    // The code of every KickOut, in order.
    static inline ProgramState<std::vector<int32_t>> kickOutCalls{"ApplicationLogout.kickOutCalls"};

    // Loads the scene with the loading window "GameLoadingMod" (GameSceneManager.LoadScene with a
    // fresh ModPar_GameLoadingMod). Default: the platform's scenes, see PlatformSceneLoad.h.
    static inline ServiceHook<void(const std::string& sceneName, const std::string& loadingModName)>
        loadScene{"ApplicationLogout.loadScene", &internal::LoadSceneByPlatform};
    // A scene is loading (GameSceneManager.loadingSceneName not empty). Default: the platform's.
    static inline ServiceHook<bool()> isSceneLoading{"ApplicationLogout.isSceneLoading",
                                                     [] { return platform::Scenes::IsLoading(); }};
    // ChatRoomLongConnectionManager.ClearChatRoom. Default: nothing (no chat connection).
    static inline ServiceHook<void()> clearChatRoom{"ApplicationLogout.clearChatRoom", [] {}};

    // To the account login: waits for no scene loading, then the logout actions.
    static void LogoutToUIDLogin();
    // To the server selection: asks a fresh account token (not waited for), then as above.
    static void LogoutToSelectServer(bool autoOpenServerList);
    // The server's forced logout: logs out; codes 0, 1 and 2 then show their message, which
    // cannot be closed, once a login window is open; other codes show nothing.
    static void KickOut(int32_t code);
    // Stops reconnection, pauses the music, leaves the server, closes the link, loads "Login",
    // raises "ApplicationEvent_LOGOUT" and clears the chat.
    static void DoLogoutActionList();
    // "SceneLoadCompleted": stops listening, drops the window cache and disposes the game clock,
    // the role-data system and the server game data.
    static void WorldMapSceneOnLeave(const std::string& eventType, const std::any& data);

    // The language key of a forced-logout code's message; empty for a code without one.
    static std::string_view KickOutTextKey(int32_t code);

    static void ResetForTests();

  private:
    static platform::Routine LogoutWhenNoSceneLoads();
    static platform::Routine ShowWhenLoginModOpen(std::string text);
};

}  // namespace tez
