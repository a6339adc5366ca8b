#include "app/ApplicationEvent.h"

#include <algorithm>
#include <any>
#include <exception>
#include <string>

#include "core/Logger.h"

namespace tez {

void ApplicationEvent::AddEscFunc(const NoticeCallback& fun) {
    if (!fun) return;
    if (std::find(escFuncs_.begin(), escFuncs_.end(), fun) != escFuncs_.end()) return;
    escFuncs_.push_back(fun);
}

void ApplicationEvent::RemoveEscFunc(const NoticeCallback& fun) {
    const auto it = std::find(escFuncs_.begin(), escFuncs_.end(), fun);
    if (it != escFuncs_.end()) escFuncs_.erase(it);
}

bool ApplicationEvent::CaseTipUIExist() {
    return !escFuncs_.empty();
}

bool ApplicationEvent::RunOldestEscFunc() {
    if (escFuncs_.empty()) return false;
    // Out before it runs: the handler may add or remove handlers itself.
    const NoticeCallback fun = escFuncs_.front();
    escFuncs_.erase(escFuncs_.begin());
    fun(std::string(), std::any());
    return true;
}

bool ApplicationEvent::EscNeedBackToDesttop() {
    return escFuncs_.empty() && topModEscape(false) == 2;
}

void ApplicationEvent::DoEscapeRun() {
    if (topModEscape(true) != 1) closeTopModLater();
}

void ApplicationEvent::DoEscape() {
    if (isWizarding()) return;
    if (EscNeedBackToDesttop()) {
        tryQuitToMini();
        return;
    }
    if (escFuncs_.empty()) {
        DoEscapeRun();
        return;
    }
    try {
        RunOldestEscFunc();
    } catch (const std::exception& e) {
        Logger::Error(std::string("esc ") + e.what());
    }
}

void ApplicationEvent::ResetForTests() {
    escFuncs_.clear();
}

}  // namespace tez
