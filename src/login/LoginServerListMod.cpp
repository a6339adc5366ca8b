/*
 * Runs the server list window around one shared record, curPar, which the pages receive and from
 * which Enter reads the choice. Start makes sure that record exists, and a frame later RefreshUi
 * resets the roles and servers and shows a page through ShowTab, as the tab clicks also do. Enter
 * and Close both end in a delayed release, and Dispose stops the routines before it drops the
 * pages and the record.
 */
#include "login/LoginServerListMod.h"

#include <utility>

#include "config/LanguageCFG.h"
#include "login/ModPar_LoginServerListMod.h"
#include "login/ServerRoleValue.h"
#include "login/SrvListItems.h"
#include "login/SrvListPages.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

void LoginServerListMod::BindClickFuns(ClickFunBinder<LoginServerListMod>& t) {
    t.Class("LoginServerListMod")
        .Inherit<TezModExtend>()
        .Fun("TabList_TabClickFun", &LoginServerListMod::TabList_TabClickFun)
        .Fun("Btn_Close_ClickFun", &LoginServerListMod::Btn_Close_ClickFun)
        .Fun("EnterBtn_ClickFun", &LoginServerListMod::EnterBtn_ClickFun);
}

std::vector<std::string> LoginServerListMod::GetResPathList(const std::string& /*name*/) {
    // and the tab of the window's two tab strips, which nothing else preloads
    static const std::vector<std::string> paths = {SrvRoleInfoItemControl::ItemPath,
                                                   SrvInfoItemUIControl::ItemPathLong,
                                                   SrvInfoItemUIControl::ItemPathShort, kTabTemplate};
    return paths;
}

void LoginServerListMod::Start() {
    TezModExtend::Start();
    // A null record and one of another type both end up null here. The replacement is stored in
    // modPar too, so the base and this class keep sharing one record.
    curPar = std::dynamic_pointer_cast<ModPar_LoginServerListMod>(modPar);
    if (curPar == nullptr) {
        curPar = std::make_shared<ModPar_LoginServerListMod>();
        modPar = curPar;
    }
    StartRoutine(StartLater()).Detach();
}

platform::Routine LoginServerListMod::StartLater() {
    // The window's layout settles in its first frame; the lists measure it.
    co_await platform::NextFrame();
    RefreshUi();
}

void LoginServerListMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (curPar == nullptr) return;
    ServerRoleValue& value = ServerRoleValue::instance();
    value.ResetRoleList();
    value.ResetSrvList(false);
    // Later refreshes keep the page the player is on. It must be forced, because the index equals
    // the recorded one and ShowTab would otherwise return early.
    if (!isFirst) {
        ShowTab(curPar->tabIndex, true);
        return;
    }
    isFirst = false;
    if (platform::SceneObject* strip = GetObjByName("TabList")) TabList = strip->GetComponent<TabListBase>();
    canvasTabList.clear();
    for (int i = 0; i < kPageCount; ++i)
        canvasTabList.push_back(GetObjByName("CanvasTab|" + std::to_string(i)));
    // Page 0, the roles, if the record names a role or the account has one; otherwise page 1. An
    // empty role_id with roleLen 0 gives 1, while an empty role_id with roleLen 2 gives 0.
    const int first = !curPar->role_id.empty() || value.roleLen > 0 ? 0 : 1;
    if (TabList != nullptr) TabList->TabSelect(nullptr, first, true);
    ShowTab(first, true);
}

void LoginServerListMod::ShowTab(int index, bool forced) {
    if (curPar == nullptr || index < 0 || index >= kPageCount) return;
    // A click on the tab already shown must not fill the page again.
    if (!forced && index == curPar->tabIndex) return;
    curPar->tabIndex = index;
    for (size_t i = 0; i < canvasTabList.size(); ++i)
        if (canvasTabList[i] != nullptr) canvasTabList[i]->SetActive(static_cast<int>(i) == index);
    // The size is checked because the list is empty until the first refresh and again after
    // ClearPages.
    platform::SceneObject* page =
        canvasTabList.size() > static_cast<size_t>(index) ? canvasTabList[index] : nullptr;
    if (page == nullptr) return;
    switch (index) {
        case 0:
            if (auto* c = page->GetComponent<SrvListRoleListUIControl>()) c->SetRoleListUI(curPar);
            break;
        case 1:
            if (auto* c = page->GetComponent<SrvListReCmdSrvUIControl>()) c->SetReCmdServerListUI(curPar);
            break;
        default:
            if (auto* c = page->GetComponent<SrvListAllSrvUIControl>()) c->SetServerListUI(curPar);
            break;
    }
}

bool LoginServerListMod::TabList_TabClickFun(const std::any&, const std::string&, int index) {
    ShowTab(index, false);
    return true;
}

void LoginServerListMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    CloseAfterClick();
}

void LoginServerListMod::CloseAfterClick() {
    // At the frame's end: the button whose click closes the window is still in its click.
    ReleaseMeDelay(true);
}

void LoginServerListMod::EnterBtn_ClickFun(const std::any&, const std::string&) {
    if (curPar == nullptr) return;
    // -1 stands for no server chosen; the window stays open so that the player can still pick one.
    if (curPar->server_id == -1) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText(kNoServerKey));
        return;
    }
    // Taken out first: the callback runs at most once, whatever it does to the window.
    auto callback = std::exchange(curPar->selectCallFunc, nullptr);
    // Copied before the call, so the callback's arguments hold even if it changes the record.
    const int server = curPar->server_id;
    const std::string role = curPar->role_id;
    if (callback) callback(server, role);
    CloseAfterClick();
}

void LoginServerListMod::ClearPages() {
    for (platform::SceneObject* page : canvasTabList) {
        // The window's objects may already be gone when the disposal gets here.
        if (page == nullptr || page->IsDestroyed()) continue;
        if (auto* c = page->GetComponent<TezCtrlExtend>()) c->DoClearUICtrl();
    }
    canvasTabList.clear();
    TabList = nullptr;
}

void LoginServerListMod::Dispose() {
    // First, so that a StartLater still waiting for its frame cannot refresh a window whose pages
    // are cleared.
    EndRoutines();
    ClearPages();
    // Copied while the component is still alive; the release at the end needs the name after the
    // base's disposal.
    const std::string name = MODNAME;
    // Last: the base's disposal may destroy the window's object and with it this component.
    curPar.reset();
    TezModExtend::Dispose();
    // The next opening loads the template again.
    UIClass::ReleaseUIMod(name);
}

}  // namespace tez
