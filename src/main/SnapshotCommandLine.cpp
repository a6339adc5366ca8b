/*
 * Turns the tool's arguments into a filled SnapshotOptions, or into an exit code with the message
 * already written. The known options are declared and parsed first, then a loop copies the values
 * into their fields and checks the numbers against their ranges. After the loop a chain of checks
 * refuses options that do not go together and replaces most of the tool's own window names by a
 * registered window's name plus a flag. The order of that chain matters: some checks compare the
 * window name as typed, others the name an earlier step has put in its place.
 */
#include "main/SnapshotCommandLine.h"

#include <charconv>
#include <cstdlib>
#include <ostream>
#include <utility>

#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/FightPreviewTrickMod.h"
#include "battle/ui/WarChessFullyAutomaticMod.h"
#include "battle/ui/WarChessMod.h"
#include "login/LoginMainbtnListMod.h"
#include "login/LoginMobileMod.h"
#include "login/LoginServerListMod.h"
#include "login/PhoneBindMod.h"
#include "main/cli/CommandLine.h"
#include "missions/MissionListMod.h"
#include "ui/framework/MessageManager.h"
#include "worldmap/WorldMapPVEMod.h"

namespace tez {

namespace {

namespace render = platform::render;

// The command line's names of windows drawn after a set-up of their own (the battle window's
// with the stage it shows by default), and of variants of a window.
constexpr const char* kBattleWindow = "battle";
constexpr const char* kBattleDetailWindow = "battle-detail";
constexpr const char* kResultWindow = "result";
constexpr const char* kCountryPicker = "country-picker";
constexpr const char* kPreviewWindow = "preview";
constexpr const char* kAutomaticWindow = "automatic";
constexpr const char* kStratagemWindow = "stratagem";
// Filled in when battle, battle-detail, result, preview or automatic comes without --stage.
constexpr const char* kDefaultStage = "root0_s1";
// The login main screen for an account that has no server to show.
constexpr const char* kLoginMainEmpty = "login-main-empty";
// Does not reach the caller as a window name: ParseArgs replaces it by MessageManager's name and
// sets `reconnect`.
constexpr const char* kReConnectWindow = "reconnect";
// The server list on its all-servers page.
constexpr const char* kServerListAll = "server-list-all";
// The tip of a general, and the sheet of general icons.
constexpr const char* kGenDetailTip = "GenDetailUI";
// The two sheet names are values of --sheet. ParseArgs copies the chosen one into `window` as
// well, so a sheet passes through the later checks like a window.
constexpr const char* kGenIconSheet = "gen-icons";
constexpr const char* kGenRowSheet = "gen-rows";
// This name and the next two are compared to set a flag, and stay in `window` unchanged.
constexpr const char* kGenEquipWindow = "GenEquipInfoMod";
constexpr const char* kGenPieceWindow = "GenPieceSelectSimpleMod";
constexpr const char* kRosterWindow = "GenListMod";

// Handed to the command line as its usage printer. Ranges and defaults are written out by hand, so
// a change to a range in ParseArgs or to a default in SnapshotOptions needs the same change here.
// The default density is 304.8 / 2.54 = 120 pixels per centimetre.
void PrintUsage(std::ostream& out) {
    out << "usage: tez-snapshot --out FILE [--texts FILE] [--width W] [--height H] [--dpi D]\n"
           "                    [--text glyphs|cells]\n"
           "                    [--template KEY --assets DIR | --window NAME --assets DIR [--stage ID] "
           "[--select] [--banner] [--skill-press] [--bubble] [--aim] [--bound] [--guide OBJ]]\n"
           "                    [--window battle|battle-detail --assets DIR [--stage ID] [--round N]]\n"
           "                    [--window LoginMobileMod --assets DIR [--state N]]\n"
           "                    [--window MissionListMod --assets DIR [--tab N]]\n"
           "                    [--window GenListMod [--tab N] [--sort N] [--landscape]]\n"
           "                    [--window GenDetailUI --gen ID | --sheet gen-icons |\n"
           "                     --sheet gen-rows --layout N [--landscape]] [--assets DIR]\n"
           "                    [--window GenEquipInfoMod --gen ID [--pos N]] [--assets DIR]\n"
           "                    [--window GenPieceSelectSimpleMod --gen ID] [--assets DIR]\n"
           "Draws the sample window (or a UI template of the asset catalogue) to FILE as PNG.\n"
           "  --out FILE       the picture to write (its folder must exist)\n"
           "  --texts FILE     also writes the texts drawn, one per line in draw order\n"
           "  --width W        screen width in pixels, 16 to 8192 (default 1920)\n"
           "  --height H       screen height in pixels, 16 to 8192 (default 1080)\n"
           "  --dpi D          screen density in dots per inch, 50 to 2000 (default 304.8: 120 per cm)\n"
           "  --text M         glyphs (default: the CJK font) or cells (one block per character)\n"
           "  --template KEY   a template of the asset catalogue, e.g. Prefab/UI/LoginMod.prefab\n"
           "  --window NAME    a window the game registers, e.g. GameLoadingMod, with its sample data;\n"
           "                   WorldMapPVEMod: the sample chapter's map after its start, the sample account\n"
           "                   verified and the sample role entered: its teams, the 3D map under it, its\n"
           "                   minimap, two own cities and an enemy one opened with their tips (广宗 with\n"
           "                   its three sample missions, 幽州 with the first team before it), a king's "
           "talk,\n"
           "                   the mission button suggesting a mission, the team bar with the second team\n"
           "                   selected and travelling, team tips (a line, a countdown) and the side list;\n"
           "                   battle: the battle window at the deployment of a sample stage;\n"
           "                   battle-detail: the same with its detail dialog open (the stage's end rules)\n"
           "                   result: the battle won and its result window, filled from the stand-in's "
           "reply\n"
           "                   country-picker: the phone-account window's country-code picker, searched for "
           "中国\n"
           "                   LoginMainbtnListMod: the login main screen over the stand-in's sample account "
           "as its\n"
           "                   verification fills it (the sample servers, the sample role preselected);\n"
           "                   login-main-empty: the same screen for an account without servers\n"
           "                   preview: the fight preview of a city attack on the sample stage (--stage) "
           "for\n"
           "                   the sample role's team, its estimate done\n"
           "                   automatic: the sample stage settled as a short fight, its loading screen\n"
           "                   stratagem: the stratagem window on the sample enemy city with three "
           "proposals\n"
           "                   GenFilterMod: the general filter window with the gold and red qualities, camp "
           "蜀 and the\n"
           "                   king ticked, the green quality fixed grey\n"
           "                   LoginServerListMod: the server list on its role page (sample roles and "
           "servers)\n"
           "                   server-list-all: the server list on its all-servers page\n"
           "                   RoleInfoMod: the role information window of the sample role (VIP 12) on its "
           "server\n"
           "                   RoleSettingMod: the settings window with the stored (default) settings\n"
           "                   ResPointListMod: the player's resource-point list over four sample points\n"
           "                   ResPointSltFilterMod: its filter window with levels 1 and 3 ticked\n"
           "                   PropEquipFilterMod: the equipment filter with qualities 2 and 4, role type 1\n"
           "                   and hide-worn ticked\n"
           "                   GenExpFilterMod: the inheritance filter with camp 1, state 4, stage 0 and\n"
           "                   sex 1 ticked\n"
           "                   StoryPlayerStyle0Mod: a sample narration paragraph (title and message) over "
           "the dark mask\n"
           "                   StoryPlayerStyle1Mod: the sample stories' first dialogue paragraph (a "
           "speaker, a\n"
           "                   name, a line, two buttons and a reward list) over the dark mask\n"
           "                   StoryPlayerStyle2Mod: a sample dialogue paragraph (speaker and line) under "
           "the\n"
           "                   speaker's video area\n"
           "                   reconnect: the reconnection dialog, the device's date and time fixed at\n"
           "                   2026-03-01 08:30:00 (UTC+8)\n"
           "                   ModifyHeadMod: the head window over the sample table's first 12 heads, the\n"
           "                   sample role's head (1) current and another (5) chosen\n"
           "                   ModifyNickNameMod: the nickname window after a first rename, without the\n"
           "                   rename prop and with too little gold: the price in red\n"
           "                   CityResPointListMod: the resource points of 涿郡 on the free tab of their "
           "first\n"
           "                   level and type, the sample role holding a wood point and another lord an iron "
           "one\n"
           "                   MissionListMod: the mission list over the sample tables with the sample\n"
           "                   role's tasks (the tab of --tab)\n"
           "                   GenDetailUI: the tip of the general --gen as a reward cell's tap opens it,\n"
           "                   after its radar has faded in\n"
           "                   GenListMod: the roster of the sample role (--tab, --sort), in landscape\n"
           "                   with --landscape\n"
           "                   GenEquipInfoMod: the equipment window of the sample role's general --gen's\n"
           "                   item in slot --pos, as the general's equipment pane opens it\n"
           "                   GenPieceSelectSimpleMod: the piece selection of the sample role's general\n"
           "                   --gen's copies, as a combo slot opens it\n"
           "  --gen ID         with --window GenDetailUI, GenEquipInfoMod or GenPieceSelectSimpleMod: the\n"
           "                   general (e.g. g_guanyu)\n"
           "  --pos N          with --window GenEquipInfoMod: the slot 0 to 5 (default 0)\n"
           "  --sheet gen-icons  a sheet of the general icons of the sample role: badges, working\n"
           "                   panels (vice, wife, team, officer, arena team) and the lock\n"
           "  --sheet gen-rows  the sample role's generals as roster rows of --layout N (0 attributes,\n"
           "                   1 combat values, 2 skills, 3 vices and wives, 4 equipment); with\n"
           "                   --landscape the landscape rows on a 1920 x 1080 screen, else portrait\n"
           "                   rows on 1080 x 1920 unless --width/--height say (no landscape\n"
           "                   layout 1)\n"
           "  --stage ID       the sample stage of --window battle, battle-detail, result, automatic or\n"
           "                   preview (default root0_s1)\n"
           "  --round N        with --window battle or battle-detail: the battle played to the player's\n"
           "                   step of round N (1 to 99; the steps before it by the window's automatic\n"
           "                   play), a general selected and an enemy in its reach tapped once, the attack\n"
           "                   previewed (without an enemy in reach, the nearest shown as its target)\n"
           "  --select         with --window battle: the player's first general selected and the other\n"
           "                   side's first general targeted, with a sample preview (a third of its life "
           "lost)\n"
           "  --banner         with --window battle: the player's step banner, and the state list of the\n"
           "                   player's first general with sample states\n"
           "  --bubble         with --window battle: the unit tips over the generals, the other side's "
           "first\n"
           "                   general speaking in its bubble\n"
           "  --skill-press    with --window battle: the player's first general's skills on the skill bar\n"
           "                   and a long press on its first skill with an area, its detail popup open\n"
           "  --aim            with --window battle: the deployment confirmed, the player's first general\n"
           "                   with a skill selected and that skill aimed from the skill bar\n"
           "  --state N        with --window LoginMobileMod: its state 0 to 5 (default: as it opens, 0\n"
           "                   with the two sample saved accounts); with --window WorldMapPVEMod: 1 the\n"
           "                   team bar collapsed to its row of heads\n"
           "  --tab N          with --window MissionListMod: the tab 0 to 3 (default 0); tab 1 shows the\n"
           "                   daily step row; with --window GenListMod: its tab 0 to 4 (3 in landscape)\n"
           "  --sort N         with --window GenListMod: the tab's column N sorted, higher first\n"
           "  --guide OBJ      with --window: a guide on the window's element OBJ (its pointer, the mask\n"
           "                   closed onto it and a tip bubble)\n"
           "  --bound          with --window PhoneBindMod: an account with the sample phone, the bound "
           "state\n"
           "  --assets DIR     the built asset folder, with the templates and the configuration pack\n"
           "                   Cfgs/<language>/allcfg (default: $TEZ_ASSET_DIR, else the build's)\n"
           "Exit codes: 0 written (a template that does not load is drawn as a placeholder),\n"
           "1 the window does not open or cannot be drawn (no picture), 2 bad command line,\n"
           "4 the picture or stdout cannot be written.\n";
}

// As tez-client finds its assets: $TEZ_ASSET_DIR, else the folder the build packs.
std::string DefaultAssets(const std::string& builtAssets) {
    // A variable that is set but empty counts as unset, so the built folder is used then too.
    if (const char* env = std::getenv("TEZ_ASSET_DIR"); env != nullptr && *env != '\0') return env;
    return builtAssets;
}

// Reads the whole text as one number within lo and hi, both included, and writes `value` only on
// success, so a failed option leaves the default in place. The type comes from the bounds and the
// target together, which is why the density's bounds are written as floats.
template <class T>
bool ParseNumber(const std::string& text, T lo, T hi, T& value) {
    T v{};
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail. It stops at the
    // first character that does not fit: "12a" gives 12 with ptr on the 'a', which the comparison
    // with `end` then refuses. A number too large for the type is reported in ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The range is tested as "not inside" rather than "below or above", because from_chars reads
    // "nan" as a float and a NaN would pass both of the latter comparisons.
    if (text.empty() || ec != std::errc() || ptr != end || !(v >= lo && v <= hi)) return false;
    value = v;
    return true;
}

// Expects `o` with its default values: the checks tell an option that was not given by -1 (layout,
// sort, state, tab), 0 (round) or an empty string. Fields are written while the arguments are
// read, so after an exit code `o` may be half filled and should not be used.
std::optional<int> ParseArgs(int argc, char** argv, SnapshotOptions& o, const std::string& builtAssets,
                             std::ostream& out, std::ostream& err) {
    cli::CommandLine line("tez-snapshot", PrintUsage);
    // A name declared here needs its own branch in the loop below. Without one it would fall
    // through to the last branches and have its value judged as that of --text.
    line.Valued("--out")
        .Valued("--texts")
        .Valued("--template")
        .Valued("--window")
        .Valued("--assets")
        .Valued("--width")
        .Valued("--height")
        .Valued("--dpi")
        .Valued("--text")
        .Valued("--stage")
        .Valued("--state")
        .Valued("--tab")
        .Valued("--guide")
        .Valued("--round")
        .Valued("--gen")
        .Valued("--sheet")
        .Valued("--pos")
        .Valued("--layout")
        .Valued("--sort")
        .Flag("--landscape")
        .Flag("--select")
        .Flag("--banner")
        .Flag("--skill-press")
        .Flag("--bubble")
        .Flag("--aim")
        .Flag("--bound");
    // Whatever the parser settles by itself comes back as an exit code and is handed on before any
    // field of `o` is touched.
    if (const std::optional<int> done = line.Parse(argc, argv, 1, out, err)) return done;
    // The default slot 0 is also a valid answer, so the field alone cannot tell whether --pos was
    // given.
    bool posGiven = false;
    // Either --width or --height sets this, and it turns off the swap to an upright screen further
    // down. With --width 1080 alone, a row sheet is therefore 1080 x 1080, the height keeping its
    // default.
    bool sizeGiven = false;
    for (const cli::CommandLine::Arg& arg : line.Args()) {
        const std::string& value = arg.value;
        // Cleared by a failed number only. Text values are taken as they come, and the names among
        // them are compared after the loop, when the other options are known.
        bool ok = true;
        if (arg.name == "--out")
            o.out = value;
        else if (arg.name == "--texts")
            o.texts = value;
        else if (arg.name == "--template")
            o.templateKey = value;
        else if (arg.name == "--window")
            o.window = value;
        else if (arg.name == "--guide")
            o.guide = value;
        else if (arg.name == "--gen")
            o.gen = value;
        else if (arg.name == "--sheet")
            o.sheet = value;
        else if (arg.name == "--pos") {
            // Slots run from 0 to 5. Whether a slot holds anything is found out later, when the
            // equipment window is opened.
            ok = ParseNumber(value, 0, 5, o.pos);
            posGiven = true;
        } else if (arg.name == "--layout")
            ok = ParseNumber(value, 0, 4, o.layout);
        else if (arg.name == "--landscape")
            o.landscape = true;
        else if (arg.name == "--sort")
            ok = ParseNumber(value, 0, 10, o.sort);
        else if (arg.name == "--assets")
            o.assets = value;
        else if (arg.name == "--stage")
            o.stage = value;
        else if (arg.name == "--select")
            o.select = true;
        else if (arg.name == "--banner")
            o.banner = true;
        else if (arg.name == "--skill-press")
            o.skillPress = true;
        else if (arg.name == "--bubble")
            o.bubble = true;
        else if (arg.name == "--aim")
            o.aim = true;
        else if (arg.name == "--state")
            ok = ParseNumber(value, 0, 5, o.state);
        else if (arg.name == "--tab")
            ok = ParseNumber(value, 0, 4, o.tab);
        else if (arg.name == "--round")
            ok = ParseNumber(value, 1, 99, o.round);
        else if (arg.name == "--bound")
            o.bound = true;
        else if (arg.name == "--width") {
            // The bounds apply to each side separately. The shape of the screen is checked after
            // the loop, once both sides are known.
            ok = ParseNumber(value, 16, 8192, o.width);
            sizeGiven = true;
        } else if (arg.name == "--height") {
            ok = ParseNumber(value, 16, 8192, o.height);
            sizeGiven = true;
        } else if (arg.name == "--dpi")
            ok = ParseNumber(value, 50.0f, 2000.0f, o.dpi);
        else if (value == "glyphs" || value == "cells")
            o.text = value == "cells" ? render::TextMode::Cells : render::TextMode::Glyphs;
        else
            return line.Fail(err, "--text is glyphs or cells, not '" + value + "'");
        // One message serves both failures, since ParseNumber does not say which one it met. The
        // first bad value ends the parsing, before the checks on combinations.
        if (!ok) return line.Fail(err, arg.name + " is out of range or not a number: '" + value + "'");
    }
    // The one option without a default or a fallback.
    if (o.out.empty()) return line.Fail(err, "--out FILE is needed");
    // An --assets folder wins over $TEZ_ASSET_DIR, which wins over the built folder. An empty
    // --assets value counts as not given.
    if (o.assets.empty()) o.assets = DefaultAssets(builtAssets);
    // Giving neither is allowed: the sample window is drawn then.
    if (!o.window.empty() && !o.templateKey.empty())
        return line.Fail(err, "--window and --template draw one thing each: give one");
    if (!o.sheet.empty()) {
        // Checked before the two flags are derived, so exactly one of them is true for an accepted
        // sheet.
        if (o.sheet != kGenIconSheet && o.sheet != kGenRowSheet)
            return line.Fail(err, "--sheet is gen-icons or gen-rows, not '" + o.sheet + "'");
        if (!o.window.empty() || !o.templateKey.empty())
            return line.Fail(err, "--sheet draws a sheet of its own: no --window or --template");
        o.iconSheet = o.sheet == kGenIconSheet;
        o.rowSheet = o.sheet == kGenRowSheet;
        // From here on the sheet's name stands as the window. It matches none of the windows that
        // --state, --tab or --bound ask for, so those options are refused with a sheet by the
        // ordinary checks below.
        o.window = o.sheet;
    }
    // the rows' sheet: its layout, and the landscape screen unless a size is given
    if (o.rowSheet && o.layout < 0) return line.Fail(err, "--sheet gen-rows needs --layout N");
    // Set ahead of the other window flags because the checks on --landscape, --sort, the screen
    // size and --tab read it.
    o.roster = o.window == kRosterWindow;
    // Layout 0 is a real layout, so "given" is tested as >= 0 and not as non-zero.
    if (!o.rowSheet && o.layout >= 0) return line.Fail(err, "--layout goes with --sheet gen-rows");
    if (!o.rowSheet && !o.roster && o.landscape)
        return line.Fail(err, "--landscape goes with --sheet gen-rows or --window GenListMod");
    if (!o.roster && o.sort >= 0) return line.Fail(err, "--sort goes with --window GenListMod");
    // The table of row templates in SnapshotGenerals.cpp has no landscape entry for layout 1.
    // Refusing it here gives a command line error instead of a failure while drawing.
    if (o.rowSheet && o.landscape && o.layout == 1) return line.Fail(err, "layout 1 has no landscape rows");
    // the rows and the roster: the landscape screen unless a size is given, else a phone upright
    if ((o.rowSheet || o.roster) && !sizeGiven && !o.landscape) std::swap(o.width, o.height);
    // Runs on the final size. The default 1920 x 1080 passes, --width 1080 --height 1920 does not,
    // and a square screen is refused as well.
    if (o.roster && o.landscape && o.width <= o.height)
        return line.Fail(err, "--landscape draws a screen wider than high");
    // The roster has five tabs upright and four in landscape: --tab 4 passes upright and is
    // refused with --landscape. A tab that was not given is -1 and passes.
    if (o.roster && o.tab >= (o.landscape ? 4 : 5))
        return line.Fail(err, "--tab of GenListMod is 0 to " + std::string(o.landscape ? "3" : "4"));
    // These three windows keep their name in `window`; the flags save the caller the comparison
    // and group the checks on --gen and --pos below.
    o.genDetail = o.window == kGenDetailTip;
    o.equipWindow = o.window == kGenEquipWindow;
    o.pieceWindow = o.window == kGenPieceWindow;
    // None of the three has a default general, so the ID is required. Whether the ID exists is not
    // known here; it is looked up when the window is opened.
    if ((o.genDetail || o.equipWindow || o.pieceWindow) && o.gen.empty())
        return line.Fail(err, "--window " + o.window + " needs --gen ID");
    // The reverse check: a general given to any other window is an error rather than silently
    // ignored.
    if (!o.gen.empty() && !o.genDetail && !o.equipWindow && !o.pieceWindow)
        return line.Fail(err,
                         "--gen goes with --window GenDetailUI, GenEquipInfoMod or GenPieceSelectSimpleMod");
    // Tests posGiven and not the value, so --pos 0 with another window is refused too.
    if (posGiven && !o.equipWindow) return line.Fail(err, "--pos goes with --window GenEquipInfoMod");
    // The name stays in `window` and the flag says what it means, unlike login-main-empty just
    // below, which is replaced.
    o.picker = o.window == kCountryPicker;
    // Becomes the plain login main window plus a flag. Asking for LoginMainbtnListMod directly
    // gives the same window with `emptyAccount` false.
    if (o.window == kLoginMainEmpty) {
        o.emptyAccount = true;
        o.window = LoginMainbtnListMod::kModName;
    }
    // The loop has limited the state to 0 to 5; here it is tied to the two windows that have one.
    // -1, for not given, passes with any window.
    if (o.state >= 0 && o.window != LoginMobileMod::kModName && o.window != WorldMapPVEMod::kModName)
        return line.Fail(err, "--state goes with --window LoginMobileMod or WorldMapPVEMod");
    // The loop's range is the login window's. The map has two states, so --state 3 gets through
    // the loop and is refused here.
    if (o.state > 1 && o.window == WorldMapPVEMod::kModName)
        return line.Fail(err, "--state of WorldMapPVEMod is 0 (the team bar expanded) or 1 (collapsed)");
    if (o.tab >= 0 && o.window != MissionListMod::kModName && !o.roster)
        return line.Fail(err, "--tab goes with --window MissionListMod or GenListMod");
    // The loop lets 4 through for the roster's sake, but the mission list ends at tab 3. The
    // wording repeats the loop's range error, so the user sees the same message for 4 as for 5.
    if (o.tab > 3 && o.window == MissionListMod::kModName)
        return line.Fail(err, "--tab is out of range or not a number: '" + std::to_string(o.tab) + "'");
    if (o.bound && o.window != PhoneBindMod::kModName)
        return line.Fail(err, "--bound goes with --window PhoneBindMod");
    // A guide points at an element of a window, so the plain sample window and a template are
    // refused.
    if (!o.guide.empty() && o.window.empty()) return line.Fail(err, "--guide goes with --window");
    // The window name and the flag go together: MessageManager's name alone does not say that the
    // reconnection dialog is wanted.
    if (o.window == kReConnectWindow) {
        o.reconnect = true;
        o.window = MessageManager::kModName;
    }
    // The same window as LoginServerListMod, which by its own name opens on the role page; the
    // flag asks for the other page.
    if (o.window == kServerListAll) {
        o.serverListAll = true;
        o.window = LoginServerListMod::kModName;
    }
    // Has to come before the battle names are replaced below. After that `window` holds
    // WarChessMod's name, and this check would refuse every --round. Round 0 means the deployment,
    // so the option starts at 1.
    if (o.round > 0 && o.window != kBattleWindow && o.window != kBattleDetailWindow)
        return line.Fail(err, "--round goes with --window battle or battle-detail");
    // A round is reached by playing the battle up to it, while these flags set up a scene of their
    // own on the battle window, so the two cannot be combined.
    if (o.round > 0 && (o.select || o.banner || o.skillPress || o.bubble || o.aim))
        return line.Fail(err,
                         "--round plays the battle: it does not go with --select, --banner, --skill-press, "
                         "--bubble or --aim");
    // The last chain takes one branch per run. The branches for named windows come first and
    // accept a stage or refuse it; the ones after them refuse the battle options for whatever
    // window is left.
    if (o.window == kBattleWindow || o.window == kBattleDetailWindow || o.window == kResultWindow) {
        // Both flags are read from the typed name and so must be set before `window` is
        // overwritten. For plain battle both stay false.
        o.detail = o.window == kBattleDetailWindow;
        o.result = o.window == kResultWindow;
        o.window = WarChessMod::kModName;
        // The default is filled in only in branches that use a stage. Set earlier, it would trip
        // the --stage refusal below for windows without one.
        if (o.stage.empty()) o.stage = kDefaultStage;
    } else if (o.window == kPreviewWindow && !o.select && !o.banner && !o.skillPress && !o.bubble && !o.aim) {
        // Reached only without the battle flags. With --window preview --banner the condition
        // fails, no other named window matches, and the chain ends at the refusal of --banner.
        o.preview = true;
        o.window = FightPreviewMod::kModName;
        if (o.stage.empty()) o.stage = kDefaultStage;
    } else if (o.window == kStratagemWindow) {
        o.stratagem = true;
        o.window = FightPreviewTrickMod::kModName;
        // Needs its own test, because taking this branch skips the general --stage refusal further
        // down.
        if (!o.stage.empty()) return line.Fail(err, "--stage goes with --window battle");
    } else if (o.window == kAutomaticWindow) {
        // This window shows the stage settled as a short fight, so it takes a stage like the
        // battle does and gets the same default.
        o.automatic = true;
        o.window = WarChessFullyAutomaticMod::kModName;
        if (o.stage.empty()) o.stage = kDefaultStage;
    } else if (!o.stage.empty()) {
        // From here the window is none of those above. One error is reported per run: with both
        // --stage and --select given, only --stage is named.
        return line.Fail(err, "--stage goes with --window battle");
    } else if (o.select) {
        return line.Fail(err, "--select goes with --window battle");
    } else if (o.banner) {
        return line.Fail(err, "--banner goes with --window battle");
    } else if (o.skillPress) {
        return line.Fail(err, "--skill-press goes with --window battle");
    } else if (o.bubble) {
        return line.Fail(err, "--bubble goes with --window battle");
    } else if (o.aim) {
        return line.Fail(err, "--aim goes with --window battle");
    }
    // The options now agree with each other. An empty `window` means a template, or the sample
    // window when `templateKey` is empty as well.
    return std::nullopt;
}

}  // namespace

// The single entry point of the parser. The caller goes on to draw only when this returns nullopt,
// and otherwise exits with the code it is given.
std::optional<int> ParseSnapshotCommandLine(int argc, char** argv, SnapshotOptions& options,
                                            const std::string& builtAssets, std::ostream& out,
                                            std::ostream& err) {
    return ParseArgs(argc, argv, options, builtAssets, out, err);
}

}  // namespace tez
