/*
 * Draws and places what a guide lays over the screen: a pulsing pointer frame, a tip bubble and a
 * panel with a figure on one side. The components look up their parts by name when they awake and
 * keep them in holders that can turn up empty, so later calls test a part before using it. Layout
 * values are written together with their unit and take effect through AdjustInfo. In the bubble,
 * the text has to be measured before anything is placed, because the placement works from the
 * stored bubble size. The panel gets one packed text, splits it and lays its parts out for the
 * left or the right side.
 */
#include "story/WizardOverlays.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/Logger.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "roledata/URLManager.h"
#include "ui/controls/SkeletonControl.h"
#include "ui/controls/TextBase.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
// names the first in that order wins. The root's own name is not tested.
SceneObject* FindDeep(SceneObject* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (int i = 0; i < root->ChildCount(); ++i) {
        SceneObject* child = root->GetChild(i);
        if (child->Name() == name) return child;
        if (SceneObject* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// Null both when no object has the name and when the object lacks the component.
template <class T>
T* Part(SceneObject* root, std::string_view name) {
    SceneObject* o = FindDeep(root, name);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

// The unit is kept twice, inside the value and in the control's own field; both are set here so
// they cannot disagree. Nothing moves until the caller runs AdjustInfo.
void SetPx(ValType& v, SetType& unit, float px) {
    v = ValType(px, SetType::Pixel);
    unit = SetType::Pixel;
}

// Goes from the nearest canvas to its root, so a parent inside a nested canvas is mapped with the
// camera of the root. Null when there is no canvas above the object.
const platform::Camera* CameraOf(const RectTransform& rect) {
    platform::Canvas* canvas = rect.Object()->GetComponentInParent<platform::Canvas>();
    platform::Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
    return root != nullptr ? root->DrawingCamera() : nullptr;
}

}  // namespace

bool WizardCanvasPoint(const RectTransform& parent, Vector2 screen, Vector2& out) {
    Vector2 local;
    if (!platform::ScreenPoints::ScreenPointToLocalPointInRectangle(parent, screen, CameraOf(parent), local))
        return false;
    // The local point is relative to the pivot, and the rect's x and y give its lower left corner
    // in that same space. Taking off the left and top edges moves the origin: in a 200 by 100
    // parent with a centred pivot (r = -100, -50, 200, 100) the local point (0, 0) becomes (100,
    // -50). Points inside the parent therefore have y of 0 or less.
    const platform::Rect r = parent.GetRect();
    out = {local.x - r.x, local.y - (r.y + r.height)};
    return true;
}

// Keeps a weak handle, so holding a rectangle does not keep its object alive.
HeldRect::HeldRect(SceneObject* object) {
    if (object != nullptr) object_ = object->Handle();
}

// An object can be destroyed while somebody still owns its memory, so a successful lock is not
// enough. The pointer returned is not owning: use it at once and call Get again later.
RectTransform* HeldRect::Get() const {
    const std::shared_ptr<SceneObject> o = object_.lock();
    return o != nullptr && !o->IsDestroyed() ? RectTransform::Find(o.get()) : nullptr;
}

// ---- the pointer frame

void Ani_FourSquareShrink::Awake() {
    const auto asset = platform::BuiltinResources::Load<platform::MaterialAsset>(
        kMaterialPath, platform::AssetType::Material);
    auto* raw = Object()->GetComponent<platform::RawImage>();
    if (raw == nullptr) return;
    if (asset != nullptr && asset->material != nullptr) {
        // The frame works on its own copy, because Update writes into the material each frame and
        // would otherwise change the loaded asset for its other users.
        material = platform::Material::Copy(*asset->material);
        raw->SetMaterial(material);
    }
    rectTransform = Object();
}

// Without a material the value is dropped, not remembered, so a call before Awake has no effect.
void Ani_FourSquareShrink::SetCaseVal(float v) {
    if (material != nullptr) material->SetFloat("_CaseVal", v);
}

void Ani_FourSquareShrink::Update() {
    RectTransform* rect = rectTransform.Get();
    if (material == nullptr || rect == nullptr) return;
    const double t = platform::Engine::RealtimeSinceStartup();
    // The pulse runs between 0 and 0.08 and repeats about every 1.57 seconds, as the absolute
    // value halves the cosine's period. The time stays a double up to the final cast, which keeps
    // the pulse smooth after a long run.
    material->SetFloat("_Range", static_cast<float>(std::abs(std::cos(2 * t)) * 0.08));
    const platform::Rect r = rect->GetRect();
    const float w = r.width * rect->LocalScale().x, h = r.height * rect->LocalScale().y;
    // A frame without an extent (scale 0 before a placement) has no aspect to correct.
    if (!(w > 0) || !(h > 0)) {
        material->SetFloat("_ScaleX", 1.1f);
        material->SetFloat("_ScaleY", 1.1f);
        return;
    }
    // The longer side gets the ratio, the shorter stays at 1.1: a 300 by 100 frame gives 3.1 and
    // 1.1, a 100 by 200 frame 1.1 and 2.1. A square gives 1.1 for both.
    material->SetFloat("_ScaleX", w > h ? w / h + 0.1f : 1.1f);
    material->SetFloat("_ScaleY", w > h ? 1.1f : h / w + 0.1f);
}

// ---- the bubble

void WizardTips::Init() {
    SceneObject* self = Object();
    m_Txt = self->GetComponentInChildren<TextBase>(true);
    if (TextBase* text = m_Txt.Get()) m_TxtRT = text->Object();
    m_TezUIBase = self->GetComponent<TezUIBase>();
    if (self->ChildCount() > 0) {
        // The first child is taken as the background and the arrows are searched below it, so the
        // order of children in the template matters.
        SceneObject* back = self->GetChild(0);
        img_TezUIBase = back->GetComponent<TezUIBase>();
        for (auto [arrow, name] : {std::pair{&arrow_T, "Arrow_T"}, std::pair{&arrow_B, "Arrow_B"},
                                   std::pair{&arrow_L, "Arrow_L"}, std::pair{&arrow_R, "Arrow_R"}}) {
            // A missing arrow leaves an empty handle, which SetCoordinate passes over.
            SceneObject* o = FindDeep(back, name);
            *arrow = o != nullptr ? o->Handle() : std::weak_ptr<SceneObject>();
        }
    }
    headTR = Part<TezUIBase>(self, "head");
    // On a canvas 1000 wide the head is 160 pixels wide. The text starts with the same width until
    // SetTips gives it its own.
    const float headWidth = headWidthScale * static_cast<float>(TezSceneBase::gameCanvasWidth);
    if (TezUIBase* head = headTR.Get()) {
        SetPx(head->Width, head->_widthUnit, headWidth);
        head->AdjustInfo(true);
    }
    if (TextBase* text = m_Txt.Get()) {
        SetPx(text->Width, text->_widthUnit, headWidth);
        text->AdjustInfo(true);
    }
}

// Without a text or a bubble it returns early and the stored bubble size keeps its former values,
// 0 at first.
void WizardTips::SetTips(const std::string& text) {
    TextBase* txt = m_Txt.Get();
    TezUIBase* bubble = m_TezUIBase.Get();
    if (txt == nullptr || bubble == nullptr) return;
    txt->SetText(text);
    // Measured after SetText, since the preferred size depends on the text now shown.
    const float preferredW = txt->GetPreferredWidth(), preferredH = txt->GetPreferredHeight();
    // The text runs on one line across the bubble.
    SetPx(txt->Width, txt->_widthUnit, preferredW);
    SetPx(txt->Height, txt->_heightUnit, preferredH);
    txt->AdjustInfo(true);
    const RectTransform* textRect = m_TxtRT.Get();
    const float textX = textRect != nullptr ? textRect->AnchoredPosition().x : 0;
    const TezUIBase* head = headTR.Get();
    const float headH = head != nullptr ? RectTransform::Of(*head->Object()).GetRect().height : 0;
    // The text's left inset is repeated on the right, and the height leaves room for part of the
    // head. With an inset of 20, a text of 300 by 30 and a head 100 high, the bubble is 340 wide
    // and max(30, 28) + 8 = 38 high.
    bubbleWidth_ = 2 * textX + preferredW;
    bubbleHeight_ = std::max(preferredH, headH * 0.28f) + headH * 0.08f;
    SetPx(bubble->Width, bubble->_widthUnit, bubbleWidth_);
    SetPx(bubble->Height, bubble->_heightUnit, bubbleHeight_);
    bubble->AdjustInfo(true);
}

void WizardTips::SetCoordinate(std::string text, Vector2 anchor, bool below, Vector2 move, bool moveDown) {
    bool head = true;
    // A leading "@" asks for a bubble without the head; the mark is removed before the text is
    // measured.
    if (text.starts_with("@")) {
        text.erase(0, 1);
        head = false;
    }
    // Has to come first: the lines below use the bubble size it stores, and the arrow's position
    // depends on the bubble's new width.
    SetTips(text);
    for (const auto* arrow : {&arrow_T, &arrow_B, &arrow_L, &arrow_R})
        if (auto o = arrow->lock()) o->SetActive(false);
    // The arrow serves as the measuring point that is brought onto the anchor, although it was
    // just hidden. The top arrow is used when a headless bubble hangs below; in the other cases it
    // is the bottom one.
    const std::shared_ptr<SceneObject> anchorArrow = (head || !below ? arrow_B : arrow_T).lock();
    if (anchorArrow != nullptr) {
        if (auto* ui = anchorArrow->GetComponent<TezUIBase>()) {
            ui->X = ValType(50, SetType::Percent);
            ui->_xUnit = SetType::Percent;
            ui->AdjustInfo(true);
        }
    }
    TezUIBase* headUi = headTR.Get();
    if (headUi != nullptr) headUi->Object()->SetActive(head);
    // y points up, so subtracting lowers the anchor.
    if (moveDown) anchor.y -= bubbleHeight_ * 2;
    const float headW = headUi != nullptr ? RectTransform::Of(*headUi->Object()).GetRect().width : 0;
    if (TezUIBase* back = img_TezUIBase.Get()) {
        SetPx(back->Y, back->_yUnit, 0);
        SetPx(back->Height, back->_heightUnit, bubbleHeight_ * 2);
        // With a head 160 wide and a bubble of 340, the background starts at -128 and is 540 wide.
        // Without a head it starts at -68 and is 476 wide, a fifth of the bubble over on either
        // side.
        SetPx(back->X, back->_xUnit, head ? headW * -0.8f : bubbleWidth_ * -0.2f);
        SetPx(back->Width, back->_widthUnit, head ? headW + bubbleWidth_ + 40 : bubbleWidth_ * 1.4f);
        back->AdjustInfo(true);
    }
    TezUIBase* bubble = m_TezUIBase.Get();
    SceneObject* parent = Object()->Parent();
    if (bubble == nullptr || parent == nullptr || RectTransform::Find(parent) == nullptr) return;
    // Stays at the origin when there is no arrow or its point cannot be mapped.
    Vector2 a{0, 0};
    if (anchorArrow != nullptr) {
        const RectTransform& parentRect = RectTransform::Of(*parent);
        WizardCanvasPoint(parentRect,
                          platform::ScreenPoints::WorldToScreenPoint(
                              CameraOf(parentRect), RectTransform::Of(*anchorArrow).Position()),
                          a);
    }
    const float canvasW = static_cast<float>(TezSceneBase::gameCanvasWidth);
    // Moves the bubble by the distance between arrow and anchor: with the bubble at 100, its arrow
    // at 270 and the anchor at 500, the new x is 330.
    float x = anchor.x - a.x + bubble->X.val;
    if (head) {
        x += headWidthScale * canvasW * 0.15f;
        // The background reaches 0.8 head widths left of the bubble, so a minimum of 0.9 keeps its
        // left end inside the canvas.
        x = std::max(x, headWidthScale * canvasW * 0.9f);
    }
    // Comes after the left limit and so wins when a wide bubble cannot meet both. The factor 1.25
    // leaves a quarter of the bubble's width free on the right.
    if (x + bubbleWidth_ > static_cast<float>(TezSceneBase::screenWidth))
        x = static_cast<float>(TezSceneBase::screenWidth) - bubbleWidth_ * 1.25f;
    float y = anchor.y - a.y + bubble->Y.val;
    // With a head the bottom arrow was aligned even for a bubble below, which puts the bubble over
    // the anchor; one head width down brings it underneath.
    if (head && below) y -= headWidthScale * canvasW;
    // The step's own offset is added after the limits, so it can carry the bubble past them.
    SetPx(bubble->X, bubble->_xUnit, x + move.x);
    SetPx(bubble->Y, bubble->_yUnit, y + move.y);
    bubble->AdjustInfo(true);
}

// ---- the styled panel

void WizardTipsStyle::Init() {
    SceneObject* self = Object();
    if (auto* canvas = self->GetComponent<CanvasControl>()) canvas->SetImageEnable(true, false);
    btn_Next = Part<TezUIBase>(self, "Btn_Next");
    sMsg = Part<TextBase>(self, "sMsg");
    sMsgTr = FindDeep(self, "sMsg");
    sName = Part<TextBase>(self, "sName");
    sTitle = Part<TezUIBase>(self, "sTitle");
    sTitle_Bg = FindDeep(self, "sTitle_Bg");
    sNameGroup = Part<TezUIBase>(self, "sNameGroup");
    skeleton[0] = Part<SkeletonControl>(self, "Skeleton0");
    skeleton[1] = Part<SkeletonControl>(self, "Skeleton1");
}

void WizardTipsStyle::SetCoordinateByTxt(const std::string& text, std::function<void()> callback) {
    callBack = std::move(callback);
    // The parts between the bars; a missing part is empty.
    std::vector<std::string> parts;
    size_t from = 0;
    // Collects at most four parts, the first being what stands before the first bar.
    // "|-12|1|T|M|x" gives "", "-12", "1" and "T"; the message key found below is then "M|x".
    for (size_t bar = text.find('|'); parts.size() < 4; bar = text.find('|', from)) {
        parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    parts.resize(4);
    // All that follows the fourth bar, bars included.
    size_t msgAt = std::string::npos;
    for (size_t at = 0, bars = 0; at < text.size(); ++at)
        if (text[at] == '|' && ++bars == 4) {
            msgAt = at + 1;
            break;
        }
    const std::string msgKey = msgAt == std::string::npos ? std::string() : text.substr(msgAt);
    std::string genId = parts[1];
    const bool mirrored = genId.starts_with("-");
    if (mirrored) genId.erase(0, 1);
    // A side that is not a number places the figure left.
    int side = 0;
    try {
        size_t used = 0;
        side = std::stoi(parts[2], &used);
        // stoi stops at the first character that is no digit, so "1x" would pass as 1 without this
        // test. Empty or out-of-range text throws and ends in the handler.
        if (used != parts[2].size()) side = 0;
    } catch (const std::exception&) {
        side = 0;
    }
    SetCoordinate(msgKey, parts[3], genId, side, mirrored);
}

void WizardTipsStyle::SetCoordinate(const std::string& msgKey, const std::string& titleKey,
                                    const std::string& genId, int side, bool mirrored) {
    // Restarts the time that OnPointerClick measures its guard from.
    showTime = platform::Engine::RealtimeSinceStartup();
    // Keeps side and 1 - side valid as indexes into skeleton; 5 or -1 becomes 0.
    side = side == 1 ? 1 : 0;
    if (TextBase* name = sName.Get()) name->SetTextKey(titleKey);
    if (SkeletonControl* shown = skeleton[side].Get()) shown->Object()->SetActive(true);
    if (SkeletonControl* other = skeleton[1 - side].Get()) other->Object()->SetActive(false);
    for (TezUIBase* part : {sTitle.Get(), sNameGroup.Get()}) {
        if (part == nullptr) continue;
        // On the right, a part 30 percent wide gets X = 70 percent, so it ends at the edge; on the
        // left X is 0.
        part->X = ValType((100 - part->Width.val) * static_cast<float>(side), part->Width.unit);
        part->_xUnit = part->Width.unit;
    }
    if (RectTransform* bg = sTitle_Bg.Get()) {
        const platform::Vector3 s = bg->LocalScale();
        // A scale of 1 or -1 turns the title's background towards the figure's side; whatever x
        // scale it had is replaced.
        bg->SetLocalScale({1.0f - 2.0f * static_cast<float>(side), s.y, s.z});
    }
    if (TezUIBase* title = sTitle.Get()) title->AdjustInfo(true);
    if (RectTransform* msgRect = sMsgTr.Get()) {
        // Top left or top right corner, used for both anchors and pivot, so the message grows
        // inwards from the figure's side.
        const Vector2 corner{static_cast<float>(side), 1};
        msgRect->SetAnchors(corner, corner);
        msgRect->SetPivot(corner);
    }
    if (TextBase* msg = sMsg.Get()) {
        // The absolute value makes repeated calls harmless: 40 stays 40 on the left, becomes -40
        // on the right and returns to 40 afterwards.
        msg->X.val = std::abs(msg->X.val) * (1.0f - 2.0f * static_cast<float>(side));
        msg->SetTextKey(msgKey);
        msg->AdjustInfo(true);
    }
    if (SkeletonControl* figure = skeleton[side].Get())
        figure->SetSkeletonName(URLManager::GetGenBodySpineURL(genId), mirrored ? "defaultL" : "default",
                                true, nullptr);
    if (TezUIBase* next = btn_Next.Get()) {
        next->X.val = side == 0 ? -43.333328f : -3.3333333f;
        next->AdjustInfo(true);
    }
}

void WizardTipsStyle::OnPointerClick(platform::PointerEventData& /*eventData*/) {
    // A click 0.3 seconds after the show is dropped; one at exactly 0.5 goes through.
    if (platform::Engine::RealtimeSinceStartup() - showTime < kClickGuardSeconds) return;
    // Hidden before the callback runs, so a callback that shows the panel again is not undone.
    Object()->SetActive(false);
    if (callBack) callBack();
}

// The types are entered under their ClassName constants, so those have to match the names the
// templates use.
void RegisterWizardOverlays() {
    platform::ComponentTypes::RegisterOnce<WizardSizeAdjust>(WizardSizeAdjust::ClassName);
    platform::ComponentTypes::RegisterOnce<Ani_FourSquareShrink>(Ani_FourSquareShrink::ClassName);
    platform::ComponentTypes::RegisterOnce<WizardTips>(WizardTips::ClassName);
    platform::ComponentTypes::RegisterOnce<WizardTipsStyle>(WizardTipsStyle::ClassName);
}

}  // namespace tez
