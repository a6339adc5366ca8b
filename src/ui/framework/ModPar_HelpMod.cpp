/*
 * Works out the help window's text and title, from the help id's entry or the literal fields, each
 * time either is read.
 */
#include "ui/framework/ModPar_HelpMod.h"

#include "core/json/JsonReads.h"
#include "ui/framework/HelpMod.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

void ModPar_HelpMod::CalcHelpInfo() {
    if (!helpID.empty()) {
        JsonData entry;
        if (HelpMod::CaseHelpID(helpID, entry)) {
            helpInfo = JsonReads::TextForm(entry, "msg");
            title = JsonReads::TextForm(entry, "title");
        } else {
            // Only the text is dropped; a title set earlier stays and GetTitle still returns it.
            helpInfo.clear();
        }
    }
    if (!helpInfo.empty()) helpInfo = replaceStoryText(helpInfo);
}

std::string ModPar_HelpMod::GetHelpInfo() {
    CalcHelpInfo();
    return helpInfo;
}

std::string ModPar_HelpMod::GetTitle() {
    CalcHelpInfo();
    return title.empty() ? std::string("帮助") : title;
}

}  // namespace tez
