// The window manager's auxiliary operations: the second queue, the saved stack, the cache of
// closed windows, hiding the whole UI, template and texture helpers, screen and order helpers,
// the focus pulse and screenshots.
#include <string>
#include <vector>

#include "config/PreResLoadCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "platform/assets/UITemplate.h"
#include "platform/graphics/Texture.h"
#include "platform/input/Input.h"
#include "platform/media/ParticleSystem.h"
#include "platform/native/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Turns a stored handle into a pointer that can be used now. Both an expired handle and an object
// already marked destroyed give null, so callers need a single null check. The raw pointer holds
// no ownership: lock again after any wait.
SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    auto object = handle.lock();
    return object != nullptr && !object->IsDestroyed() ? object.get() : nullptr;
}

// Passes null through, so it can be chained with Alive on a handle whose window is gone.
TezModBase* ModOf(SceneObject* object) {
    return object != nullptr ? object->GetComponent<TezModBase>() : nullptr;
}

// Both coordinates of a parked window; CacheMod writes them to the rect and, in pixels, to the
// element.
constexpr float kParked = 19999;

}  // namespace

// ---- queue and stack

void UIClass::OpenUIMod_Second(const std::string& modName, std::shared_ptr<ModPar> par,
                               const std::string& opener, bool single, bool isTopCanvasMod, int layerIndex,
                               bool moveOpen, bool forceActivation) {
    // Always uses number 0: pendingIndex is not advanced and RunMod is not called, so the request
    // just lies in its own list.
    pendingModListSecond.push_back(NewPendingMod(modName, std::move(par), 0, opener, single, isTopCanvasMod,
                                                 layerIndex, moveOpen, forceActivation));
}

// Gathers the arguments of an open call into one shared request. The window it opens can keep that
// request as pendingMod, which is how SaveModList later repeats the open.
std::shared_ptr<UIClass::PendingMod> UIClass::NewPendingMod(const std::string& modName,
                                                            std::shared_ptr<ModPar> par, uint32_t index,
                                                            const std::string& opener, bool single,
                                                            bool isTopCanvasMod, int layerIndex,
                                                            bool moveOpen, bool forceActivation) {
    auto request = std::make_shared<PendingMod>();
    request->modName = modName;
    request->modPar = std::move(par);
    request->index = index;
    request->opener = opener;
    request->single = single;
    request->isTopCanvasMod = isTopCanvasMod;
    request->layerIndex = layerIndex;
    request->moveOpen = moveOpen;
    request->forceActivation = forceActivation;
    return request;
}

void UIClass::ShowPendingModListInfo() {
    Logger::Warning("队列中待打开模块数量：" + std::to_string(pendingModList.size()));
    for (size_t i = 0; i < pendingModList.size(); ++i)
        Logger::Warning(std::to_string(i) + "待开：" + pendingModList[i]->modName);
}

// Null when fewer than two windows are open, and also when the second from the top has been
// destroyed but still has its entry.
SceneObject* UIClass::GetSecondUIMod() {
    return uiModList.size() >= 2 ? Alive(uiModList[uiModList.size() - 2]) : nullptr;
}

void UIClass::ActivationModBase(TezModBase* mod) {
    if (mod != nullptr) mod->Activation();
}

// Starts at 1 because index 0 is the bottom window. An entry whose object is gone counts as not
// blocking.
bool UIClass::CaseBlockModExistExceptBottom() {
    for (size_t i = 1; i < uiModList.size(); ++i) {
        TezModBase* mod = ModOf(Alive(uiModList[i]));
        if (mod != nullptr && mod->IsBlockMod()) return true;
    }
    return false;
}

// Finds the highest blocking window and answers one less than the canvas order of the window
// directly above it. With orders 100, 700, 1300 and the middle one blocking, the answer is 1300 -
// 1 = 1299.
int UIClass::GetBlockModOrder() {
    // Index 0 is also the fallback: with no blocking window, the bottom one is treated as if it
    // blocked.
    size_t blocking = 0;
    for (size_t i = uiModList.size(); i-- > 0;) {
        TezModBase* mod = ModOf(Alive(uiModList[i]));
        if (mod != nullptr && mod->IsBlockMod()) {
            blocking = i;
            break;
        }
    }
    // Nothing lies above the blocking window, so there is no order to stay under. The test is
    // written as an addition because size() - 1 would wrap around on an empty stack.
    if (blocking + 1 >= uiModList.size()) return 32000;
    SceneObject* above = Alive(uiModList[blocking + 1]);
    const platform::Canvas* canvas = above != nullptr ? above->GetComponent<platform::Canvas>() : nullptr;
    // A window without a canvas counts as order 0, which gives -1.
    return (canvas != nullptr ? canvas->SortingOrder() : 0) - 1;
}

void UIClass::CloseAllUIModWaitingOtherModOpen() {
    for (TezModBase* mod : ModsFromTop(-1)) mod->ReleaseMeWaitingOtherModOpen();
}

// Stores the requests from the top down and replaces any earlier list. The requests are shared,
// not copied, so LoadModList changes the same objects the open windows point to. An empty stack
// still stores a list, which LoadModList tells apart from nothing saved.
void UIClass::SaveModList() {
    std::vector<std::shared_ptr<PendingMod>> saved;
    // A window placed without the queue has no request to repeat.
    for (TezModBase* mod : ModsFromTop(-1))
        if (mod->pendingMod != nullptr) saved.push_back(mod->pendingMod);
    saveModList = std::move(saved);
}

void UIClass::LoadModList() {
    // The original dereferenced the missing list.
    if (!saveModList) {
        Logger::Warning("[UIClass] LoadModList: no window list was saved");
        return;
    }
    // Walked backwards because the list runs from the top down: the bottom window gets the lowest
    // number and is queued first, which rebuilds the stack in its old order.
    for (auto it = saveModList->rbegin(); it != saveModList->rend(); ++it) {
        (*it)->index = pendingIndex++;
        (*it)->noAni = true;
        pendingModList.push_back(*it);
    }
    // Starts the queue only after every request is in it. The list is then dropped, so one save
    // can be loaded once.
    RunMod();
    saveModList.reset();
}

void UIClass::AppQuit() {
    platform::Application::Quit();
}

// ---- the cache of closed windows

void UIClass::CacheMod(SceneObject* object) {
    TezModBase* mod = ModOf(object);
    if (mod == nullptr) return;
    // Read before the erase below; afterwards the top would already be the next window.
    SceneObject* wasTop = GetTopUIMod();
    // Runs even for a window that is not on the stack. For such a window this hook is all that
    // happens: no event, no move, no cache entry.
    mod->ModCacheIn();
    const int index = IndexOf(object);
    if (index < 0) return;
    uiModList.erase(uiModList.begin() + index);
    Notice::DispatchEvent("MOD_CLOSE", std::any(mod->MODNAME));
    // A new top has to be chosen only if the top itself left; parking a lower window leaves the
    // top as it was.
    if (object == wasTop) SetTopMod(nullptr);
    if (SceneObject* top = topCanvas()) object->SetParent(top, false);
    if (auto* rect = RectTransform::Find(object)) rect->SetAnchoredPosition({kParked, kParked});
    // The element keeps its own X and Y beside the rect, so both are set to the parked place.
    if (auto* ui = object->GetComponent<TezUIBase>()) {
        ui->X = ValType(kParked, SetType::Pixel);
        ui->Y = ValType(kParked, SetType::Pixel);
    }
    if (!cacheModDic.contains(mod->MODNAME)) cacheModDic.emplace(mod->MODNAME, object->Handle());
}

void UIClass::ClearCacheMod() {
    // The map is emptied before any window is disposed, so DisposeBase runs on a local list and
    // cannot disturb the walk or find the windows still cached.
    const auto parked = std::move(cacheModDic.Get());
    cacheModDic.clear();
    for (const auto& [name, handle] : parked) {
        SceneObject* object = Alive(handle);
        if (TezModBase* mod = ModOf(object)) mod->DisposeBase();
        // Checked again because DisposeBase has run in between and the object may be destroyed by
        // now.
        if (object != nullptr && !object->IsDestroyed()) SceneObject::Destroy(object);
    }
}

// Hands out a parked window and forgets it. The entry is erased even when its object has died, so
// a stale handle is met once and the caller then gets null, as for a name never cached.
SceneObject* UIClass::TakeCacheMod(const std::string& modName) {
    const auto it = cacheModDic.find(modName);
    if (it == cacheModDic.end()) return nullptr;
    SceneObject* object = Alive(it->second);
    cacheModDic.erase(it);
    return ModOf(object) != nullptr ? object : nullptr;
}

bool UIClass::IsCachedMod(const SceneObject& object) {
    for (const auto& [name, handle] : cacheModDic)
        if (Alive(handle) == &object) return true;
    return false;
}

// ---- hiding the whole UI

void UIClass::HideAllUI() {
    SceneObject* canvas = Alive(gameCanvas_);
    if (canvas == nullptr) return;
    auto* group = canvas->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = canvas->AddComponent<platform::CanvasGroup>();
    group->SetAlpha(0);
    nowUIHide = true;
}

void UIClass::ShowAllUI() {
    if (SceneObject* canvas = Alive(gameCanvas_)) {
        if (auto* group = canvas->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
    }
    // Cleared even when the canvas is gone, so that CaseShowAllUIByTouch stops reacting to input.
    nowUIHide = false;
}

void UIClass::CaseShowAllUIByTouch() {
    // Button 0 is the left one. The flag is tested first, so input is read only while the UI is
    // hidden.
    if (nowUIHide && (platform::Input::GetMouseButton(0) || platform::Input::TouchCount() > 0)) ShowAllUI();
}

// ---- templates, textures and instances

UIClass::Asset UIClass::GetTextureCache(const std::string& path) {
    const auto it = textureList.find(path);
    if (it != textureList.end()) return it->second;
    Logger::Error("获取纹理失败，请把资源路径[" + path +
                  "]放在模块预加载方法 GetResPathList 中，再进行获取。");
    return nullptr;
}

// Reads a component template's element from one instance per path, made on first use under the
// cache root. Null means that the template is not loaded, could not be instantiated or carries no
// TezUIBase.
TezUIBase* UIClass::GetUICompTezUIBase(const std::string& path) {
    // The index operator adds an empty handle for an unknown path. That is harmless here, because
    // an empty handle reads as not alive and the next call tries again.
    SceneObject* reference = Alive(uiCompReferenceDic[path]);
    if (reference == nullptr) {
        const Template asset = TryGetUICompAsset(path);
        if (asset == nullptr) return nullptr;
        reference = asset->Instantiate(uiCacheRoot());
        if (reference == nullptr) return nullptr;
        // Only read: it never takes part in the UI.
        reference->SetActive(false);
        uiCompReferenceDic[path] = reference->Handle();
    }
    return reference->GetComponent<TezUIBase>();
}

// Makes an instance of a loaded window template ahead of its first open. Each check logs its own
// error and leaves the state alone: already made, template not loaded, no cache root.
void UIClass::CacheInstantiateMod(const std::string& modName) {
    if (Alive(cacheInstantiateModDic[modName]) != nullptr) {
        Logger::Error("预生成模块已经存在，不用再次生成：" + modName);
        return;
    }
    const auto loaded = uiPrefabList.find(BridgingClass::Current().GetModPrefabPath(modName));
    if (loaded == uiPrefabList.end() || loaded->second == nullptr) {
        Logger::Error("预生成模块失败，该模块尚未预加载，请检查：" + modName);
        return;
    }
    SceneObject* root = uiCacheRoot();
    if (root == nullptr) {
        Logger::Error("uiCacheRoot为空，无法预生成，不要瞎搞哈。");
        return;
    }
    if (SceneObject* made = loaded->second->Instantiate(root))
        cacheInstantiateModDic[modName] = made->Handle();
}

void UIClass::ReleaseAllUIMod() {
    std::vector<std::string> names;
    // Keys are name + "_" + the path's length: the name ends at the last "_", so names with one
    // of their own are released too.
    for (const auto& [key, asset] : modList) names.push_back(key.substr(0, key.rfind('_')));
    // Released from the copied names, so the walk over modList is finished before any release
    // runs.
    for (const std::string& name : names) ReleasePrefab(BridgingClass::Current().GetModPrefabPath(name));
    modList.clear();
}

void UIClass::ReleaseAllPrefab() {
    // Paths are collected first because erasing from uiPrefabList while walking it would
    // invalidate the iterator.
    std::vector<std::string> paths;
    for (const auto& [path, asset] : uiPrefabList)
        if (path.find("Prefab/") != std::string::npos) paths.push_back(path);
    for (const std::string& path : paths) {
        BridgingClass::Current().Release(uiPrefabList[path]);
        uiPrefabList.erase(path);
        // A path left in resLoading could still count as requested, and LazyLoadList skips such
        // paths.
        std::erase(resLoading, path);
    }
}

void UIClass::SetUIComData(SceneObject* object, const std::string& objName, const std::string& objTag,
                           bool isCaseDown) {
    if (object == nullptr) return;
    // The container element (CanvasControl) keeps these in its element base.
    if (TezUIBase* ui = object->GetComponent<TezUIBase>()) {
        // Pointer events are switched on whatever the name or tag; an empty name or tag only skips
        // its own step.
        ui->mouseEvent = true;
        setPointerChecks(*ui, false, isCaseDown);
        if (!objName.empty()) {
            ui->SetObjName(objName, false);
            if (auto* image = object->GetComponent<platform::Image>()) image->SetEnabled(true);
        }
        ui->AdjustInfo(true);
    }
    if (objTag.empty()) return;
    object->SetTag(objTag);
    // Reaches the direct children only; deeper descendants keep their tags.
    for (const auto& child : object->Children()) child->SetTag(objTag);
}

platform::Routine UIClass::LazyLoadList() {
    // Gives start-up five seconds before background loading begins. The table is read after the
    // wait, so it is the one in force then.
    co_await platform::WaitSeconds(5);
    const TezJson::JsonData table = PreResLoadCFG::GetPreResInfoCFG();
    if (table.IsNull() || !table.IsObject() || !table.ContainsKey("LazyLoad")) co_return;
    const TezJson::JsonData list = table["LazyLoad"];
    if (list.IsNull() || !list.IsArray()) co_return;
    for (const TezJson::JsonData& entry : list.Elements()) {
        // The wait comes before the checks, so skipped entries use up their half second too. The
        // first path is requested 5.5 seconds after the start, the third at 6.5.
        co_await platform::WaitSeconds(0.5);
        const std::string path = TezJson::JsonReads::TextIfText(entry);
        if (!path.empty() && !CaseResInList(path)) LoadPrefabAsync(path, std::nullopt);
    }
}

// ---- screen and order helpers

float UIClass::OffsetDpi() {
    return CMScaleDef / UiConfig::CPI / UiConfig::dpc();
}

// Gives the top left corner, with x counted from the screen's left edge and y from its top edge,
// negative downwards. On a 1000 by 500 screen, a 100 by 50 box with a centred pivot at (10, 20)
// gives x = 10 + 500 - 50 = 460 and y = 20 - 250 + 25 = -205. Without a RectTransform neither
// output is touched.
void UIClass::GetGameObjectPosition(const SceneObject* object, Vector3& position, Vector2& size,
                                    bool needScale) {
    const RectTransform* rect = RectTransform::Find(object);
    if (rect == nullptr) return;
    size = rect->GetRect().Size();
    if (needScale) {
        const Vector3 scale = rect->LossyScale();
        size = {size.x * scale.x, size.y * scale.y};
    }
    const Vector2 pivot = rect->Pivot();
    position = rect->Position();
    position.x += static_cast<float>(TezSceneBase::screenWidth) / 2 - pivot.x * size.x;
    position.y += -static_cast<float>(TezSceneBase::screenHeight) / 2 + (1 - pivot.y) * size.y;
}

namespace {

// A channel is all or nothing: 0xFF gives 1, and every other byte, even 0xFE, gives 0.
float Channel(int32_t color, int shift) {
    return ((static_cast<uint32_t>(color) >> shift) & 0xFFu) == 0xFFu ? 1.0f : 0.0f;
}

}  // namespace

// Red sits in the highest byte and alpha in the lowest, so 0xFF00FF00 reads as red 1, green 0,
// blue 1, alpha 0.
float UIClass::GetColorR(int32_t color) {
    return Channel(color, 24);
}
float UIClass::GetColorG(int32_t color) {
    return Channel(color, 16);
}
float UIClass::GetColorB(int32_t color) {
    return Channel(color, 8);
}
float UIClass::GetColorA(int32_t color) {
    return Channel(color, 0);
}

platform::Color UIClass::GetColor(int32_t color) {
    return {GetColorR(color), GetColorG(color), GetColorB(color), GetColorA(color)};
}

void UIClass::SortAllUI(bool sortDeactive) {
    // The flag is passed to SortMod through shared state and afterwards set to true, whatever it
    // held before the call.
    sortDeactiveParticle = sortDeactive;
    SortMod(true);
    sortDeactiveParticle = true;
}

namespace {

void DisSortBelow(const SceneObject& parent) {
    for (const auto& child : parent.Children()) {
        if (child->IsDestroyed()) continue;
        if (auto* canvas = child->GetComponent<platform::Canvas>()) {
            canvas->SetOverrideSorting(false);
        } else if (child->GetComponent<platform::ParticleSystem>() != nullptr) {
            if (auto* r = child->GetComponent<platform::ParticleSystemRenderer>())
                r->SetSortingOrder(NumberUtils::TruncToInt(child->GetTransform().LocalPosition().z));
        }
        DisSortBelow(*child);
    }
}

}  // namespace

void UIClass::DisSortUI() {
    SceneObject* canvas = Alive(gameCanvas_);
    if (canvas == nullptr || canvas->Parent() == nullptr) return;
    // Starts from the parent, so the game canvas and its siblings are handled as children too.
    DisSortBelow(*canvas->Parent());
}

// ---- focus pulse and screenshots

void UIClass::FocusTopMod() {
    SceneObject* top = GetTopUIMod();
    if (ModOpening() || top == nullptr) return;
    openModCor = StartRoutine(FocusIE(top->Handle()));
}

// Takes the handle by value, so it lives in the routine's own frame across the waits.
platform::Routine UIClass::FocusIE(std::weak_ptr<SceneObject> object) {
    SceneObject* target = Alive(object);
    RectTransform* rect = RectTransform::Find(target);
    if (rect == nullptr) {
        openModCor.Detach();
        co_return;
    }
    const Vector3 scale = rect->LocalScale();
    const Vector2 at = rect->AnchoredPosition();
    const Vector2 size = rect->SizeDelta();
    // From the pivot to the centre for a window pinned at its top left corner, hence the negative
    // y. At size 200 by 100, scale 2 and factor 1.01 the window moves by (-2, +1).
    const Vector2 half{size.x / 2, -size.y / 2};
    for (const float factor : {1.01f, 1.02f, 1.03f, 1.02f, 1.01f}) {
        rect->SetLocalScale(scale * factor);
        // Moved by the growth of half its size, so that its centre stays.
        rect->SetAnchoredPosition(
            {at.x + half.x * scale.x * -(factor - 1), at.y + half.y * scale.y * -(factor - 1)});
        co_await platform::NextFrame();
        // Looked up again after each wait, because the window may have been destroyed during the
        // frame.
        rect = RectTransform::Find(Alive(object));
        if (rect == nullptr) break;
    }
    if (rect != nullptr) {
        // The saved values are written back exactly, so repeated pulses leave no rounding drift.
        rect->SetLocalScale(scale);
        rect->SetAnchoredPosition(at);
    }
    // Cleared from inside the routine: the handle lets go without stopping it.
    openModCor.Detach();
}

void UIClass::GetScreenShotAsync(std::function<void(std::shared_ptr<platform::Texture2D>)> callback) {
    // The callback is a parameter and not a capture: parameters are copied into the routine's
    // frame, while captures would die with this lambda as soon as the function returns.
    auto shot = [](std::function<void(std::shared_ptr<platform::Texture2D>)> done) -> platform::Routine {
        co_await platform::EndOfFrame();
        std::shared_ptr<platform::Texture2D> texture = GetScreenTex();
        if (done) done(std::move(texture));
    };
    // Detached so that the routine outlives the handle, which is dropped here.
    StartRoutine(shot(std::move(callback))).Detach();
}

// Drops handles and requests only; scene objects they pointed to are not destroyed here.
void UIClass::ResetAuxiliaryForTests() {
    uiCompReferenceDic.clear();
    pendingModListSecond.clear();
    cacheModDic.clear();
    nowUIHide = false;
    saveModList.reset();
    cacheInstantiateModDic.clear();
}

}  // namespace tez
