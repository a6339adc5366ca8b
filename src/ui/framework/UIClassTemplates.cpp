// The window manager's templates, readiness of windows and the component pool.
#include <algorithm>
#include <chrono>

#include "app/ResManager.h"
#include "core/Logger.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector3;

namespace {

bool IsTexturePath(const std::string& path) {
    auto ends = [&path](std::string_view tail) { return path.ends_with(tail); };
    return ends(".png") || ends(".jpg") || ends(".jpeg");
}

bool Contains(const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

void Erase(std::vector<std::string>& list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

// The window a template's root carries: the component declaring MODNAME, and that value.
const platform::TemplateComponent* WindowOf(const platform::TemplateAsset& tpl, std::string& modName) {
    for (const platform::TemplateComponent& c : tpl.Root().components) {
        if (c.type == nullptr || c.type->Field("MODNAME") == nullptr) continue;
        modName = TezModBase().MODNAME;
        for (const auto& [field, value] : c.values) {
            if (field->name == "MODNAME" && value.IsString()) modName = value.ToString();
        }
        return &c;
    }
    return nullptr;
}

void ResetPlacement(SceneObject& object) {
    object.GetTransform().SetLocalScale(Vector3{1, 1, 1});
}

}  // namespace

std::string UIClass::ModKey(const std::string& modName, const std::string& path) {
    return modName + "_" + std::to_string(path.size());
}

void UIClass::LoadModAsync(const std::string& modName) {
    if (!CaseModDone(modName)) LoadPrefabAsync(BridgingClass::Current().GetModPrefabPath(modName), modName);
}

bool UIClass::CaseModDone(const std::string& modName) {
    const std::string path = BridgingClass::Current().GetModPrefabPath(modName);
    if (modList.contains(ModKey(modName, path)) && modResPathDic.contains(path)) return true;
    if (path.empty())
        Logger::Error(" [UIClass][CaseModDone] path Null!!! _modName = " + modName + ", " + path);
    if (!CaseResInList(path)) return false;
    auto declared = modResPathDic.find(path);
    if (declared == modResPathDic.end()) {
        declared = modResPathDic.emplace(path, std::nullopt).first;
        const auto tpl = uiPrefabList.find(path);
        std::string windowName;
        if (tpl != uiPrefabList.end() && tpl->second != nullptr &&
            WindowOf(*tpl->second, windowName) != nullptr) {
            std::vector<std::string> list = WindowClasses::ClassOrBase(windowName).GetResPathList(windowName);
            if (!list.empty()) {
                declared->second = list;
                PreloadPrefab(list);
            }
        }
    }
    return !declared->second.has_value() || PreloadPrefabDone(*declared->second);
}

void UIClass::LoadPrefabAsync(const std::string& path, const std::optional<std::string>& modName) {
    if (path.empty() || CaseResInList(path) || Contains(resLoading, path)) return;
    resLoading.push_back(path);
    Logger::Info("LoadPrefabAsync 开始加载资源 " + path);
    const double start = platform::Engine::RealtimeSinceStartup();
    ++loadPrefabNum;
    const platform::AssetType type =
        IsTexturePath(path) ? platform::AssetType::Texture : platform::AssetType::Template;
    BridgingClass::Current().LoadAssetAsync(path, type, [path, modName, start, type](const Asset& asset) {
        --loadPrefabNum;
        Logger::Info("LoadPrefabAsync 耗时" +
                     std::to_string(platform::Engine::RealtimeSinceStartup() - start) + "秒，加载好了 " +
                     path);
        if (asset == nullptr) {
            Erase(resLoading, path);
            Logger::Error("超级巨大错误，有个资源居然加载失败了：" + path);
            if (modName.has_value()) PositiveCloseUIMode(*modName, true);
            return;
        }
        if (!Contains(resLoading, path) || CaseResInList(path)) {
            BridgingClass::Current().Release(asset);
            return;
        }
        if (type == platform::AssetType::Texture) {
            textureList[path] = asset;
        } else {
            uiPrefabList[path] = platform::AssetAs<platform::TemplateAsset>(asset);
        }
        if (loadPrefabNum == 0) RunMod();
    });
}

void UIClass::PreloadPrefab(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) LoadPrefabAsync(path, std::nullopt);
}

bool UIClass::PreloadPrefabDone(const std::vector<std::string>& paths) {
    return std::all_of(paths.begin(), paths.end(), [](const std::string& p) { return CaseResDone(p); });
}

bool UIClass::CaseResDone(const std::string& path) {
    return CaseResInList(path);
}

bool UIClass::CaseResInList(const std::string& path) {
    return uiPrefabList.contains(path) || textureList.contains(path);
}

SceneObject* UIClass::GetUIMod(const std::string& modName, SceneObject* parent,
                               const std::shared_ptr<ModPar>& modPar) {
    const std::string path = BridgingClass::Current().GetModPrefabPath(modName);
    const std::string key = ModKey(modName, path);
    bool firstUse = false;
    auto entry = modList.find(key);
    if (entry == modList.end()) {
        const auto loaded = uiPrefabList.find(path);
        if (loaded == uiPrefabList.end()) {
            Logger::Error("Can't found ui parfab:" + modName + " resPath = " + path);
            return nullptr;
        }
        Logger::Warning("首次加载 " + path);
        entry = modList.emplace(key, loaded->second).first;
        firstUse = true;
    }
    std::string templateName;
    if (entry->second == nullptr || WindowOf(*entry->second, templateName) == nullptr) {
        Logger::Error("模块预置物上没有tezModBase！！！ modName = " + modName);
        return nullptr;
    }
    if (templateName != modName) {
        Logger::Error("模块组件名字与程序中标记的名字要保持一致！！！ modName = " + modName +
                      " prefab.MODNAME = " + templateName);
        return nullptr;
    }
    const WindowClass& cls = WindowClasses::ClassOrBase(modName);
    if (firstUse) {
        cls.LoadComplete();
        Logger::Warning("调用模块的LoadComplete方法完毕");
    }
    if (!cls.BeforeSerialization(modPar, modName)) {
        Logger::Warning("模块的BeforeSerialization方法说不用加载");
        return nullptr;
    }
    return entry->second->Instantiate(parent);
}

void UIClass::RemoveResPathListTag(const std::string& modName) {
    modResPathDic.erase(BridgingClass::Current().GetModPrefabPath(modName));
    ReleaseUIMod(modName);
}

void UIClass::ReleaseUIMod(const std::string& modName) {
    const std::string path = BridgingClass::Current().GetModPrefabPath(modName);
    ReleasePrefab(path);
    modList.erase(ModKey(modName, path));
}

void UIClass::ReleasePrefab(const std::string& path) {
    // A path still loading is forgotten too, so its asset is handed back when it arrives.
    Erase(resLoading, path);
    if (!uiPrefabList.contains(path)) return;
    uiPrefabList.erase(path);
    comList.erase(path);
    ResManager::Release(path);
}

UIClass::Template UIClass::TryGetUICompAsset(const std::string& path) {
    return BridgingClass::Current().TryGetUICompAsset(path);
}

SceneObject* UIClass::GetUIComp(const std::string& path, SceneObject* parent) {
    const Template tpl = TryGetUICompAsset(path);
    if (tpl == nullptr) {
        Logger::Error("超级错误，有东西没有预加载：" + path);
        LoadPrefabAsync(path, std::nullopt);
        return nullptr;
    }
    SceneObject* object = tpl->Instantiate(parent);
    if (object == nullptr) return nullptr;
    if (auto* rect = dynamic_cast<RectTransform*>(&object->GetTransform())) {
        rect->SetAnchoredPosition3D(Vector3{rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0});
        ResetPlacement(*object);
    }
    return object;
}

void UIClass::GetUICompAsync(const std::string& path, SceneObject* parent,
                             const std::function<void(SceneObject*)>& callback) {
    if (parent == nullptr) {
        Logger::Error("GetUICompAsync送入_parent为空，_resPath：" + path);
        return;
    }
    if (const Template tpl = TryGetUICompAsset(path)) {
        callback(tpl->Instantiate(parent));
        return;
    }
    std::weak_ptr<SceneObject> parentHandle = parent->Handle();
    BridgingClass::Current().LoadAssetAsync(
        path, platform::AssetType::Template, [path, parentHandle, callback](const Asset& asset) {
            if (asset == nullptr) {
                callback(nullptr);
                return;
            }
            Template tpl = TryGetUICompAsset(path);
            if (tpl != nullptr) {
                BridgingClass::Current().Release(asset);
            } else {
                tpl = platform::AssetAs<platform::TemplateAsset>(asset);
                uiPrefabList[path] = tpl;
            }
            const auto alive = parentHandle.lock();
            callback(tpl != nullptr && alive != nullptr && !alive->IsDestroyed()
                         ? tpl->Instantiate(alive.get())
                         : nullptr);
        });
}

SceneObject* UIClass::TakeIdle(const std::string& path, SceneObject* parent) {
    auto& idle = UiComBuffDic[path];
    SceneObject* object = nullptr;
    while (object == nullptr && !idle.empty()) {
        const auto held = idle.front().lock();
        idle.pop_front();
        if (held != nullptr && !held->IsDestroyed()) object = held.get();
    }
    if (object == nullptr) return nullptr;
    object->SetParent(parent, false);
    if (!object->ActiveSelf()) object->SetActive(true);
    return object;
}

SceneObject* UIClass::GetUIComp_Buff(const std::string& path, SceneObject* parent) {
    UiComBuffDic.try_emplace(path);
    if (parent == nullptr) {
        Logger::Error("GetUIComp_Buff送入_parent为空，_comName：" + path);
        return nullptr;
    }
    if (SceneObject* object = TakeIdle(path, parent)) {
        if (auto* rect = dynamic_cast<RectTransform*>(&object->GetTransform())) {
            rect->SetAnchoredPosition3D(Vector3{0, 0, 0});
            ResetPlacement(*object);
        }
        ControlBaseActivation(object);
        return object;
    }
    SceneObject* object = GetUIComp(path, parent);
    if (object == nullptr) {
        Logger::Error(path + " is null!");
        return nullptr;
    }
    object->SetName(path);
    return object;
}

void UIClass::GetUICompAsync_Buff(const std::string& path, SceneObject* parent,
                                  const std::function<void(SceneObject*)>& callback) {
    if (path.empty()) {
        Logger::Error("不要问我要空啊，我没有空。 UIClass.GetUICompAsync_Buff()");
        return;
    }
    if (parent == nullptr) {
        Logger::Error("GetUICompAsync_Buff送入_parent为空，_comName：" + path);
        callback(nullptr);
        return;
    }
    if (SceneObject* object = TakeIdle(path, parent)) {
        ControlBaseActivation(object);
        callback(object);
        return;
    }
    std::weak_ptr<SceneObject> parentHandle = parent->Handle();
    GetUICompAsync(path, parent, [path, parentHandle, callback](SceneObject* object) {
        if (object == nullptr) {
            callback(nullptr);
            return;
        }
        object->SetName(path);
        const auto alive = parentHandle.lock();
        if (alive == nullptr || alive->IsDestroyed()) {
            DisUIComp_Buff(object);
            callback(nullptr);
            return;
        }
        ControlBaseActivation(object);
        if (TezModBase* mod = object->GetComponentInParent<TezModBase>(); mod != nullptr && mod->isDispose) {
            Logger::Warning("异步加载：" + path + " 模块被释放了！！！！");
            DisUIComp_Buff(object);
            callback(nullptr);
            return;
        }
        callback(object);
    });
}

void UIClass::DisUIComp_Buff(SceneObject* object) {
    if (object == nullptr) {
        Logger::Error("超级巨大无敌错误，谁返回了空对象给我！！！");
        return;
    }
    SceneObject* cache = uiCacheRoot();
    if (cache != nullptr && object->Parent() == cache) {
        Logger::Error("有东西重复还给缓存啦，好好查下啊！！！" + object->Name());
        return;
    }
    auto& idle = UiComBuffDic[object->Name()];
    if (auto* control = object->GetComponent<TezControlBase>()) {
        control->ClearControl(true);
        if (auto* grayed = object->GetComponent<TezUIBase>(); grayed != nullptr && grayed->GetGrayTmp())
            grayed->SetGray(false);
    }
    if (auto* ui = object->GetComponent<TezUIBase>()) {
        ui->ClearUI();
        ClearSortUIParticles(object);
    }
    for (TezUIBase* each : object->GetComponentsInChildren<TezUIBase>(true)) each->ClearModId();
    idle.push_back(object->Handle());
    object->SetParent(cache, false);
}

TezControlBase* UIClass::ControlBaseActivation(SceneObject* object) {
    auto* control = object != nullptr ? object->GetComponent<TezControlBase>() : nullptr;
    if (control != nullptr) control->Activation(true);
    return control;
}

void UIClass::ClearUiComBuffDic() {
    for (auto& [path, idle] : UiComBuffDic) {
        for (const auto& held : idle) {
            if (const auto object = held.lock(); object != nullptr && !object->IsDestroyed()) {
                SceneObject::Destroy(object.get());
            }
        }
        idle.clear();
    }
}

SceneObject* UIClass::CreatTopTip(const SceneObject* anchor, const std::string& path, float parentPivotX,
                                  float parentPivotY, float itemPivotX, float itemPivotY) {
    return CreatTopTip(anchor, GetUIComp_Buff(path, topCanvas()), parentPivotX, parentPivotY, itemPivotX,
                       itemPivotY);
}

SceneObject* UIClass::CreatTopTip(platform::Vector2 screenPoint, const std::string& path, float itemPivotX,
                                  float itemPivotY) {
    return CreatTopTip(screenPoint, GetUIComp_Buff(path, topCanvas()), itemPivotX, itemPivotY);
}

SceneObject* UIClass::uiCacheRoot() {
    auto root = uiCacheRoot_.lock();
    return root != nullptr && !root->IsDestroyed() ? root.get() : nullptr;
}

void UIClass::SetUiCacheRoot(SceneObject* root) {
    uiCacheRoot_ = root != nullptr ? root->Handle() : std::weak_ptr<SceneObject>{};
}

void UIClass::ResetPoolForTests() {
    modList.clear();
    comList.clear();
    uiPrefabList.clear();
    textureList.clear();
    modResPathDic.clear();
    resLoading.clear();
    loadPrefabNum = 0;
    UiComBuffDic.clear();
    preloadResDone = false;
    preloadResFailed = false;
    preloadResError.clear();
    uiCacheRoot_.reset();
}

}  // namespace tez
