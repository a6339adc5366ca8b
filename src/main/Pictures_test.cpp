// The pictures of the picture backend against golden pictures, drawn with texts as cells so that
// they do not change with the font: the sample window laid out by the layout pass at a landscape
// and a portrait screen, and the board of a sample battle after its second round (drawn by
// tez-client) and a board with the board view's markers and route. After a deliberate change of the layout,
// the sample window or the drawing, rewrite them with
//     TEZ_UPDATE_GOLDEN=1 ./tez_pictures_tests --gtest_filter='Pictures.*Golden*'
// and look at the new pictures before committing them. Also tez-snapshot's exit codes, and its
// pictures of every sample template.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "battle/board/BoardView.h"
#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "main/BoardSnapshot.h"
#include "main/SampleWindow.h"
#include "main/Startup.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/render/BoardPainter.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/RichText.h"
#include "tests/support/FileText.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using platform::render::PictureFile;

CommandResult RunTool(const std::string& tool, const std::vector<std::string>& args) {
    return RunCommand(CommandLine(tool, args) + " 2>&1");
}

std::string Golden(const std::string& name) {
    return std::string(TEZ_GOLDEN_DIR) + "/pictures/" + name;
}

// The texts a picture drew against the list beside its golden (the picture's name with ".texts"
// for ".png"): the pictures draw texts as blocks, which show their places but not what they say.
// TEZ_UPDATE_GOLDEN=1 writes the list. Empty when they match, else the first difference.
std::string MatchGoldenTexts(const std::string& drawnFile, const std::string& goldenPicture) {
    const std::string golden = goldenPicture.substr(0, goldenPicture.size() - 4) + ".texts";
    const std::string drawn = ReadFileText(drawnFile);
    const char* update = std::getenv("TEZ_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        WriteFileText(golden, drawn);
        return {};
    }
    if (!std::filesystem::exists(golden)) return golden + " is missing (TEZ_UPDATE_GOLDEN=1 writes it)";
    // A countdown's seconds go on while the tool runs: they are not compared ("00:59:ss",
    // "25:ss", "25分钟ss秒"; the samples start their countdowns half a minute into a minute).
    const auto withoutSeconds = [](const std::string& text) {
        static const std::regex clock(R"(:\d\d(?![\d:]))"), written(R"(\d+秒)");
        return std::regex_replace(std::regex_replace(text, clock, ":ss"), written, "ss秒");
    };
    const std::string shown = withoutSeconds(drawn);
    const std::string expected = withoutSeconds(ReadFileText(golden));
    if (shown == expected) return {};
    std::istringstream a(shown), b(expected);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(a, x));
        const bool moreExpected = static_cast<bool>(std::getline(b, y));
        if (!more && !moreExpected) break;
        if (more != moreExpected || x != y)
            return golden + ": line " + std::to_string(line) + " drawn \"" + (more ? x : "(none)") +
                   "\", expected \"" + (moreExpected ? y : "(none)") + "\"";
    }
    return golden + ": differs";
}

class Pictures : public ::testing::Test {
  protected:
    void SetUp() override { RegisterSubsystems(); }
    // The sample window sets the screen, the framework's screen values and the default sprites.
    void TearDown() override {
        ResetSubsystemsForTests();
        UiConfig::ResetForTests();
        TezSceneBase::ResetForTests();
        UIClass::ResetForTests();
    }
    // A registered window as tez-snapshot draws it from the built pack (at 1080 x 1920 unless given), texts
    // as blocks, against its golden picture and the texts it drew against their list; nothing logged as an
    // error on the way. `expectedErrors`: error lines the window's start writes in a tool that has no
    // servers.
    void ExpectWindowGolden(std::vector<std::string> window, const char* golden, int width = 1080,
                            int height = 1920, const std::vector<std::string>& expectedErrors = {}) {
        const std::string file = dir / "window.png";
        const std::string texts = dir / "window.texts";
        std::vector<std::string> args = {"--out",    file,
                                         "--texts",  texts,
                                         "--width",  std::to_string(width),
                                         "--height", std::to_string(height),
                                         "--text",   "cells",
                                         "--assets", TEZ_SAMPLE_ASSET_DIR};
        args.insert(args.end(), window.begin(), window.end());
        const CommandResult r = RunTool(TEZ_SNAPSHOT_PATH, args);
        ASSERT_EQ(r.code, 0) << r.out;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("[Error]") == std::string::npos) continue;
            const bool expected =
                std::any_of(expectedErrors.begin(), expectedErrors.end(),
                            [&](const std::string& e) { return line.find(e) != std::string::npos; });
            EXPECT_TRUE(expected) << line;
        }
        std::string error;
        const auto picture = PictureFile::ReadPng(file, &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(PictureFile::MatchGolden(*picture, Golden(golden)), "");
        EXPECT_EQ(MatchGoldenTexts(texts, Golden(golden)), "");
    }
    TempDir dir;
};

TEST_F(Pictures, SampleWindowGoldenAtTwoScreenSizes) {
    struct Case {
        int width, height;
        const char* golden;
    } cases[] = {{1920, 1080, "sample_window_1920x1080.png"}, {1080, 1920, "sample_window_1080x1920.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        FreshEngine engine;
        SampleWindow::SetScreen(c.width, c.height);
        SceneObject* window = SampleWindow::Build();
        platform::Canvas::ForceUpdateCanvases();
        // The manager numbered the window and the tip's canvas inside it.
        EXPECT_EQ(window->GetComponent<platform::Canvas>()->SortingOrder(), 1);
        EXPECT_EQ(window->FindChild("Tip")->GetComponent<platform::Canvas>()->SortingOrder(), 2);
        const platform::PixelBuffer picture =
            platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(c.width, c.height);
        EXPECT_EQ(PictureFile::MatchGolden(picture, Golden(c.golden)), "");
    }
}

TEST_F(Pictures, SampleBoardGoldenAfterTheSecondRound) {
    const std::string file = dir / "board.png";
    const CommandResult r =
        RunTool(TEZ_CLIENT_PATH, {"battle", "--data-dir", dir / "data", "--stage", "root0_s1", "--seed", "7",
                                  "--snapshot", file, "--snapshot-round", "2", "--snapshot-text", "cells"});
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Battle window after round 2 drawn to " + file + "\n"), std::string::npos) << r.out;
    std::string error;
    const auto picture = PictureFile::ReadPng(file, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(PictureFile::MatchGolden(*picture, Golden("sample_board_root0_s1_round2.png")), "");
}

// Round 0 is the deployed start: the battle window over both sides on the cells they began on,
// before the first move.
TEST_F(Pictures, SampleBoardGoldenAtTheDeployedStart) {
    const std::string file = dir / "board.png";
    const CommandResult r =
        RunTool(TEZ_CLIENT_PATH, {"battle", "--data-dir", dir / "data", "--stage", "root0_s1", "--seed", "7",
                                  "--snapshot=" + file, "--snapshot-round=0", "--snapshot-text=cells"});
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Battle window at the start, deployed drawn to " + file + "\n"), std::string::npos)
        << r.out;
    std::string error;
    const auto picture = PictureFile::ReadPng(file, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(PictureFile::MatchGolden(*picture, Golden("sample_board_root0_s1_start.png")), "");
}

TEST_F(Pictures, SampleBoardGoldenWithTheViewsMarkersAndRoute) {
    FreshEngine engine;
    WarData battle;
    battle.minX = -4, battle.maxX = 4, battle.minY = -3, battle.maxY = 3;
    battle.gridSize = 1;
    battle.blockGrid =
        std::make_shared<std::vector<GridCell>>(std::vector<GridCell>{{0, 2}, {0, -2}, {1, -2}});
    // 典韦 has fallen: a crossed-out disc where it fell.
    const struct {
        int side, x, y;
        const char* name;
        int life = 100;
    } generals[] = {{0, -3, 0, "刘备"}, {0, -2, 1, "关羽"},  {0, -2, -1, "张飞"},
                    {1, 3, 0, "曹操"},  {1, 2, 2, "夏侯惇"}, {1, 2, -1, "典韦", 0}};
    for (int side = 0; side < 2; ++side) battle.teamList.push_back(std::make_shared<TeamData>());
    for (const auto& g : generals) {
        auto gen = std::make_shared<GenData>();
        gen->id = g.name;
        gen->XY = {g.x, g.y};
        gen->life = g.life;
        battle.teamList[g.side]->genList.push_back(gen);
    }
    // 关羽 selected: where it can go, whom it can reach, and the route to the cell picked.
    HeadlessBoardView view;
    auto mark = [&view](const char* path, int x, int y) { view.PlaceMarker(view.TakeMarker(path), x, y); };
    for (int x = -3; x <= 0; ++x)
        for (int y = 0; y <= 2; ++y)
            if (!(x == -2 && y == 1) && !(x == 0 && y == 2)) mark("Prefab/Battle/MoveGrid.prefab", x, y);
    mark("Prefab/Battle/AttackGrid.prefab", 1, 1);
    mark("Prefab/Battle/AttackGrid.prefab", 2, 2);
    mark("Prefab/Battle/SelectGrid.prefab", -2, 1);
    // Board positions of cell centres at grid size 1: 5 per cell, 2.5 in.
    auto at = [](int x, int y) { return platform::Vector3{5.0f * x + 2.5f, 0, 5.0f * y + 2.5f}; };
    view.SetRoute({at(-2, 1), at(-1, 1), at(0, 1)});
    platform::render::BoardPlan plan = BoardSnapshot::FromBattle(battle, "round 1");
    BoardSnapshot::AddView(view, battle.gridSize, plan);
    const platform::PixelBuffer picture = platform::render::BoardPainter::Draw(
        plan, platform::render::TextPainter(platform::render::TextMode::Cells));
    EXPECT_EQ(PictureFile::MatchGolden(picture, Golden("sample_board_markers.png")), "");
}

// The loading screen as tez-snapshot draws a registered window: the scene loader's key at 40 %
// (the bar at twice that), a tip of the built pack's language table, the first background.
TEST_F(Pictures, LoadingScreenGoldenDrawnByTheSnapshotTool) {
    ExpectWindowGolden({"--window", "GameLoadingMod"}, "loading_screen_1080x1920.png");
}

// The login main screen over the stand-in's sample account as its verification fills the account
// (its server preselected with the recommended badge, the sample role on it), and for an account
// without servers. Without an init server the tool knows no notice server, which
// the screen's start reports.
TEST_F(Pictures, LoginMainScreenGoldenWithAServerAndWithout) {
    const std::vector<std::string> noServers = {"get notice msg err"};
    ExpectWindowGolden({"--window", "LoginMainbtnListMod"}, "login_main_1080x1920.png", 1080, 1920,
                       noServers);
    ExpectWindowGolden({"--window", "login-main-empty"}, "login_main_empty_1080x1920.png", 1080, 1920,
                       noServers);
}

// The start window over the login background, portrait and landscape: the logo of logo type 0,
// the age button, the licence text of the language table and the version line of the package.
// The campaign map of the sample chapter after the sample account's verification and the sample
// role's entry, once its start routine is done: the 3D map (ground, cities)
// under the window's bars, minimap and buttons, a tip under every city (its name flag, faded
// while another city is open), the capital opened with its resource-point and move buttons and
// an enemy city with its greyed attack and its move button, and beside them a city's king saying
// a line of his in a bubble in place of that city's tip; the team bar with the sample role's two
// teams, the second selected (its king and doctor named) and on its way to Fancheng with its
// countdown; the tips over the armies (a story's general saying the line the story queued for
// him, a busy team counting down) and the side list with the search badge cooling down.
TEST_F(Pictures, WorldMapGoldenDrawnByTheSnapshotTool) {
    ExpectWindowGolden({"--window", "WorldMapPVEMod"}, "world_map_root0_1080x1920.png");
}

// The minimap of that picture alone (its frame, 260 px square, 20 px from the right edge and 160
// from the top): the sample chapter coloured by owner, turned with the map camera's yaw inside
// its frame, with upright icons for the capital, the player's cities and the others.
// Drawn without --assets: the tool takes the built assets, as tez-client does.
TEST_F(Pictures, MinimapGoldenOfTheSampleChapter) {
    const std::string file = dir / "map.png";
    const CommandResult r = RunTool(TEZ_SNAPSHOT_PATH, {"--out", file, "--width", "1080", "--height", "1920",
                                                        "--text", "cells", "--window", "WorldMapPVEMod"});
    ASSERT_EQ(r.code, 0) << r.out;
    std::string error;
    const auto picture = PictureFile::ReadPng(file, &error);
    ASSERT_TRUE(picture) << error;
    constexpr int kLeft = 1080 - 20 - 260, kTop = 160, kSide = 260;
    platform::PixelBuffer frame(kSide, kSide, platform::TextureFormat::RGBA32);
    // rows from the bottom
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) frame.Set(x, y, picture->Get(kLeft + x, 1920 - kTop - kSide + y));
    EXPECT_EQ(PictureFile::MatchGolden(frame, Golden("minimap_root0.png")), "");
}

// The team bar collapsed to its row of heads: the two teams' portraits with their soldier bars,
// the selected one framed; no team-list button.
TEST_F(Pictures, WorldMapTeamHeadsGolden) {
    ExpectWindowGolden({"--window", "WorldMapPVEMod", "--state", "1"}, "world_map_team_heads_1080x1920.png");
}

// The skip-to-chapter window with its right option chosen: the right picture wide with its glow,
// the introduction in place of the confirm button (the sample role has not reached the term).
TEST_F(Pictures, SkipToChapterWindowGolden) {
    ExpectWindowGolden({"--window", "SkipToChapter1Mod"}, "skip_to_chapter_right_1080x1920.png");
}

// The resource points of the sample capital: three left tabs (the types offered at level 0), the
// first selected, and its two free points on the free tab.
TEST_F(Pictures, CityResourcePointWindowGolden) {
    ExpectWindowGolden({"--window", "CityResPointListMod"}, "city_res_points_free_1080x1920.png");
}

// The player's resource-point list over four sample points (one garrisoned with its countdown,
// one still being occupied), and its filter window with levels 1 and 3 ticked.
TEST_F(Pictures, ResPointListAndFilterWindowsGolden) {
    ExpectWindowGolden({"--window", "ResPointListMod"}, "res_point_list_four_points_1080x1920.png");
    ExpectWindowGolden({"--window", "ResPointSltFilterMod"}, "res_point_filter_two_levels_1080x1920.png");
}

// The general filter window over a roster's filter: two qualities, a camp and the king ticked, the
// green quality fixed grey by the opener.
TEST_F(Pictures, GeneralFilterWindowGolden) {
    ExpectWindowGolden({"--window", "GenFilterMod"}, "gen_filter_two_qualities_1080x1920.png");
}

// The equipment filter's window (qualities 2 and 4, role type 1 and hide-worn ticked) and the
// experience-inheritance filter's window (camp 1, no post, stage 0 and sex 1 ticked).
TEST_F(Pictures, EquipmentAndInheritanceFilterWindowsGolden) {
    ExpectWindowGolden({"--window", "PropEquipFilterMod"}, "prop_equip_filter_1080x1920.png");
    ExpectWindowGolden({"--window", "GenExpFilterMod"}, "gen_exp_filter_1080x1920.png");
}

// The tip of a general as a reward cell's tap opens it, its radar faded in; and the sheet of the
// sample role's general icons: the king, doctor and affair badges, vices and a wife with the
// general they serve, team members, a building officer, the arena team and a locked general.
TEST_F(Pictures, GeneralTipAndIconSheetGolden) {
    ExpectWindowGolden({"--window", "GenDetailUI", "--gen", "g_guanyu"}, "gen_detail_guanyu_1080x1920.png");
    ExpectWindowGolden({"--sheet", "gen-icons"}, "gen_icons_1080x1920.png");
}

// The sample role's generals as roster rows of the vice and wife layout: the vices and the wife
// of 关羽, the locked empty slots, the female general's text in place of her wife slots, the
// team, office and vice signs and the arena team's back.
TEST_F(Pictures, GeneralRowSheetGolden) {
    ExpectWindowGolden({"--sheet", "gen-rows", "--layout", "3"}, "gen_rows3_1080x1920.png");
}

// The equipment window of 赵云's sword (slot 0) as his equipment pane opens it: the cell, the
// exclusive line, quality and description, the stat lines, the three actions and the price of
// the enchantment's unlock.
TEST_F(Pictures, GeneralEquipmentWindowGolden) {
    ExpectWindowGolden({"--window", "GenEquipInfoMod", "--gen", "g_zhaoyun", "--pos", "0"},
                       "gen_equip_info_zhaoyun_1080x1920.png");
}

// The piece selection of 张飞's one copy as a combo slot opens it: the title, the strip with his
// icon (in a team) and the confirm button over the mask.
TEST_F(Pictures, GeneralPieceSelectionWindowGolden) {
    ExpectWindowGolden({"--window", "GenPieceSelectSimpleMod", "--gen", "g_zhangfei"},
                       "gen_piece_select_zhangfei_1080x1920.png");
}

// The roster of the sample role: the attributes tab and the equipment tab upright, and the
// attributes with the combat values in the landscape layout.
TEST_F(Pictures, RosterWindowGoldenUprightAndInLandscape) {
    ExpectWindowGolden({"--window", "GenListMod", "--tab", "0"}, "gen_list_tab0_1080x1920.png");
    ExpectWindowGolden({"--window", "GenListMod", "--tab", "4"}, "gen_list_tab4_1080x1920.png");
    ExpectWindowGolden({"--window", "GenListMod", "--tab", "0", "--landscape"},
                       "gen_list_h_tab0_1920x1080.png", 1920, 1080);
}

// The general selection window over the sample role's generals: three slots, the first two
// generals in the first two, their cards marked with the slot numbers.
TEST_F(Pictures, GeneralSelectionWindowGolden) {
    ExpectWindowGolden({"--window", "GenListSelectMod"}, "gen_list_select_three_slots_1080x1920.png");
}

// The mission list over the sample role's tasks: tab 0's rows (running, finished, not started),
// and tab 1 with the daily step row (two steps claimed, the third claimable).
TEST_F(Pictures, MissionListWindowGoldenOnTabsZeroAndOne) {
    ExpectWindowGolden({"--window", "MissionListMod"}, "mission_list_tab0_1080x1920.png");
    ExpectWindowGolden({"--window", "MissionListMod", "--tab", "1"}, "mission_list_tab1_1080x1920.png");
}

TEST_F(Pictures, LoginStartWindowOverTheBackgroundGoldenAtTwoScreenSizes) {
    ExpectWindowGolden({"--window", "LoginStartMod"}, "login_start_1080x1920.png");
    ExpectWindowGolden({"--window", "LoginStartMod"}, "login_start_1920x1080.png", 1920, 1080);
}

// The test login window: its title, the uid input and the confirm button.
TEST_F(Pictures, TestLoginWindowGolden) {
    ExpectWindowGolden({"--window", "QDSDKClientEditorLoginMod"}, "test_login_1080x1920.png");
}

// The phone-account window: its saved accounts (the two sample ones, the newer in the caption),
// the phone and password login with the country code and the SMS code step.
TEST_F(Pictures, PhoneAccountWindowStatesGolden) {
    ExpectWindowGolden({"--window", "LoginMobileMod"}, "login_mobile_state0_1080x1920.png");
    ExpectWindowGolden({"--window", "LoginMobileMod", "--state", "1"}, "login_mobile_state1_1080x1920.png");
    ExpectWindowGolden({"--window", "LoginMobileMod", "--state", "4"}, "login_mobile_state4_1080x1920.png");
}

// The two web windows of the login flow show what their templates carry.
// The account window with the sample source's three buttons and its agreement line.
// The reconnection dialog, its text with the device's date and time fixed by the tool.
TEST_F(Pictures, ReConnectDialogGolden) {
    ExpectWindowGolden({"--window", "reconnect"}, "reconnect_dialog_1080x1920.png");
}

TEST_F(Pictures, AccountWindowGolden) {
    ExpectWindowGolden({"--window", "AccountMod"}, "account_window_1080x1920.png");
}

// The country-code picker searched for "中国": its three rows, the default selection in its colour.
TEST_F(Pictures, CountryPickerFilteredGolden) {
    ExpectWindowGolden({"--window", "country-picker"}, "country_picker_zhongguo_1080x1920.png");
}

// The server list on its role page (two roles, the first chosen) and on its all-servers page (the
// five servers of the first season, the recommended one selected, one under maintenance).
TEST_F(Pictures, ServerListPagesGolden) {
    ExpectWindowGolden({"--window", "LoginServerListMod"}, "server_list_roles_1080x1920.png");
    ExpectWindowGolden({"--window", "server-list-all"}, "server_list_all_1080x1920.png");
}

TEST_F(Pictures, LoginWebWindowsGolden) {
    ExpectWindowGolden({"--window", "LoginWebMod"}, "login_web_1080x1920.png");
    ExpectWindowGolden({"--window", "WebMod"}, "web_1080x1920.png");
}

// The phone binding in its first state (phone, password, the download line) and, for an account
// with a phone, in its bound state (the phone, no return button); the real-name check's two fields.
TEST_F(Pictures, PhoneBindAndRealNameWindowsGolden) {
    ExpectWindowGolden({"--window", "PhoneBindMod"}, "phone_bind_1080x1920.png");
    ExpectWindowGolden({"--window", "PhoneBindMod", "--bound"}, "phone_bind_bound_1080x1920.png");
    ExpectWindowGolden({"--window", "IDCheckMod"}, "id_check_1080x1920.png");
}

// The role information window of the sample role (VIP 12, server 1, its head) with every
// button, and the settings window on the stored defaults (music and sound on, quality 3).
TEST_F(Pictures, RoleInfoAndRoleSettingWindowsGolden) {
    ExpectWindowGolden({"--window", "RoleInfoMod"}, "role_info_1080x1920.png");
    ExpectWindowGolden({"--window", "RoleSettingMod"}, "role_setting_1080x1920.png");
}

// The head window's grid of the sample table's twelve heads, the role's own marked current and
// another chosen; the nickname window after a first rename with too little gold, its price red.
TEST_F(Pictures, HeadAndNicknameWindowsGolden) {
    ExpectWindowGolden({"--window", "ModifyHeadMod"}, "modify_head_1080x1920.png");
    ExpectWindowGolden({"--window", "ModifyNickNameMod"}, "modify_nick_1080x1920.png");
}

// The battle window at the deployment of the first sample stage, as tez-snapshot draws it: the
// window's UI (its entrance button) over the board's plan with the entrance cells marked.
TEST_F(Pictures, BattleWindowGoldenDrawnByTheSnapshotTool) {
    ExpectWindowGolden({"--window", "battle", "--stage", "root0_s1"},
                       "battle_window_root0_s1_deployment.png");
}

// The same with the sample selection: both general panels of the heads-up display, the previewed
// loss on the target's life bar, and the top bar of both sides.
TEST_F(Pictures, BattleWindowWithASelectedGeneralAndATargetGolden) {
    ExpectWindowGolden({"--window", "battle", "--stage", "root0_s1", "--select"},
                       "battle_window_root0_s1_selection.png");
}

// The same at the player's step banner with the state list of the player's first general open:
// the banner over the board, the top bar's round counter in digit images, the state rows.
TEST_F(Pictures, BattleWindowAtAStepBannerWithAStateListGolden) {
    ExpectWindowGolden({"--window", "battle", "--stage", "root0_s1", "--banner"},
                       "battle_window_root0_s1_banner.png");
}

// A speech bubble over a general: the other side's first general's tip with its bubble row
// showing the sample text (the tip stands where the headless camera puts the model).
TEST_F(Pictures, BattleWindowWithASpeechBubbleOverAGeneralGolden) {
    ExpectWindowGolden({"--window", "battle", "--stage", "root0_s1", "--bubble"},
                       "battle_window_root0_s1_bubble.png");
}

// The long press on a skill button: its detail popup with name, description and both diagrams.
TEST_F(Pictures, BattleWindowWithASkillLongPressPopupGolden) {
    ExpectWindowGolden({"--window", "battle", "--stage", "root0_s1", "--skill-press"},
                       "battle_window_root0_s1_skill_press.png");
}

// The detail dialog over the battle window (the start's end-rule summary closed): the sample
// stage's end rules, the settings and the retreat buttons.
TEST_F(Pictures, BattleWindowWithItsDetailDialogGolden) {
    ExpectWindowGolden({"--window", "battle-detail", "--stage", "root0_s1"},
                       "battle_window_root0_s1_detail.png");
}

// The player's step with a skill aimed from the skill bar: the cancel button, the target-area hint
// and the skill's markers on the board.
TEST_F(Pictures, BattleWindowWithASkillAimedGolden) {
    ExpectWindowGolden({"--window", "battle", "--stage", "root0_s1", "--aim"},
                       "battle_window_root0_s1_aim.png");
}

// The sample battle won and its result window, filled from the stand-in's reply to its result:
// both sides' losses and life, the generals' rows (the fallen one greyed), the empty king and
// doctor slots, the experience of the player's generals and the button that leads on.
TEST_F(Pictures, BattleResultWindowGolden) {
    ExpectWindowGolden({"--window", "result"}, "battle_result_root0_s1.png");
}

// The fight preview of a city attack on the sample stage for the sample role's team: the city as
// title, both sides' names and counts, the estimate done and the attack button.
TEST_F(Pictures, FightPreviewWindowGolden) {
    ExpectWindowGolden({"--window", "preview"}, "fight_preview_root0_s1.png");
}

// The stratagem window on the sample enemy city with three proposals open: the city's alert and
// lowered values, the adviser's question, each general's line, figures, effect and chance.
TEST_F(Pictures, StratagemWindowGolden) {
    ExpectWindowGolden({"--window", "stratagem"}, "fight_preview_stratagem.png");
}

// The sample stage settled as a short fight: the automatic battle's loading screen a second in,
// one of its two logos and the loading text with its dots, before the result comes.
TEST_F(Pictures, AutomaticBattleLoadingScreenGolden) {
    ExpectWindowGolden({"--window", "automatic"}, "automatic_battle_loading.png");
}

// The style-0 story window with a sample narration paragraph: its title row and message over the
// dark mask.
TEST_F(Pictures, StoryNarrationWindowGolden) {
    ExpectWindowGolden({"--window", "StoryPlayerStyle0Mod"}, "story_style0_narration_1080x1920.png");
}

// The style-1 story window with the sample stories' first dialogue paragraph: the speaker's name
// and line, the reward list and the two buttons over the dark mask (the speaker's skeleton draws
// nothing in the picture).
TEST_F(Pictures, StoryDialogueWindowGolden) {
    ExpectWindowGolden({"--window", "StoryPlayerStyle1Mod"}, "story_style1_dialogue_1080x1920.png");
}

// The style-2 story window with a sample paragraph on a landscape screen: the name plate and the
// line on the dialogue panel under the empty video area.
TEST_F(Pictures, StoryDialogueStyle2WindowGolden) {
    ExpectWindowGolden({"--window", "StoryPlayerStyle2Mod"}, "story_style2_dialogue_1920x1080.png", 1920,
                       1080);
}

// A guide on the role window's settings button: the pointer frame over it, the mask darkening all
// but a hole round it, and the tip bubble with its head under it.
TEST_F(Pictures, WindowWithAGuideShownGolden) {
    ExpectWindowGolden({"--window", "RoleInfoMod", "--guide", "Btn_Setting"},
                       "role_info_guide_1080x1920.png");
}

// The battle's windows on a landscape screen: the sample stage played to the player's step of its
// third round (the earlier steps by the window's automatic play) with a general selected and an
// enemy in its reach tapped, the attack previewed; the detail dialog over the same step; the
// result window; the automatic battle's loading screen.
TEST_F(Pictures, BattleWindowsGoldenOnALandscapeScreen) {
    struct Case {
        std::vector<std::string> window;
        const char* golden;
    } cases[] = {
        {{"--window", "battle", "--stage", "root0_s1", "--round", "3"},
         "battle_window_root0_s1_round3_1920x1080.png"},
        {{"--window", "battle-detail", "--stage", "root0_s1", "--round", "3"},
         "battle_window_root0_s1_round3_detail_1920x1080.png"},
        {{"--window", "result", "--stage", "root0_s1"}, "battle_result_root0_s1_1920x1080.png"},
        {{"--window", "automatic", "--stage", "root0_s1"}, "automatic_battle_loading_1920x1080.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        ExpectWindowGolden(c.window, c.golden, 1920, 1080);
    }
}

// A template that does not load is a placeholder on the picture; a window that does not open, a
// bad command line and a picture that cannot be written leave no picture.
TEST_F(Pictures, SnapshotToolExitCodes) {
    std::filesystem::create_directories(dir / "assets");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string message;
    } cases[] = {
        {"the sample window",
         {"--out", dir / "a.png", "--width", "640", "--height", "360"},
         0,
         "640 x 360 drawn to"},
        {"a template that does not load",
         {"--out", dir / "b.png", "--width", "320", "--height", "240", "--template", "Prefab/UI/None.prefab",
          "--assets", dir / "assets"},
         0,
         "the template Prefab/UI/None.prefab does not load"},
        {"no folder for the picture", {"--out", dir / "none/c.png"}, 4, "its folder"},
        {"a picture that is a folder", {"--out", dir / "assets"}, 4, "it is a folder"},
        {"a size out of range", {"--out", dir / "d.png", "--width", "5"}, 2, "--width is out of range"},
        {"no output", {"--width", "640"}, 2, "--out FILE is needed"},
        {"a window nobody registers",
         {"--out", dir / "e.png", "--window", "NoSuchMod", "--assets", dir / "assets"},
         2,
         "no window is registered as 'NoSuchMod'"},
        {"a bound phone without the binding window",
         {"--out", dir / "j.png", "--bound"},
         2,
         "--bound goes with --window PhoneBindMod"},
        {"a stage without the battle window",
         {"--out", dir / "f.png", "--stage", "root0_s1"},
         2,
         "--stage goes with --window battle"},
        {"a selection without the battle window",
         {"--out", dir / "h.png", "--select"},
         2,
         "--select goes with --window battle"},
        {"an aim without the battle window",
         {"--out", dir / "k.png", "--aim"},
         2,
         "--aim goes with --window battle"},
        {"a banner without the battle window",
         {"--out", dir / "i.png", "--banner"},
         2,
         "--banner goes with --window battle"},
        {"a skill press without the battle window",
         {"--out", dir / "i.png", "--skill-press"},
         2,
         "--skill-press goes with --window battle"},
        {"a round without the battle window",
         {"--out", dir / "l.png", "--round", "3"},
         2,
         "--round goes with --window battle or battle-detail"},
        {"a round out of range",
         {"--out", dir / "m.png", "--window", "battle", "--assets", dir / "assets", "--round", "0"},
         2,
         "--round is out of range"},
        {"a round with a made-up sample",
         {"--out", dir / "n.png", "--window", "battle", "--assets", dir / "assets", "--round", "2", "--aim"},
         2,
         "--round plays the battle"},
        {"a stage the samples do not have",
         {"--out", dir / "g.png", "--width", "320", "--height", "480", "--window", "battle", "--stage",
          "nope", "--assets", TEZ_SAMPLE_ASSET_DIR},
         1,
         "does not open: no sample stage is called 'nope'"},
        {"the source folder in place of the built one",
         {"--out", dir / "o.png", "--window", "WorldMapPVEMod", "--assets",
          std::string(TEZ_GOLDEN_DIR) + "/.."},
         1,
         "is not a built pack: it holds no configuration pack Cfgs/<language>/allcfg"},
        {"an asset folder that is not there",
         {"--out", dir / "p.png", "--window", "GameLoadingMod", "--assets", dir / "nowhere"},
         1,
         "the asset folder " + (dir / "nowhere") + " does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult r = RunTool(TEZ_SNAPSHOT_PATH, c.args);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        if (c.code != 0) EXPECT_EQ(r.out.find("drawn to"), std::string::npos) << r.out;
        if (c.code == 1) EXPECT_FALSE(std::filesystem::exists(c.args[1])) << c.args[1];
    }
    // The placeholder shows on the picture: a magenta box over a good part of it.
    const auto picture = PictureFile::ReadPng(dir / "b.png");
    ASSERT_TRUE(picture);
    int magenta = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const platform::Color c = picture->Get(x, y);
            magenta += c.r > 0.6f && c.g < 0.3f && c.b > 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, picture->width() * picture->height() / 8);
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));
}

// Every sample template drawn by tez-snapshot loads what it builds from (a tab strip its tabs),
// logs no error and shows something on the slate behind it. The window animations' overlays are
// clear until an animation plays them. Left out: the 3D templates (general models, horses,
// weapons, effects, the chapters' maps), which draw nothing on a canvas; their own tests build them.
TEST_F(Pictures, SnapshotDrawsEverySampleTemplate) {
    const std::string root = std::string(TEZ_GOLDEN_DIR) + "/../ui";
    const std::vector<std::string> clear = {"Prefab/Control/Component/Anim/LoadMod.prefab",
                                            "Prefab/Control/Component/Anim/CloseMod.prefab"};
    std::vector<std::string> keys;
    // The 3D templates (stage scenes, the chapters' maps, general models, effects, the board's objects) draw
    // on no canvas; the click rectangle and its unit tip stay empty until the tip's control is built.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".prefab") continue;
        const std::string key = std::filesystem::relative(entry.path(), root).generic_string();
        // The board's confirm buttons and the general tooltip sit on the battle window's canvases:
        // they are drawn.
        const bool board3d = key.starts_with("Prefab/Main/WarChess/") && !key.ends_with("TipBut.prefab") &&
                             !key.ends_with("VSGenDetailUI.prefab");
        // The battle window's template starts a battle as it wakes: its own tests read it.
        if (key == "Prefab/UI/WarChessMod.prefab") continue;
        // The login windows run the login flow as they wake (the background opens the start
        // window, which runs the account login; the main screen asks for its notices and the
        // update; the test login window releases the main screen's template by the template table):
        // tez-snapshot draws them with --window, as their golden pictures show.
        if (key == "Prefab/Main/Login/LoginBackAnimationMod.prefab" ||
            key == "Prefab/Main/Login/LoginStartMod.prefab" ||
            key == "Prefab/Main/Login/LoginMainbtnListMod.prefab" ||
            key == "Prefab/Main/Login/QDSDKClientEditorLoginMod.prefab" ||
            key == "Prefab/Main/Login/LoginMobileMod.prefab")
            continue;
        // The role information window reads the launch configuration and the role's data as it
        // wakes, and the battle's detail window preloads the settings window by the template
        // table, which a template's drawing has not read: tez-snapshot draws both with --window.
        if (key == "Prefab/Main/Login/RoleInfoMod.prefab" || key == "Prefab/UI/WarChessDetailMod.prefab")
            continue;
        // The campaign map window builds its chapter as it wakes: tez-snapshot draws it with
        // --window, as its golden picture shows.
        if (key == "Prefab/Main/WorldMapPVE/WorldMapPVEMod.prefab") continue;
        // The story's narration window needs its paragraph's record: tez-snapshot draws it with
        // --window and a sample paragraph, as its golden picture shows.
        if (key == "Prefab/Main/Story/StoryPlayerStyle0Mod.prefab" ||
            key == "Prefab/Main/Story/StoryPlayerStyle1Mod.prefab")
            continue;
        // Likewise the style-2 dialogue window; the story's action window is invisible and closes
        // itself as it starts without an action.
        if (key == "Prefab/Main/Story/StoryPlayerStyle2Mod.prefab" ||
            key == "Prefab/Main/Story/WorldCityDialogueMod.prefab")
            continue;
        // The skip-to-chapter window starts from its record: drawn with --window.
        if (key == "Prefab/Main/WorldMapPVE/SkipToChapter1Mod.prefab") continue;
        // The city resource-point window asks the server for its city as it wakes: drawn with --window.
        if (key == "Prefab/Main/ResPoint/CityResPointListMod.prefab") continue;
        // The resource-point list and its filter start from their records: drawn with --window.
        if (key == "Prefab/Main/ResPoint/ResPointListMod.prefab" ||
            key == "Prefab/Main/ResPoint/ResPointSltFilterMod.prefab")
            continue;
        // The filter windows show their sample filters with --window.
        if (key == "Prefab/UI/General/PropEquipFilterMod.prefab" ||
            key == "Prefab/UI/General/GenExpFilterMod.prefab")
            continue;
        // The mission-list window starts from its record and the role's tasks: drawn with --window.
        if (key == "Prefab/Main/Mission/MissionListMod.prefab") continue;
        // The empty placeholders of the preload list's templates whose windows are not built yet.
        {
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (text.find("\"components\":[],\"children\":[]") != std::string::npos ||
                text.find("\"components\": [], \"children\": []") != std::string::npos)
                continue;
        }
        // The world map's 3D templates (its root, the cities) and its empty click rectangle.
        if (key.starts_with("Prefab/CityPvE/") || key == "Prefab/Main/WorldMapPVE/WorldMapPVERoot.prefab" ||
            key == "Prefab/Main/WorldMapPVE/ClickRect.prefab")
            continue;
        // The story speaker's 3D studio (camera, light, model container) draws on no canvas.
        if (key == "Prefab/Control/CommonUIComp/Comp/CameraPhotoContainer.prefab") continue;
        // The city tips hang from the foot of a city's click area: tez-snapshot draws them over the
        // map with --window WorldMapPVEMod, as its golden picture shows.
        if (key == "Prefab/Main/WorldMapPVE/CityTipChildStyle0.prefab" ||
            key == "Prefab/Main/WorldMapPVE/CityTipChildStylePVP.prefab")
            continue;
        // The minimap's city icon is a few pixels wide: drawn on the minimap of the same picture.
        if (key == "Prefab/Main/WorldMapPVE/CityIcon.prefab") continue;
        // The team tip rides over a team's model: drawn over the map with --window WorldMapPVEMod.
        if (key == "Prefab/Main/WorldMapPVE/WorldFtTeamTip.prefab") continue;
        // So do the tip's small parts (its support sign, its cards, hidden until placed, and its
        // icon pair), each smaller than a blank picture's threshold.
        if (key == "Prefab/Main/WorldMapPVE/CityTipChildMxText.prefab" ||
            key == "Prefab/Main/WorldMapPVE/CityTipChildAtvCardListUI.prefab" ||
            key == "Prefab/Main/WorldMapPVE/CityTipChildGenIconListUI.prefab")
            continue;
        // The red-point badge is a dot of a few pixels: drawn on the mission list's tab in its picture.
        if (key == "Prefab/Control/Component/redPoint.prefab") continue;
        // The guide's pointer gives its frame the built-in material, which the source folder of a
        // template's drawing does not hold: drawn over a window with --guide, as its golden shows.
        if (key == "Prefab/Control/CommonComp/WizardPoint.prefab") continue;
        if (!key.starts_with("GenModel/") && !key.starts_with("FX/") && !key.starts_with("StageScenes/") &&
            !key.starts_with("RootMap/") && !board3d)
            keys.push_back(key);
    }
    ASSERT_GE(keys.size(), 20u);
    // Each run waits about a second of real time for its pictures: run them side by side.
    std::vector<std::future<CommandResult>> runs;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::vector<std::string> args = {"--out",      dir / (std::to_string(i) + ".png"),
                                               "--width",    "540",
                                               "--height",   "960",
                                               "--text",     "cells",
                                               "--template", keys[i],
                                               "--assets",   root};
        runs.push_back(std::async(std::launch::async, [args] { return RunTool(TEZ_SNAPSHOT_PATH, args); }));
    }
    const platform::Color slate{0.3f, 0.4f, 0.5f, 1};
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const CommandResult r = runs[i].get();
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(r.out.find("[Error]"), std::string::npos) << r.out;
        const auto picture = PictureFile::ReadPng(dir / (std::to_string(i) + ".png"));
        ASSERT_TRUE(picture);
        int shown = 0;
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                const platform::Color c = picture->Get(x, y);
                shown += std::abs(c.r - slate.r) + std::abs(c.g - slate.g) + std::abs(c.b - slate.b) > 0.06f
                             ? 1
                             : 0;
            }
        }
        const bool clearOverlay = std::find(clear.begin(), clear.end(), keys[i]) != clear.end();
        if (clearOverlay)
            EXPECT_EQ(shown, 0);
        else
            EXPECT_GT(shown, 1000) << "a blank picture";
    }
}

}  // namespace
}  // namespace tez::test
