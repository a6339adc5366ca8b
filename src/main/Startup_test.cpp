#include "main/Startup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "bag/base/RShopList.h"
#include "city/base/RGenAffairs.h"
#include "core/ServiceHook.h"
#include "login/base/AccountCls.h"
#include "main/ClientTestFixture.h"
#include "missions/AreaMissions.h"
#include "net/handlers/RTime.h"
#include "platform/frame/Engine.h"
#include "roledata/RoleDataClass.h"
#include "roledata/listen/RGM.h"
#include "roledata/readers/RDataSystem.h"
#include "social/RMails.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/LimitHeightCM.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {
namespace {

struct LeftOnDefault {
    const char* hook;
    const char* reason;
};

// The hooks that start-up leaves on their defaults: the subsystem that answers each is not built.
constexpr LeftOnDefault kLeftOnDefault[] = {
    {"BattleServices.ywtGetTeamData", "the arena subsystem's team packing is not built yet"},
    {"BattleServices.wbAddDiffRatio1", "the world boss subsystem's additions are not built yet"},
    {"BattleServices.wbAddLifeRatio1", "the world boss subsystem's additions are not built yet"},
    {"BattleServices.getGenEquipValList", "the equipment subsystem's value list is not built yet"},
    {"ROthers.clearCacheMSG", "the bottom chat bar (BottomChatUIControl) is not built yet"},
    {"EquipFuMoEtc.getEquipFumoIntro", "the equipment subsystem is not built yet"},
    {"TezModBase.setPreTextMeshPro",
     "the text dispatch answers the one-line rich text through TezModBase.setTextBase"},
    {"TezModBase.setPreText", "the text dispatch answers the plain text through TezModBase.setTextBase"},
    // login verification
    {"FlyUpText.ContainsKey_iconURL", "nothing in the game installs the fly-up notices' picture cache"},
    {"FlyUpText.Get_iconUrl", "nothing in the game installs the fly-up notices' picture cache"},
    // help tips, the simple top bar and the info view
    {"TopBarUISimpleControl.setMoneyFoodBar",
     "the resource bar (MoneyFoodEtcUIContainerControl) is not built yet"},
    {"InfoScrollViewTextControl.getMailWarData",
     "the mail battles (MailWarData.GetWarData) are not built yet"},
    // reward lists and the detail pop-up
    // the roster window's end: the team-head slots' drag lock
    {"GenListMod.clearTeamHeadDragLock", "the team head slots (TeamHeadBackControl) are not built yet"},
    // the general equipment window's hand-overs to the equipment windows
    {"GenEquipInfoMod.openEquipInMod", "the equipment windows (EquipInMod) are not built yet"},
    {"GenEquipInfoMod.openEquipFumoRefMod", "the equipment windows (EquipFumoRefMod) are not built yet"},
    {"GenEquipInfoMod.openEquipSuccessMod", "the equipment windows (EquipSuccessMod) are not built yet"},
    // the roster's skill rows
    {"GenItem2Control.skillIconShowInfo",
     "the skill icon of teams and skills (SkillIconControl) is not built yet"},
    {"GenItem2Control.skillIconShowEmpty",
     "the skill icon of teams and skills (SkillIconControl) is not built yet"},
    {"GenItem2Control.skillIconSetSkillInfo",
     "the skill icon of teams and skills (SkillIconControl) is not built yet"},
    {"GenItem2Control.affairSkillShowInfo",
     "the inner city's affair skill row (AffairSkillControl) is not built yet"},
    // the battle window
    // the battle window's end and dialogs
    // the story player's story battles and end
    // the battle result window
    {"YwtRwdGetMod.show", "the arena's result window is not built yet"},
    // readers of the mission terms' data functions
    {"RGenComboList.flyUpText",
     "the general roster's combo window (its feature-layer registration) is not built yet"},
    // the map object record
    // the map building and city clicks
    // the campaign map window
    // the fight preview's bottom panels
    {"SocialHooks.gotoPlayWar",
     "the social library's mail battles (MailWarData.GotoPlayWar) are not built yet"},
    {"RTeamDataSimple.firstSimpleTeamObj",
     "the arena subsystem's role-data reader of its teams is not built yet"},
    {"RTeamDataSimple.gotoEditSimpleTeamObj", "the arena team editor (PvpTeamEditMod) is not built yet"},
    {"RYwt.atkTimes", "the arena subsystem's attack counts are not built yet"},
    {"RYwt.tryBuyAtkTimes", "the arena subsystem's purchase of attack times is not built yet"},
};

class Startup : public ::testing::Test {
  protected:
    void SetUp() override { ResetSubsystemsForTests(); }
    void TearDown() override { ResetSubsystemsForTests(); }
};

TEST_F(Startup, EveryHookIsAnsweredOrListedWithItsReason) {
    RegisterSubsystems();
    std::set<std::string> listed;
    for (const LeftOnDefault& entry : kLeftOnDefault) {
        SCOPED_TRACE(entry.hook);
        EXPECT_TRUE(listed.insert(entry.hook).second) << "listed twice";
        const ServiceHookBase* hook = ServiceHookBase::Find(entry.hook);
        ASSERT_NE(hook, nullptr) << "no such hook";
        EXPECT_FALSE(hook->Installed()) << "listed as left on its default (" << entry.reason
                                        << ") but installed at " << hook->InstalledAt();
    }
    for (const ServiceHookBase* hook : ServiceHookBase::All()) {
        if (!hook->Installed()) {
            EXPECT_TRUE(listed.contains(std::string(hook->Name())))
                << hook->Name() << " is left on its default by start-up and not listed with a reason";
        }
    }
}

// Whether the text holds "class name" or "struct name" as a whole word.
bool Defines(const std::string& text, const std::string& name) {
    const auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::string keyword : {"class ", "struct "}) {
        const std::string needle = keyword + name;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
            const size_t endAt = at + needle.size();
            if ((at == 0 || !identifier(text[at - 1])) && (endAt == text.size() || !identifier(text[endAt])))
                return true;
        }
    }
    return false;
}

// A reason that names a class in parentheses ("(RYwt)") says that class is missing: once the class
// is written, its hook is answered or the reason says what else is missing.
TEST_F(Startup, NoReasonForADefaultNamesAClassThatExists) {
    std::string sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TEZ_SOURCE_ROOT)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream file(entry.path());
        sources.append(std::istreambuf_iterator<char>(file), {});
    }
    ASSERT_NE(sources.find("class ServiceHookBase"), std::string::npos) << "the sources are not found";
    const std::regex named(R"(\(([A-Z][A-Za-z0-9_]*)[.)])");
    for (const LeftOnDefault& entry : kLeftOnDefault) {
        const std::string reason = entry.reason;
        for (std::sregex_iterator m(reason.begin(), reason.end(), named), end; m != end; ++m) {
            EXPECT_FALSE(Defines(sources, (*m)[1].str()))
                << entry.hook << ": the reason \"" << reason << "\" names " << (*m)[1] << ", which exists";
        }
    }
}

TEST_F(Startup, ResetTakesEveryAnswerOutSoStartUpCanRunAgain) {
    RegisterSubsystems();
    test::ResetSubsystemsAndStatesForTests();
    for (const ServiceHookBase* hook : ServiceHookBase::All()) {
        EXPECT_FALSE(hook->Installed()) << hook->Name() << " still installed at " << hook->InstalledAt();
    }
    EXPECT_NO_THROW(RegisterSubsystems());
}

// Every slot of the role-data system is filled at start-up, and a login's life reaches the
// services of every subsystem: started ones stop at logout, RGM and RGenAffairs stay started.
TEST_F(Startup, TheRoleDataSystemDrivesTheServicesOfEverySubsystem) {
    test::FreshEngine engine(30);
    test::LogCapture log;
    RegisterSubsystems();
    test::SetCurrentRole(3, "1001", "tok");
    RDataSystem::Init(false);
    for (int i = 0; i < 60 && !RDataSystem::done; ++i) platform::Engine::Step();
    ASSERT_TRUE(RDataSystem::done);
    RDataSystem::Start();
    EXPECT_NE(RTime::instance().ls_id, 0u) << "the heartbeat's timer runs";
    EXPECT_NE(AreaMissions::timeFrameID, 0u) << "the mission timer runs";
    EXPECT_TRUE(RCurMapInfo::EventsRegistered());
    RoleDataClass::Instance().map_info->map_index = 4;
    RoleDataClass::Instance().map_info->map_id = "root4";
    EXPECT_EQ(RCurMapInfo::GetMapID(), "root4") << "the current map is read from the role data";
    RDataSystem::Dispose();
    EXPECT_EQ(RCurMapInfo::GetMapID(), "root0");
    EXPECT_FALSE(RCurMapInfo::EventsRegistered());
    EXPECT_EQ(RTime::instance().ls_id, 0u);
    EXPECT_FALSE(AreaMissions::running) << "the missions stopped";
    EXPECT_EQ(AreaMissions::timeFrameID, 0u) << "the mission timer deleted";
    EXPECT_EQ(RMails::lifeCalls, (std::vector<std::string>{"Init", "Dispose"}));
    EXPECT_EQ(RShopList::instance().calls, (std::vector<std::string>{"InitFunc", "DisposeFunc"}));
    EXPECT_TRUE(RGM::instance().IsStart());
    EXPECT_TRUE(RGenAffairs::instance().IsStart());
    EXPECT_EQ(log.Count(platform::LogType::Log, "no service in the slot"), 0);
}

}  // namespace
}  // namespace tez
