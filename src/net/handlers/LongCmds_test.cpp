/*
 * Drives the push handlers from end to end: a push text goes in through LongConnection, and the
 * tests read what came out from raised events, log lines, recorded calls and pending windows. Much
 * of that lives in static state, so the Handlers fixture resets it before and after each test.
 * Some tests replace a hook with a function of their own to catch its calls. Time moves only by
 * Engine::Step, which lets a test look both before and after a wait.
 */
#include "net/handlers/LongCmds.h"

#include <gtest/gtest.h>

#include "app/ApplicationState.h"
#include "app/audio/RU3Sou.h"
#include "app/launch/ApplicationLogout.h"
#include "core/json/JsonMapper.h"
#include "missions/MissionTermReport.h"
#include "net/LinkTestFixture.h"
#include "net/handlers/CmdMobile.h"
#include "net/handlers/CmdMsgBox.h"
#include "net/handlers/CmdRIDLogin.h"
#include "net/handlers/CmdRIDWealth.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/text/RichText.h"
#include "roledata/SrvGameDtSystem.h"
#include "roledata/readers/RDataSystem.h"
#include "social/RMails.h"
#include "ui/controls/MarqueeController.h"
#include "ui/controls/MobileText.h"
#include "ui/controls/ModPar_RwdListWindowMod.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using test::LinkCall;

// The brackets go around the text as given, so one string can carry several entries: two objects
// separated by a comma make a push with an array of two, as the last test needs.
std::string Push(const std::string& cmd, const std::string& value) {
    return test::PushText(cmd, "[" + value + "]", R"("timestamp":1,"millisecond_timestamp":2)");
}

// The world-map window, registered with the click router as the window manager would, on top
// while the test says so.
class TestWorldMap {
  public:
    TestWorldMap() {
        mod_ = platform::SceneObject::Create("WorldMapPVEMod")->AddComponent<TezModBase>("WorldMapPVEMod");
    }
    ~TestWorldMap() { platform::SceneObject::Destroy(mod_->Object()); }
    // Works through the window's own Activation and BeforeClose instead of replacing the
    // worldMapOnTop hook, so the answer given by the registration is tested along with the waiting
    // routine.
    void SetTop(bool on) {
        if (on) {
            mod_->Activation();
        } else {
            mod_->BeforeClose();
        }
    }

  private:
    // Belongs to its scene object; the destructor destroys that object and never deletes the
    // component itself.
    TezModBase* mod_ = nullptr;
};

class Handlers : public test::LinkTest {
  protected:
    // The reset comes before the registration, so the handlers are registered on top of a clean
    // state and not of what an earlier test left.
    Handlers() {
        ResetAll();
        RegisterNetHandlers();
        // A further event that a test is to see needs its name in this list or a Listen call of
        // its own.
        for (const char* e :
             {"RID_LOGIN_ANSWER", "RID_LOGIN_ANSWER_ERROR", "RID_MAIN_DATA_GET_COMPLETE",
              "RID_MAIN_DATA_GET_ERROR", "RWD_LIST_SILENT_RUN", "s2c_logout_force", "s2c_mail_refresh",
              "s2c_use_gift_code", "s2c_build_comple", "s2c_rid_main_dt_get"}) {
            Listen(e);
        }
    }
    ~Handlers() override { ResetAll(); }
    // The reward windows asked for, as "<window> by <opener>: <entries or generals>".
    static std::vector<std::string> RewardWindows() {
        std::vector<std::string> out;
        for (const auto& request : UIClass::pendingModList) {
            // Stays "?" for a request whose parameters are of neither reward kind or are missing,
            // since both casts then give null.
            std::string shown = "?";
            if (auto* list = dynamic_cast<ModPar_RwdListWindowMod*>(request->modPar.get()))
                shown = list->rwdDataArr.ToJson();
            // A missing genArr is written as the word null, which keeps it apart from an empty
            // array.
            if (auto* city = dynamic_cast<ModPar_CityGetRwdListWindowMod*>(request->modPar.get()))
                shown = city->genArr.IsNull() ? "null" : city->genArr.ToJson();
            out.push_back(request->modName + " by " + request->opener + ": " + shown);
        }
        return out;
    }
    // Static members survive the fixture object, so each class whose state the tests read or
    // change has to be reset by name; a newly used one belongs in this list.
    static void ResetAll() {
        RDataSystem::ResetForTests();
        ApplicationState::ResetForTests();
        ApplicationLogout::ResetForTests();
        RU3Sou::ResetForTests();
        MobileText::ResetForTests();
        RunRwdListWindow::ResetForTests();
        UIClass::ResetForTests();
        MessageManager::ResetForTests();
    }
    // Enters through the link and not through LongCmds, so the registration and the link's command
    // table are part of what is tested.
    void Receive(const std::string& cmd, const std::string& value) {
        LongConnection::ReceiveCommand(Push(cmd, value));
    }
    // An event without data gives its bare name, one with data the name, a colon and the recorded
    // text, as in s2c_build_comple:5.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name + (e.value.empty() ? "" : ":" + e.value));
        return names;
    }
};

// Pins the size of the table: a push name added to or taken from LongCmds::Init changes the 17
// here as well.
TEST_F(Handlers, TheTableHoldsSeventeenNames) {
    LongCmds::Init();
    EXPECT_EQ(LongCmds::TotalCmdsDict.size(), 17u);
    // Compares pointers: both names must lead to the same instance, not just to the same class.
    EXPECT_EQ(LongCmds::GetCmdCls("s2c_wealth_cost_remove"), LongCmds::GetCmdCls("s2c_wealth_rwd_get"));
    for (const char* unhandled : {"s2c_build_comple", "s2c_srv_game_main_dt_get_login",
                                  "s2c_srv_game_main_dt_override", "s2c_srv_game_main_dt_update"}) {
        SCOPED_TRACE(unhandled);
        EXPECT_EQ(LongCmds::GetCmdCls(unhandled), nullptr);
    }
    // A push finds its handler through the link's table, so a name held only by LongCmds would
    // never be served.
    for (const auto& [name, handler] : LongCmds::TotalCmdsDict) {
        SCOPED_TRACE(name);
        EXPECT_NE(LongConnection::GetCmd(name), nullptr);
    }
}

TEST_F(Handlers, EventsAndTheirData) {
    struct Case {
        const char* name;
        std::string cmd;
        std::string value;
        std::vector<std::string> events;  // name, and ":" with the value's JSON text or "data"
    };
    // The login answer fails in three ways here: a result other than 0, no result member, and no
    // value at all. Each gives the error event with data, even where err_text is missing, because
    // the handler then sends a null JsonData along.
    const Case cases[] = {
        {"login answer", "s2c_role_id_login", R"({"value":{"result":0}})", {"RID_LOGIN_ANSWER"}},
        {"login refused",
         "s2c_role_id_login",
         R"({"value":{"result":3,"err_text":"no"}})",
         {"RID_LOGIN_ANSWER_ERROR:data"}},
        {"login without result", "s2c_role_id_login", R"({"value":{}})", {"RID_LOGIN_ANSWER_ERROR:data"}},
        {"login with no value", "s2c_role_id_login", "{}", {"RID_LOGIN_ANSWER_ERROR:data"}},
        {"fetch complete",
         "s2c_rid_main_dt_get_login",
         R"({"value":{"result":0}})",
         {"RID_MAIN_DATA_GET_COMPLETE"}},
        {"fetch failed",
         "s2c_rid_main_dt_get_login",
         R"({"value":{"result":1}})",
         {"RID_MAIN_DATA_GET_ERROR"}},
        {"fetch, not the login form", "s2c_rid_main_dt_get", R"({"value":{"result":0}})", {}},
        {"forced logout", "s2c_logout_force", R"({"value":{"code":3}})", {"s2c_logout_force"}},
        {"forced logout without value", "s2c_logout_force", "{}", {}},
        {"mail refresh", "s2c_mail_refresh", R"({"value":{"mails":[]}})", {"s2c_mail_refresh:data"}},
        {"gift code", "s2c_use_gift_code", R"({"value":{"ok":1}})", {"s2c_use_gift_code:data"}},
        {"silent rewards",
         "s2c_wealth_rwd_get",
         R"({"value":{"rwdArr":[],"pmObj":{"silent":1}}})",
         {"RWD_LIST_SILENT_RUN:data"}},
        {"custom data", "s2c_srv_custom_data", R"({"value":{"a":1}})", {}},
        {"unhandled push", "s2c_build_comple", R"({"area":2,"value":5})", {"s2c_build_comple:5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case compares its events from an empty list, while the recorded calls checked after
        // the loop add up over all the cases.
        events.clear();
        Receive(c.cmd, c.value);
        EXPECT_EQ(EventNames(), c.events);
    }
    // Of the two forced logouts only the one with a value reaches the logout call, hence a single
    // entry with its code 3.
    EXPECT_EQ(ApplicationLogout::kickOutCalls, std::vector<int32_t>{3});
    ASSERT_EQ(RMails::refreshSysMailsCalls.size(), 1u);
    EXPECT_EQ(RMails::refreshSysMailsCalls[0].ToJson(), R"({"mails":[]})");
}

TEST_F(Handlers, LoginAnswerLinesAndServerData) {
    CmdRIDLogin::srvGameDataList.ResetForTests();  // the test answers in place of the registration
    // The names come in another order than in the answer below, and "absent" is not in it at all.
    // The expected result, world before dates and no third entry, shows that the handler follows
    // this list and passes over names the answer lacks.
    CmdRIDLogin::srvGameDataList.Install([] { return std::vector<std::string>{"world", "dates", "absent"}; });
    std::vector<std::string> overridden;
    CmdRIDLogin::overrideSrvMainDt.ResetForTests();  // the test answers in place of the registration
    CmdRIDLogin::overrideSrvMainDt.Install(
        [&](const std::vector<std::string>& keys, const TezJson::JsonData& v) {
            overridden.push_back(keys.at(0) + "=" + v.ToJson());
        });
    Receive("s2c_role_id_login", R"({"area":1,"key":"k","value":{"result":0,"dates":[2],"world":{"w":1}}})");
    EXPECT_EQ(overridden, (std::vector<std::string>{R"(world={"w":1})", "dates=[2]"}));
    EXPECT_EQ(log.Count(LogType::Log, "login ============ area = 1 key = "), 1);
    // A refused answer is written to the log twice, as information and as an error, and both lines
    // hold the value's text.
    Receive("s2c_role_id_login", R"({"value":{"result":1,"token":"tok-123"}})");
    EXPECT_EQ(log.Count(LogType::Error, "[login_check] s2c_role_id_login ============ area = "), 1);
    // The handler logs the value as JsonText gives it, so it is that function which has to keep
    // the token out of the lines.
    EXPECT_FALSE(log.Contains("tok-123"));
}

TEST_F(Handlers, RoleDataPushesGoToTheRoleDataSystem) {
    // The role-data system gets ready over several frames, so the engine is stepped until done is
    // set and only then are pushes sent.
    RDataSystem::Init(false);
    while (!RDataSystem::done) platform::Engine::Step();
    Receive("s2c_rid_main_dt_override", R"({"area":9,"key":"basic","value":{"data":{},"valCount":3}})");
    // Before the login fetch has ended, an update is only recorded.
    Receive("s2c_rid_main_dt_update",
            R"({"key":"props","value":{"valCountStart":1,"valCount":4,"updateObj":{}}})");
    Receive("s2c_rid_main_dt_update", R"({"key":"not_a_root_key","value":{"valCount":1}})");
    // The override takes effect at once: its valCount of 3 is what the system now gives for
    // "basic".
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("basic"), 3);
    // Only "props" is noted for a request; the unlisted key was stopped in the update handler, so
    // it appears neither here nor in the counts below.
    EXPECT_EQ(RDataSystem::ReqMainDtKeys, std::vector<std::string>{"props"});
    EXPECT_EQ(RDataSystem::UpdateValCountDict.count("not_a_root_key"), 0u);
    EXPECT_TRUE(events.empty());
    RDataSystem::Dispose();
}

TEST_F(Handlers, MessageBoxesByType) {
    std::vector<std::string> tips;
    CmdMsgBox::addFlyUpText.ResetForTests();
    CmdMsgBox::addFlyUpText.Install([&](const std::string& text) { tips.push_back(text); });
    // The boxes the message service was asked for, as "<opener>:<text>".
    const auto boxes = [] {
        std::vector<std::string> out;
        for (const auto& box : MessageManager::shown) out.push_back(box.opener + ":" + box.msg);
        return out;
    };
    // The world-map window, on top or not.
    TestWorldMap map;
    const auto setWorldMapOnTop = [&](bool on) { map.SetTop(on); };

    // Without showPmObj the routine never waits, so this box has to be there with no Engine::Step
    // in between.
    Receive("s2c_msg_box", R"({"value":{"msgType":0,"msg":"now"}})");
    Receive("s2c_msg_box", R"({"value":{"msgType":1,"msg":"tip1"}})");
    Receive("s2c_msg_box", R"({"value":{"msgType":3,"msg":"tip3"}})");
    // The numbers 2 and 5 match no branch of the switch, and the text "0" is refused for not being
    // a number; none of the three may leave a box or a tip.
    for (const char* other : {"2", "5", "\"0\""}) {
        Receive("s2c_msg_box", std::string(R"({"value":{"msg":"never","msgType":)") + other + "}}");
    }
    Receive(
        "s2c_msg_box",
        R"({"value":{"msgType":4,"msg":"pick","title":"T","btnAction":{"btns":[{"n":1},{"n":2}],"actions":{"a":1}}}})");
    EXPECT_EQ(boxes(), std::vector<std::string>{"CmdMsgBox:now"});
    EXPECT_EQ(tips, (std::vector<std::string>{"tip1", "tip3"}));
    ASSERT_EQ(MessageManager::showCommonWindowCalls.size(), 1u);
    const auto& window = MessageManager::showCommonWindowCalls[0];
    EXPECT_EQ(window.msg + "|" + window.title, "pick|T");
    // Asserted, not expected, because the next check reads index 1 and must not run on a shorter
    // list.
    ASSERT_EQ(window.btnList.size(), 2u);
    EXPECT_EQ(window.btnList[1].ToJson(), R"({"n":2})");
    EXPECT_EQ(window.actionData.ToJson(), R"({"a":1})");

    // Waiting for the world map: shown once it is on top, never after leaving the game server.
    MessageManager::shown.clear();
    // The waiting routine ends as soon as the player is not on the game server, so the state is
    // set before the first waiting box is sent.
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    Receive("s2c_msg_box", R"({"value":{"msgType":0,"msg":"off","showPmObj":{"world_map":0}}})");
    Receive("s2c_msg_box", R"({"value":{"msgType":0,"msg":"map","showPmObj":{"world_map":1}}})");
    // Several frames pass with the map not on top: "off" was dropped on arrival and "map" is still
    // waiting, so neither shows.
    Engine::Step(5);
    EXPECT_TRUE(boxes().empty());
    setWorldMapOnTop(true);
    Engine::Step();
    EXPECT_EQ(boxes(), std::vector<std::string>{"CmdMsgBox:map"});
    // Taken off the top again, or "left" would be shown after its first frame.
    setWorldMapOnTop(false);
    Receive("s2c_msg_box", R"({"value":{"msgType":0,"msg":"left","showPmObj":{"world_map":1}}})");
    Engine::Step(2);
    // The state changes while "left" waits and before the map is on top, so the routine ends on
    // its next look and the one box counted below is still "map".
    ApplicationState::state = ApplicationState::READY;
    setWorldMapOnTop(true);
    Engine::Step(3);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(Handlers, RewardsCostsAndLacks) {
    std::vector<std::string> lacks;
    CmdRIDWealth::reportLackJsonObj.ResetForTests();  // the test answers in place of the registration
    CmdRIDWealth::reportLackJsonObj.Install([&](const TezJson::JsonData& v) { lacks.push_back(v.ToJson()); });
    // This pmObj holds no silent member, so the push takes the window path and not the event.
    Receive("s2c_wealth_rwd_get",
            R"({"value":{"rwdArr":[{"type":"gold","id":"","num":5}],"pmObj":{"x":1}}})");
    EXPECT_TRUE(RewardWindows().empty());  // one frame later
    Engine::Step();
    EXPECT_EQ(RewardWindows(), std::vector<std::string>{
                                   R"(RwdListWindowMod by CmdRIDWealth: [{"type":"gold","id":"","num":5}])"});
    Receive("s2c_wealth_rwd_get", R"({"value":{"pmObj":{}}})");  // no rwdArr
    // This name has an entry in the table but no branch in the handler: it must add no window
    // although it carries a rwdArr.
    Receive("s2c_wealth_cost_remove", R"({"value":{"rwdArr":[]}})");
    Receive("s2c_wealth_report_lack", R"({"value":{"lack":1}})");
    Receive("s2c_wealth_city_get_rwd_get", R"({"value":{"city":7}})");  // no genArr, not in the game yet
    // The same city push is sent again in the game state. Only this second one adds a window,
    // which makes two with the reward list from before, as nothing here takes requests off the
    // pending list.
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    Receive("s2c_wealth_city_get_rwd_get", R"({"value":{"city":7}})");
    Engine::Step();
    EXPECT_EQ(RewardWindows().size(), 2u);
    EXPECT_EQ(RewardWindows().back(), "CityGetRwdListWindowMod by CmdRIDWealth: null");
    EXPECT_EQ(lacks, std::vector<std::string>{R"({"lack":1})"});

    // From here on the handler returns before it looks at the push name. Even the event for silent
    // rewards stays out, and the counts keep their earlier values of one lack and two windows.
    MessageManager::silent = true;
    events.clear();
    Receive("s2c_wealth_rwd_get", R"({"value":{"rwdArr":[],"pmObj":{"silent":1}}})");
    Receive("s2c_wealth_report_lack", R"({"value":{"lack":2}})");
    Engine::Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(lacks.size(), 1u);
    EXPECT_EQ(RewardWindows().size(), 2u);
}

TEST_F(Handlers, TheRegistrationAnswersWithTheMessageBoxAndTheServerData) {
    // No hook is replaced in this test, so the answers come from what RegisterNetHandlers has
    // installed.
    Receive("s2c_msg_box", R"({"value":{"msgType":0,"msg":"now"}})");
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].opener, "CmdMsgBox");
    EXPECT_EQ(MessageManager::shown[0].msg, "now");
    EXPECT_EQ(CmdRIDLogin::srvGameDataList(), SrvGameDataKey::SRV_GAME_DATA_LIST);
    // The hook takes a path of keys; with the single key "world" the value must turn up under that
    // name in the total server data.
    CmdRIDLogin::overrideSrvMainDt({"world"}, TezJson::JsonMapper::ToObject(R"({"w":1})"));
    EXPECT_EQ(SrvGameDtSystem::TotalSrvGameData()["world"].ToJson(), R"({"w":1})");
}

TEST_F(Handlers, MarqueeLines) {
    // The id is kept as text, while skip_role_ids may list it as the number 1001 or the text
    // "1001"; both have to match, and 7 must not.
    AccountCls::current_role_id = "1001";  // the role that is logged in
    struct Case {
        const char* name;
        std::string value;
        double after;  // seconds until it shows; < 0 never
        std::string text;
        bool jumpQueue;
    };
    // A marker is cut out of the shown text when it is what decides. When the push sets jump_queue
    // itself, the line still goes first but "[JQ]Hi" keeps its marker. A delay marker that cannot
    // be read is cut out too, and the line is not held back.
    const Case cases[] = {
        {"plain", R"({"msg":"Hello"})", 0, "Hello", false},
        {"jump-queue marker", R"({"msg":"[JQ]Hello"})", 0, "Hello", true},
        {"delay marker", R"({"msg":"[DELAY:2.5]Hello"})", 2.5, "Hello", false},
        {"jump_queue keeps the marker", R"({"msg":"[JQ]Hi","extParObj":{"jump_queue":1}})", 0, "[JQ]Hi",
         true},
        {"push delay", R"({"msg":"Later","extParObj":{"delay":1.0}})", 1.0, "Later", false},
        {"unreadable delay marker: at once", R"({"msg":"[DELAY:soon]Now"})", 0, "Now", false},
        {"this role skipped", R"({"msg":"x","extParObj":{"skip_role_ids":[7,1001]}})", -1, "", false},
        {"this role as text skipped", R"({"msg":"x","extParObj":{"skip_role_ids":["1001"]}})", -1, "", false},
        {"other roles skipped", R"({"msg":"Seen","extParObj":{"skip_role_ids":[7]}})", 0, "Seen", false},
    };
    // A banner busy with one line and one waiting: a line that jumps the queue goes before the
    // waiting one, any other after it.
    platform::SceneObject* banner = platform::SceneObject::Create("MobileText");
    platform::SceneObject* bannerText = platform::SceneObject::Create("Text", banner);
    bannerText->AddComponent<platform::RichText>();
    auto* marquee = bannerText->AddComponent<MarqueeController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobileText::ResetForTests();
        MobileText::AttachForTests(*banner);
        // "busy" is put on display at once, so the queue itself holds only "waiting"; the sizes
        // checked below count from that 1.
        marquee->AddText("busy", false, true);
        marquee->AddText("waiting", false, false);
        log.Clear();
        Receive("s2c_mobile", R"({"value":)" + c.value + "}");
        // The steps stop just short of the delay and then pass it. For 2.5 s, (2.5 - 0.1) * 32 is
        // 76.8, cut to 76 frames or 2.375 s, and the line is still held; 7 more make 83 frames,
        // about 2.59 s. For 1.0 s it is 28 frames, 0.875 s, then 35 frames, about 1.09 s.
        if (c.after > 0) {
            EXPECT_EQ(marquee->MsgQueue().size(), 1u);
            // Frames of 1/32 s: game time moves by at most the maximum delta per frame.
            Engine::Step(static_cast<int>((c.after - 0.1) * 32));
            EXPECT_EQ(marquee->MsgQueue().size(), 1u);
            Engine::Step(7);
        }
        // A skipped line gets one frame in which it could still turn up, and the queue must stay
        // at "waiting" alone.
        if (c.after < 0) {
            Engine::Step();
            EXPECT_EQ(marquee->MsgQueue().size(), 1u);
            continue;
        }
        // Ends the test if the line is missing, since index 1 below would then lie outside the
        // queue.
        ASSERT_EQ(marquee->MsgQueue().size(), 2u);
        EXPECT_EQ(marquee->MsgQueue()[c.jumpQueue ? 0 : 1], c.text);
    }
    platform::SceneObject::Destroy(banner);
    // The log is cleared at the start of each case, so this counts only what the last one wrote.
    EXPECT_EQ(log.Count(LogType::Warning, " ============== s2c_mobile"), 1);
}

TEST_F(Handlers, MissionsAndSounds) {
    Receive("s2c_mission_report_err_term", R"({"value":{"area":"AREA_P_Pve","missId":"m1","termKey":"t"}})");
    // The id is sent as a number and has to reach the sound call as the text "12".
    Receive("s2c_sou_play", R"({"value":{"souId":12}})");
    // No such mission here: the report says so with its default text.
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].opener, "MissionTermReport");
    EXPECT_EQ(log.Count(LogType::Error, "获取条件信息非法 ！！！！！AREA_P_Pve m1 t"), 1);
    EXPECT_EQ(RU3Sou::playUICalls, std::vector<std::string>{"12"});
}

TEST_F(Handlers, AValueOfTheWrongKindCostsOnlyItself) {
    // One push with two entries: the first has a text where a number is needed, the second is
    // sound.
    Receive("s2c_logout_force", R"({"value":{"code":"three"}},{"value":{"code":2}})");
    // The failure of the first entry must not stop the second, whose code 2 is the only one to
    // reach the logout call.
    EXPECT_EQ(ApplicationLogout::kickOutCalls, std::vector<int32_t>{2});
    EXPECT_EQ(log.Count(LogType::Error, "推送处理出错 cmd = s2c_logout_force"), 1);
}

}  // namespace
}  // namespace tez
