// Shared set-up of the heads-up display's tests: the real registrations, the sample texts and
// generals, and the HUD parts of the battle window's sample template built on objects of the
// test's own (the window itself is not opened: its start needs a whole battle). A stand-in
// window with its start done lets the panels draw.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "battle/board/MapLogic.h"
#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "battle/ui/BattleUiRegistration.h"
#include "battle/ui/WarChessMod.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/Text.h"
#include "tests/support/FileText.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez::test {

class HudTest : public ControlsTest {
  protected:
    HudTest() {
        platform::RegisterPlatformAssets();
        RegisterUiFramework();
        RegisterUiControls();
        RegisterBattleUi();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        GenCFG::ResetForTests();
        SetTable("genCon", R"({
          "g_liu": {"xing": "刘", "ming": "备", "quality": 4, "iconId": "liubei", "camp": 1},
          "g_zhang": {"xing": "张", "ming": "角", "quality": 3, "iconId": "zhangjiao", "camp": 3},
          "g_guan": {"xing": "关", "ming": "羽", "quality": 3, "iconId": "gy", "camp": 1}})");
        SetTable("basic", R"({"gen": {"breakNameArr": ["初醒", "二醒", "三醒"]}})");
        SetTable("language", R"({"keyName_shouqi": "收起", "keyName_zhankai": "展开",
          "WarChessMod_bloodInfo": "兵力[curNum] 伤兵[curNumBk] 上限[maxNum]",
          "WarChessMod_bloodTitle": "[genName]的兵力"})");
        window.startDone = true;
        WarChessMod::warChessMod = &window;
        windowSlot = BoardWindow::Fill(window);
        canvas = Box("Canvas", nullptr, 1080, 1920);
    }
    ~HudTest() override {
        // A redraw that throws is logged by the frame driver and leaves the HUD half drawn.
        EXPECT_FALSE(log.Contains("FixedUpdate:"));
        EXPECT_FALSE(log.Contains("Update:"));
        // Before the window's objects go, which would leave it dangling.
        WarChessMod::warChessMod = nullptr;
        GenCFG::ResetForTests();
    }

    // A part of the battle window's sample template (a child of its root) built under the canvas.
    platform::SceneObject* BuildWindowPart(const std::string& name) {
        const TezJson::JsonData mod = TezJson::JsonMapper::ToObject(
            ReadFileText(std::string(TEZ_SAMPLE_UI) + "/Prefab/UI/WarChessMod.prefab"));
        const TezJson::JsonData children = mod["children"];
        for (int i = 0; i < children.Count(); ++i) {
            if (children[i]["name"].ToString() != name) continue;
            auto part = platform::TemplateAsset::Parse("WarChessMod/" + name, children[i].ToJson());
            return part != nullptr ? part->Instantiate(canvas) : nullptr;
        }
        return nullptr;
    }

    static GenDataPtr Gen(const std::string& id, int flag, int life, int maxLife) {
        auto g = std::make_shared<GenData>();
        g->id = id;
        g->flag = flag;
        g->life = life;
        g->maxLife = maxLife;
        return g;
    }
    // A battle of two teams with the given generals, on the board.
    static WarDataPtr Battle(std::initializer_list<GenDataPtr> gens, int userTeamIndex = 0) {
        auto war = std::make_shared<WarData>();
        war->userTeamIndex = userTeamIndex;
        war->teamList = {std::make_shared<TeamData>(), std::make_shared<TeamData>()};
        for (const GenDataPtr& g : gens) war->teamList[g->flag]->genList.push_back(g);
        MapLogic::warData = war;
        return war;
    }

    // What the first plain text on or below the object shows; "<none>" without one.
    static std::string TextOf(const platform::SceneObject* o) {
        const auto* t = o == nullptr ? nullptr : o->GetComponentInChildren<platform::Text>(true);
        return t != nullptr ? t->text() : "<none>";
    }
    // Frames until one fixed step has run (a handful at most).
    static void FixedStep() {
        const auto steps = platform::Engine::FixedStepCount();
        for (int i = 0; i < 20 && platform::Engine::FixedStepCount() == steps; ++i) platform::Engine::Step();
    }
    // A click handler of the widget, called by its name as the click router calls it.
    template <class T>
    static void ClickByName(T& widget, const std::string& name, const std::string& par = "") {
        const ClickFunTable::Entry* e = widget.ClickFuns().Find(name, ClickFunForm::Plain);
        ASSERT_NE(e, nullptr) << name;
        e->call(widget, std::any(), par, 0, name);
    }

    WarChessMod window;
    // The board's window slot holds the window while warChessMod points to it.
    BoardWindow::Slot windowSlot;
    platform::SceneObject* canvas = nullptr;
};

}  // namespace tez::test
