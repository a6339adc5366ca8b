/*
 * Runs the life of a window: registration under its own id, parameters, showing, activation,
 * closing and disposal, plus the loading overlay, parking off screen and access by name for
 * scripts. A close goes through ReleaseMeRun, which marks the release, then ReleaseClose and the
 * replaceable close function; CloseAtOnce leads on to Dispose, and DisposeRun does the tear-down
 * once. Delayed work runs in routines that take a weak token, life_ or alive_, and test it before
 * touching the window. Steps that can destroy the window hold its object by a shared pointer until
 * they return.
 */
#include "ui/framework/TezModBase.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <unordered_map>

#include "app/ApplicationEvent.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::Routine;
using platform::SceneObject;

namespace {

// One registry for the whole program, shared by the script functions at the end; AddScriptMember
// fills it.
std::unordered_map<std::string, TezModBase::ScriptMember>& ScriptMembers() {
    static ProgramState<std::unordered_map<std::string, TezModBase::ScriptMember>> members{
        "TezModBase.scriptMembers"};
    return members;
}

// As the script host hands numbers over: a double holding a whole int is an int.
std::any ScriptValue(const std::any& param) {
    // 3.0 becomes the int 3, while 2.5 and 3e9 stay doubles. The range is tested before the cast
    // because converting a double that does not fit an int is undefined. NaN fails the first
    // comparison and also stays as it is.
    if (const double* d = std::any_cast<double>(&param)) {
        if (std::trunc(*d) == *d && *d >= std::numeric_limits<int>::min() &&
            *d <= std::numeric_limits<int>::max())
            return std::any(static_cast<int>(*d));
    }
    return param;
}

// A decimal integer with blanks around it and one sign, as the close mode of an OpenMod element.
bool ParseCloseMode(std::string_view text, int& out) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed by hand: " +2
    // " is read as 2.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "2x" stops at the x and is refused, and so is a number too
    // large for an int.
    return ec == std::errc() && end == text.data() + text.size();
}

// Returns at least one piece, so callers may read pieces[0] unchecked: "" gives one empty piece,
// "Bag,2" gives "Bag" and "2", and "Bag," gives "Bag" and an empty piece.
std::vector<std::string> SplitAtComma(const std::string& info) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = info.find(',', start);
        pieces.push_back(info.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return pieces;
        start = comma + 1;
    }
}

// The shared pointer ends with this call, so the result is not kept alive by it. Use it at once
// and do not hold it across a co_await. An object already marked destroyed counts as gone even
// while something still holds it.
SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    const std::shared_ptr<SceneObject> o = handle.lock();
    return o && !o->IsDestroyed() ? o.get() : nullptr;
}

// The token is taken by value so that the routine has its own copy; self may dangle after the wait
// and is touched only once the token has proved alive.
Routine CallAfterSeconds(std::weak_ptr<int> life, TezModBase* self, double seconds) {
    co_await platform::WaitSeconds(seconds);
    if (life.expired()) co_return;
    self->Refresh();
}

// Takes the name by value, since the window may be gone by the time the notice is sent.
Routine OpenEventIE(std::string name) {
    co_await platform::NextFixedStep();
    Notice::DispatchEvent("MOD_OPEN", std::any(name));
}

Routine ReleaseDelayIE(std::weak_ptr<int> alive, TezModBase* self, bool setTopMod) {
    co_await platform::EndOfFrame();
    if (alive.expired()) co_return;
    // Cleared first: the release may dispose the window.
    self->delayCoroutine.Detach();
    self->ReleaseMe(setTopMod, false);
}

// Tries again after each full period: with 5 seconds and another window on top at second 5, the
// next try is at second 10. Without a message key the routine ends after its first release
// attempt; with one it goes on as long as the window lives, so a refused close is tried again.
Routine TimingOffIE(std::weak_ptr<int> life, TezModBase* self, float seconds, std::string messageKey) {
    for (;;) {
        co_await platform::WaitSeconds(seconds);
        if (life.expired()) co_return;
        if (self->GetIsTopMod()) {
            self->ReleaseMe(true, false);
            // The release may have ended the window, so the token is tested again before another
            // round.
            if (life.expired() || messageKey.empty()) co_return;
        }
    }
}

// Waits for the next frame, by which time the overlay may have been destroyed together with its
// window; then there is nothing to return.
Routine ReturnOverlayIE(std::weak_ptr<SceneObject> overlay) {
    co_await platform::NextFrame();
    if (SceneObject* o = Alive(overlay)) TezModBase::disUIComp_Buff(o);
}

}  // namespace

TezModBase::~TezModBase() = default;

// ---- creation, parameters, showing

void TezModBase::Awake() {
    // SetPar checks this flag to report parameters that arrive too early.
    isAwake = true;
    SceneObject* root = Object();
    handle_ = root->Handle();
    // Every window is its own canvas; its order is the manager's.
    if (root->GetComponent<platform::Canvas>() == nullptr) root->AddComponent<platform::Canvas>();
    // With MODNAME "Bag" and index 7 the id is "Bag7", and the index moves on to 8. The id must be
    // complete before SetMod, because look-ups and RemoveMod use it as the key.
    MODID = MODNAME + std::to_string(modIdIndex);
    root->SetName(MODID);
    ++modIdIndex;
    ModManage::SetMod(MODID, root);
    StartRoutine(OpenEventIE(MODNAME)).Detach();
}

void TezModBase::OnDestroy() {
    // Harmless after DisposeRun has already unlocked, because lockShown_ lets the mouse counter go
    // down once per lock.
    UnLockLoading();
    mouseMoveHook_.Reset();
    EndRoutines();
}

void TezModBase::SetPar(std::shared_ptr<ModPar> par) {
    // The pending window gets the same shared record, so both refer to one object. The record is
    // stored even when the error below is logged.
    if (pendingMod) pendingMod->modPar = par;
    modPar = std::move(par);
    isOpen = true;
    if (!isAwake) Logger::Error("SetPar before the creation hook of the window ran: " + MODNAME);
}

void TezModBase::ResetModPar(std::shared_ptr<ModPar> par) {
    // The same record again stays usable: only a record that is replaced is disposed.
    if (modPar && modPar != par) modPar->Dispose();
    SetPar(std::move(par));
}

void TezModBase::BeforeShow() {
    // While the show runs the window does not count as the top one, so a timed close skips it.
    // AfterShow restores the saved value, so the two calls must come as a pair.
    tmpTopMod = isTopMod;
    isTopMod = false;
}

void TezModBase::AfterShow() {
    // Called from the show routine itself: clear the handle without stopping it.
    modAniCor.Detach();
    isTopMod = tmpTopMod;
    SceneObject* back = ModManage::GetObjByID(MODID, "Back");
    // Without a "Back" element, or in full width mode, the show ends here and the layout is left
    // alone.
    if (back == nullptr || TezSceneBase::isFullWidth) return;
    bool cameraMode = false;
    if (platform::RectTransform* canvas = UIClass::gameCanvasRectTransform()) {
        if (const auto* c = canvas->Object()->GetComponent<platform::Canvas>())
            cameraMode = c->GetRenderMode() == platform::RenderMode::ScreenSpaceCamera;
    }
    platform::RectTransform& rect = platform::RectTransform::Of(*back);
    // The pivot follows the canvas: the centre when it renders through a camera, the corner (0, 0)
    // otherwise or when no canvas is found. The element then takes the screen's size, for example
    // 1920 by 1080, with its position at zero.
    rect.SetPivot(cameraMode ? platform::Vector2{0.5F, 0.5F} : platform::Vector2{0, 0});
    rect.SetSizeDelta(
        {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())});
    rect.SetPosition({0, 0, 0});
    // Later layout passes must not undo the fit.
    if (TezUIBase* ui = back->GetComponent<TezUIBase>()) {
        ui->adjustInfoPause = true;
        ui->StopDelayCor();
    }
}

void TezModBase::ShakeSelf(const TezJson::JsonData& json,
                           std::function<void(const TezJson::JsonData&)> done) {
    shakeUI(Object(), json, std::move(done));
}

// A refusal has a side effect: windows that were waiting to close are told to stay, as the opening
// they waited for does not take place.
bool TezModBase::BeforeSerialization(const std::shared_ptr<ModPar>& /*par*/, const std::string& name) {
    if (canModOpen(name, "canModOpen_" + name, true, true)) return true;
    // Windows waiting to close on the next opening stay (the stack's order: the newest first).
    const std::vector<std::string> ids = ModManage::ModIds();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (TezModBase* mod = ModManage::GetTezModBase(*it, "")) mod->StopReleaseMe();
    return false;
}

// ---- activation and deactivation

void TezModBase::Activation() {
    // What stands before the isTopMod test is repeated at each call; what follows runs only when
    // the window was not already on top.
    isActivation = true;
    SetFPS(NeedFullFPS() ? 1 : 0);
    syncData = true;
    SetCanvasGroup(true);
    if (isTopMod) return;
    isTopMod = true;
    SubscribeMouseMove(true);
    // Activations in quick succession share one delayed refresh: while waitRefresh is set, no
    // further one is started.
    if (!waitRefresh) {
        waitRefresh = true;
        StartRoutine(CallAfterSeconds(life_, this, kRefreshDelay)).Detach();
    }
    // caseAlphaBack is -1 until the first look-up, then 1 when "Back" has an image and 0 when not,
    // so the search is made once.
    if (caseAlphaBack == -1) LookUpBack();
    if (caseAlphaBack == 1) {
        // Brings back the alpha remembered by LookUpBack, which Deactive may have set to 0.
        alphaBackgroundColor.a = alphaBackgroundAlpha;
        ApplyBackColor();
    }
}

// Does the plain deactivation first, then makes this window's background transparent if the window
// named newName asks for that. Nothing is hidden when that window is not found or when no
// background image is known.
void TezModBase::Deactive(const std::string& newName, const std::string& opener, int showType) {
    Deactive(newName, opener);
    if (caseAlphaBack != 1) return;
    TezModBase* newMod = ModManage::GetModBaseByName(newName);
    if (newMod == nullptr || !newMod->HideBottomBack()) return;
    alphaBackgroundColor.a = 0;
    if (showType < 1) {
        ApplyBackColor();
    } else {
        // The later routine reads alphaBackgroundColor when it runs, not now. If the window is
        // activated again in between, it applies the restored alpha and the background stays
        // visible.
        backColorCor_ = StartRoutine(ApplyBackColorLater(life_, this));
    }
}

// Reverses the activation flags, so the next Activation runs in full again, and stops the window
// from blocking raycasts.
void TezModBase::Deactive(const std::string& /*newName*/, const std::string& /*opener*/) {
    isTopMod = false;
    syncData = false;
    isOpen = false;
    SubscribeMouseMove(false);
    SetCanvasGroup(false);
}

void TezModBase::LookUpBack() {
    // Set before the search, so a missing image is remembered too and not looked for again.
    caseAlphaBack = 0;
    SceneObject* back = ModManage::GetObjByID(MODID, "Back");
    platform::Image* image = back != nullptr ? back->GetComponent<platform::Image>() : nullptr;
    if (image == nullptr) return;
    caseAlphaBack = 1;
    alphaBackgroundImg = image;
    alphaBackgroundColor = image->GetColor();
    alphaBackgroundAlpha = alphaBackgroundColor.a;
}

void TezModBase::ApplyBackColor() {
    // The image may have gone with its element.
    SceneObject* back = ModManage::GetObjByID(MODID, "Back");
    // The stored pointer is only compared here, not followed; it is used after the live element
    // has shown that it still carries that image.
    if (back == nullptr || back->GetComponent<platform::Image>() != alphaBackgroundImg) return;
    alphaBackgroundImg->SetColor(alphaBackgroundColor);
}

// Resumes at the end of the following frame, so the old background remains for the frame in which
// the new window appears.
Routine TezModBase::ApplyBackColorLater(std::weak_ptr<int> life, TezModBase* self) {
    co_await platform::EndOfFrame();
    co_await platform::NextFrame();
    co_await platform::EndOfFrame();
    if (life.expired()) co_return;
    self->ApplyBackColor();
}

void TezModBase::SubscribeMouseMove(bool on) {
    // The old hook goes first, so switching on twice still leaves one subscription.
    mouseMoveHook_.Reset();
    if (on) mouseMoveHook_ = UIClass::AddMouseMoveEvent(this);
}

// Adds the group when the object has none; returns null when there is no object.
platform::CanvasGroup* TezModBase::SetCanvasGroup(bool blocksRaycasts) {
    SceneObject* root = Object();
    if (root == nullptr) return nullptr;
    platform::CanvasGroup* group = root->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = root->AddComponent<platform::CanvasGroup>();
    group->SetBlocksRaycasts(blocksRaycasts);
    return group;
}

// ---- closing

bool TezModBase::CanClose(int level) {
    // A positive disableCloseVal blocks each level. Otherwise level 2 closes even while a tip is
    // shown, and other levels wait until there is none.
    if (disableCloseVal > 0) return false;
    return level == 2 || !ApplicationEvent::CaseTipUIExist();
}

void TezModBase::ReleaseMeRun(bool setTopMod, int level, bool noCloseAni) {
    // isRelease stays set from here until the close succeeds or is refused, so a second request
    // during a closing motion is logged and dropped.
    if (isRelease) {
        Logger::Warning("这个模块重复调用ReleaseMe，最好检查一下：" + MODNAME);
        return;
    }
    isRelease = true;
    disCloseAni = noCloseAni;
    if (!noCloseAni && GetCloseToPos()) {
        // The motion takes over the close; CloseToPosAtOnce shows the version without one, which
        // goes straight to ReleaseClose.
        closeToPosRun(*this, level, setTopMod);
        return;
    }
    ReleaseClose(level, setTopMod);
}

void TezModBase::ReleaseClose(int level, bool setTopMod) {
    // The close may destroy the window: keep it while this call runs.
    const std::shared_ptr<SceneObject> keep = handle_.lock();
    // A refused close clears the mark, otherwise the window could never be asked to close again.
    // After a successful close nothing in the window is touched.
    if (!closeUIModByObj(*this, level, setTopMod)) isRelease = false;
}

// The result tells ReleaseClose whether the window closed; false leaves it untouched. The notice
// is sent before the disposal, so listeners run before the tear-down starts.
bool TezModBase::CloseAtOnce(TezModBase& mod, int level, bool /*setTopMod*/) {
    if (Alive(mod.handle_) == nullptr || !mod.CanClose(level)) return false;
    Notice::DispatchEvent("MOD_CLOSE", std::any(mod.MODNAME));
    mod.DisposeBase();
    return true;
}

void TezModBase::ReleaseMeDelay(bool setTopMod) {
    // Started through UIClass and guarded by alive_, not by the window's own host and life_, so
    // EndRoutines does not end it. StopReleaseMe cancels it through the stored handle.
    delayCoroutine = UIClass::StartRoutine(ReleaseDelayIE(alive_, this, setTopMod));
}

void TezModBase::ReleaseMeWaitingOtherModOpen() {
    // A second request while one is waiting changes nothing.
    if (modChangeSub_) return;
    modChangeSub_ =
        Notice::AddListener("MOD_CHANGE", NoticeCallback::Of<&TezModBase::ModChangeEvent>(this), 0);
}

void TezModBase::ModChangeEvent(const std::string& /*eventType*/, const std::any& /*data*/) {
    // Ends the subscription before anything else, so one request reacts to one change. If
    // nearModBase() is this window, the request simply lapses; otherwise the close follows at the
    // end of the frame.
    StopReleaseMe();
    if (nearModBase() != this) ReleaseMeDelay(false);
}

// Cancels both forms of waiting: the one for a window change and the one for the end of the frame.
void TezModBase::StopReleaseMe() {
    modChangeSub_.Reset();
    delayCoroutine.Stop();
}

// "Bag,2" opens Bag and then closes this window at the end of the frame; "Bag" alone just opens.
// The opening comes before the mode is read, so a malformed mode is logged but Bag has been
// requested already. Mode 0 and unlisted numbers leave this window open.
void TezModBase::OpenMod_ClickFun(const std::any& /*eventData*/, const std::string& info) {
    const std::vector<std::string> pieces = SplitAtComma(info);
    openUIMod(pieces[0], GetModPar(pieces), MODNAME, true, false, -1, true, false);
    if (pieces.size() < 2) return;
    int mode = 0;
    if (!ParseCloseMode(pieces[1], mode)) {
        Logger::Error(
            "OpenMod模块名后第一个参数必须为整型，0不关闭自己，1ReleaseMe，2ReleaseMeDelay()"
            "，3ReleaseMeWaitingOtherModOpen()");
        return;
    }
    switch (mode) {
        case 1:
            ReleaseMe(true, false);
            break;
        case 2:
            ReleaseMeDelay(true);
            break;
        case 3:
            ReleaseMeWaitingOtherModOpen();
            break;
        default:
            break;
    }
}

void TezModBase::DisposeBase() {
    // Dispose is virtual and may destroy the object, which must last until the call returns.
    const std::shared_ptr<SceneObject> keep = handle_.lock();
    Dispose();
}

void TezModBase::DisposeRun() {
    // The mark is set before any work, so a call that comes back here during the tear-down returns
    // at once. isDispose, in contrast, is set at the very end.
    if (disposeRun_) return;
    disposeRun_ = true;
    // The object may go with its destruction below.
    const std::shared_ptr<SceneObject> keep = handle_.lock();
    if (modPar) {
        modPar->Dispose();
        modPar = nullptr;
    }
    // Stopping the show routine here means AfterShow will not come from it, so with a negative
    // aniTypeBackup the transition picture is cleared by hand.
    if (modAniCor.IsRunning()) {
        modAniCor.Stop();
        if (aniTypeBackup < 0) clearTranPicture();
    }
    UnLockLoading();
    StopCaseTimingOff();
    SubscribeMouseMove(false);
    reDisModClick();
    // Unregistered before the destruction, so a look-up by id does not find a window whose object
    // is going.
    ModManage::RemoveMod(MODID);
    if (keep && !keep->IsDestroyed()) SceneObject::Destroy(keep.get());
    isDispose = true;
}

void TezModBase::CloseToPosAtOnce(TezModBase& mod, int level, bool setTopMod) {
    mod.ReleaseClose(level, setTopMod);
}

// As a text setter it reports that it handled nothing, so SetText goes on to the next kind.
bool TezModBase::NoText(SceneObject& /*object*/, const std::string& /*text*/) {
    return false;
}

// ---- loading lock

SceneObject* TezModBase::NewObjectFor(const std::string& path, SceneObject* parent) {
    // "ui/common/Lock.prefab" gives "Lock". Without a slash find_last_of returns npos, and adding
    // 1 wraps to 0, so the whole text is kept; without a dot nothing is cut off.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    return SceneObject::Create(name, parent);
}

void TezModBase::LockLoading(float alpha, const std::string& text) {
    // While an overlay is shown, a further call changes neither its text nor its alpha, and one
    // UnLockLoading ends the lock.
    if (lockShown_ || Object() == nullptr) return;
    SceneObject* overlay = getUIComp_Buff(kLockLoadingPath, Object());
    if (overlay == nullptr) return;
    // Set once the overlay exists. Leaving earlier must not set it, or the unlock would lower a
    // mouse counter that was never raised.
    lockShown_ = true;
    // Must be stored before SetLockLoadingAlpha, which finds the overlay through this handle.
    lockLoading_ = overlay->Handle();
    if (TezUIBase* ui = overlay->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    SetLockLoadingAlpha(alpha);
    // The overlay's motion plays only when it is fully visible.
    setMotionInitStop(overlay, alpha != 1);
    SceneObject* loading = overlay->FindChild("Loading");
    SceneObject* lockImgObject = overlay->FindChild("lockImg");
    platform::Image* lockImg =
        lockImgObject != nullptr ? lockImgObject->GetComponent<platform::Image>() : nullptr;
    // The text "nowImg" is a switch, not a message: it hides the loading child and makes the cover
    // fully black. Any other text is shown over a cover of alpha 212/255, about 0.83.
    if (text == "nowImg") {
        if (loading != nullptr) loading->SetActive(false);
        if (lockImg != nullptr) lockImg->SetColor({0, 0, 0, 1});
    } else {
        if (lockImg != nullptr) lockImg->SetColor({0, 0, 0, 212.0F / 255.0F});
        if (loading != nullptr) loading->SetActive(true);
        setPreTextMeshProBelow(*overlay, text);
    }
    SortModUI();
    // A counter, not a flag, so several reasons to block the mouse can overlap. UnLockLoading
    // takes back exactly this one.
    disableMouseEventVal += 1;
    overlay->SetAsLastSibling();
}

void TezModBase::UnLockLoading() {
    if (!lockShown_) return;
    lockShown_ = false;
    disableMouseEventVal -= 1;
    // The exchange empties the handle at once, so a new lock can be shown before the old overlay
    // goes back in the next frame.
    UIClass::StartRoutine(ReturnOverlayIE(std::exchange(lockLoading_, {}))).Detach();
}

void TezModBase::SetLockLoadingAlpha(float alpha) {
    SceneObject* overlay = Alive(lockLoading_);
    if (overlay == nullptr) return;
    platform::CanvasGroup* group = overlay->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = overlay->AddComponent<platform::CanvasGroup>();
    group->SetAlpha(alpha);
}

// ---- timed close, hiding, frame rate

void TezModBase::StartCaseTimingOff(float seconds, const std::string& messageKey) {
    // A second start replaces the first, which could not be stopped otherwise.
    timingOff = StartRoutine(TimingOffIE(life_, this, seconds, messageKey));
}

Routine TezModBase::HideIE(std::weak_ptr<int> alive, TezModBase* self) {
    // The wait gives ModShow time to cancel the hide through hideCor.
    for (int i = 0; i < kHideFrames; ++i) co_await platform::NextFrame();
    if (alive.expired()) co_return;
    // The routine drops its own handle without stopping itself, so hideCor no longer counts as
    // running.
    self->hideCor.Detach();
    if (self->modIsHide) co_return;
    // Set even when the window is being released and is not moved; parked_ records separately
    // whether there is a place to go back to.
    self->modIsHide = true;
    SceneObject* root = Alive(self->handle_);
    if (self->isRelease || root == nullptr) co_return;
    platform::RectTransform& rect = platform::RectTransform::Of(*root);
    self->modTempCoordinate = rect.AnchoredPosition();
    rect.SetAnchoredPosition({10000, 10000});
    self->parked_ = true;
}

void TezModBase::ModHide() {
    // A second hide would store the parked position as the one to return to, so it is ignored
    // while hidden or pending.
    if (modIsHide || hideCor.IsRunning()) return;
    hideCor = UIClass::StartRoutine(HideIE(alive_, this));
}

void TezModBase::ModHide(bool /*isBlockScene*/) {
    ModHide();
}

void TezModBase::ModShow() {
    // A pending hide is cancelled, so a window shown within the five frames stays in place.
    hideCor.Stop();
    if (!modIsHide) return;
    modIsHide = false;
    // Only a window that was moved goes back; one parked during a release never left its place.
    if (std::exchange(parked_, false)) {
        if (SceneObject* root = Alive(handle_))
            platform::RectTransform::Of(*root).SetAnchoredPosition(modTempCoordinate);
    }
}

void TezModBase::SetFPS(int type) {
    // Type 1 gives 30 frames, type 2 gives 30 or 45 depending on renderQualityNow, and other
    // values give 15. An unchanged target is neither set nor logged again.
    int target = 15;
    if (type == 1) target = 30;
    if (type == 2) target = renderQualityNow < 2 ? 30 : 45;
    if (target == platform::Engine::TargetFrameRate()) return;
    platform::Engine::SetTargetFrameRate(target);
    Logger::Warning("当前帧率设置为：" + std::to_string(target));
}

// Lets Activation choose 30 frames instead of 15 for a window that contains a scroll view.
bool TezModBase::NeedFullFPS() {
    const SceneObject* root = Object();
    return root != nullptr && hasScrollView(*root);
}

// ---- element lookup and text

SceneObject* TezModBase::GetObjByName(const std::string& objName) const {
    // The registry is asked first; the slower search through the window's object is made only when
    // it has no such name.
    if (SceneObject* o = ModManage::GetObjByID(MODID, objName)) return o;
    return ModManage::GetObjByNameSlow(objName, Alive(handle_));
}

SceneObject* TezModBase::GetObjByName_FuzzyMatching(const std::string& objName, int mode,
                                                    bool needActive) const {
    if (mode == 1) return ModManage::GetObjByID_FuzzyMatching(MODID, objName, needActive);
    if (mode == 2) return ModManage::GetObjByID_FuzzyMatchingPlus(MODID, objName, needActive);
    // Modes other than 1 and 2 find nothing here.
    return nullptr;
}

void TezModBase::LogMissingObjName(const std::string& objName) const {
    const SceneObject* root = Alive(handle_);
    // Falls back to the id when the window's object is already gone.
    Logger::Error("ObjName又又又不见啦！！！该模块：" + (root != nullptr ? root->Name() : MODID) +
                  " 找不到ObjName：" + objName);
}

void TezModBase::SetText(const std::string& objName, const std::string& text) const {
    SceneObject* o = GetObjByName(objName);
    if (o == nullptr) {
        Logger::Error("没有找到objName为 " + objName + " 的对象");
        return;
    }
    SetText(o, text);
}

void TezModBase::SetText(SceneObject* target, const std::string& text) {
    if (target != nullptr) {
        // The order decides: the first setter that accepts the object ends the search, and the one
        // that looks below the object comes last, so text on the object itself wins. A null target
        // goes straight to the error.
        for (const TextSetter* kind : {&setTextBase, &setPreTextMeshPro, &setPreText, &setSimpleButtonKey,
                                       &setInputFieldText, &setTextBaseBelow}) {
            if ((*kind)(*target, text)) return;
        }
    }
    Logger::Error("设置失败，没有找到文本类型设置。");
}

// ---- developer aids

void TezModBase::ShowTextCtrlNum() const {
    Logger::Warning("{0} textNum = {1}", MODNAME, textNum);
}

void TezModBase::ShowAuthInfo() {
    Logger::Error(
        "本模块策划：xxx，程序xxx，各自写清楚！！！让测试人员可以找到对应人解决问题，相关人员写详细点，甚至美"
        "术都可以写上去！！！");
    Logger::Error("这个模块没有写，程序在自己的模块代码里面复写 ShowAuthInfo() 即可");
}

// ---- script-host access

void TezModBase::AddScriptMember(const std::string& name, ScriptMember member) {
    // emplace does not overwrite, so the first member keeps its place when a name is added twice
    // and the second attempt throws.
    if (!ScriptMembers().emplace(name, std::move(member)).second)
        throw ArgumentException("The script member \"" + name + "\" of TezModBase is added twice");
}

namespace {

// The parameter use names the calling function in the log. The returned pointer stays valid when
// members are added later, as unordered_map does not move its elements.
const TezModBase::ScriptMember* FindScriptMember(const std::string& name, const char* use) {
    const auto it = ScriptMembers().find(name);
    if (it == ScriptMembers().end()) {
        Logger::Error(std::string(use) + ": \"" + name + "\" is not a script member of TezModBase; refused");
        return nullptr;
    }
    return &it->second;
}

}  // namespace

bool TezModBase::ScriptCallFunc(const std::string& funName, const std::any& param) {
    const ScriptMember* m = FindScriptMember(funName, "ScriptCallFunc");
    // False means either an unknown name, which has been logged, or a member that cannot be
    // called, which has not.
    if (m == nullptr || !m->call) return false;
    // Whole doubles arrive as ints: a script's 3.0 reaches the member as the int 3.
    m->call(*this, ScriptValue(param));
    return true;
}

bool TezModBase::ScriptSetVariable(const std::string& variableName, const std::any& param) {
    const ScriptMember* m = FindScriptMember(variableName, "ScriptSetVariable");
    // An empty value is refused, so a member's setter can count on receiving something.
    if (m == nullptr || !m->set || !param.has_value()) return false;
    m->set(*this, ScriptValue(param));
    return true;
}

std::any TezModBase::ScriptHoldVariable(const std::string& variableName) {
    const ScriptMember* m = FindScriptMember(variableName, "ScriptHoldVariable");
    // An empty result stands for an unknown name or a member that cannot be read.
    if (m == nullptr || !m->get) return {};
    return m->get(*this);
}

// ---- routines

platform::RoutineHandle TezModBase::StartRoutine(platform::Routine routine) const {
    // Ties the routine to life_, so EndRoutines ends it with the others; work that must outlast
    // that goes through UIClass::StartRoutine instead.
    return platform::RoutineHost::Of(life_).Start(std::move(routine));
}

void TezModBase::EndRoutines() {
    // A new life: the routines of the old one have lost their host and are not resumed.
    life_ = std::make_shared<int>(0);
}

// The base window offers no refresh operations by name, so the result is empty for any name.
ListenerFun TezModBase::FindListenerFun(std::string_view) {
    return {};
}

}  // namespace tez
