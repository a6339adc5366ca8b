/*
 * Records what the client asks of the channel and answers nothing by itself. Requests append their
 * name to one ordered list, and role reports also keep their data.
 */
#include "platform/sdk/ChannelLoginSdk.h"

#include "core/state/ProgramState.h"

namespace tez::platform {

ChannelLoginSdk& ChannelLoginSdk::Instance() {
    static ProgramState<ChannelLoginSdk> instance{"ChannelLoginSdk.instance"};
    return instance;
}

void ChannelLoginSdk::Implementation::setListener(ChannelLoginListener* listener) {
    listener_ = listener;
    // The nested object has no link to its owner, so it reaches the shared call list through
    // Instance(). The listener is kept as a plain pointer and is not owned.
    Instance().calls.push_back("setListener");
}

void ChannelLoginSdk::Implementation::init() {
    Instance().calls.push_back("init");
}

void ChannelLoginSdk::login() {
    calls.push_back("login");
}
void ChannelLoginSdk::logout() {
    calls.push_back("logout");
}
void ChannelLoginSdk::exit() {
    calls.push_back("exit");
}

bool ChannelLoginSdk::isChannelHasExitDialog() {
    calls.push_back("isChannelHasExitDialog");
    return hasExitDialog;
}

void ChannelLoginSdk::enterUserCenter() {
    calls.push_back("enterUserCenter");
}

void ChannelLoginSdk::showToolBar(int place) {
    // The place becomes part of the recorded text, so place 5 reads "showToolBar 5".
    calls.push_back("showToolBar " + std::to_string(place));
    toolBarPlace = place;
}

void ChannelLoginSdk::hideToolBar() {
    calls.push_back("hideToolBar");
    toolBarPlace = -1;
}

void ChannelLoginSdk::showPrivace() {
    calls.push_back("showPrivace");
}

void ChannelLoginSdk::createRole(const ChannelRoleInfo& info) {
    calls.push_back("createRole");
    // All three role reports share this list; which kind an entry was shows only in the order of
    // calls.
    reportedRoles.push_back(info);
}

void ChannelLoginSdk::enterGame(const ChannelRoleInfo& info) {
    calls.push_back("enterGame");
    reportedRoles.push_back(info);
}

void ChannelLoginSdk::updateRole(const ChannelRoleInfo& info) {
    calls.push_back("updateRole");
    reportedRoles.push_back(info);
}

}  // namespace tez::platform
