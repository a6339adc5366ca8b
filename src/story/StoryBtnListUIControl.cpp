/*
 * Takes a JSON list and a click callback together, keeps both in the widget and rewrites the
 * scene's button slots from them. A tap comes back later with its entry's key and is handed to the
 * stored callback, so the list itself is not searched again. ClearControl and Dispose both run the
 * base class first and then drop the list and the callback through ClearCtrl.
 */
#include "story/StoryBtnListUIControl.h"

#include <utility>

#include "core/Logger.h"
#include "core/TextFormat.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonReads.h"
#include "ui/controls/TextButton.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

// A style outside 1 to 3 gets the yellow look, and so does 0, the default RefreshUi passes for an
// entry's style.
StoryBtnListUIControl::Look StoryBtnListUIControl::LookOfStyle(int style) {
    switch (style) {
        case 1:
            return {"Image/UI/Public/Common[btn_white0]", 1};
        case 2:
            return {"Image/UI/Public/Common[btn_blue0]", 0};
        case 3:
            return {"Image/UI/Public/Common[btn_red0]", 0};
        default:
            return {"Image/UI/Public/Common[btn_yellow0]", 3};
    }
}

void StoryBtnListUIControl::SetBtnListJson(JsonData btnList,
                                           std::function<void(const std::string&)> clickFunc) {
    // Both members are replaced before the redraw, because RefreshUi reads btnJsList.
    btnJsList = std::move(btnList);
    btnListClickFunc = std::move(clickFunc);
    RefreshUi();
}

std::string StoryBtnListUIControl::GetTextFromObj(const JsonData& entry) {
    if (TezJson::IsObj(entry) && entry.ContainsKey("text")) return JsonReads::TextForm(entry, "text");
    return JsonReads::TextForm(entry, "key");
}

// Anything but an array counts as zero entries, which hides all the slots.
void StoryBtnListUIControl::RefreshUi() {
    const int count = TezJson::IsArr(btnJsList) ? btnJsList.Count() : 0;
    if (count > kSlotCount) {
        Logger::Warning("StoryBtnListUIControl has " + std::to_string(kSlotCount) +
                        " slots: " + std::to_string(count - kSlotCount) + " button entries left out");
    }
    // Hides the slots past the list's end: with two entries, slots 3 and 2 go dark and the loop
    // below fills 1 and 0. With six entries nothing is hidden here, and the lower bound of count
    // and kSlotCount stops the fill at slot 3.
    for (int i = kSlotCount - 1; i >= count; --i) {
        if (platform::SceneObject* slot = GetObjByName(TextFormat::Format(kSlotName, i)))
            slot->SetActive(false);
    }
    for (int i = std::min(count, kSlotCount) - 1; i >= 0; --i) {
        platform::SceneObject* slot = GetObjByName(TextFormat::Format(kSlotName, i));
        if (slot == nullptr) continue;
        slot->SetActive(true);
        const JsonData entry = btnJsList[i];
        auto* button = slot->GetComponent<RichTextButton>();
        if (button == nullptr) continue;
        const Look look = LookOfStyle(JsonReads::IntIfNumber(entry, "style", 0));
        button->DefImageName = look.sprite;
        button->DownImageNmae = look.sprite;
        button->textTypeID = look.textTypeID;
        button->SetTextKey(GetTextFromObj(entry));
        button->SetObjName(std::string(kBtnNamePrefix) + JsonReads::TextForm(entry, "key"), true);
    }
}

void StoryBtnListUIControl::BtnListUI_ClickFun(const std::any& /*eventData*/, const std::string& par) {
    // A copy: the callback may give the widget a new list and callback.
    std::function<void(const std::string&)> click = btnListClickFunc;
    if (click) click(par);
}

void StoryBtnListUIControl::ClearControl(bool clearChildren) {
    TezControlBase::ClearControl(clearChildren);
    ClearCtrl();
}

void StoryBtnListUIControl::Dispose() {
    TezControlBase::Dispose();
    ClearCtrl();
}

// Can run more than once: a list already set to null is skipped. Afterwards a tap finds no
// callback and does nothing.
void StoryBtnListUIControl::ClearCtrl() {
    if (TezJson::IsArr(btnJsList)) btnJsList.Clear();
    btnJsList = nullptr;
    btnListClickFunc = nullptr;
}

}  // namespace tez
