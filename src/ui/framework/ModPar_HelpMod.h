// The record of the help window: a help id whose "helpInfo" entry gives text and title, or a
// literal title and text. The text is worked out again on every read, so a changed table or
// story context shows at the next refresh. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_HelpMod : public ModPar {
  public:
    // The text with its story-template placeholders expanded in the template context of the
    // area "force" (StoryRepContext.GetRepContext and its GetReplacedStr). Default, while the
    // story player is not there: the text unchanged.
    static inline ServiceHook<std::string(const std::string& text)> replaceStoryText{
        "ModPar_HelpMod.replaceStoryText", [](const std::string& text) { return text; }};

    std::string helpID;
    std::string title;
    std::string helpInfo;

    // With a help id: text and title from its entry (no entry: no text); then the placeholders.
    void CalcHelpInfo();
    std::string GetHelpInfo();
    // "帮助" when there is no title.
    std::string GetTitle();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("helpID", &ModPar_HelpMod::helpID)
            .Field("title", &ModPar_HelpMod::title)
            .Field("helpInfo", &ModPar_HelpMod::helpInfo);
    }
};

}  // namespace tez
