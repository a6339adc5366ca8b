#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"

namespace tez::test {
namespace {

using platform::LogType;
using platform::RectTransform;
using platform::SceneObject;
using Names = std::vector<std::string>;

constexpr const char* kItem = "Prefab/Control/Item.prefab";
constexpr const char* kItemJson = R"({"name": "Item", "rect": {}, "children": [{"name": "Icon"}]})";

class UIClassTemplates : public ManagerTestFixture {
  protected:
    void LoadItem() {
        UIClass::LoadPrefabAsync(kItem, std::nullopt);
        bridge->Arrive(kItem, kItemJson);
    }
};

// Declares two extra assets, as a window class with its own GetResPathList does.
class DeclaringMod : public ScriptedMod {
  public:
    static std::vector<std::string> GetResPathList(const std::string&) {
        return {"Prefab/Control/A.prefab", "Image/SinglePic/bg.png"};
    }
};

TEST_F(UIClassTemplates, AWindowIsReadyOnlyWhenEveryDeclaredAssetIsIn) {
    WindowClasses::Register<DeclaringMod>("DeclaringMod");
    UIClass::LoadModAsync("DeclaringMod");
    EXPECT_FALSE(UIClass::CaseModDone("DeclaringMod"));
    bridge->ArriveMod("DeclaringMod");
    EXPECT_FALSE(UIClass::CaseModDone("DeclaringMod"));
    EXPECT_EQ(bridge->asked,
              (Names{"Prefab/UI/DeclaringMod.prefab", "Prefab/Control/A.prefab", "Image/SinglePic/bg.png"}));
    bridge->Arrive("Prefab/Control/A.prefab", R"({"name": "A"})");
    EXPECT_FALSE(UIClass::CaseModDone("DeclaringMod"));
    bridge->waiting.at("Image/SinglePic/bg.png")(std::make_shared<platform::AssetObject>(
        platform::AssetType::Texture, "Image/SinglePic/bg.png", "bg"));
    bridge->waiting.erase("Image/SinglePic/bg.png");
    EXPECT_TRUE(UIClass::CaseModDone("DeclaringMod"));
    EXPECT_TRUE(UIClass::textureList.contains("Image/SinglePic/bg.png"));
}

TEST_F(UIClassTemplates, LoadsAreAskedOnceAndLateOrUnwantedAssetsAreHandedBack) {
    UIClass::LoadPrefabAsync(kItem, std::nullopt);
    UIClass::LoadPrefabAsync(kItem, std::nullopt);
    EXPECT_EQ(bridge->asked, Names{kItem});
    EXPECT_EQ(UIClass::loadPrefabNum, 1);
    UIClass::ReleasePrefab(kItem);
    bridge->Arrive(kItem, kItemJson);
    EXPECT_EQ(bridge->released, 1);
    EXPECT_FALSE(UIClass::CaseResInList(kItem));
    EXPECT_EQ(UIClass::loadPrefabNum, 0);
    // Asked again, it loads again.
    LoadItem();
    EXPECT_TRUE(UIClass::CaseResDone(kItem));
    EXPECT_EQ(bridge->released, 1);
}

TEST_F(UIClassTemplates, ReleasingAWindowTemplateRunsItsLoadCompleteAgainOnTheNextOpen) {
    OpenNow("BagMod");
    UIClass::CloseAllUIMod(2);
    UIClass::RemoveResPathListTag("BagMod");
    EXPECT_TRUE(UIClass::modList.empty());
    EXPECT_FALSE(UIClass::CaseModDone("BagMod"));
    LogCapture log;
    OpenNow("BagMod");
    EXPECT_EQ(log.Count(LogType::Warning, "调用模块的LoadComplete方法完毕"), 1);
    EXPECT_EQ(bridge->asked, (Names{"Prefab/UI/BagMod.prefab", "Prefab/UI/BagMod.prefab"}));
}

TEST_F(UIClassTemplates, APoolTakeResetsPlacementAndReturnsAreCheckedOnce) {
    LoadItem();
    SceneObject* holder = Box("Holder", gameCanvas, 10, 10);
    SceneObject* item = UIClass::GetUIComp_Buff(kItem, holder);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), kItem);
    RectTransform::Of(*item).SetAnchoredPosition({40, 50});
    item->GetTransform().SetLocalScale({2, 2, 2});
    UIClass::DisUIComp_Buff(item);
    EXPECT_EQ(item->Parent(), cacheRoot);
    EXPECT_TRUE(item->ActiveSelf()) << "a returned instance is not deactivated";
    LogCapture log;
    UIClass::DisUIComp_Buff(item);
    EXPECT_EQ(log.Count(LogType::Error, std::string("有东西重复还给缓存啦，好好查下啊！！！") + kItem), 1);
    EXPECT_EQ(UIClass::UiComBuffDic[kItem].size(), 1u);
    item->SetActive(false);
    SceneObject* other = Box("Other", gameCanvas, 10, 10);
    EXPECT_EQ(UIClass::GetUIComp_Buff(kItem, other), item);
    EXPECT_EQ(item->Parent(), other);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(RectTransform::Of(*item).AnchoredPosition().x, 0);
    EXPECT_EQ(RectTransform::Of(*item).AnchoredPosition().y, 0);
    EXPECT_EQ(item->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(UIClass::UiComBuffDic[kItem].empty());
}

TEST_F(UIClassTemplates, ThePoolHandsOutTheOldestReturnFirstAndClearsToEmptyLists) {
    LoadItem();
    SceneObject* first = UIClass::GetUIComp_Buff(kItem, gameCanvas);
    SceneObject* second = UIClass::GetUIComp_Buff(kItem, gameCanvas);
    UIClass::DisUIComp_Buff(first);
    UIClass::DisUIComp_Buff(second);
    EXPECT_EQ(UIClass::GetUIComp_Buff(kItem, gameCanvas), first);
    UIClass::DisUIComp_Buff(first);
    // Held, so the objects can be looked at once destroyed.
    const auto keepFirst = first->Handle().lock();
    const auto keepSecond = second->Handle().lock();
    UIClass::ClearUiComBuffDic();
    EXPECT_TRUE(keepFirst->IsDestroyed());
    EXPECT_TRUE(keepSecond->IsDestroyed());
    ASSERT_TRUE(UIClass::UiComBuffDic.contains(kItem));
    EXPECT_TRUE(UIClass::UiComBuffDic[kItem].empty());
}

TEST_F(UIClassTemplates, AnInstanceDestroyedWhileIdleIsNeverHandedOut) {
    LoadItem();
    SceneObject* item = UIClass::GetUIComp_Buff(kItem, gameCanvas);
    UIClass::DisUIComp_Buff(item);
    // The parking place goes with its scene, the pool not cleared.
    SceneObject::Destroy(cacheRoot);
    SceneObject* fresh = UIClass::GetUIComp_Buff(kItem, gameCanvas);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_EQ(fresh->Parent(), gameCanvas);
}

TEST_F(UIClassTemplates, PoolCallsWithoutATemplateOrAParentGiveNothing) {
    struct Case {
        const char* path;
        bool withParent;
        const char* error;
    };
    const Case cases[] = {
        {"Prefab/Control/Missing.prefab", true, "超级错误，有东西没有预加载：Prefab/Control/Missing.prefab"},
        {kItem, false, "GetUIComp_Buff送入_parent为空，_comName："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LogCapture log;
        EXPECT_EQ(UIClass::GetUIComp_Buff(c.path, c.withParent ? gameCanvas : nullptr), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
    }
    EXPECT_EQ(bridge->asked, Names{"Prefab/Control/Missing.prefab"}) << "the missing template is loaded";
    LogCapture log;
    UIClass::DisUIComp_Buff(nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "超级巨大无敌错误，谁返回了空对象给我！！！"), 1);
}

TEST_F(UIClassTemplates, AnAsyncTakeForAParentThatWentReturnsTheInstance) {
    SceneObject* holder = Box("Holder", gameCanvas, 10, 10);
    std::vector<SceneObject*> heard;
    UIClass::GetUICompAsync_Buff(kItem, holder, [&heard](SceneObject* o) { heard.push_back(o); });
    EXPECT_TRUE(heard.empty());
    SceneObject::Destroy(holder);
    bridge->Arrive(kItem, kItemJson);
    EXPECT_EQ(heard, std::vector<SceneObject*>{nullptr});
    EXPECT_TRUE(UIClass::uiPrefabList.contains(kItem));
    // With the template at hand the callback comes at once.
    UIClass::GetUICompAsync_Buff(kItem, gameCanvas, [&heard](SceneObject* o) { heard.push_back(o); });
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[1], nullptr);
}

}  // namespace
}  // namespace tez::test
