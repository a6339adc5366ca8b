// The general equipment window from the built pack, as start-up wires it, against the stand-in's
// game server over the real link: the sample role's 赵云 takes his sword off and the window closes
// 0.1 s after the push with the slot empty; another item's enchantment is unlocked after the
// confirmation, and the window hands over to the result on the push. Every button by a tap.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "equipment/base/REquips.h"
#include "equipment/base/RWorkEquips.h"
#include "generals/growth/GenEquipInfoMod.h"
#include "generals/roster/GenEquipPosControl.h"
#include "main/BuiltPackTestFixture.h"
#include "main/standin/LocalServers.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/frame/Engine.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RProps.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FramePump.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::LogType;
using platform::SceneObject;
using test::PumpFramesUntil;

class EquipmentWindow : public test::BuiltPackWindowTest {
  protected:
    EquipmentWindow() {
        test::SetCurrentRole(3, "1001", "tok");
        MessageManager::recordShown = true;
        RDataSystem::Init(true);
        PumpFramesUntil([] { return RDataSystem::done.Get(); }, std::chrono::seconds(10));
        RDataSystem::Start();
        LongConnectionManager::ConnectServer(servers.GameUrl());
    }
    ~EquipmentWindow() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        RDataSystem::Dispose();
    }
    // The role data as the stand-in hands it over after the login.
    void Connect() {
        ASSERT_TRUE(ready);
        // the notices' templates, which the start-up preloads: the server's tip shows as one
        const std::vector<std::string> preload = {FlyUpText::flyUpTextPath.Get(),
                                                  FlyUpText::flyUpTextUserPath.Get()};
        UIClass::PreloadPrefab(preload);
        ASSERT_TRUE(Within([&] { return UIClass::PreloadPrefabDone(preload); }));
        ASSERT_TRUE(Within([] { return LongConnectionManager::isConnecting.Get(); }));
        RDataSystem::PrepareRIDInitData();
        ASSERT_TRUE(Within([] { return RDataSystem::initDataPrepareComplete.Get(); }));
        // the keys fetched after the login hold the items
        RDataSystem::PrepareRIDInitDataAfterLogin();
        ASSERT_TRUE(Within([] { return REquips::GetEquip("eq1") != nullptr; }));
    }
    // As the general's equipment pane opens it for a slot.
    static GenEquipInfoMod* Open(const std::string& genId, int pos) {
        auto par = std::make_shared<ModPar_GenEquipInfoMod>();
        par->genId = genId;
        par->pos = pos;
        par->equipKey = RWorkEquips::GetWorkEquipKeyByPos(genId, pos, false);
        UIClass::OpenUIMod(GenEquipInfoMod::kModName, par, "GenInfoMod", true);
        Within([] { return Window() != nullptr && !UIClass::ModOpening(); });
        for (int i = 0; i < 3; ++i) platform::Engine::StepSeconds(0.05);
        return Window();
    }
    static GenEquipInfoMod* Window() {
        return dynamic_cast<GenEquipInfoMod*>(ModManage::GetModBaseByName(GenEquipInfoMod::kModName));
    }
    static void Tap(const TezModBase& mod, const std::string& name) {
        const SceneObject* o = mod.GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        test::ClickAt(test::ScreenCentre(*o));
        platform::Engine::StepSeconds(0.05);
    }
    // The confirmation box's confirm button, by a tap.
    static void Confirm() {
        TezModBase* box = nullptr;
        ASSERT_TRUE(Within([&] {
            box = ModManage::GetModBaseByName("CommonWindow");
            const SceneObject* enter = box != nullptr ? box->GetObjByName("EnterBtn") : nullptr;
            return enter != nullptr && enter->ActiveInHierarchy() && !UIClass::ModOpening();
        }));
        Tap(*box, "EnterBtn");
    }
    static bool Within(const std::function<bool()>& done) {
        return PumpFramesUntil(done, std::chrono::seconds(10));
    }

    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
};

TEST_F(EquipmentWindow, TakingTheSwordOffClosesTheWindowAndEmptiesTheSlot) {
    Connect();
    ASSERT_EQ(RWorkEquips::GetWorkEquipKeyByPos("g_zhaoyun", 0, false), "eq1");
    GenEquipInfoMod* mod = Open("g_zhaoyun", 0);
    ASSERT_NE(mod, nullptr);
    Tap(*mod, "BtnOneKeyOut");
    ASSERT_TRUE(Within([] { return RWorkEquips::GetWorkEquip("eq1") == nullptr; }));
    EXPECT_NE(Window(), nullptr) << "the window stays 0.1 s after the push";
    ASSERT_TRUE(Within([] { return Window() == nullptr; }));

    // the slot, drawn again, shows itself empty
    const std::string slotPath = "Prefab/Main/Team/Comp/GenEquipPos.prefab";
    UIClass::PreloadPrefab({slotPath, GenEquipPosControl::kCellPath});
    ASSERT_TRUE(Within([&] {
        return UIClass::PreloadPrefabDone({slotPath, GenEquipPosControl::kCellPath});
    }));
    SceneObject* slot = UIClass::GetUIComp_Buff(slotPath, game);
    ASSERT_NE(slot, nullptr);
    auto* pos = slot->GetComponent<GenEquipPosControl>();
    ASSERT_NE(pos, nullptr);
    pos->ShowEquipInfo("g_zhaoyun", RWorkEquips::GetWorkEquipKeyByPos("g_zhaoyun", 0, false));
    EXPECT_TRUE(pos->GetObjByName("CanvasEmpty")->ActiveSelf());
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

TEST_F(EquipmentWindow, AConfirmedUnlockSpendsTheStonesAndHandsOverToTheResult) {
    Connect();
    std::vector<std::string> results;
    GenEquipInfoMod::openEquipSuccessMod.ResetForTests();
    GenEquipInfoMod::openEquipSuccessMod.Install(
        [&](const std::shared_ptr<EquipDicCls>& equip, const std::string&) { results.push_back(equip->id); });
    const int64_t stones = RProps::GetPropNum("prop_fumo");
    GenEquipInfoMod* mod = Open("g_zhaoyun", 0);
    ASSERT_NE(mod, nullptr);
    Tap(*mod, "Btn_ReCreate");
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u) << "a confirmation first";
    Confirm();
    ASSERT_TRUE(Within([] { return Window() == nullptr; }));
    EXPECT_EQ(results, std::vector<std::string>{"eq_sword"});
    ASSERT_TRUE(Within([] { return !REquips::GetEquip("eq1")->fumo.empty(); }));
    EXPECT_EQ(RProps::GetPropNum("prop_fumo"), stones - 2);

    // the stones left are too few: the server says so and nothing changes
    mod = Open("g_zhaoyun", 3);
    ASSERT_NE(mod, nullptr);
    Tap(*mod, "Btn_ReCreate");
    ASSERT_EQ(MessageManager::shownConfirm.size(), 2u);
    Confirm();
    for (int i = 0; i < 20; ++i) platform::Engine::StepSeconds(0.05);
    EXPECT_NE(Window(), nullptr) << "no push closes it";
    EXPECT_TRUE(REquips::GetEquip("eq2")->fumo.empty());
    EXPECT_TRUE(Within([] { return !FlyUpText::flyUpRt.Get().empty(); })) << "the server's tip shows";
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

}  // namespace
}  // namespace tez
