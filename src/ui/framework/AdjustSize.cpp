/*
 * Turns the parent's rectangle into a pixel size for the TezUIBase on the same object. Awake,
 * Start and the resolution notice all lead to RefSize, which takes a percentage of each parent
 * axis and subtracts what Decrease adds up from the comma-separated list. The result goes into the
 * element's Width and Height, and the element is then asked to lay itself out. The subscription
 * taken in Awake is held until OnDestroy.
 */
#include "ui/framework/AdjustSize.h"

#include <cmath>
#include <string_view>

#include "core/Notice.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::RectTransform;

namespace {

constexpr std::string_view kResolutionChange = "ResolutionChangeEvent";

float Axis(platform::Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void AdjustSize::Awake() {
    RefSize();
    resolutionSub_ =
        Notice::AddListener(kResolutionChange, NoticeCallback::Of<&AdjustSize::OnResolutionChange>(this), 0);
}

void AdjustSize::Start() {
    RefSize();
}

void AdjustSize::OnDestroy() {
    resolutionSub_.Reset();
}

void AdjustSize::OnResolutionChange(const std::string& /*eventType*/, const std::any& /*data*/) {
    RefSize();
}

// Entries are matched whole against UIID, so a space after a comma counts as part of the name.
// With sibling "a" 100 wide at scale 0.5 and an own x of -20, the list "a,selfX" gives 50 + 20 =
// 70.
float AdjustSize::Decrease(const TezUIBase& self, const std::string& list, int axis) const {
    float total = 0;
    const platform::SceneObject* parent = Object()->Parent();
    size_t begin = 0;
    // The bound includes list.size(): an empty list or a trailing comma gives one last empty
    // entry, which is skipped, and begin then passes the end.
    while (begin <= list.size()) {
        size_t end = list.find(',', begin);
        if (end == std::string::npos) end = list.size();
        const std::string entry = list.substr(begin, end - begin);
        begin = end + 1;
        if (entry.empty()) continue;
        if (entry == "selfX" || entry == "selfY") {
            const platform::Vector2 at = RectTransform::Of(*Object()).AnchoredPosition();
            total += std::abs(entry == "selfX" ? at.x : at.y);
            continue;
        }
        // Only the self entries work without a parent; names need its children.
        if (parent == nullptr) continue;
        for (const auto& sibling : parent->Children()) {
            if (sibling.get() == Object() || sibling->IsDestroyed()) continue;
            const TezUIBase* ui = sibling->GetComponent<TezUIBase>();
            if (ui == nullptr || ui->UIID != entry || ui == &self) continue;
            const RectTransform* rect = RectTransform::Find(sibling.get());
            // The first live sibling with the name settles the entry, even if it has no rectangle
            // and so adds nothing.
            if (rect == nullptr) break;
            const platform::Vector3 scale = rect->LocalScale();
            total += axis == 0 ? rect->GetRect().width * scale.x : rect->GetRect().height * scale.y;
            break;
        }
    }
    return total;
}

void AdjustSize::RefSize() {
    if (Object() == nullptr) return;
    TezUIBase* ui = Object()->GetComponent<TezUIBase>();
    const platform::SceneObject* parent = Object()->Parent();
    const RectTransform* parentRect = parent != nullptr ? RectTransform::Find(parent) : nullptr;
    if (ui == nullptr || parentRect == nullptr) return;
    const platform::Vector2 parentSize = parentRect->GetRect().Size();
    // For a parent 1000 wide, width.val 50 and a decrease of 70, w is 500 - 70 = 430.
    const float w = Axis(parentSize, 0) * width.val / 100 - Decrease(*ui, decWidth, 0);
    const float h = Axis(parentSize, 1) * height.val / 100 - Decrease(*ui, decHeight, 1);
    // An unchanged size ends here, so repeated calls cause no new layout. The exact float
    // comparison holds because equal inputs give equal results.
    if (ui->Width.unit == SetType::Pixel && ui->Height.unit == SetType::Pixel && ui->Width.val == w &&
        ui->Height.val == h) {
        return;
    }
    ui->Width = ValType(w, SetType::Pixel);
    ui->Height = ValType(h, SetType::Pixel);
    ui->_widthUnit = SetType::Pixel;
    ui->_heightUnit = SetType::Pixel;
    ui->AdjustInfo(true, false);
}

}  // namespace tez
