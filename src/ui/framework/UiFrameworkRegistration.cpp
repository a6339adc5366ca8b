/*
 * Connects the window framework to the code that must not depend on it. Lower classes such as
 * TezModBase, ApplicationEvent and LimitHeightCM hold hooks, and RegisterUiFramework installs
 * functions in them that lead up to UIClass, ModManage or a manager. It also registers record
 * classes, window classes and component types under the names by which they are looked up. The
 * hooks are installed here but run later, so those that need a manager look it up at the time of
 * the call.
 */
#include "ui/framework/UiFrameworkRegistration.h"

#include "app/ApplicationEvent.h"
#include "app/audio/RU3BG.h"
#include "app/audio/ZRGameSetting.h"
#include "login/base/SDKManager.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"
#include "ui/framework/AgreementMsgBoxMod.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/CenterOnChild_UI.h"
#include "ui/framework/CommonWindowMod.h"
#include "ui/framework/EasyMotion.h"
#include "ui/framework/ExtendRegistries.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/ItemSizeAndNum.h"
#include "ui/framework/KeyboardManager.h"
#include "ui/framework/LimitHeightCM.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/ModPar_CommonWindow.h"
#include "ui/framework/ModPar_ExtandJsonObj.h"
#include "ui/framework/ModPar_GameLoadingMod.h"
#include "ui/framework/ModPar_MsgBox.h"
#include "ui/framework/MsgBoxMod.h"
#include "ui/framework/NormalMotion.h"
#include "ui/framework/RedPointPar.h"
#include "ui/framework/RedPointSizeControl.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

namespace {

// The top window is chosen after the wait, so the one that closes is whichever is on top at the
// end of the frame, not the one on top when the close was asked for.
platform::Routine CloseTopAtEndOfFrame() {
    co_await platform::EndOfFrame();
    UIClass::CloseTopMod(0);
}

// Answers 2 without asking a window when none is open, or when the top one does not take clicks at
// the moment. With doCustAction set, the click check is skipped and the window itself decides.
int TopModEscape(bool doCustAction) {
    TezModBase* top = UIClass::GetTopUIModBase();
    if (top == nullptr || (!doCustAction && !top->CanCLICK())) return 2;
    return top->TryEscapeAndStop(doCustAction);
}

}  // namespace

// Component types are guarded by Find or RegisterOnce, so a name already present is left alone.
// The record classes, window classes and hooks have no such guard at the call.
void RegisterUiFramework() {
    ModPar::Register<ModPar>("ModPar");
    ModPar::Register<ModPar_ExtandJsonObj>("ModPar_ExtandJsonObj");
    ZRGameSetting::setFPS.Install(&TezModBase::SetFPS);
    ZRGameSetting::setRenderQualityNow.Install([](int level) { TezModBase::renderQualityNow = level; });
    // Answers with a plain yes or no, so the audio code needs no knowledge of window types.
    RU3BG::isModOpen.Install(
        [](const std::string& modName) { return ModManage::GetModBaseByName(modName) != nullptr; });
    // The platform's reset takes the type out with all others; it is registered once per reset.
    if (platform::ComponentTypes::Find("TezModBase") == nullptr) {
        platform::ComponentTypes::Register<TezModBase>("TezModBase");
    }
    // The hook hands over the window component, while UIClass closes by scene object; the wrapper
    // translates between the two.
    TezModBase::closeUIModByObj.Install([](TezModBase& mod, int level, bool setTopMod) {
        return UIClass::CloseUIModByObj(mod.Object(), level, setTopMod);
    });
    TezModBase::openUIMod.Install(&UIClass::OpenUIMod);
    TezModBase::nearModBase.Install(&UIClass::nearModBase);
    TezModBase::isSecondTopUIMod.Install(
        [](const TezModBase& mod) { return UIClass::IsSecondTopUIMod(mod.Object()); });
    TezModBase::getUIComp_Buff.Install(&UIClass::GetUIComp_Buff);
    TezModBase::disUIComp_Buff.Install(&UIClass::DisUIComp_Buff);
    ApplicationEvent::topModEscape.Install(&TopModEscape);
    // Detach lets the routine run on to the end of the frame with no handle held. The caller gets
    // control back before the window closes.
    ApplicationEvent::closeTopModLater.Install(
        [] { UIClass::StartRoutine(CloseTopAtEndOfFrame()).Detach(); });
    // Window animations, screen transitions and element motions.
    UIClass::InstallTransitions();
    // A null object, or one without an EasyMotion, is passed over without effect.
    TezModBase::setMotionInitStop.Install([](platform::SceneObject* object, bool initStop) {
        if (auto* motion = object != nullptr ? object->GetComponent<EasyMotion>() : nullptr)
            motion->InitStop = initStop;
    });
    // the help window
    ModPar::Register<ModPar_HelpMod>("ModPar_HelpMod");
    // A window needs its class here and its component type below; sharing kModName keeps the two
    // names the same.
    WindowClasses::Register<HelpMod>(HelpMod::kModName);
    if (platform::ComponentTypes::Find(HelpMod::kModName) == nullptr) {
        platform::ComponentTypes::Register<HelpMod>(HelpMod::kModName);
    }
    // The cache of closed windows.
    UIClass::takeCachedMod.Install(&UIClass::TakeCacheMod);
    ModManage::isCachedMod.Install(&UIClass::IsCachedMod);
    // Stops the one shake held in openModShake. ShakeUI refuses a new shake as long as that handle
    // is running.
    UIClass::stopShake.Install([] { UIClass::openModShake.Stop(); });
    // The press-position check goes through its setter, while clickThrough is a plain field.
    UIClass::setPointerChecks.Install([](TezUIBase& ui, bool clickThrough, bool caseDownPos) {
        ui.clickThrough = clickThrough;
        ui.SetCaseDownPos(caseDownPos);
    });
    // The carousel, named by templates.
    if (platform::ComponentTypes::Find("CenterOnChild_UI") == nullptr) {
        platform::ComponentTypes::Register<CenterOnChild_UI>("CenterOnChild_UI");
    }
    // Scene roots and scene loading.
    ModPar::Register<ModPar_GameLoadingMod>("ModPar_GameLoadingMod");
    SDKManager::resetDeviceCutout.Install([](bool force) { UIClass::ResetDeviceCutout(force); });
    // Without a scene manager there is no signal to clear, so the call does nothing.
    UIClass::clearWaitingLoadingModSignal.Install([] {
        if (auto* manager = GameSceneManager::instance()) manager->waitingLoadingModSignal = false;
    });
    // Lengths kept in centimetres read a container's content height.
    LimitHeightCM::containerOf.Install([](TezUIBase& element) -> std::optional<LimitHeightCM::ContainerSize> {
        auto* canvas = dynamic_cast<CanvasControl*>(&element);
        if (canvas == nullptr) return std::nullopt;
        return LimitHeightCM::ContainerSize{&canvas->componentHeight, &canvas->_componentHeightUint,
                                            &canvas->sizeLockType};
    });
    // the application's key bindings and debug windows
    // The application binds static functions for the run and deletes them by callback.
    ApplicationEvent::addKeyDown.Install(
        [](const NoticeCallback& action, platform::KeyCode key, bool ctrl, bool shift, bool alt) {
            // Release gives up the object AddKeyDown returns, so the binding is not tied to this
            // call. It is taken out again through deleteKeyDown, which is given the callback.
            KeyboardManager::AddKeyDown(action, key, ctrl, shift, alt).Release();
        });
    ApplicationEvent::deleteKeyDown.Install(&KeyboardManager::DeleteKeyDown);
    // The hook carries only the two names, so a window opened this way gets null as its middle
    // argument.
    ApplicationEvent::openMod.Install([](const std::string& modName, const std::string& opener) {
        UIClass::OpenUIMod(modName, nullptr, opener);
    });
    // message boxes
    ModPar::Register<ModPar_CommonWindow>("ModPar_CommonWindow");
    WindowClasses::Register<CommonWindowMod>(CommonWindowMod::kModName);
    // The component name is written out here while the window class uses kModName, so a rename has
    // to look at both.
    if (platform::ComponentTypes::Find("CommonWindowMod") == nullptr) {
        platform::ComponentTypes::Register<CommonWindowMod>("CommonWindowMod");
    }
    ModPar::Register<ModPar_AgreementMsgBoxMod>("ModPar_AgreementMsgBoxMod");
    WindowClasses::Register<AgreementMsgBoxMod>(AgreementMsgBoxMod::kModName);
    if (platform::ComponentTypes::Find(AgreementMsgBoxMod::kModName) == nullptr) {
        platform::ComponentTypes::Register<AgreementMsgBoxMod>(AgreementMsgBoxMod::kModName);
    }
    ModPar::Register<ModPar_MsgBox>("ModPar_MsgBox");
    WindowClasses::Register<MsgBoxMod>(MsgBoxMod::kModName);
    if (platform::ComponentTypes::Find(MsgBoxMod::kModName) == nullptr) {
        platform::ComponentTypes::Register<MsgBoxMod>(MsgBoxMod::kModName);
    }
    // the input manager: the back gesture's click block and the long-press effect
    TezModBase::reDisModClick.Install(&InputManager::ReDisModClick);
    TezUIBase::showLongPressEffect.Install([](float seconds) {
        if (InputManager* manager = InputManager::instance()) manager->ShowLongPressEffect(seconds);
    });
    // Hiding looks the manager up with Existing, unlike showing, which uses instance. If there is
    // none, nothing is hidden and the call ends.
    TezUIBase::hideLongPressEffect.Install([] {
        if (InputManager* manager = InputManager::Existing()) manager->HideLongPoressEffect();
    });
    // The component types templates name: the elements, containers and motions, and the
    // engine's texts, whose library has no registration of its own. A test's stand-in under a
    // name is kept.
    platform::ComponentTypes::RegisterOnce<platform::Text>("Text");
    platform::ComponentTypes::RegisterOnce<platform::RichText>("RichText");
    platform::ComponentTypes::RegisterOnce<TezUIBase>("TezUIBase");
    // the red point's badge template
    platform::ComponentTypes::RegisterOnce<RedPointSizeControl>("RedPointSizeControl");
    platform::ComponentTypes::RegisterOnce<CanvasControl>("CanvasControl");
    // This is also the component that the setMotionInitStop hook looks for on an object, so a
    // template naming it here can be reached by that hook.
    platform::ComponentTypes::RegisterOnce<EasyMotion>("EasyMotion");
    platform::ComponentTypes::RegisterOnce<NormalMotion>("NormalMotion");
}

}  // namespace tez
