// The window manager's tests: a bridge whose template loads the test completes one by one, in
// any order (or fails), window templates made on the fly for a scripted window class, and the
// fixture of ModTestFixture.h with the framework's registration in force.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/ModTestFixture.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez::test {

// A window whose answers the test sets: what it says to each window that would open above it,
// and whether it accepts close levels below 2 (as the world map does not).
class ScriptedMod : public TezModBase {
  public:
    static inline std::map<std::string, int> openAnswers;
    static inline std::set<std::string> rootWindows;
    // Windows that cover the screen (IsBlockMod).
    static inline std::set<std::string> blockingWindows;
    int parCount = 0;

    bool IsBlockMod() override { return blockingWindows.contains(MODNAME); }
    int CanOpenOther(const std::string& name, const std::string&) override {
        const auto it = openAnswers.find(name);
        return it != openAnswers.end() ? it->second : 1;
    }
    bool CanClose(int level) override {
        if (level < 2 && rootWindows.contains(MODNAME)) return false;
        return TezModBase::CanClose(level);
    }
    void SetPar(std::shared_ptr<ModPar> par) override {
        ++parCount;
        TezModBase::SetPar(std::move(par));
    }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string ScriptedMod::*>(&ScriptedMod::MODNAME));
    }
};

// Template loads wait until the test lets them arrive.
class TestBridge : public BridgingClass {
  public:
    std::map<std::string, AssetCallback> waiting;
    std::vector<std::string> asked;
    int released = 0;
    std::vector<bool> lowered;

    std::string GetModPrefabPath(const std::string& modName) override {
        return "Prefab/UI/" + modName + ".prefab";
    }
    void LoadAssetAsync(const std::string& key, AssetType, AssetCallback callback, bool) override {
        asked.push_back(key);
        waiting[key] = std::move(callback);
    }
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
    void Release(const Asset&) override { ++released; }
    void SetBGVolumeLower(bool lower) override { lowered.push_back(lower); }

    // The window template of that name arrives.
    void ArriveMod(const std::string& modName) { Arrive(GetModPrefabPath(modName), WindowJson(modName)); }
    void Arrive(const std::string& path, const std::string& json) {
        Complete(path, platform::TemplateAsset::Parse(path, json));
    }
    void Fail(const std::string& path) { Complete(path, nullptr); }
    static std::string WindowJson(const std::string& modName, const std::string& type = "ScriptedMod") {
        return R"({"name": ")" + modName + R"(", "rect": {}, "components": [{"type": ")" + type +
               R"(", "fields": {"MODNAME": ")" + modName + R"("}}]})";
    }

  private:
    void Complete(const std::string& path, const Asset& asset) {
        auto callback = std::move(waiting.at(path));
        waiting.erase(path);
        callback(asset);
    }
};

struct ManagerTestFixture : ModTestFixture {
    std::shared_ptr<TestBridge> bridge = std::make_shared<TestBridge>();
    platform::SceneObject* cacheRoot = nullptr;

    void SetUp() override {
        ModTestFixture::SetUp();
        platform::ComponentTypes::Register<ScriptedMod>("ScriptedMod");
        RegisterUiFramework();
        BridgingClass::Install(bridge);
        cacheRoot = platform::SceneObject::Create("UICache", nullptr);
        UIClass::SetUiCacheRoot(cacheRoot);
    }
    void TearDown() override {
        // The hooks a test installed.
        for (ServiceHookBase* hook : std::initializer_list<ServiceHookBase*>{
                 &UIClass::captureOpen, &UIClass::captureClose, &UIClass::isCapturing, &UIClass::startShowAni,
                 &UIClass::startCloseAni, &UIClass::startSpecialCloseAni, &UIClass::takeCachedMod})
            hook->ResetForTests();
        ModTestFixture::TearDown();
        ScriptedMod::openAnswers.clear();
        ScriptedMod::rootWindows.clear();
        ScriptedMod::blockingWindows.clear();
    }

    static void Open(const std::string& name, std::shared_ptr<ModPar> par = nullptr, bool single = true,
                     int layerIndex = -1) {
        UIClass::OpenUIMod(name, std::move(par), "test", single, false, layerIndex);
    }
    // Opens the window and lets it be placed at the end of the frame, with one more attempt as
    // the scene manager's fixed step makes.
    void OpenNow(const std::string& name, int layerIndex = -1) {
        Open(name, nullptr, true, layerIndex);
        if (bridge->waiting.contains(bridge->GetModPrefabPath(name))) bridge->ArriveMod(name);
        UIClass::RunMod();
        platform::Engine::Step();
    }
    // The stack's window names, bottom first.
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& entry : UIClass::uiModList) {
            auto object = entry.lock();
            const TezModBase* mod = object != nullptr ? object->GetComponent<TezModBase>() : nullptr;
            names.push_back(mod != nullptr ? mod->MODNAME : "<gone>");
        }
        return names;
    }
    static ScriptedMod* Window(const std::string& name) {
        for (const auto& entry : UIClass::uiModList) {
            auto object = entry.lock();
            auto* mod = object != nullptr ? object->GetComponent<ScriptedMod>() : nullptr;
            if (mod != nullptr && mod->MODNAME == name) return mod;
        }
        return nullptr;
    }
};

}  // namespace tez::test
