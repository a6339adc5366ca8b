/*
 * Loads the red-point badge template through the asset catalogue, puts it in the UI manager's list
 * and has a plain element create its badge from it. The badge's anchor and size are then checked
 * at two screen heights, with a resolution event sent after the change. The component types and
 * the bridge have to be in place before the element asks for its badge.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Notice.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FreshEngine.h"
#include "ui/controls/ImageControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/RedPointSizeControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// Registered below under the name "ImageControl". Its empty BindJsonFields hides the inherited
// one, so no image fields are bound from the template.
class SampleImage : public ImageControl {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
};

// Templates for the pool from the manager's list.
class ListBridge : public BridgingClass {
  public:
    // Looks the path up and loads nothing; a path that was not listed gives null.
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
};

// The badge template sits on its element's top-left reference point and sizes itself again, on
// its element, after a resolution change.
TEST(RedPointTemplate, TheBadgeResizesWithTheScreen) {
    FreshEngine engine;
    // The notice table is static and outlives a test, so it is emptied before this one sends
    // events.
    Notice::Notices.clear();
    platform::ComponentTypes::Register<RedPointSizeControl>("RedPointSizeControl");
    platform::ComponentTypes::Register<SampleImage>("ImageControl");
    platform::AssetCatalogue::SetRoot(TEZ_CONTROLS_FIXTURES);
    platform::AssetLoadHandle load =
        platform::AssetCatalogue::LoadAsync(TezUIBase::kRedPointPrefab, platform::AssetType::Template);
    platform::Engine::Step();
    ASSERT_EQ(load->Status(), platform::AssetLoadStatus::Succeeded) << load->Error();
    auto asset = load->ResultAs<platform::TemplateAsset>();
    ASSERT_NE(asset, nullptr);
    UIClass::uiPrefabList[TezUIBase::kRedPointPrefab] = asset;
    BridgingClass::Install(std::make_shared<ListBridge>());

    // Set before the badge is made, since its size depends on it: 15 at a height of 1000, and 30
    // at 2000 once the event has been sent.
    TezSceneBase::screenHeight = 1000;
    SceneObject* holder = SceneObject::Create("Btn");
    auto* element = holder->AddComponent<TezUIBase>();
    // The condition is constantly true, so the badge exists as soon as this call returns.
    element->SetRedPointAutoRef(RedPointCase([] { return true; }), 1.0f);
    SceneObject* badge = element->RedPointObject();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->GetComponent<RedPointSizeControl>(), nullptr);
    const platform::RectTransform& rect = platform::RectTransform::Of(*badge);
    EXPECT_EQ(rect.AnchorMin(), (platform::Vector2{0, 1}));
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 15);
    platform::Engine::Step();
    TezSceneBase::screenHeight = 2000;
    Notice::DispatchEvent("ResolutionChangeEvent");
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 30);
    element->ClearRedPoint();
    // Nothing is expected of this second event except that it can be sent after the badge has been
    // cleared.
    Notice::DispatchEvent("ResolutionChangeEvent");
}

}  // namespace
}  // namespace tez::test
