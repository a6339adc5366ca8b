#include "login/ModifyHeadMod.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "login/HeadIconItemControl.h"
#include "login/RoleChangeTestFixture.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {
namespace {

// Twelve heads in the first list, three in the second; the role wears head 1.
constexpr const char* kLists =
    R"("headIcon0":["1","2","3","4","5","6","7","8","9","10","11","12"],"headIcon1":["13","14","15"])";

class ModifyHeadModTest : public RoleChangeTest {
  protected:
    void SetUp() override {
        RoleChangeTest::SetUp();
        Heads(kLists);
        Size(R"({"widthUnit":0,"widthValue":190,"heightUnit":0,"heightValue":190,"minRow":3,"maxRow":6})");
    }
    static void Heads(const std::string& lists) { Table("basic", R"({"ver":1,"public":{)" + lists + "}}"); }
    static void Size(const std::string& row) {
        Table("prefabSize", R"({"ver":1,"headIconItem":)" + row + "}");
    }
    // The window, its preloaded item and the templates its list asks for, from the samples.
    ModifyHeadMod* OpenHead() {
        Open(ModifyHeadMod::kModName);
        for (int round = 0; round < 20 && ModManage::GetModBaseByName(ModifyHeadMod::kModName) == nullptr;
             ++round) {
            const std::string modPath = bridge->GetModPrefabPath(ModifyHeadMod::kModName);
            for (const std::string path : Waiting()) {
                const std::string sample = path == modPath ? "Prefab/Main/Login/ModifyHeadMod.prefab" : path;
                if (std::filesystem::exists(std::string(TEZ_SAMPLE_UI) + "/" + sample))
                    bridge->Arrive(path, ReadSample(sample));
                else
                    bridge->Fail(path);
            }
            UIClass::RunMod();
            platform::Engine::Step();
        }
        return dynamic_cast<ModifyHeadMod*>(ModManage::GetModBaseByName(ModifyHeadMod::kModName));
    }
    std::vector<std::string> Waiting() const {
        std::vector<std::string> paths;
        for (const auto& [path, callback] : bridge->waiting) paths.push_back(path);
        return paths;
    }
    // The shown items once the list has built `count` of them.
    static std::vector<HeadIconItemControl*> Items(const ModifyHeadMod& mod, size_t count) {
        std::vector<HeadIconItemControl*> items;
        const auto collect = [&] {
            items.clear();
            if (mod.scrollViewCtrl == nullptr) return false;
            for (TezUIBase* e : mod.scrollViewCtrl->ShownElements())
                if (auto* item = e->Object()->GetComponent<HeadIconItemControl>()) items.push_back(item);
            return items.size() == count;
        };
        (void)PumpFramesUntil(collect, std::chrono::seconds(5));
        return items;
    }
    static bool Marked(const HeadIconItemControl& item) {
        return item.Img_Selected != nullptr && item.Img_Selected->ActiveSelf();
    }
};

TEST_F(ModifyHeadModTest, TheGridIsComputedOnceFromTheContentAndTheTemplateSize) {
    struct Row {
        const char* name;
        const char* size;
        int colNum;
        float gapX, gapY;
    };
    // The content is 900 px wide: four items of 190 px leave five gaps of 28 px; four of 225 px
    // leave none, and the rows then keep 0.15 cm apart.
    const Row rows[] = {
        {"gaps between",
         R"({"widthUnit":0,"widthValue":190,"heightUnit":0,"heightValue":190,"minRow":3,"maxRow":6})", 4, 28,
         28},
        {"exact fit",
         R"({"widthUnit":0,"widthValue":225,"heightUnit":0,"heightValue":225,"minRow":3,"maxRow":6})", 4, 0,
         UiConfig::TranslateCmToPx(0.15f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Refresh();
        Size(row.size);
        ModifyHeadMod* mod = OpenHead();
        ASSERT_NE(mod, nullptr);
        ASSERT_TRUE(mod->isInit);
        EXPECT_EQ(mod->ColNum, row.colNum);
        EXPECT_FLOAT_EQ(mod->gapX, row.gapX);
        EXPECT_FLOAT_EQ(mod->gapY, row.gapY);
        ASSERT_EQ(mod->itemParList->size(), 12u);
        // Entry 5: second column, second row.
        const TezUIParBase& fifth = *(*mod->itemParList)[5];
        EXPECT_EQ(fifth.objName, "HeadItem|5");
        EXPECT_FLOAT_EQ(fifth.X.val, row.gapX + (row.gapX + mod->itemWidth) * 1);
        EXPECT_FLOAT_EQ(fifth.Y.val, -(row.gapY + mod->itemHeight) * 1 - row.gapY);
        EXPECT_FLOAT_EQ(fifth.Width.val, mod->itemWidth);
        // A later change of the table does not move the grid of the open window.
        Size(R"({"widthUnit":0,"widthValue":90,"heightUnit":0,"heightValue":90,"minRow":3,"maxRow":9})");
        EXPECT_TRUE(mod->TabList_Sex_TabClickFun({}, "", 1));
        EXPECT_EQ(mod->ColNum, row.colNum);
    }
}

TEST_F(ModifyHeadModTest, TheItemsShowTheirHeadTheCurrentOneAndTheChosenOne) {
    ModifyHeadMod* mod = OpenHead();
    ASSERT_NE(mod, nullptr);
    const std::vector<HeadIconItemControl*> items = Items(*mod, 12);
    ASSERT_EQ(items.size(), 12u);
    // A picture's name applies on the frame after the request.
    platform::Engine::Step();
    for (const HeadIconItemControl* item : items) {
        const std::string id = item->SelfObjName().substr(std::string("HeadItem|").size());
        const int index = std::stoi(id);
        SCOPED_TRACE(item->SelfObjName());
        const bool current = index == 0;  // head "1"
        EXPECT_EQ(item->RawImg_Icon->GetComponent<RawImageControlBase>()->GetImageName(),
                  "Image/PlayerIcon/" + std::to_string(index + 1) + ".png");
        EXPECT_EQ(Marked(*item), current);
        EXPECT_EQ(item->Img_Current->ActiveSelf(), current);
        EXPECT_EQ(item->ImG_Back->GetComponent<ImageGroupBase>()->imageIndex, current ? 0 : 1);
    }
}

TEST_F(ModifyHeadModTest, AHeadChosenInOneTabStaysChosenAndIsSentFromTheOther) {
    ModifyHeadMod* mod = OpenHead();
    ASSERT_NE(mod, nullptr);
    // the strip's tab, through the click router
    ASSERT_TRUE(ModManage::TabClick(mod->MODID, "TabList_Sex", std::any(), 1, nullptr));
    EXPECT_EQ(mod->tabIndex, 1);
    ASSERT_EQ(Items(*mod, 3).size(), 3u);
    Click(*mod, "HeadItem|2");
    EXPECT_EQ(mod->iconId, "15");
    // A position that is no item of the list shown changes nothing.
    Click(*mod, "HeadItem|9");
    Click(*mod, "HeadItem|x");
    EXPECT_EQ(mod->iconId, "15");
    int marked = 0;
    for (const HeadIconItemControl* item : Items(*mod, 3)) marked += Marked(*item) ? 1 : 0;
    EXPECT_EQ(marked, 1);

    EXPECT_TRUE(mod->TabList_Sex_TabClickFun({}, "", 0));
    const std::vector<HeadIconItemControl*> first = Items(*mod, 12);
    ASSERT_EQ(first.size(), 12u);
    for (const HeadIconItemControl* item : first) EXPECT_FALSE(Marked(*item)) << item->SelfObjName();
    Click(*mod, "EnterBtn");
    EXPECT_EQ(SentInfos("c2s_rid_basic", 1), (std::vector<std::string>{R"({"actType":3,"iconId":"15"})"}));
    // Sent, the window waits for the answer.
    EXPECT_NE(ModManage::GetModBaseByName(ModifyHeadMod::kModName), nullptr);
}

TEST_F(ModifyHeadModTest, AnyAnswerClosesTheWindowAndAnEmptyListSendsTheCurrentHead) {
    Heads(R"("headIcon0":[],"headIcon1":["13"])");
    ModifyHeadMod* mod = OpenHead();
    ASSERT_NE(mod, nullptr);
    EXPECT_TRUE(Items(*mod, 0).empty());
    Click(*mod, "EnterBtn");
    EXPECT_EQ(SentInfos("c2s_rid_basic", 1), (std::vector<std::string>{R"({"actType":3,"iconId":"1"})"}));
    // A refusal closes it as well: the window does not read the answer.
    Notice::DispatchEvent(ModifyHeadMod::kRidBasic, std::any());
    EXPECT_TRUE(Closed(ModifyHeadMod::kModName));

    for (const char* button : {"CancelBtn", "Btn_Close"}) {
        SCOPED_TRACE(button);
        Refresh();
        ModifyHeadMod* again = OpenHead();
        ASSERT_NE(again, nullptr);
        Click(*again, button);
        EXPECT_TRUE(Closed(ModifyHeadMod::kModName));
        // the closed window listens no more
        Notice::DispatchEvent(ModifyHeadMod::kRidBasic, std::any());
        platform::Engine::Step();
    }
    EXPECT_EQ(SentInfos("c2s_rid_basic", 1).size(), 1u);
}

}  // namespace
}  // namespace tez::test
