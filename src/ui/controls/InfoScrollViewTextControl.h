// A text block of the info view: its rich-text links run actions when clicked ("OpenUrl",
// "CallClassStaticFUNC", "ShowHelp", "RePlay", "CallBack"; anything else does nothing), and a
// long press on a "ShowHelp" link shows the help tip while the press lasts. The link runner is
// also used by other windows' texts. No link reaches a server command. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "ui/controls/ShowHelpBaseUIControl.h"

namespace tez {

class MailDicCls;
class TezModBase;

class InfoScrollViewTextControl : public ShowHelpBaseUIControl {
  public:
    // Opens the fight preview of the base64 battle (RFighting.ShowBase64WarDataPreview).
    // Default, while the battle interface is not there: nothing.
    static inline ServiceHook<void(const std::string& base64)> showBase64WarDataPreview{
        "InfoScrollViewTextControl.showBase64WarDataPreview", [](const std::string&) {}};
    // Fetches and replays the battle of the mail (MailWarData.GetWarData). Default, while the
    // mail subsystem is not there: nothing.
    static inline ServiceHook<void(const std::shared_ptr<MailDicCls>& mail)> getMailWarData{
        "InfoScrollViewTextControl.getMailWarData", [](const std::shared_ptr<MailDicCls>&) {}};

    // A battle text this long or longer is the battle itself, shorter ones are keys.
    static constexpr size_t kWholeBattleLength = 100;

    std::function<void()> callBack;

    // Runs the action of a clicked link; `window` is the text's window, or null.
    static void TextLinkClickFun(const std::string& link, TezModBase* window,
                                 const std::function<void()>& callBack);
    void SetCallBack(std::function<void()> action) { callBack = std::move(action); }

    // ---- handlers by name; eventData may carry the platform's PointerEventData*
    void Text_ClickFun(const std::any& eventData, const std::string& link);
    void Text_LongPressFun(const std::any& eventData, const std::string& link);
    // The handlers the click router finds by element name.
    static void BindClickFuns(ClickFunBinder<InfoScrollViewTextControl>& t) {
        t.Class("InfoScrollViewTextControl")
            .Inherit<ShowHelpBaseUIControl>()
            .Fun("Text_ClickFun", &InfoScrollViewTextControl::Text_ClickFun)
            .Fun("Text_LongPressFun", &InfoScrollViewTextControl::Text_LongPressFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<InfoScrollViewTextControl>(); }

  protected:
    // The element "Text" gets long press at the battle widgets' delay; the help id is not read
    // from the block's name.
    void Start() override;
};

}  // namespace tez
