#include "platform/native/Application.h"

#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/net/UrlPolicy.h"

namespace tez::platform {

void Application::Quit() {
    ++quitRequests_;
    Engine::Quit();
}

bool Application::OpenURL(std::string_view url) {
    if (!UrlPolicy::IsSecureOrLoopback(url)) {
        EngineLog::LogWarning("OpenURL refused (https only): " + std::string(url));
        return false;
    }
    openedUrls_.emplace_back(url);
    return true;
}

void Application::ResetForTests() {
    quitRequests_ = 0;
    openedUrls_.clear();
    neverSleep_ = false;
    version.clear();
    identifier = "com.tez.client";
}

}  // namespace tez::platform
