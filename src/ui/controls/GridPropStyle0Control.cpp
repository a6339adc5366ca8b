/*
 * Shows a prop's validity, count, selection and red point. RefreshUi sets them from the record and
 * hands the red point a predicate to poll; Update then rewrites the time text alone. ClearUICtrl
 * stops the polling before the cell lets go of its parts.
 */
#include "ui/controls/GridPropStyle0Control.h"

#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "roledata/readers/RProps.h"
#include "ui/controls/ImageControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

namespace {

constexpr int64_t kDaySeconds = 86400;

std::string DaysLeft(int64_t seconds) {
    return LanguageCFG::GetText("prop_left_time", Rep::GetRep("p0", seconds / kDaySeconds));
}

}  // namespace

// A start still ahead wins over the end. Exactly 86400 seconds left still gives the "soon" text;
// beyond that whole days are counted, rounded down, so 190800 seconds gives 190800 / 86400 = 2.
std::string GridPropStyle0Control::ValidityText(int64_t start, int64_t end, int64_t now) {
    if (start > 0 && now < start) {
        const int64_t left = start - now;
        return left <= kDaySeconds ? LanguageCFG::GetText("jijiangshengxiao") : DaysLeft(left);
    }
    if (end <= 0) return "";
    if (now >= end) return LanguageCFG::GetText("yiguoqi");
    return end - now <= kDaySeconds ? LanguageCFG::GetText("jijiangdaoqi") : DaysLeft(end - now);
}

void GridPropStyle0Control::IntUiFunc() {
    GridPropBaseControl::IntUiFunc();
    Img_time = GetObjByName("Img_time");
    PreText_Time = RequireChild("PreText_Time");
}

void GridPropStyle0Control::RefreshUi() {
    GridPropBaseControl::RefreshUi();
    const auto& pm = propGridPm;
    if (pm == nullptr) {
        if (Img_time != nullptr) Img_time->SetActive(false);
        SetSelected(false);
        return;
    }
    const int64_t now = GameTime::GetTimestamp();
    const bool notYetValid = pm->validStartTime > 0 && now < pm->validStartTime;
    if (Img_time != nullptr) {
        Img_time->SetActive(pm->validEndTime > 0 || notYetValid);
        if (auto* badge = Img_time->GetComponent<ImageControl>()) {
            badge->SetImageName(notYetValid ? kNotYetValidSprite : kValidSprite);
        }
    }
    RefreshTimeText();
    SetChildText(PreText_Num, pm->numVisible ? pm->GetNumStr() : "");
    SetSelected(pm->isSelected);
    auto* element = Object()->GetComponent<TezUIBase>();
    if (element == nullptr) return;
    redPointElement_ = element;
    // The predicate holds the record weakly, so polling does not keep a replaced record alive;
    // once it is gone the answer is false.
    std::weak_ptr<PropGridParam> held = pm;
    setRedPointAutoRef(
        *element,
        [held] {
            const auto record = held.lock();
            return record != nullptr && !record->propKey.empty() &&
                   RProps::HasPropRed(RProps::GetProp(record->propKey));
        },
        1.0f, 0.2f, 0.2f);
}

void GridPropStyle0Control::Update() {
    RefreshTimeText();
}

void GridPropStyle0Control::RefreshTimeText() {
    const auto& pm = propGridPm;
    if (pm == nullptr || PreText_Time == nullptr) return;
    const int64_t now = GameTime::GetTimestamp();
    // Text is written under the same condition that shows the badge in RefreshUi; otherwise it is
    // left as it was.
    if (pm->validEndTime <= 0 && !(pm->validStartTime > 0 && now < pm->validStartTime)) return;
    SetChildText(PreText_Time, ValidityText(pm->validStartTime, pm->validEndTime, now));
}

void GridPropStyle0Control::ClearUICtrl() {
    // The element is remembered so that polling stops once; a second ClearUICtrl finds null and
    // skips it.
    if (redPointElement_ != nullptr) {
        stopRedPointAutoRef(*redPointElement_);
        redPointElement_ = nullptr;
    }
    GridPropBaseControl::ClearUICtrl();
    Img_time = nullptr;
    PreText_Time = nullptr;
}

}  // namespace tez
