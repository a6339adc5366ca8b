/*
 * Opens the help window and fills it. The static Show functions put an id or a literal text into a
 * ModPar_HelpMod record and hand it to UIClass through Open. The window receives that record in
 * SetPar, looks up its two objects in Start and writes title and text in RefreshUi, which Refresh
 * runs again.
 */
#include "ui/framework/HelpMod.h"

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"
#include "platform/ui/text/TextGraphic.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;
using TezJson::StpKeys;

bool HelpMod::CaseHelpID(const std::string& id, JsonData& entry) {
    entry = CFGUtils::GetStpChild(ExcelCfgInfo::helpInfo, StpKeys::GetKeys("helpInfos", id));
    return !entry.IsNull();
}

JsonData HelpMod::GetHelpCFG(const std::string& id) {
    JsonData entry;
    CaseHelpID(id, entry);
    return entry;
}

std::string HelpMod::GetObjName_AfterRun(const std::string& id) {
    return "ShowHelpBtn|" + id;
}

void HelpMod::ShowHelpMod(const std::string& id) {
    // The entry is read here just to decide whether there is a text to show. The record carries
    // the id alone.
    const JsonData entry = GetHelpCFG(id);
    if (entry.IsNull() || JsonReads::TextForm(entry, "msg").empty()) return;
    auto par = std::make_shared<ModPar_HelpMod>();
    par->helpID = id;
    Open(std::move(par));
}

void HelpMod::ShowHelpNormal(const std::string& title, const std::string& msg) {
    if (msg.empty()) return;
    auto par = std::make_shared<ModPar_HelpMod>();
    par->title = title;
    par->helpInfo = msg;
    Open(std::move(par));
}

void HelpMod::Open(std::shared_ptr<ModPar_HelpMod> par) {
    UIClass::OpenUIMod(kModName, std::move(par), kModName, true, false, -1, true, false);
}

void HelpMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    // A record of another class fails the cast and leaves the current one in place.
    if (auto help = std::dynamic_pointer_cast<ModPar_HelpMod>(par)) curPar = std::move(help);
}

void HelpMod::Start() {
    PreText_Title = GetObjByName("PreText_Title");
    InfoScrollView = GetObjByName("InfoScrollView");
    RefreshUi();
}

void HelpMod::Refresh() {
    TezModBase::Refresh();
    RefreshUi();
}

void HelpMod::RefreshUi() {
    // Without a record, both objects keep what they show.
    if (curPar == nullptr) return;
    if (PreText_Title != nullptr) {
        if (auto* text = PreText_Title->GetComponent<platform::TextGraphic>())
            text->SetText(curPar->GetTitle());
    }
    if (InfoScrollView != nullptr)
        showInfo(*InfoScrollView, LanguageCFG::AddColorStr(curPar->GetHelpInfo(), "a8a599"));
}

void HelpMod::Dispose() {
    // Drops the window's share of the record before the base class tears the window down.
    curPar = nullptr;
    TezModBase::Dispose();
}

}  // namespace tez
