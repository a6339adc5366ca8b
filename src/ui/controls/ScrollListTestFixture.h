// The scroll list's tests: a pooled item template whose element counts its refreshes, and a
// list window on an 800 x 600 overlay canvas whose view is a TezScrollRect over a content box.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/EngineRandom.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTesting.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezScrollRect.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"

namespace tez::test {

class ListItem : public TezUIBase {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
};

// A descriptor whose refresh of its element can run a test's action.
class TestPar : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    std::function<void(TezUIBase&)> onRefresh;
    void SetUIPar(TezUIBase& element) override {
        ++refreshes;
        if (onRefresh) onRefresh(element);
    }
    int refreshes = 0;
};

class PoolBridge : public BridgingClass {
  public:
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
    std::vector<std::string> asked;
    std::map<std::string, AssetCallback> waiting;
    void LoadAssetAsync(const std::string& key, AssetType, AssetCallback callback, bool) override {
        asked.push_back(key);
        waiting[key] = std::move(callback);
    }
};

class ScrollListTest : public platform::testing::UiEventTest {
  protected:
    static constexpr const char* kItem = "Prefab/Control/ListItem.prefab";

    ScrollListTest() {
        platform::EngineRandom::InitState(55);
        platform::ComponentTypes::Register<ListItem>("ListItem");
        BridgingClass::Install(bridge);
        UIClass::SetUiCacheRoot(platform::SceneObject::Create("UICache"));
        AddTemplate(kItem);
        platform::EventSystem::SetPixelDragThreshold(0);
        canvas = &OverlayCanvas("Canvas");
        root = &AddBox(*canvas->Object(), "Root", {0, 0, 800, 600});
    }
    ~ScrollListTest() override { platform::SceneObject::ResetForTests(); }

    static void AddTemplate(const std::string& path) {
        UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(
            path, R"({"name": "ListItem", "rect": {}, "components": [{"type": "ListItem"}]})");
    }

    // A list of view size w x h at the root's top-left corner, its content element a Content.
    template <class Content = TezUIBase>
    ScrollViewControl& MakeList(const char* name, float w, float h, int hvType = 1,
                                platform::SceneObject* parent = nullptr) {
        platform::SceneObject* view = platform::SceneObject::Create(name, parent != nullptr ? parent : root);
        platform::RectTransform& rect = platform::RectTransform::Of(*view);
        rect.SetAnchors({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({w, h});
        view->AddComponent<platform::Image>();
        platform::SceneObject* content = platform::SceneObject::Create("Content", view);
        platform::RectTransform& c = platform::RectTransform::Of(*content);
        c.SetAnchors({0, 1});
        c.SetPivot({0, 1});
        c.SetSizeDelta({w, h});
        content->AddComponent<Content>();
        auto* scroll = view->AddComponent<TezScrollRect>();
        scroll->SetContent(&c);
        scroll->SetMovementType(platform::ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        auto* list = view->AddComponent<ScrollViewControl>();
        list->HVType = hvType;
        list->X = {0, SetType::Pixel};
        list->Y = {0, SetType::Pixel};
        list->Width = {w, SetType::Pixel};
        list->Height = {h, SetType::Pixel};
        list->_xUnit = list->_yUnit = list->_widthUnit = list->_heightUnit = SetType::Pixel;
        list->AdjustInfo(true);
        return *list;
    }

    // n descriptors of w x h named "item<i>", stacked downwards in one column.
    static std::shared_ptr<ScrollItemList> Column(int n, float w, float h, const std::string& path = kItem) {
        auto list = std::make_shared<ScrollItemList>();
        for (int i = 0; i < n; ++i) {
            auto par = std::make_shared<TestPar>(path);
            par->objName = "item" + std::to_string(i);
            par->X = {0, SetType::Pixel};
            par->Y = {-h * static_cast<float>(i), SetType::Pixel};
            par->Width = {w, SetType::Pixel};
            par->Height = {h, SetType::Pixel};
            list->push_back(par);
        }
        return list;
    }

    // Marked for a full refresh, as windows mark a list that replaces another: elements reused
    // by index are filled again.
    static std::shared_ptr<ScrollItemList> Fresh(std::shared_ptr<ScrollItemList> list) {
        for (const auto& par : *list) par->needRefresh = true;
        return list;
    }

    // The names of the shown elements, sorted.
    static std::vector<std::string> ShownNames(const ScrollViewControl& list) {
        std::vector<std::string> names;
        for (TezUIBase* e : list.ShownElements()) names.push_back(e->objName);
        std::sort(names.begin(), names.end());
        return names;
    }
    // Every element under the content is shown, and every shown one is under the content.
    static void ExpectAccounted(ScrollViewControl& list) {
        const auto shown = list.ShownElements();
        size_t under = 0;
        for (const auto& child : list.GetContentTf()->Children()) {
            if (child->GetComponent<ListItem>() != nullptr) ++under;
        }
        EXPECT_EQ(under, shown.size());
        for (TezUIBase* e : shown) EXPECT_EQ(e->Object()->Parent(), list.GetContentTf());
    }

    std::shared_ptr<PoolBridge> bridge = std::make_shared<PoolBridge>();
    platform::Canvas* canvas = nullptr;
    platform::SceneObject* root = nullptr;
};

}  // namespace tez::test
