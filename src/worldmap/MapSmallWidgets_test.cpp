// The city flags through the city record's SetFlag and the world map's registration, on the sample
// city templates and flag pictures; the small name tip with its level and its owner's head.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/board/GenModelTestFixture.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/text/Text.h"
#include "roledata/RoleDataClass.h"
#include "roledata/URLManager.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/TextControl.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/ItemTipControl.h"
#include "worldmap/SetFlag.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::SceneObject;

constexpr const char* kCityPath = "Prefab/CityPvE/cityT0_1A.prefab";

struct MapSmallWidgetsTest : GenModelTest {
    std::vector<std::shared_ptr<ItemObjDicInfo>> cities;

    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMapBase();
        RegisterWorldMap();
        Preload({kCityPath});
    }
    void TearDown() override {
        for (const auto& c : cities) c->DisObj();
        RoleDataClass::ResetForTests();
        GenModelTest::TearDown();
    }
    // A city object of the sample template, its flag set to the owner.
    platform::MeshRenderer* Flag(const std::string& kingID) {
        auto& city = cities.emplace_back(std::make_shared<ItemObjDicInfo>());
        city->itemObj = UIClass::GetUIComp_Buff(kCityPath, mapRoot.get())->Handle();
        city->SetFlag(kingID);
        return city->itemObj.lock()->FindChild("Flag")->GetComponent<platform::MeshRenderer>();
    }
};

// Flags of one owner share one material, named after the owner, whose flag picture arrives a
// frame later; another owner gets its own; a picture that does not exist leaves the copy's own.
TEST_F(MapSmallWidgetsTest, FlagsOfOneOwnerShareOneMaterial) {
    platform::MeshRenderer* first = Flag("g_caocao");
    const std::shared_ptr<platform::Material> nobody = Flag("g_nobody")->sharedMaterial();
    platform::MeshRenderer* second = Flag("g_caocao");
    ASSERT_NE(first->sharedMaterial(), nullptr);
    EXPECT_EQ(first->sharedMaterial(), second->sharedMaterial());
    EXPECT_EQ(first->sharedMaterial()->name(), "g_caocao");
    EXPECT_NE(nobody, first->sharedMaterial());
    EXPECT_EQ(SetFlag::flagMatDic.size(), 2u);
    EXPECT_EQ(first->sharedMaterial()->GetTexture("_Texture"), nullptr)
        << "the picture loads from the next frame";
    StepUntil([&] { return first->sharedMaterial()->GetTexture("_Texture") != nullptr; }, 2);
    const auto picture = first->sharedMaterial()->GetTexture("_Texture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 32);
    EXPECT_EQ(SetFlag::flagMatDic.at("g_nobody")->GetTexture("_Texture"), nullptr);
    EXPECT_EQ(first->sharedMaterial()->GetColor("_Color"), nobody->GetColor("_Color"));
    // One picture load per owner, however many of its flags there are.
    Flag("g_caocao");
    StepFor(0.1);
    EXPECT_EQ(
        platform::AssetCatalogue::UseCount("Image/SinglePic/flag/g_caocao.png", platform::AssetType::Texture),
        1);
}

// The name with " Lv" and the level one higher than stored, over the general's head or, for
// "self", the player's.
TEST_F(MapSmallWidgetsTest, TheTipShowsTheNameTheLevelAndTheOwnersHead) {
    RoleDataClass::Instance().Init();
    RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(R"({"basic":{"iconId":"7"}})"), "");
    SceneObject* tipObj = SceneObject::Create("ItemTip");
    auto* tip = tipObj->AddComponent<ItemTipControl>();
    SceneObject* name = SceneObject::Create("Name");
    name->SetParent(tipObj, false);
    SceneObject* label = SceneObject::Create("Label");
    label->SetParent(name, false);
    label->AddComponent<platform::Text>();
    auto* text = label->AddComponent<TextControl>();
    SceneObject* icon = SceneObject::Create("Icon");
    icon->SetParent(tipObj, false);
    icon->AddComponent<platform::RawImage>();
    auto* head = icon->AddComponent<RawImageControl>();

    struct Case {
        const char* king;
        int lv;
        std::string text;
        std::string head;
    } const cases[] = {
        {"g_caocao", 0, "许昌 Lv1", URLManager::GetGenIconURL(GenCFG::GetGenIconID("g_caocao"))},
        {"self", 4, "许昌 Lv5", "Image/PlayerIcon/7.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.king);
        tip->RefTip("许昌", c.lv, c.king);
        EXPECT_EQ(text->GetTextKey(), c.text);
        EXPECT_EQ(head->tmpImageName, c.head);
    }
    SceneObject::Destroy(tipObj);
}

}  // namespace
}  // namespace tez::test
