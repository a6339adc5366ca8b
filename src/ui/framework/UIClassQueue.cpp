// The window manager's open queue, its stack and the close paths.
#include <algorithm>

#include "core/Logger.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

constexpr const char* kDisposeTag = "isDispose";

SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    auto object = handle.lock();
    return object != nullptr && !object->IsDestroyed() ? object.get() : nullptr;
}

TezModBase* ModOf(SceneObject* object) {
    return object != nullptr ? object->GetComponent<TezModBase>() : nullptr;
}

void SetAnchored(SceneObject& object, Vector2 position) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform()))
        rect->SetAnchoredPosition(position);
}

double Now() {
    return platform::Engine::RealtimeSinceStartup();
}

}  // namespace

// ---- defaults of the animation hooks

platform::Routine UIClass::NoCapture(TezModBase&) {
    co_return;
}

void UIClass::ShownAtOnce(TezModBase& mod, int) {
    mod.AfterShow();
}

void UIClass::ClosedAtOnce(TezModBase& mod, int) {
    mod.DisposeBase();
}

// ---- queue

void UIClass::OpenUIMod(const std::string& modName, std::shared_ptr<ModPar> par, const std::string& opener,
                        bool single, bool isTopCanvasMod, int layerIndex, bool moveOpen,
                        bool forceActivation) {
    LoadModAsync(modName);
    if (single && std::any_of(pendingModList.begin(), pendingModList.end(),
                              [&modName](const auto& p) { return p->modName == modName; })) {
        return;
    }
    pendingModList.push_back(NewPendingMod(modName, std::move(par), pendingIndex++, opener, single,
                                           isTopCanvasMod, layerIndex, moveOpen, forceActivation));
    RunMod();
}

bool UIClass::CaseModOpen(const std::string& modName) {
    for (const std::string& id : ModManage::ModIds()) {
        if (id.find(modName) != std::string::npos && ModManage::GetModByID(id) != nullptr) return true;
    }
    return false;
}

int UIClass::GetPendingModCount() {
    return static_cast<int>(pendingModList.size());
}

bool UIClass::ModOpening() {
    return isCapturing() || openModCor.IsRunning();
}

std::shared_ptr<UIClass::PendingMod> UIClass::SelectRequest() {
    for (;;) {
        if (pendingModList.empty() || ModOpening()) return nullptr;
        TezModBase* top = GetTopUIModBase();
        bool refused = false;
        for (auto it = pendingModList.begin(); it != pendingModList.end(); ++it) {
            const std::shared_ptr<PendingMod> request = *it;
            if (request->index != pendingIndexNow || !CaseModDone(request->modName)) continue;
            const int answer =
                top != nullptr ? top->CanOpenOther(request->modName, request->opener, request->modPar) : 1;
            if (answer == 2) continue;
            if (answer == 0) {
                pendingModList.erase(it);
                refused = true;
                break;
            }
            return request;
        }
        if (!refused) {
            if (!pendingModList.empty()) pendingIndexNow = pendingModList.front()->index;
            return nullptr;
        }
    }
}

SceneObject* UIClass::TakeOpenSingle(const std::string& modName) {
    for (auto it = uiModList.begin(); it != uiModList.end();) {
        SceneObject* object = Alive(*it);
        TezModBase* mod = ModOf(object);
        if (mod == nullptr) {
            // Destroyed outside the close paths: purged, so the request can still open.
            Logger::Error(
                "[UIClass][RunMod] a window destroyed without a close was taken off the stack, opening " +
                modName);
            it = uiModList.erase(it);
            continue;
        }
        if (mod->MODNAME == modName) {
            uiModList.erase(it);
            object->SetAsLastSibling();
            return object;
        }
        ++it;
    }
    if (SceneObject* cached = takeCachedMod(modName)) {
        cached->SetParent(Alive(gameCanvas_), false);
        if (auto* ui = cached->GetComponent<TezUIBase>()) {
            ui->X.val = 0;
            ui->Y.val = 0;
        }
        return cached;
    }
    return nullptr;
}

void UIClass::RunMod() {
    const std::shared_ptr<PendingMod> request = SelectRequest();
    if (request == nullptr) return;
    ++pendingIndexNow;
    std::weak_ptr<SceneObject> previousTop;
    if (SceneObject* top = GetTopUIMod()) previousTop = top->Handle();
    SceneObject* object = nullptr;
    if (request->single) object = TakeOpenSingle(request->modName);
    const bool reused = object != nullptr;
    pendingModList.erase(std::remove(pendingModList.begin(), pendingModList.end(), request),
                         pendingModList.end());
    if (!reused) {
        SceneObject* parent = request->isTopCanvasMod ? topCanvas() : Alive(gameCanvas_);
        object = GetUIMod(request->modName, parent, request->modPar);
        if (object == nullptr) {
            Logger::Warning("模块生成失败，请检查其它报错信息！" + request->modName);
            return;
        }
    }
    TezModBase* mod = ModOf(object);
    if (mod == nullptr) return;
    if (!reused) {
        mod->SerializationDone();
        Logger::Warning("模块 SerializationDone() 方法执行完毕：" + request->modName);
    } else {
        Logger::Warning("找到了老模块，没有重新创建：" + request->modName);
    }
    if (request->layerIndex != -1) object->SetSiblingIndex(request->layerIndex);
    mod->pendingMod = request;
    mod->SetPar(request->modPar);
    const int showType = request->noAni ? 0 : mod->ShowAniType(reused);
    if (!reused && request->moveOpen) SetAnchored(*object, Vector2{9999, 9999});
    startOpenTime = Now();
    if (showType < 0) mod->SetTranAniInfo();
    HoldQueue(StartRoutine(OpenIE(previousTop, request, object->Handle(), showType)));
}

void UIClass::HoldQueue(platform::RoutineHandle routine) {
    // An open selected from inside this one (its SerializationDone or SetPar) runs on: dropping
    // its handle would stop it before its window is placed.
    if (openModCor.IsRunning()) openModCor.Detach();
    openModCor = std::move(routine);
}

platform::Routine UIClass::OpenIE(std::weak_ptr<SceneObject> previousTop, std::shared_ptr<PendingMod> request,
                                  std::weak_ptr<SceneObject> object, int showType) {
    if (showType < 0) {
        SceneObject* target = Alive(object);
        if (TezModBase* mod = ModOf(target)) co_await captureOpen(*mod);
    } else {
        co_await platform::EndOfFrame();
    }
    HandleMod(previousTop, request, Alive(object), showType);
}

void UIClass::HandleMod(const std::weak_ptr<SceneObject>& previousTop,
                        const std::shared_ptr<PendingMod>& request, SceneObject* object, int showType) {
    TezModBase* mod = ModOf(object);
    if (mod == nullptr) {
        // The window went while it waited for the end of the frame; the queue goes on.
        openModCor.Detach();
        return;
    }
    Vector2 place{0, 0};
    if (const auto* byScreen = object->GetComponent<ByScreen>()) {
        if (byScreen->decGameCanvasX) place.x = -static_cast<float>(TezSceneBase::gameCanvasX);
        if (byScreen->decGameCanvasY) place.y = -static_cast<float>(TezSceneBase::gameCanvasY);
    }
    SetAnchored(*object, place);
    Logger::Warning("模块放置到正常位置，可以显示：" + request->modName);
    nearModBase_ = object->Handle();
    TezModBase* before = ModOf(Alive(previousTop));
    TezModBase* current = GetTopUIModBase();
    if (before == nullptr) before = current;
    if (before != nullptr) {
        if (before->isActivation) Deactive(*before, *request, showType);
        if (current != nullptr && current != before && current->isActivation)
            Deactive(*current, *request, showType);
    }
    if (request->layerIndex == -1) {
        uiModList.push_back(object->Handle());
    } else {
        const size_t at = std::min(static_cast<size_t>(std::max(request->layerIndex, 0)), uiModList.size());
        uiModList.insert(uiModList.begin() + static_cast<std::ptrdiff_t>(at), object->Handle());
    }
    if (mod->inCache) mod->ModCacheOut();
    mod->SetOpenerCache(request->opener);
    SetTopMod(request->forceActivation ? mod : nullptr);
    // Cleared from inside the routine: the handle lets go without stopping it.
    openModCor.Detach();
    nearOpenModTime = static_cast<float>(Now());
    double elapsed = Now() - startOpenTime;
    if (showType < 0) elapsed -= 0.03;
    const int milliseconds = static_cast<int>(elapsed * 1000);
    if (elapsed > 0.1) {
        if (request->modName != "GameLogoMod") {
            Logger::Warning("模块[" + request->modName + "]，打开慢！执行完Activation()超过100毫秒，花了" +
                            std::to_string(milliseconds) + "下单子优化下哈！");
        }
    } else {
        Logger::Warning("模块[" + request->modName + "]开启时间：" + std::to_string(milliseconds) +
                        "毫秒，合格");
    }
    if (showType != 0) {
        mod->BeforeShow();
        Logger::Warning("模块 BeforeShow 执行完毕 " + request->modName);
        startShowAni(*mod, showType);
        Logger::Warning("模块 StartShowAni 类型：" + std::to_string(showType) + ", " + request->modName);
    }
}

void UIClass::Deactive(TezModBase& mod, const PendingMod& request, int showAniType) {
    mod.Deactive(request.modName, request.opener, showAniType);
}

void UIClass::SetTopMod(TezModBase* forceActivation) {
    bool blocking = false;
    bool blockScene = true;
    if (TezModBase* top = GetTopUIModBase()) {
        // Windows that want coloured notch bars set them after this.
        TezSceneBase::SetLHTopColor(0);
        TezSceneBase::SetLHBottomColor(0);
        top->Activation();
        if (forceActivation != nullptr && forceActivation != top) {
            forceActivation->Activation();
            PendingMod fresh;
            fresh.modName = top->MODNAME;
            fresh.opener = top->MODNAME;
            Deactive(*forceActivation, fresh, 0);
        }
        for (auto it = uiModList.rbegin(); it != uiModList.rend(); ++it) {
            TezModBase* mod = ModOf(Alive(*it));
            if (mod == nullptr) continue;
            if (!blocking) {
                mod->ModShow();
                blocking = mod->IsBlockMod();
                blockScene = mod->IsBlockSecne();
            } else {
                mod->ModHide(blockScene);
            }
        }
    }
    if (SceneObject* canvas = Alive(gameCanvas_)) {
        if (gameCanvasImage_ == nullptr || gameCanvasImage_->Object() != canvas) {
            gameCanvasImage_ = canvas->GetComponent<platform::Image>();
            if (gameCanvasImage_ != nullptr) {
                gameCanvasImage_->SetRaycastTarget(false);
                gameCanvasImage_->SetColor(platform::Color{0, 0, 0, 1});
            }
        }
        if (gameCanvasImage_ != nullptr && TezSceneBase::isFullWidth)
            gameCanvasImage_->SetEnabled(blocking && blockScene);
    }
    BridgingClass& bridge = BridgingClass::Current();
    if (bridge.CaseEditorAudioManager()) return;
    bridge.SetBGVolumeLower(blocking);
    SortMod(false);
    Notice::DispatchEvent("MOD_CHANGE", std::any());
}

// ---- look-ups

SceneObject* UIClass::GetTopUIMod() {
    return uiModList.empty() ? nullptr : Alive(uiModList.back());
}

TezModBase* UIClass::GetTopUIModBase() {
    return ModOf(GetTopUIMod());
}

bool UIClass::IsSecondTopUIMod(const SceneObject* object) {
    return object != nullptr && uiModList.size() >= 2 && Alive(uiModList[uiModList.size() - 2]) == object;
}

TezModBase* UIClass::GetSecondUIModBase() {
    return uiModList.size() >= 2 ? ModOf(Alive(uiModList[uiModList.size() - 2])) : nullptr;
}

TezModBase* UIClass::nearModBase() {
    return ModOf(Alive(nearModBase_));
}

int UIClass::IndexOf(const SceneObject* object) {
    for (size_t i = 0; i < uiModList.size(); ++i) {
        if (object != nullptr && Alive(uiModList[i]) == object) return static_cast<int>(i);
    }
    return -1;
}

// ---- closes

TezModBase* UIClass::CloseCheck(int index, int level) {
    if (index < 0 || index >= static_cast<int>(uiModList.size())) return nullptr;
    SceneObject* object = Alive(uiModList[static_cast<size_t>(index)]);
    TezModBase* mod = ModOf(object);
    if (mod == nullptr) {
        Logger::Error("超级错误，要释放的模块上居然没有TezModBase，是不是重复释放了：" +
                      (object != nullptr ? object->Name() : std::string()));
        return nullptr;
    }
    if (!mod->CanClose(level)) return nullptr;
    if (object->CompareTag(kDisposeTag)) {
        Logger::Error("超级错误，谁把模块反复释放：" + object->Name());
        return nullptr;
    }
    return mod;
}

bool UIClass::CloseUIModByIndex(int index, int level) {
    TezModBase* mod = CloseCheck(index, level);
    if (mod == nullptr) return false;
    SceneObject* object = mod->Object();
    object->SetTag(kDisposeTag);
    uiModList.erase(uiModList.begin() + index);
    Notice::DispatchEvent("MOD_CLOSE", std::any(mod->MODNAME));
    int closeType = mod->CloseAniType(level);
    if (mod->specialCloseType != -1) {
        startSpecialCloseAni(*mod);
        return true;
    }
    if (mod->GetDisCloseAni()) closeType = 0;
    if (closeType == 0) {
        mod->DisposeBase();
    } else if (closeType < 0) {
        mod->SetTranAniInfoCloseMod();
        HoldQueue(StartRoutine(CloseIE(object->Handle(), closeType)));
    } else {
        startCloseAni(*mod, closeType);
    }
    return true;
}

platform::Routine UIClass::CloseIE(std::weak_ptr<SceneObject> object, int closeType) {
    if (TezModBase* mod = ModOf(Alive(object))) co_await captureClose(*mod);
    openModCor.Detach();
    if (TezModBase* mod = ModOf(Alive(object))) startCloseAni(*mod, closeType);
    RunMod();
}

bool UIClass::CloseUIModByObj(const SceneObject* object, int level, bool setTopMod) {
    const bool closed = CloseUIModByIndex(IndexOf(object), level);
    if (closed && setTopMod) SetTopMod(nullptr);
    return closed;
}

bool UIClass::CloseTopMod(int level) {
    if (uiModList.empty()) return false;
    TezModBase* mod = CloseCheck(static_cast<int>(uiModList.size()) - 1, level);
    if (mod == nullptr) return false;
    mod->ReleaseMeRun(true, level, false);
    return true;
}

void UIClass::CloseAllUIMod(int level) {
    for (int i = static_cast<int>(uiModList.size()) - 1; i >= 0; --i) CloseUIModByIndex(i, level);
    SetTopMod(nullptr);
}

// A copy of the stack from the top down, for walks whose calls change the stack.
std::vector<TezModBase*> UIClass::ModsFromTop(int stopAt) {
    std::vector<TezModBase*> mods;
    for (int i = static_cast<int>(uiModList.size()) - 1; i > stopAt; --i) {
        if (TezModBase* mod = ModOf(Alive(uiModList[static_cast<size_t>(i)]))) mods.push_back(mod);
    }
    return mods;
}

void UIClass::CloseUIModAboveMod(const SceneObject* object) {
    for (TezModBase* mod : ModsFromTop(IndexOf(object))) mod->ReleaseMe(true, false);
}

void UIClass::StopCloseAllUIModWaitingOtherModOpen() {
    for (TezModBase* mod : ModsFromTop(-1)) mod->StopReleaseMe();
}

void UIClass::PositiveCloseUIMode(const std::string& modName, bool closeAll) {
    for (auto it = pendingModList.end(); it != pendingModList.begin();) {
        --it;
        if ((*it)->modName != modName) continue;
        it = pendingModList.erase(it);
        if (!closeAll) return;
    }
    std::vector<TezModBase*> mods = ModsFromTop(-1);
    std::reverse(mods.begin(), mods.end());
    for (TezModBase* mod : mods) {
        if (mod->MODNAME != modName) continue;
        if (!closeAll) {
            mod->ReleaseMe(true, true);
            return;
        }
        mod->ReleaseMeDelay(true);
    }
}

void UIClass::PositiveCloseAllPendingUIMode() {
    pendingModList.clear();
}

// ---- roots and relays

void UIClass::RegisterSceneOther(SceneObject* gameCanvas, SceneObject* object3DRoot, SceneObject* topCanvas,
                                 SceneObject* uiCache) {
    SetGameCanvas(gameCanvas);
    object3DRoot_ = object3DRoot != nullptr ? object3DRoot->Handle() : std::weak_ptr<SceneObject>{};
    SetTopCanvas(topCanvas);
    SetUiCacheRoot(uiCache);
    platform::Camera* cam = camera();
    if (cam == nullptr) return;
    cam->SetOrthographicSize(static_cast<float>(platform::Screen::height()) / 2);
    Logger::Warning("UIClass.camera.orthographicSize: " + std::to_string(cam->OrthographicSize()));
    const platform::Rect r = cam->PixelRect();
    Logger::Warning("UIClass.camera.pixelRect: (x:" + std::to_string(r.x) + ", y:" + std::to_string(r.y) +
                    ", width:" + std::to_string(r.width) + ", height:" + std::to_string(r.height) + ")");
}

SceneObject* UIClass::object3DRoot() {
    return Alive(object3DRoot_);
}

platform::Camera* UIClass::camera() {
    SceneObject* holder = Alive(cameraObject_);
    return holder != nullptr ? holder->GetComponent<platform::Camera>() : nullptr;
}

void UIClass::SetCamera(platform::Camera* cam) {
    cameraObject_ = cam != nullptr ? cam->Object()->Handle() : std::weak_ptr<SceneObject>{};
}

void UIClass::ClearScene(const TezSceneBase* scene) {
    if (nowScene == scene) nowScene = nullptr;
}

void UIClass::VerticalU2D(platform::Vector3 start, platform::Vector3 end) {
    MouseMoveEvent(start, end);
}
void UIClass::VerticalD2U(platform::Vector3 start, platform::Vector3 end) {
    MouseMoveEvent(start, end);
}
void UIClass::HorizontalL2R(platform::Vector3 start, platform::Vector3 end) {
    MouseMoveEvent(start, end);
}
void UIClass::HorizontalR2L(platform::Vector3 start, platform::Vector3 end) {
    MouseMoveEvent(start, end);
}

void UIClass::ResetQueueForTests() {
    nearOpenModTime = 0;
    uiModList.clear();
    pendingModList.clear();
    pendingIndex = 0;
    pendingIndexNow = 0;
    nowScene = nullptr;
    nearModBase_.reset();
    object3DRoot_.reset();
    cameraObject_.reset();
    startOpenTime = 0;
    openModCor.Stop();
    gameCanvasImage_ = nullptr;
}

}  // namespace tez
