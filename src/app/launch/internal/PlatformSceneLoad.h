// The scene load that the shell's start-up and logout use until the window framework's scene
// manager (GameSceneManager.LoadScene) answers their hooks: a load by name through the
// platform's scenes, ignored (logged) while another load runs, and "SceneLoadCompleted" raised
// with the scene name once it has loaded, as the scene manager does. The loading window is not
// shown here. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace tez::internal {

inline constexpr std::string_view kSceneLoadCompleted = "SceneLoadCompleted";

void LoadSceneByPlatform(const std::string& sceneName, const std::string& loadingModName);

}  // namespace tez::internal
