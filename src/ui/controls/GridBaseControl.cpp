/*
 * Fills a grid cell's icon, count, background, caption and tips from a record or from values
 * passed in directly. SetGrid keeps the record and hands its derived values to SetGridNormal,
 * which stores them in fields and redraws everything through RefreshUi; the single setters change
 * one field and redraw that part alone. IntUiFunc looks up the child controls, and the refresh
 * steps skip those that are null. Tips are taken from UIClass on demand and given back in
 * DisUiFunc.
 */
#include "ui/controls/GridBaseControl.h"

#include <utility>

#include "ui/controls/GridItemTipStyle0Control.h"
#include "ui/controls/GridItemTipStyle1Control.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;

namespace {

void ClearIcon(ImageBase* icon) {
    if (icon == nullptr) return;
    icon->SetImageName("");
    icon->AdjustInfo(true);
    icon->SetGray(false);
}

}  // namespace

void GridBaseControl::SetGrid(std::shared_ptr<GridBaseParam> record) {
    gridPm = std::move(record);
    // A null record is stored too, but the cell keeps showing its former content, since nothing is
    // redrawn.
    if (gridPm == nullptr) return;
    gridPm->Sort();
    // The values are read after Sort. The final 1 selects the raw image, so a cell filled from a
    // record uses that control for its icon.
    SetGridNormal(gridPm->GetIconURL(), gridPm->GetNumStr(), gridPm->GetBackImageIndex(),
                  gridPm->GetDownNameStr(), 1);
}

void GridBaseControl::SetGridNormal(const std::string& _iconUrl, const std::string& _numStr, int _backIndex,
                                    const std::string& _downName, int _type) {
    iconUrl = _iconUrl;
    numStr = _numStr;
    backIndex = _backIndex;
    downName = _downName;
    iconType = _type;
    RefreshUi();
}

void GridBaseControl::SetBackIndex(int i) {
    backIndex = i;
    RefreshBack();
}

void GridBaseControl::SetDownText(const std::string& text) {
    downName = text;
    RefreshDownText();
}

void GridBaseControl::SetNumStr(const std::string& text) {
    numStr = text;
    RefreshNumStr();
}

void GridBaseControl::SetIconURL(const std::string& url) {
    iconUrl = url;
    RefreshIcon();
}

void GridBaseControl::RefreshNumStr() {
    SetChildText(PreText_Num, numStr);
}

void GridBaseControl::SetSelected(bool selected) {
    // Looked up by name on each call; a template without this child is left as it is.
    SetChildActive("Img_Selected", selected);
}

void GridBaseControl::IntUiFunc() {
    PreText_Name = GetObjByName("PreText_Name");
    PreText_Num = GetObjByName("PreText_Num");
    RawImageIcon = GetComponentByObjName<RawImageControl>("RawImageIcon");
    ImageIcon = GetComponentByObjName<ImageControl>("ImageIcon");
    SceneObject* back = RequireChild("ImG_Back");
    ImG_Back = back != nullptr ? back->GetComponent<ImageGroupControl>() : nullptr;
    CanvasName = GetObjByName("CanvasName");
    if (ImG_Back != nullptr) ImG_Back->SetImageIndex(-1, false, true);
}

void GridBaseControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    RefreshNumStr();
    RefreshIcon();
    RefreshBack();
    RefreshDownText();
    RefreshTips();
}

void GridBaseControl::RefreshIcon() {
    ImageBase* shown = nullptr;
    ImageBase* hidden = nullptr;
    // Type 1 draws in the raw image and type 0 in the image control, with the other one hidden so
    // that two icons never overlap. Another type leaves both untouched.
    if (iconType == 1) {
        shown = RawImageIcon;
        hidden = ImageIcon;
    } else if (iconType == 0) {
        shown = ImageIcon;
        hidden = RawImageIcon;
    } else {
        return;
    }
    if (hidden != nullptr) hidden->Object()->SetActive(false);
    if (shown == nullptr) return;
    shown->Object()->SetActive(true);
    shown->SetImageName(iconUrl);
    shown->SetGray(GetIconGray());
}

void GridBaseControl::RefreshBack() {
    if (ImG_Back != nullptr) ImG_Back->SetImageIndex(backIndex, true, true);
}

void GridBaseControl::RefreshDownText() {
    // Without a record, as when SetGridNormal is called directly, the caption counts as visible.
    const bool visible = gridPm == nullptr || gridPm->GetDownTextVisible();
    if (CanvasName != nullptr) CanvasName->SetActive(visible);
    if (PreText_Name == nullptr) return;
    PreText_Name->SetActive(visible);
    // A hidden caption keeps its old text; downName is written at the next refresh that finds it
    // visible.
    if (!visible) return;
    SetChildText(PreText_Name, downName);
    if (auto* pre = PreText_Name->GetComponent<PreRichText>()) {
        pre->AdjustInfo(true);
        pre->LimitWidth(ValType{100, SetType::Percent});
    }
}

void GridBaseControl::RefreshTips() {
    if (gridPm == nullptr) return;
    // A type of -1 means no tip of that style. The two styles are independent, so a cell can carry
    // both.
    if (gridPm->tip_style0_type != -1) ShowTip(kTipStyle0Path, gridPm->tip_style0_type);
    if (gridPm->tip_style1_type != -1) ShowTip(kTipStyle1Path, gridPm->tip_style1_type);
}

void GridBaseControl::ShowTip(const char* path, int type) {
    // A tip already held for this path is reused, so repeated refreshes change its type and do not
    // pile up new objects.
    SceneObject* tip = TipObject(path);
    if (tip == nullptr) {
        tip = UIClass::GetUIComp_Buff(path, Object());
        if (tip == nullptr) return;
        // Only a weak handle is kept. If the tip is destroyed elsewhere, TipObject returns null
        // and the next ShowTip takes a new one and replaces this entry.
        tipObjs_[path] = tip->Handle();
    }
    if (auto* kind = tip->GetComponent<GridItemTipStyle0Control>()) kind->SetType(type);
    if (auto* random = tip->GetComponent<GridItemTipStyle1Control>()) random->SetType(type);
}

SceneObject* GridBaseControl::TipObject(const std::string& path) const {
    const auto found = tipObjs_.find(path);
    if (found == tipObjs_.end()) return nullptr;
    const auto tip = found->second.lock();
    // The handle may still lock after the object was marked as destroyed, so both conditions are
    // needed before the tip is used.
    return tip != nullptr && !tip->IsDestroyed() ? tip.get() : nullptr;
}

// Gives back the tips that still exist and then forgets them, so a later use of the cell takes new
// ones. The icons are cleared while their pointers are still set; after that RefreshIcon skips
// them until IntUiFunc has found them again.
void GridBaseControl::DisUiFunc() {
    for (const auto& [path, held] : tipObjs_) {
        if (const auto tip = held.lock(); tip != nullptr && !tip->IsDestroyed())
            UIClass::DisUIComp_Buff(tip.get());
    }
    tipObjs_.clear();
    ClearIcon(ImageIcon);
    ClearIcon(RawImageIcon);
    ImageIcon = nullptr;
    RawImageIcon = nullptr;
}

void GridBaseControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Dropped after the base class has cleared, so the record is still there during that call.
    gridPm = nullptr;
}

void GridBaseControl::SetChildActive(std::string_view name, bool active) const {
    if (SceneObject* child = GetObjByName(name)) child->SetActive(active);
}

void GridBaseControl::SetChildText(std::string_view name, const std::string& text) const {
    SetChildText(GetObjByName(name), text);
}

void GridBaseControl::SetChildText(SceneObject* child, const std::string& text) const {
    // The text helpers all end here, so a template without a count or caption child needs no check
    // in the callers.
    if (child != nullptr) TextDispatch::SetText(child, text);
}

}  // namespace tez
