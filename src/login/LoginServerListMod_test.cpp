// The server list from its sample templates, through the login library's registration, the
// window manager's queue and the account model filled as the login server's answer fills it.
#include "login/LoginServerListMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "login/LoginUiTestFixture.h"
#include "login/ModPar_LoginServerListMod.h"
#include "login/ServerRoleValue.h"
#include "login/SrvListItems.h"
#include "login/SrvListPages.h"
#include "login/base/AccountCls.h"
#include "platform/ui/text/Text.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/ModManage.h"

namespace tez {
namespace {

using platform::SceneObject;

// Fixture for the list: tables and templates are set up in the constructor, Server and Role fill
// the account model, and Open shows the window on a record that the test keeps. The window writes
// its choice into that same record, so the tests read results from it as well as from the screen.
// The model is static, so entries must be in place before Open, whose first refresh reads them.
class ServerListTest : public test::LoginUiTest {
  protected:
    ServerListTest() {
        Table("prefabInfo", R"({"ver": 1, "LoginServerListMod": {"dir": "Prefab/Main/Login/"}})");
        // The key ends in "~" and the text does not, so a notice without it shows that the
        // language lookup took place.
        Table("language", R"({"ver": 1, "请选择合适的服务器~": "请选择合适的服务器"})");
        std::vector<std::string> paths = LoginServerListMod::GetResPathList(LoginServerListMod::kModName);
        // the fly-up notice, which the start-up preloads
        paths.push_back(FlyUpText::flyUpTextPath);
        Preload(paths);
        UIClass::SetTopCanvas(canvas);
    }
    // Adds the server or overwrites the one with this id. Without a name, id 5 is called "5@服5";
    // the item shows the part behind the "@".
    static SrvCls& Server(int id, int status, const std::string& name = "") {
        SrvCls& srv = AccountCls::servers[id];
        srv.id = id;
        srv.status = status;
        srv.name = name.empty() ? std::to_string(id) + "@服" + std::to_string(id) : name;
        return srv;
    }
    // Adds or overwrites a role; id "11" gets the name "将11". An empty icon stands for a role
    // without a picture.
    static RoleCls& Role(const std::string& id, int server, const std::string& icon = "1") {
        RoleCls& role = AccountCls::roles[id];
        role.role_id = id;
        role.server_id = server;
        role.role_name = "将" + id;
        role.icon = icon;
        return role;
    }
    // Null while the window is not open, which the waits for closing rely on.
    static LoginServerListMod* Window() {
        return dynamic_cast<LoginServerListMod*>(ModManage::GetModBaseByName(LoginServerListMod::kModName));
    }
    // Opens the list and lets its late start show the first page.
    std::shared_ptr<ModPar_LoginServerListMod> Open(int server_id, const std::string& role_id) {
        auto par = std::make_shared<ModPar_LoginServerListMod>();
        par->server_id = server_id;
        par->role_id = role_id;
        // Each call is noted as server, slash, role, so "1/11" is server 1 with role "11", and the
        // length of calls is the number of calls.
        par->selectCallFunc = [this](int s, const std::string& r) {
            calls.push_back(std::to_string(s) + "/" + r);
        };
        UIClass::OpenUIMod(LoginServerListMod::kModName, par, "test");
        // The page appears a frame after the window starts, so finding the window is not enough:
        // the wait also needs a tab index of 0 or more and no opening in progress. A wait that
        // fails is reported, but the record is still returned.
        EXPECT_TRUE(StepUntil([] {
            return Window() != nullptr && Window()->curPar != nullptr && Window()->curPar->tabIndex >= 0 &&
                   !UIClass::ModOpening();
        }));
        return par;
    }
    // Null if the page object is missing or has no component of this type.
    template <class Page>
    static Page* PageOf(int index) {
        SceneObject* o = Window()->GetObjByName("CanvasTab|" + std::to_string(index));
        return o != nullptr ? o->GetComponent<Page>() : nullptr;
    }
    // The shown items of a page's list, once the list has built them.
    static std::vector<TezUIBase*> Shown(TezCtrlExtend* page, const char* scroll, size_t atLeast) {
        auto* list = page->GetComponentByObjName<ScrollViewControl>(scroll);
        // and a few frames more for the redraws and the pictures that follow
        int frames = 0;
        // The frame counter moves only once enough items are shown, because the left side is
        // tested first. The wait then ends on the fourth such check. Its result is not looked at,
        // so callers check the size of what comes back.
        StepUntil([&] { return list->ShownElements().size() >= atLeast && ++frames > 3; });
        return list->ShownElements();
    }
    // Reads the flags from the list's records, not from drawn items, so entries scrolled out of
    // sight count too. The entries must be TezUIParNormal, as the cast is unchecked.
    static std::vector<bool> Selected(const ScrollItemList& list) {
        std::vector<bool> flags;
        for (const auto& e : list) flags.push_back(static_cast<TezUIParNormal&>(*e).selected);
        return flags;
    }
    // Goes through the window manager's click routing, with the page's object as the root. The
    // number behind the bar in the name is the entry's position, not a server or role id.
    static void ClickItem(TezCtrlExtend* page, const std::string& name) {
        ModManage::ObjClick(Window()->MODID, name, {}, page->Object());
    }
    // The "(none)" keeps a missing text object apart from one whose text is empty.
    static std::string TextOf(const TezCtrlExtend* item, const char* name) {
        auto* text = item->GetComponentByObjName<platform::Text>(name);
        return text != nullptr ? text->text() : std::string("(none)");
    }
    std::vector<std::string> calls;
};

TEST_F(ServerListTest, AnAccountWithoutRolesOpensOnTheRecommendedPageAndItsRolePageRecordsNone) {
    Server(1, 3);
    Server(2, 1);
    // No role in the record and none in the account, so the first page is 1.
    auto par = Open(-1, "");
    EXPECT_EQ(par->tabIndex, 1);
    EXPECT_EQ(par->GetServerID(), 1) << "the recommended server, chosen by the fallback";
    EXPECT_TRUE(Window()->GetObjByName("CanvasTab|1")->ActiveSelf());
    EXPECT_FALSE(Window()->GetObjByName("CanvasTab|0")->ActiveSelf());

    // Calls the handler directly, as a click on the strip's first tab would.
    EXPECT_TRUE(Window()->TabList_TabClickFun({}, "", 0));
    EXPECT_EQ(par->tabIndex, 0);
    EXPECT_TRUE(Window()->GetObjByName("GoEmpty")->ActiveSelf());
    // Showing the role page without roles replaces the earlier choice of server 1 with -1, and
    // this is what makes Enter refuse below.
    EXPECT_EQ(par->GetServerID(), -1);
    EXPECT_EQ(par->GetRoleID(), "");
    // "Enter" without a server: the notice, the window stays, no call.
    Window()->EnterBtn_ClickFun({}, "");
    ASSERT_EQ(FlyUpText::flyUpInfoList.size(), 1u);
    EXPECT_EQ(FlyUpText::flyUpInfoList[0].flyUpStr, "请选择合适的服务器");
    EXPECT_NE(Window(), nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log->Count(platform::LogType::Error), 0);
}

TEST_F(ServerListTest, TheRolePageSelectsTheChosenRoleAndShowsItsItems) {
    Server(1, 3, "1@桃园");
    Server(2, 4, "2@虎牢");
    Role("11", 1, "1");
    Role("12", 2, "../../etc/passwd");
    Role("13", 2, "");
    // The record names server 1, but role "12" lives on server 2. The role decides: its entry, the
    // second of three, is selected and the record's server becomes 2.
    auto par = Open(1, "12");
    EXPECT_EQ(par->tabIndex, 0);
    auto* page = PageOf<SrvListRoleListUIControl>(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Selected(*page->itemParList), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(par->GetServerID(), 2);
    EXPECT_EQ(par->GetRoleID(), "12");
    EXPECT_FALSE(Window()->GetObjByName("GoEmpty")->ActiveSelf());

    const auto items = Shown(page, "roleListScroll", 3);
    ASSERT_EQ(items.size(), 3u);
    std::vector<SrvRoleInfoItemControl*> roles;
    for (TezUIBase* e : items) roles.push_back(e->Object()->GetComponent<SrvRoleInfoItemControl>());
    for (auto* r : roles) ASSERT_NE(r, nullptr);
    // Looks an item up by its role id, so the checks do not depend on the order in which the list
    // made its items.
    const auto find = [&](const std::string& id) {
        for (auto* r : roles)
            if (r->roleCls != nullptr && r->roleCls->role_id == id) return r;
        return static_cast<SrvRoleInfoItemControl*>(nullptr);
    };
    SrvRoleInfoItemControl* first = find("11");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first, "PreText_Nick"), "将11");
    // The server's name is "1@桃园"; the item drops the part up to the "@".
    EXPECT_EQ(TextOf(first, "PreText_SrvName"), "桃园");
    EXPECT_EQ(first->GetComponentByObjName<RawImageControlBase>("RawImage_RoleIcon")->GetImageName(),
              "Image/PlayerIcon/1.png");
    EXPECT_FALSE(first->GetObjByName("Selected")->ActiveSelf());
    SrvRoleInfoItemControl* second = find("12");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetObjByName("Selected")->ActiveSelf());
    // Status 4 shows picture 2 of the state group.
    EXPECT_EQ(second->GetComponentByObjName<ImageGroupBase>("ImGState")->imageIndex, 2)
        << "under maintenance";
    // An icon id that leaves its folder loads nothing, and the key builder says so.
    EXPECT_FALSE(second->GetObjByName("RawImage_RoleIcon")->ActiveSelf());
    EXPECT_EQ(second->GetComponentByObjName<RawImageControlBase>("RawImage_RoleIcon")->GetImageName(), "");
    EXPECT_GE(log->Count(platform::LogType::Warning, "../../etc/passwd"), 1);
    EXPECT_FALSE(find("13")->GetObjByName("RawImage_RoleIcon")->ActiveSelf()) << "no icon";

    // A click through the router selects by position; only the two changed entries redraw.
    for (const auto& e : *page->itemParList) e->needRefresh = false;
    // Position 0 is role "11" on server 1. The flags were cleared just before, so those set
    // afterwards come from this click: entries 0 and 1 changed their selection and entry 2 did
    // not.
    ClickItem(page, "RoleItem|0");
    EXPECT_EQ(Selected(*page->itemParList), (std::vector<bool>{true, false, false}));
    EXPECT_EQ((std::vector<bool>{(*page->itemParList)[0]->needRefresh, (*page->itemParList)[1]->needRefresh,
                                 (*page->itemParList)[2]->needRefresh}),
              (std::vector<bool>{true, true, false}));
    EXPECT_EQ(par->GetServerID(), 1);
    EXPECT_EQ(par->GetRoleID(), "11");
    EXPECT_EQ(log->Count(platform::LogType::Error), 0);
}

TEST_F(ServerListTest, TheRecommendedPageFallsBackToItsLastEntryOrKeepsTheChoiceWhenEmpty) {
    Server(1, 3);
    Server(2, 1);
    Server(3, 3);
    Role("31", 3);
    // The record has no role, but the account has role "31", so the list still opens on page 0.
    auto par = Open(2, "");
    ASSERT_EQ(par->tabIndex, 0);
    Window()->TabList_TabClickFun({}, "", 1);
    auto* page = PageOf<SrvListReCmdSrvUIControl>(1);
    // Servers 1 and 3 have status 3 and server 2 does not, so position 1 below is server 3.
    ASSERT_EQ(page->itemParList->size(), 2u) << "status 3 only";
    EXPECT_EQ(Selected(*page->itemParList), (std::vector<bool>{false, true}));
    EXPECT_EQ(par->GetServerID(), 3);
    EXPECT_EQ(par->GetRoleID(), "31") << "the account's role on that server";
    ClickItem(page, "SrvInfoItem|0");
    EXPECT_EQ(par->GetServerID(), 1);
    // Server 1 has no role of this account, so the role "31" chosen before must not stay in the
    // record.
    EXPECT_EQ(par->GetRoleID(), "");
    Window()->ReleaseMe(true, true);
    // The window has to be gone before the next Open, or the wait in Open could be met by the old
    // one.
    ASSERT_TRUE(StepUntil([] { return Window() == nullptr && !UIClass::ModOpening(); }));

    // No recommended server: the page is empty and the earlier choice stays. And the account
    // has one server less: only the servers of the latest reset are listed.
    AccountCls::servers[1].status = 1;
    // With server 1 also set to status 1, no server is left for the recommended page.
    AccountCls::servers[3].status = 1;
    AccountCls::servers.Erase(2);
    // Server 2 no longer exists; the role page goes by role "31" and puts its server, 3, into the
    // record.
    par = Open(2, "31");
    Window()->TabList_TabClickFun({}, "", 1);
    EXPECT_TRUE(PageOf<SrvListReCmdSrvUIControl>(1)->itemParList->empty());
    EXPECT_EQ(par->GetServerID(), 3) << "the role page's choice";
    EXPECT_EQ(par->GetRoleID(), "31");
    Window()->TabList_TabClickFun({}, "", 2);
    // Servers 1 and 3 remain; the erased server 2, listed at the first opening, must not linger.
    EXPECT_EQ(PageOf<SrvListAllSrvUIControl>(2)->itemParList->size(), 2u);
}

// Checks the grid function against hand-computed numbers first, then the page against the
// function.
TEST_F(ServerListTest, TheGridFillsTwoColumnsToThePixel) {
    // Eleven items of the all-servers page at W = 1000: w = 1000 / 2.02246, h = 0.280748695 w.
    const float w = 1000 / (2 + 0.08f * SrvListAllSrvUIControl::Item_H_div_W);
    // With w about 494.447, h is about 138.815 and the gap g, 0.08 of h, about 11.105. Two widths
    // and one gap give 1000, which is where the divisor of w comes from.
    const float h = SrvListAllSrvUIControl::Item_H_div_W * w;
    const float g = 0.08f * h;
    EXPECT_NEAR(w, 494.447f, 0.01f);
    EXPECT_NEAR(2 * w + g, 1000.0f, 0.001f) << "two items and one gap fill the width";
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const SrvGridRect r = SrvGridRectAt(i, 1000, SrvListAllSrvUIControl::Item_H_div_W);
        // Even positions stand in the left column and odd ones in the right. Position 3 is at x =
        // 494.447 + 11.105, about 505.55, and in row 1, so y is about -149.92.
        EXPECT_NEAR(r.x, i % 2 == 0 ? 0.0f : w + g, 0.5f);
        // The integer division gives the row, and y goes down from 0 into the negative.
        EXPECT_NEAR(r.y, -(i / 2) * (h + g), 0.5f);
        EXPECT_NEAR(r.w, w, 0.5f);
        EXPECT_NEAR(r.h, h, 0.5f);
    }
    const SrvGridRect last = SrvGridRectAt(10, 1000, SrvListAllSrvUIControl::Item_H_div_W);
    EXPECT_EQ(last.x, 0.0f) << "alone in the left column";
    EXPECT_NEAR(last.y, -5 * (h + g), 0.01f) << "row 5";
    // The casts cut towards zero, so about -749.6 becomes -749 on both sides.
    EXPECT_EQ(static_cast<int>(last.y), static_cast<int>(-5 * 149.928f)) << "to the pixel";

    // The page lays its eleven entries out on the same grid for its own width.
    for (int id = 1; id <= 11; ++id) Server(id, 1);
    auto par = Open(-1, "");
    Window()->TabList_TabClickFun({}, "", 2);
    auto* page = PageOf<SrvListAllSrvUIControl>(2);
    // The width comes from the list's own rectangle, as the page's layout need not be 1000 wide.
    const float W = page->GetComponentByObjName<ScrollViewControl>("AllListScroll")
                        ->GetRectTransform()
                        .GetRect()
                        .Size()
                        .x;
    // Must hold before the loop, which indexes the entries without a check.
    ASSERT_EQ(page->itemParList->size(), 11u);
    for (int i = 0; i < 11; ++i) {
        const TezUIParBase& e = *(*page->itemParList)[static_cast<size_t>(i)];
        const SrvGridRect r = SrvGridRectAt(i, W, SrvListAllSrvUIControl::Item_H_div_W);
        EXPECT_EQ(e.objName, "SrvInfoItem|" + std::to_string(i));
        EXPECT_FLOAT_EQ(e.X.val, r.x);
        EXPECT_FLOAT_EQ(e.Y.val, r.y);
    }
    // All eleven servers have status 1, so there is nothing to recommend and the first entry is
    // taken.
    EXPECT_EQ(par->GetServerID(), 1) << "no recommended server: position 0";
}

TEST_F(ServerListTest, TheAllServersPageOpensOnTheFirstPeriodAndSwitchesByItsTabs) {
    Server(1, 1);
    Server(2, 3);
    Server(3, 1);
    Server(1001, 1);
    Server(1002, 3);
    Role("21", 1002);
    // Role "21" is on server 1002, which belongs to the second period, so the chosen server is
    // absent from the period shown first.
    auto par = Open(1002, "21");
    Window()->TabList_TabClickFun({}, "", 2);
    auto* page = PageOf<SrvListAllSrvUIControl>(2);
    // This is the page's own strip of periods; the record's tabIndex counts the window's three
    // pages.
    EXPECT_EQ(page->tabIndex, 0) << "the first period, whatever the chosen server's";
    // Ids 1 to 3 fall into period 0, and 1001 and 1002 into period 1, which gives two tabs.
    EXPECT_EQ(SrvListAllSrvUIControl::tabValList, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(page->GetComponentByObjName<TabListBase>("TabListPeriod")->TabLength, 2);
    ASSERT_EQ(page->itemParList->size(), 3u);
    EXPECT_EQ(Selected(*page->itemParList), (std::vector<bool>{false, true, false}))
        << "its recommended server";
    // Server 1002 is not listed in period 0, so the entry with status 3, server 2, takes over. The
    // account has no role there, and role "21" is cleared with the change.
    EXPECT_EQ(par->GetServerID(), 2);
    EXPECT_EQ(par->GetRoleID(), "");

    // The second period through the tab router; the chosen server is there no more, so the
    // fallback takes its recommended server, which has the account's role.
    ModManage::TabClick(Window()->MODID, "TabListPeriod", {}, 1, page->Object());
    EXPECT_EQ(page->tabIndex, 1);
    ASSERT_EQ(page->itemParList->size(), 2u);
    EXPECT_EQ(par->GetServerID(), 1002);
    EXPECT_EQ(par->GetRoleID(), "21");
    ClickItem(page, "SrvInfoItem|0");
    // Position 0 of the second period is 1001; the position counts within the period, not over all
    // servers.
    EXPECT_EQ(par->GetServerID(), 1001);
    const auto items = Shown(page, "AllListScroll", 2);
    ASSERT_EQ(items.size(), 2u);
    for (TezUIBase* e : items) {
        auto* item = e->Object()->GetComponent<SrvInfoItemUIControl>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetObjByName("Selected")->ActiveSelf(), item->srvCls->id == 1001);
        // Status 1 shows picture 1 and status 3 shows picture 0; in this period only 1002 has
        // status 3.
        EXPECT_EQ(item->GetComponentByObjName<ImageGroupBase>("ImGState")->imageIndex,
                  item->srvCls->id == 1001 ? 1 : 0);
    }
    EXPECT_EQ(log->Count(platform::LogType::Error), 0);
}

TEST_F(ServerListTest, EnterHandsTheChoiceBackOnceAndCloses) {
    Server(1, 3);
    Role("11", 1);
    auto par = Open(-1, "");
    // The record came in with -1 and no role; the role page chose role "11" and with it server 1.
    ASSERT_EQ(par->GetServerID(), 1);
    LoginServerListMod* mod = Window();
    mod->EnterBtn_ClickFun({}, "");
    EXPECT_EQ(calls, (std::vector<std::string>{"1/11"}));
    EXPECT_EQ(par->selectCallFunc, nullptr) << "taken out of the record";
    // The window closes only at the end of the frame and no frame has run since the first click,
    // so the pointer still holds. The second click finds the callback gone and just asks for the
    // closing again.
    mod->EnterBtn_ClickFun({}, "");
    EXPECT_EQ(calls.size(), 1u) << "not called again";
    ASSERT_TRUE(StepUntil([] { return Window() == nullptr && !UIClass::ModOpening(); }));

    // "Close" closes without the call.
    par = Open(-1, "");
    Window()->Btn_Close_ClickFun({}, "");
    ASSERT_TRUE(StepUntil([] { return Window() == nullptr && !UIClass::ModOpening(); }));
    // The second opening brought a fresh record with its own callback, so an unchanged count shows
    // that closing did not call it.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(log->Count(platform::LogType::Error), 0);
}

TEST_F(ServerListTest, AMissingRecordIsReplacedAndALongListIsLaidOutVirtually) {
    for (int id = 1; id <= 400; ++id) Server(id, id == 7 ? 3 : 1);
    // Opened without Open, which always passes a record. Start has to make one, and the wait reads
    // it from the window.
    UIClass::OpenUIMod(LoginServerListMod::kModName, nullptr, "test");
    ASSERT_TRUE(StepUntil([] {
        return Window() != nullptr && Window()->curPar != nullptr && Window()->curPar->tabIndex >= 0;
    }));
    // The new record has no role and neither has the account, so the recommended page comes first.
    EXPECT_EQ(Window()->curPar->tabIndex, 1);
    Window()->TabList_TabClickFun({}, "", 2);
    auto* page = PageOf<SrvListAllSrvUIControl>(2);
    ASSERT_EQ(page->itemParList->size(), 400u);
    const auto items = Shown(page, "AllListScroll", 2);
    EXPECT_GT(items.size(), 0u);
    // The 400 entries are records only; far fewer item objects exist, and the loose bound leaves
    // room for the size of the list's view.
    EXPECT_LT(items.size(), 60u) << "only the visible items are made";
    // Server 7 is the only one with status 3; it is chosen on the recommended page and remains the
    // choice on the page of all servers.
    EXPECT_EQ(Window()->curPar->GetServerID(), 7);
}

}  // namespace
}  // namespace tez
