/*
 * Runs the actions behind the links of a text block. A link is split at "&"; its first part
 * chooses the action and the others are the arguments, and a link with too few parts does nothing.
 * A click arrives at Text_ClickFun, which adds the window above the block and the stored callback
 * and calls the static TextLinkClickFun. A long press takes its own path to the help tip, and
 * Start sets that press up on the child named "Text".
 */
#include "ui/controls/InfoScrollViewTextControl.h"

#include <charconv>
#include <vector>

#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "core/StringUtils.h"
#include "core/json/JsonData.h"
#include "core/json/JsonReads.h"
#include "platform/ui/EventData.h"
#include "roledata/MailDicCls.h"
#include "ui/controls/HelpTip.h"
#include "ui/controls/NamedBelow.h"
#include "ui/framework/ExtendFUNC.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Never empty: an empty link is one empty part.
std::vector<std::string> LinkParts(const std::string& link) {
    std::vector<std::string> parts = *StringUtils::GetSplitArr(link, "&", false);
    // Callers read parts[0] without a check, so there must be at least one part.
    if (parts.empty()) parts.emplace_back();
    return parts;
}

// Takes only a complete integer: "2" gives 2, while "2x" and an empty text give -1, the same value
// as a link without this part.
int DoneCloseOf(const std::string& text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The help entry's show type, when the id has an entry.
bool HelpShowType(const std::string& id, int& showType) {
    JsonData entry;
    if (!HelpMod::CaseHelpID(id, entry)) return false;
    showType = TezJson::JsonReads::IntOrNumberText(entry, "showType", 0);
    return true;
}

}  // namespace

void InfoScrollViewTextControl::TextLinkClickFun(const std::string& link, TezModBase* window,
                                                 const std::function<void()>& callBack) {
    const std::vector<std::string> parts = LinkParts(link);
    const std::string& kind = parts[0];
    if (kind == "OpenUrl") {
        // Everything after "OpenUrl&": the address may hold "&" itself.
        if (parts.size() < 2) return;
        JsonData json(TezJson::JsonType::Object);
        json.SetString("func", "OpenUrl");
        // "OpenUrl&" is 8 characters long. For "OpenUrl&a?p=1&q=2" this passes on "a?p=1&q=2",
        // where parts[1] would stop at "a?p=1". A bare "OpenUrl" has 7 characters and would make
        // substr throw, so it has to return before this.
        json.SetString("url", link.substr(8));
        ExtendFUNC::OpenUrl(json);
    } else if (kind == "CallClassStaticFUNC") {
        if (parts.size() < 4) return;
        JsonData json(TezJson::JsonType::Object);
        json.SetString("func", "CallClassStaticFUNC");
        json.SetString("className", parts[1]);
        json.SetString("classFuncName", parts[2]);
        json.SetString("par", parts[3]);
        json.SetInt("doneClose", parts.size() > 4 ? DoneCloseOf(parts[4]) : -1);
        ExtendFUNC::ExtendCall(json, window);
    } else if (kind == "ShowHelp") {
        int showType = 0;
        // The order matters: parts[1] exists only after the size test, and showType is set only
        // when the id has an entry.
        if (parts.size() >= 2 && HelpShowType(parts[1], showType) && HelpMod::IsShowMod(showType)) {
            HelpMod::ShowHelpMod(parts[1]);
        }
    } else if (kind == "RePlay") {
        if (parts.size() < 2) return;
        const auto it = WarData::rePlayInfoDic.find(parts[1]);
        if (it == WarData::rePlayInfoDic.end() || it->second == nullptr) return;
        // A short text is a key, so the mail goes to the fetch hook; from 100 characters on the
        // text itself goes to the preview.
        if (it->second->warData.size() < kWholeBattleLength) {
            getMailWarData(it->second);
        } else {
            showBase64WarDataPreview(it->second->warData);
        }
    } else if (kind == "CallBack") {
        // Calling an empty std::function throws, and a block may have no callback set.
        if (callBack) callBack();
    }
}

void InfoScrollViewTextControl::Text_ClickFun(const std::any& /*eventData*/, const std::string& link) {
    TextLinkClickFun(link, Object()->GetComponentInParent<TezModBase>(true), callBack);
}

void InfoScrollViewTextControl::Text_LongPressFun(const std::any& eventData, const std::string& link) {
    const std::vector<std::string> parts = LinkParts(link);
    int showType = 0;
    if (parts[0] != "ShowHelp" || parts.size() < 2 || !HelpShowType(parts[1], showType) ||
        !HelpTip::IsShowTip(showType)) {
        return;
    }
    platform::Vector2 point;
    // The pointer form of any_cast gives null for an empty any or another type instead of
    // throwing. Without a usable event, point keeps its default.
    if (const auto* data = std::any_cast<platform::PointerEventData*>(&eventData);
        data != nullptr && *data != nullptr) {
        point = (*data)->position;
    }
    // Moves the tip up by 2% of the screen height: at a height of 500, a press at y 200 gives 210.
    point.y += static_cast<float>(TezSceneBase::screenHeight) * 0.02f;
    SetLongPressHelpObj(HelpTip::ShowHelpTip(parts[1], point));
}

void InfoScrollViewTextControl::Start() {
    gameObject = Object();
    // A block without a child "Text", or whose "Text" has no UI component, gets no long press.
    if (platform::SceneObject* text = NamedBelow(Object(), "Text")) {
        if (auto* element = text->GetComponent<TezUIBase>())
            SwitchLongPress(*element, WarBasicCfg::fight_mouseDownSkillDelay);
    }
}

}  // namespace tez
