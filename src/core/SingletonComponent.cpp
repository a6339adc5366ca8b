#include "core/SingletonComponent.h"

#include "core/Logger.h"

namespace tez {

platform::SceneObject* SingletonComponentHost::FindOrCreate() {
    if (platform::SceneObject* host = platform::SceneObject::Find(HostName)) return host;
    Logger::Error("The host node SingletonComponent did not exist and has been created");
    platform::SceneObject* host = platform::SceneObject::Create(std::string(HostName));
    // The managers under it live for the whole run, across scene loads.
    platform::SceneObject::DontDestroyOnLoad(host);
    return host;
}

}  // namespace tez
