/*
 * Records each accepted request in program state, then hands a quit on to the engine.
 */
#include "platform/native/Application.h"

#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/net/UrlPolicy.h"

namespace tez::platform {

void Application::Quit() {
    Quit(0);
}

void Application::Quit(int exitCode) {
    ++quitRequests_;
    quitCodes_.push_back(exitCode);
    // Comes last, so a quit listener already finds this request and its exit code recorded.
    Engine::Quit();
}

bool Application::OpenURL(std::string_view url) {
    // A refused address is only logged; OpenedUrls() does not list it.
    if (!UrlPolicy::IsSecureOrLoopback(url)) {
        EngineLog::LogWarning("OpenURL refused (https only): " + std::string(url));
        return false;
    }
    openedUrls_.emplace_back(url);
    return true;
}

void Application::ResetForTests() {
    version.ResetForTests();
    identifier.ResetForTests();
    quitRequests_.ResetForTests();
    quitCodes_.ResetForTests();
    openedUrls_.ResetForTests();
    neverSleep_.ResetForTests();
}

}  // namespace tez::platform
