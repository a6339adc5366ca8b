/*
 * Turns requests for notices into a paced stack of animated objects. AddFlyUpText queues a request
 * and CreatCheck takes at most one from the front per call; while requests remain, a single retry
 * routine calls it again. CreatFlyUpText fills a template, sets new target heights for the stack
 * and starts FlyUpShowIE, which moves and fades the notice frame by frame, then removes it and
 * calls CreatCheck for the next. Routines outlive the calls that start them, so they carry the
 * epoch, and the show routine a generation too, and stop once these are out of date.
 */
#include "ui/controls/FlyUpText.h"

#include <algorithm>

#include "app/AppDevice.h"
#include "app/audio/AudioManager.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/TextBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

namespace {

using platform::SceneObject;

constexpr const char* kResolutionChange = "ResolutionChangeEvent";
// More waiting than this and a new notice is dropped.
constexpr size_t kMaxWaiting = 12;
// IsFly stays true this long after the last notice appeared.
constexpr float kFlyingAfterLast = 2;
constexpr float kRetryDelay = 0.1f;
constexpr float kSlideCm = 0.36f;

float Now() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

// Looks at direct children only and returns the first live match, or null. The helpers below do
// nothing on null, so a template may lack a child.
SceneObject* ChildNamed(SceneObject* parent, std::string_view name) {
    for (const auto& child : parent->Children()) {
        if (!child->IsDestroyed() && child->Name() == name) return child.get();
    }
    return nullptr;
}

void ShowChild(SceneObject* parent, std::string_view name, bool show) {
    if (SceneObject* child = ChildNamed(parent, name)) child->SetActive(show);
}

void SetChildText(SceneObject* parent, std::string_view name, const std::string& text) {
    SceneObject* child = ChildNamed(parent, name);
    if (child == nullptr) return;
    if (auto* rich = child->GetComponent<RichTextControl>()) rich->InvalidSprite(true);
    if (auto* textBase = child->GetComponent<TextBase>()) textBase->SetText(text, false);
}

// An object without a CanvasGroup counts as fully opaque; SetAlpha adds the group when it is first
// needed.
float Alpha(SceneObject& o) {
    auto* group = o.GetComponent<platform::CanvasGroup>();
    return group != nullptr ? group->Alpha() : 1;
}

void SetAlpha(SceneObject& o, float alpha) {
    auto* group = o.GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = o.AddComponent<platform::CanvasGroup>();
    group->SetAlpha(alpha);
}

// Where the notice is now. Where it is heading is the element's Y, and FlyUpShowIE closes the gap
// between the two.
platform::Vector2 Place(const FlyUpShown& shown) {
    return shown.element->GetRectTransform().AnchoredPosition();
}

void MoveTo(const FlyUpShown& shown, float x, float y) {
    shown.element->GetRectTransform().SetAnchoredPosition({x, y});
}

}  // namespace

// Runs at the start of every AddFlyUpText; the flag keeps the listener from being registered
// twice. Until the first run, startY, speed and textHeight are 0.
void FlyUpText::Init() {
    if (isInit) return;
    isInit = true;
    ResolutionChange();
    // A static handler, taken away by identity in ResetForTests.
    Notice::AddListener(kResolutionChange, NoticeCallback::Of<&FlyUpText::OnResolutionChange>(), 0).Keep();
}

// A screen and canvas 1000 high give startY = -248 and textHeight = 42.5; 120 dots per centimetre
// give a speed of about 237 a second. Notices already on screen keep their targets but rise at the
// new speed, since it is read every frame.
void FlyUpText::ResolutionChange() {
    startY = -static_cast<float>(TezSceneBase::screenHeight) * 0.248f;
    speed = UiConfig::dpc() * 0.0618f * 32;
    textHeight = static_cast<float>(AppDevice::canvasHeight()) * 0.0425f;
}

void FlyUpText::OnResolutionChange(const std::string&, const std::any&) {
    ResolutionChange();
}

void FlyUpText::AddFlyUpText(const std::string& text, const std::string& iconURL, int borderIndex,
                             const std::string& name, bool txtBack, float moveX, const std::string& soundFX) {
    Init();
    // Tested before the push, so up to 13 can wait. Of 20 notices added in one frame to an idle
    // stack, the first shows at once, 13 wait and six are dropped.
    if (flyUpInfoList.size() > kMaxWaiting) return;
    if (!iconURL.empty() && !ContainsKey_iconURL(iconURL)) return;
    FlyUpInfo info;
    info.flyUpStr = text;
    // The texture is fetched now and held by the queue entry, so showing it later does not depend
    // on the cache. If the fetch yields null, the notice is shown with the plain template.
    if (!iconURL.empty()) info.flyUpIcon = Get_iconUrl(iconURL);
    info.flyUpIconBorder = borderIndex;
    info.flyUpIconName = name;
    info.flyUpTxtBack = txtBack;
    info.moveX = moveX;
    info.soundFX = soundFX;
    flyUpInfoList.push_back(std::move(info));
    CreatCheck();
}

void FlyUpText::AddFlyUpTextJS(const TezJson::JsonData& json) {
    AddFlyUpText(TezJson::JsonReads::TextIfText(json, "par"));
}

bool FlyUpText::IsFly() {
    return Now() - nearFlyTime < kFlyingAfterLast || retryPending_ || !flyUpInfoList.empty();
}

void FlyUpText::CreatCheck() {
    if (flyUpInfoList.empty()) return;
    if (CanCreatNewFlyUpText()) {
        // A copy, because the erase below destroys the queue's entry.
        const FlyUpInfo info = flyUpInfoList.front();
        flyUpInfoList.erase(flyUpInfoList.begin());
        CreatFlyUpText(info);
    }
    // The flag keeps one retry alive at a time, however many notices are added in the meantime.
    if (!flyUpInfoList.empty() && !retryPending_) {
        retryPending_ = true;
        UIClass::StartRoutine(RetryIE(epoch_)).Detach();
    }
}

platform::Routine FlyUpText::RetryIE(int epoch) {
    co_await platform::WaitRealSeconds(kRetryDelay);
    if (epoch != epoch_) co_return;
    // Must be cleared before CreatCheck, which starts the next retry only when none is pending;
    // the other way round the queue would stall.
    retryPending_ = false;
    CreatCheck();
}

// Not a plain query: once the interval has passed it stamps the time, even when it then returns
// false because the stack is full. The notice dismissed here therefore has a whole interval to
// fade before the next attempt.
bool FlyUpText::CanCreatNewFlyUpText() {
    const float now = Now();
    if (now - nearCreatTime < creatTime) return false;
    nearCreatTime = now;
    if (static_cast<int>(flyUpRt.size()) < maxNum) return true;
    // Frees room for exactly one more: 4 shown with a maximum of 4 dismisses 1, and 4 shown with a
    // maximum lowered to 2 dismisses 3. The size is at least maxNum here, so the unsigned
    // subtraction cannot wrap.
    const size_t dismiss = flyUpRt.size() - static_cast<size_t>(maxNum) + 1;
    for (size_t i = 0; i < dismiss; ++i) StartShow(flyUpRt[i], true);
    return false;
}

void FlyUpText::CreatFlyUpText(const FlyUpInfo& info) {
    nearFlyTime = Now();
    const bool withIcon = info.flyUpIcon != nullptr;
    SceneObject* object =
        TezModBase::getUIComp_Buff(withIcon ? flyUpTextUserPath : flyUpTextPath, UIClass::topCanvas());
    // The entry has already left the queue, so a template that cannot be had loses the notice.
    if (object == nullptr) return;
    if (!info.soundFX.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlayUI(info.soundFX, 1);
    }
    ShowChild(object, "back", info.flyUpTxtBack);
    ShowChild(object, "mainTxt", info.flyUpTxtBack);
    ShowChild(object, "mainTxtTran", !info.flyUpTxtBack);
    if (withIcon) {
        if (SceneObject* icon = ChildNamed(object, "IconImg")) {
            if (auto* raw = icon->GetComponent<platform::RawImage>()) raw->SetTexture(info.flyUpIcon);
        }
        if (SceneObject* border = ChildNamed(object, "IconImgBorder")) {
            if (auto* frames = border->GetComponent<ImageGroupBase>())
                frames->SetImageIndex(info.flyUpIconBorder, false, false);
            // Only the name child matching the border index is shown and filled; an index other
            // than 0 or 1 hides both.
            for (int i = 0; i < 2; ++i) {
                const std::string nameChild = "name" + std::to_string(i);
                ShowChild(border, nameChild, i == info.flyUpIconBorder);
                if (i == info.flyUpIconBorder) SetChildText(border, nameChild, info.flyUpIconName);
            }
        }
    }
    SetChildText(object, info.flyUpTxtBack ? "mainTxt" : "mainTxtTran", info.flyUpStr);
    SetAlpha(*object, startAlpha);

    TezUIBase* element = object->GetComponent<TezUIBase>();
    if (element == nullptr) element = object->AddComponent<TezUIBase>();
    element->X = {info.moveX, SetType::Pixel};
    element->_xUnit = SetType::Pixel;
    element->_yUnit = SetType::Pixel;

    // The stack: every notice on screen moves up by the new one's height, and by half the
    // distance the newest still has to rise, so a burst closes up.
    const float h = withIcon ? textHeight * 2.56f : textHeight;
    // On an empty stack start and target are equal, so the first notice slides in sideways without
    // rising.
    float start = startY;
    float target = startY;
    if (!flyUpRt.empty()) {
        const float k =
            (static_cast<int>(flyUpRt.size()) >= maxNum ? h : 0) + (startY - Place(*flyUpRt.back()).y) * 0.5f;
        // Targets come from current places, not from old targets. With startY -248, h 42.5 and the
        // newest at -268, k is 10: the newest now heads for -215.5, and the new notice starts at
        // -310.5 and heads for -258, exactly h below it.
        float lowest = Place(*flyUpRt.front()).y;
        for (const auto& shown : flyUpRt) {
            const float y = Place(*shown).y;
            shown->element->Y = {y + h + k, SetType::Pixel};
            lowest = std::min(lowest, y);
        }
        start = lowest - h;
        target = lowest + k;
    }
    element->Y = {target, SetType::Pixel};

    auto shown = std::make_shared<FlyUpShown>();
    shown->object = object->Handle();
    shown->text = info.flyUpStr;
    shown->element = element;
    shown->moveX = info.moveX;
    MoveTo(*shown, info.moveX, start);
    // Listed before its routine starts, because that routine takes it off the list at the end.
    flyUpRt.push_back(shown);
    StartShow(shown, false);
}

void FlyUpText::StartShow(const std::shared_ptr<FlyUpShown>& shown, bool fastDis) {
    auto object = shown->object.lock();
    if (!object || object->IsDestroyed()) return;
    // A new generation ends the routine that runs now.
    ++shown->generation;
    platform::RoutineHost::OnObject(object.get())
        .Start(FlyUpShowIE(shown, shown->generation, fastDis, epoch_))
        .Detach();
}

platform::Routine FlyUpText::FlyUpShowIE(std::shared_ptr<FlyUpShown> shown, int generation, bool fastDis,
                                         int epoch) {
    float now = Now();
    float start = now;
    float end = start + stopTime;
    if (fastDis) {
        auto object = shown->object.lock();
        // Places the routine in its closing fade without a jump. At opacity 0.5 the end is 0.2 x
        // 0.5 = 0.1 s away, and the fade formula below gives 0.1 / 0.2 = 0.5 again. Moving the
        // start back puts d past the fade-in.
        end = now + disAlphaTime * (object ? Alpha(*object) : 0);
        start = end - stopTime;
    }
    const float slide = UiConfig::TranslateCmToPx(kSlideCm);
    float last = now;
    while (now < end) {
        auto object = shown->object.lock();
        if (!object || object->IsDestroyed()) co_return;
        const float d = now - start;
        float x = shown->moveX;
        // At 0.2 s of the 0.4 s fade-in the opacity is 0.5 and half the slide is left; at 3.1 s of
        // 3.2 s the other branch gives 0.5 on the way out.
        if (d <= showAlphaTime) {
            SetAlpha(*object, d / showAlphaTime);
            x = shown->moveX + (1 - d / showAlphaTime) * slide;
        } else {
            SetAlpha(*object, end - now < disAlphaTime ? (end - now) / disAlphaTime : 1);
        }
        float y = Place(*shown).y;
        // Only ever rises, and may pass the target by up to one frame's step, since the step is
        // not cut short.
        if (y < shown->element->Y.val) y += (now - last) * speed;
        MoveTo(*shown, x, y);
        co_await platform::NextFrame();
        // Checked straight after resuming: a replaced routine must not reach the removal below,
        // which would cut off its successor's fade.
        if (epoch != epoch_ || generation != shown->generation) co_return;
        last = now;
        now = Now();
    }
    // Off the list before CreatCheck, so that the freed place is counted.
    std::erase(flyUpRt, shown);
    if (auto object = shown->object.lock(); object && !object->IsDestroyed())
        SceneObject::Destroy(object.get());
    CreatCheck();
}

void FlyUpText::ResetForTests() {
    ++epoch_;
    if (isInit)
        Notice::RemoveListener(kResolutionChange, NoticeCallback::Of<&FlyUpText::OnResolutionChange>());
    isInit = false;
    startY = 0;
    speed = 0;
    textHeight = 0;
    flyUpRt.clear();
    flyUpInfoList.clear();
    nearFlyTime = 0;
    nearCreatTime = 0;
    // A retry from before the reset leaves at its epoch check without clearing this; left true, it
    // would keep new retries from starting.
    retryPending_ = false;
    ContainsKey_iconURL.ResetForTests();
    Get_iconUrl.ResetForTests();
}

}  // namespace tez
