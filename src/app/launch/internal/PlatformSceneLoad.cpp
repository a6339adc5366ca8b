/*
 * Turns a scene name into an asynchronous platform load and hands that load to a detached routine,
 * which waits for its end and then dispatches the notice. The caller returns at once and gets no
 * result.
 */
#include "app/launch/internal/PlatformSceneLoad.h"

#include <memory>

#include "core/Logger.h"
#include "core/Notice.h"
#include "platform/frame/Routine.h"
#include "platform/scene/Scenes.h"

namespace tez::internal {

namespace {

platform::Routine RaiseWhenLoaded(std::shared_ptr<const platform::SceneLoad> load) {
    // Built first: GCC 12 destroys a capturing lambda written inside a co_await twice.
    auto done = [load] { return load->IsDone(); };
    co_await platform::WaitUntil(done);
    // A failed load ends the routine without a notice, so listeners hear of successful loads only.
    if (load->Failed()) co_return;
    Notice::DispatchEvent(kSceneLoadCompleted, load->SceneName());
}

}  // namespace

void LoadSceneByPlatform(const std::string& sceneName, const std::string& loadingModName) {
    if (platform::Scenes::IsLoading()) {
        Logger::Warning("LoadScene " + sceneName + " ignored: another scene is loading");
        return;
    }
    Logger::Info("LoadScene " + sceneName + " loading window " + loadingModName);
    // The routine's parameter shares ownership of the load, which keeps it alive after this
    // function returns.
    platform::RoutineHost::Persistent()
        .Start(RaiseWhenLoaded(platform::Scenes::LoadAsync(sceneName)))
        .Detach();
}

}  // namespace tez::internal
