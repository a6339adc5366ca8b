// The four programs share one command-line convention: --help and -h print the usage and exit 0,
// --version prints the version, --opt=value works as --opt value, and a bad argument is one
// line naming it with a hint to --help, exit 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "main/ClientCommandLine.h"
#include "main/SnapshotCommandLine.h"
#include "main/cli/CommandLine.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace tez::test {
namespace {

// One row for each way of starting a program that has its own usage. The battle mode is a row of
// its own because it prints its own name in its help, version and error lines.
struct Program {
    // Compared with the output word for word, so it must equal the name the program gives its
    // parser, mode included.
    const char* name;
    std::string path;
    std::vector<std::string> lead;  // the mode, for tez-client battle
};

// Built once, on the first call. HelpTextsSayWhatTheProgramsDo picks rows 0 and 2 by position, so
// a new row belongs at the end.
const std::vector<Program>& Programs() {
    static const std::vector<Program> programs = {
        {"tez-client", TEZ_CLIENT_PATH, {}},
        {"tez-client battle", TEZ_CLIENT_PATH, {"battle"}},
        {"tez-local-server", TEZ_LOCAL_SERVER_PATH, {}},
        {"tez-snapshot", TEZ_SNAPSHOT_PATH, {}},
        {"tez-pack", TEZ_PACK_PATH, {}},
    };
    return programs;
}

// Takes args by value because the mode is put in front of them: {"battle"} and {"--help"} become
// "battle --help". The streams text is shell redirection added after the command; by default
// stderr joins stdout, so r.out holds both.
CommandResult RunProgram(const Program& p, std::vector<std::string> args,
                         const std::string& streams = " 2>&1") {
    args.insert(args.begin(), p.lead.begin(), p.lead.end());
    // Here CommandLine is the test helper that joins a path and its words into a shell command,
    // not the parser class cli::CommandLine.
    return RunCommand(CommandLine(p.path, args) + streams);
}

// Runs the built programs as processes, so it covers what each main does with the parser's exit
// code as well as the parsing.
TEST(CommandLines, HelpVersionAndErrorsAlike) {
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.name);
        for (const char* help : {"--help", "-h"}) {
            // The usage on stdout alone, exit 0.
            const CommandResult r = RunProgram(p, {help}, " 2>/dev/null");
            // With stderr thrown away, the usage can be found in r.out just if it went to stdout.
            EXPECT_EQ(r.code, 0) << r.out;
            EXPECT_TRUE(r.out.starts_with(std::string("usage: ") + p.name)) << r.out;
        }
        const CommandResult version = RunProgram(p, {"--version"});
        EXPECT_EQ(version.code, 0);
        // The streams are merged here, so equality also shows that nothing else was printed on
        // either of them.
        EXPECT_EQ(version.out, std::string(p.name) + " " + cli::kVersion + "\n");
        const CommandResult bad = RunProgram(p, {"--no-such-option"});
        EXPECT_EQ(bad.code, 2);
        // Compares the whole output, which pins both the wording and that the error is a single
        // line with no usage after it.
        EXPECT_EQ(bad.out,
                  std::string(p.name) + ": unknown option '--no-such-option' (see " + p.name + " --help)\n");
    }
}

// Every program's help tells the truth about what it does.
TEST(CommandLines, HelpTextsSayWhatTheProgramsDo) {
    // Row 0 is tez-client without a mode, whose help describes the init servers.
    const CommandResult client = RunProgram(Programs()[0], {"--help"});
    EXPECT_NE(client.out.find("shuffled order"), std::string::npos) << client.out;
    // The addresses are tried in a shuffled order, so the help must not promise the order of the
    // command line.
    EXPECT_EQ(client.out.find("in order"), std::string::npos) << client.out;
    // Row 2 is tez-local-server.
    const CommandResult server = RunProgram(Programs()[2], {"--help"});
    EXPECT_NE(server.out.find("--port N"), std::string::npos) << server.out;
    EXPECT_NE(server.out.find("--verbose"), std::string::npos) << server.out;
}

// A value joined with '=' reads as one given apart.
TEST(CommandLines, ValuesJoinedWithAnEqualsSign) {
    // Gives the picture a folder of its own, so the run leaves nothing among the working files.
    TempDir dir;
    const std::string out = dir / "w.png";
    // Mixes both forms on one line: --out, --width and --text are joined, --height has its value
    // apart. The size in the answer, 64 x 48, shows that neither form swallowed its neighbour.
    const CommandResult snap = RunCommand(
        CommandLine(TEZ_SNAPSHOT_PATH, {"--out=" + out, "--width=64", "--height", "48", "--text=cells"}) +
        " 2>&1");
    EXPECT_EQ(snap.code, 0) << snap.out;
    EXPECT_NE(snap.out.find("64 x 48 drawn to " + out), std::string::npos) << snap.out;
    // 9 is a proper number below the smallest width, so this reaches the range half of the
    // message. The joined value is quoted back without its option name or '='.
    const CommandResult range =
        RunCommand(CommandLine(TEZ_SNAPSHOT_PATH, {"--out", out, "--width=9"}) + " 2>&1");
    EXPECT_EQ(range.code, 2);
    EXPECT_EQ(range.out,
              "tez-snapshot: --width is out of range or not a number: '9' (see tez-snapshot --help)\n");
    // One positional word is too few for tez-pack. The wording is left open; what is held is exit
    // 2 and one line, counted by its newline.
    const CommandResult pack = RunCommand(CommandLine(TEZ_PACK_PATH, {"only-one"}) + " 2>&1");
    EXPECT_EQ(pack.code, 2);
    EXPECT_EQ(std::count(pack.out.begin(), pack.out.end(), '\n'), 1) << pack.out;
    // 70000 is a number but lies above 65535, the largest TCP port.
    const CommandResult port = RunCommand(CommandLine(TEZ_LOCAL_SERVER_PATH, {"--port=70000"}) + " 2>&1");
    EXPECT_EQ(port.code, 2);
    EXPECT_NE(port.out.find("--port needs a port from 1 to 65535, not '70000'"), std::string::npos)
        << port.out;
}

// Output lost to a full disk is no success: exit 4 and a line on stderr saying so, with the
// system's reason.
TEST(CommandLines, StdoutThatCannotBeWrittenEndsWithExitFour) {
    // The stage list and the picture need a writable folder, so that stdout is the one thing that
    // fails.
    TempDir dir;
    struct Case {
        const char* name;
        std::string line;
    };
    // Covers the ways a program writes to stdout: usage, version, a long listing and the line
    // reporting a drawn file. The picture itself goes to the writable folder, so an exit of 4
    // there comes from the report and not from the PNG.
    const Case cases[] = {
        {"help", CommandLine(TEZ_CLIENT_PATH, {"--help"})},
        {"version", CommandLine(TEZ_PACK_PATH, {"--version"})},
        {"stage list", CommandLine(TEZ_CLIENT_PATH, {"battle", "--list-stages", "--data-dir", dir / "data"})},
        {"picture", CommandLine(TEZ_SNAPSHOT_PATH, {"--out", dir / "w.png", "--width", "32", "--height", "32",
                                                    "--text", "cells"})},
    };
    for (const Case& c : cases) {
        // The shell applies redirections from left to right: stderr is first tied to the pipe,
        // then stdout alone moves to the full device. Written the other way round, both would go
        // to /dev/full and the error line would be lost.
        SCOPED_TRACE(c.name);
        // stderr to the pipe, stdout to the full device.
        const CommandResult r = RunCommand(c.line + " 2>&1 >/dev/full");
        EXPECT_EQ(r.code, 4) << r.out;
        // /dev/full is a Linux device whose writes fail with ENOSPC, and this is the system's text
        // for that error.
        EXPECT_NE(r.out.find(": the output cannot be written: No space left on device\n"), std::string::npos)
            << r.out;
        // The first newline being the last character means there is exactly one line.
        EXPECT_EQ(r.out.find("\n"), r.out.size() - 1) << "one line";
    }
}

// The parsers in process: a line gives the options the programs run with, or the one error line
// and the usage exit. (The folders' options set the program's paths, so none is given here.)
struct ParsedLine {
    // What the parser returned: nullopt to go on, else the exit code. The usage and version text
    // on the other stream is not kept, as the process tests above cover it.
    std::optional<int> stopped;
    std::string err;
};

// Parse is any callable taking argc, argv, out and err, which lets the client's and the snapshot's
// parsers share this although their further arguments differ; the caller's lambda binds those.
template <class Parse>
ParsedLine ParseLine(std::vector<std::string> words, Parse parse) {
    // The parsers take char**, as main does, so the words are taken by value to have writable
    // storage. The pointers hold because words is not changed after this loop.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    // main's argv ends with a null pointer, and this list keeps that shape. The count passed on
    // comes from words, so the null is not included.
    argv.push_back(nullptr);
    std::ostringstream out, err;
    ParsedLine r;
    r.stopped = parse(static_cast<int>(words.size()), argv.data(), out, err);
    r.err = err.str();
    return r;
}

// The error line of `program`, as the convention writes it.
std::string ErrorLine(const std::string& program, const std::string& message) {
    // ErrorLine("tez-client", "unknown option '--seed'") gives "tez-client: unknown option
    // '--seed' (see tez-client --help)" and a newline.
    return program + ": " + message + " (see " + program + " --help)\n";
}

// A table of lines, each with its expected result: accepted ones are checked by the options they
// leave, refused ones by their full error line.
TEST(CommandLines, ClientLinesGiveTheirOptions) {
    struct Case {
        std::vector<std::string> words;
        std::optional<int> stopped;
        std::string err;  // the error line, when stopped with 2
        // Left null in the refused cases, where the options may be half filled and are not looked
        // at.
        std::function<bool(const ClientOptions&)> check;
    };
    const std::string battle = "tez-client battle";
    // The ranges are tried at their edges: 18446744073709551615 is the largest seed and passes,
    // one more is refused, and 100000 is the last round allowed for a retreat.
    const Case cases[] = {
        {{"tez-client", "--init-url", "http://127.0.0.1:9/init", "--init-url=https://a.example/i",
          "--verbose"},
         std::nullopt,
         "",
         [](const ClientOptions& o) {
             // The first address passes as http because its host is loopback. The second was
             // joined with '=', so finding it at index 1 shows both that form and that the
             // addresses keep their order.
             return !o.battle && o.verbose && o.initUrls.size() == 2 &&
                    o.initUrls[1] == "https://a.example/i";
         }},
        {{"tez-client", "--init-url", "http://example.com/init"},
         2,
         ErrorLine("tez-client",
                   "--init-url needs an https address (http only to a loopback host), not "
                   "'http://example.com/init'"),
         nullptr},
        {{"tez-client", "--init-url=https://a/1", "--init-url=https://a/2", "--init-url=https://a/3",
          "--init-url=https://a/4"},
         2,
         ErrorLine("tez-client", "--init-url names at most three init servers"),
         nullptr},
        // The battle mode's options are not the main job's.
        {{"tez-client", "--seed", "1"}, 2, ErrorLine("tez-client", "unknown option '--seed'"), nullptr},
        {{"tez-client", "battle"},
         std::nullopt,
         "",
         [](const ClientOptions& o) {
             // A bare mode shows the defaults. snapshotRound starts at -1, which keeps "no round
             // given" apart from round 0, the deployed start; the two folders come from the
             // ClientDirs passed below.
             return o.battle && !o.preview && o.job.seed == 1 && o.job.snapshotRound == -1 &&
                    !o.job.playerAuto && o.job.tableDir == "tables" && o.job.answerDir == "answers";
         }},
        {{"tez-client", "battle", "--stage", "root0_s2", "--seed=7", "--player", "auto", "--snapshot",
          "b.png", "--snapshot-round", "0", "--snapshot-text", "cells", "--verbose"},
         std::nullopt,
         "",
         [](const ClientOptions& o) {
             // Round 0 must come through as 0 and not fall back to -1. The job's own verbose flag
             // is tested because the parser copies it after its loop.
             return o.battle && !o.preview && o.job.stageID == "root0_s2" && o.job.seed == 7 &&
                    o.job.playerAuto && o.job.snapshotRound == 0 && o.job.snapshotCells && o.job.verbose;
         }},
        {{"tez-client", "battle", "--seed", "18446744073709551615", "--retreat-after", "100000"},
         std::nullopt,
         "",
         [](const ClientOptions& o) { return o.job.seed == UINT64_MAX && o.job.retreatAfter == 100000; }},
        {{"tez-client", "battle", "--seed", "-1"},
         2,
         ErrorLine(battle, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"),
         nullptr},
        {{"tez-client", "battle", "--seed", "18446744073709551616"},
         2,
         ErrorLine(battle,
                   "--seed needs a whole number from 0 to 18446744073709551615, not "
                   "'18446744073709551616'"),
         nullptr},
        {{"tez-client", "battle", "--player", "mouse"},
         2,
         ErrorLine(battle, "--player is taps or auto, not 'mouse'"),
         nullptr},
        {{"tez-client", "battle", "--player", "auto", "--retreat-after", "3"},
         2,
         ErrorLine(battle,
                   "--retreat-after is the scripted player's retreat; it cannot go with --player auto, "
                   "--short or --replay"),
         nullptr},
        {{"tez-client", "battle", "--short", "--forecast"},
         2,
         ErrorLine(battle,
                   "--player, --replay and --short play through the battle window; they cannot go with "
                   "--forecast"),
         nullptr},
        {{"tez-client", "battle", "--replay", "r.json", "--replay-out", "o.json"},
         2,
         ErrorLine(battle, "--replay plays a written replay; it cannot go with --short or --replay-out"),
         nullptr},
        {{"tez-client", "battle", "--replay", "r.json", "--snapshot", "b.png"},
         2,
         ErrorLine(battle,
                   "--snapshot draws the battle window of a played battle; it cannot go with --replay or "
                   "--short"),
         nullptr},
        {{"tez-client", "battle", "--snapshot-round", "2"},
         2,
         ErrorLine(battle, "--snapshot-round and --snapshot-text go with --snapshot FILE"),
         nullptr},
        {{"tez-client", "preview", "--stage", "root0_s2", "--fight-type", "i2", "--attack"},
         std::nullopt,
         "",
         [](const ClientOptions& o) {
             // Preview sets battle as well, so both are expected here, while the plain battle
             // cases above demand that preview stays off.
             return o.battle && o.preview && o.previewJob.stageID == "root0_s2" &&
                    o.previewJob.fightType == "i2" && o.previewJob.attack && !o.previewJob.stratagem &&
                    o.previewJob.tableDir == "tables" && o.previewJob.answerDir == "answers";
         }},
        {{"tez-client", "preview", "--forecast"},
         2,
         ErrorLine("tez-client preview", "unknown option '--forecast'"),
         nullptr},
    };
    for (const Case& c : cases) {
        // Names the case by its first option or mode and its last word, or by the program when the
        // line has nothing else.
        SCOPED_TRACE(c.words.size() > 1 ? c.words[1] + " ... " + c.words.back() : c.words[0]);
        // Fresh for each case: the parser writes just what the line gives, so values left from the
        // case before would pass for defaults.
        ClientOptions options;
        // The last folder in ClientDirs is empty, which keeps the parser from setting the asset
        // folder of this test process.
        const ParsedLine r = ParseLine(c.words, [&](int argc, char** argv, std::ostream& out,
                                                    std::ostream& err) {
            return ParseClientCommandLine(argc, argv, options, ClientDirs{"tables", "answers", ""}, out, err);
        });
        EXPECT_EQ(r.stopped, c.stopped) << r.err;
        // The text is compared just for refusals; for accepted lines, the line above prints it if
        // the result is not the expected one.
        if (c.stopped == 2) EXPECT_EQ(r.err, c.err);
        if (c.check) EXPECT_TRUE(c.check(options));
    }
}

// Works as the client table does, for tez-snapshot, where many options belong to one window or
// sheet; most refusals here are an option given without its partner or beside a rival.
TEST(CommandLines, SnapshotLinesGiveTheirOptions) {
    struct Case {
        std::vector<std::string> words;
        std::optional<int> stopped;
        // Holds the bare message without program name and hint, since these lines share one
        // program; the loop below wraps it with ErrorLine.
        std::string err;
        std::function<bool(const SnapshotOptions&)> check;
    };
    const Case cases[] = {
        {{"tez-snapshot", "--out", "a.png", "--window", "battle", "--round", "3", "--dpi=440.5"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) {
             // "battle" is a short name that the parser turns into the window class, and it brings
             // the default stage with it. 440.5 has an exact binary form, so comparing floats with
             // == holds. "built" is the asset folder handed to the parser, kept because the line
             // names none.
             return o.window == "WarChessMod" && o.stage == "root0_s1" && o.round == 3 && o.dpi == 440.5f &&
                    o.assets == "built" && !o.detail && o.width == 1920;
         }},
        {{"tez-snapshot", "--out", "a.png", "--window", "login-main-empty", "--assets", "/a"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) {
             // One short name sets two things, the window and the empty account. Here --assets
             // replaces the "built" folder.
             return o.emptyAccount && o.window == "LoginMainbtnListMod" && o.assets == "/a";
         }},
        {{"tez-snapshot", "--out", "a.png", "--window", "reconnect", "--width", "16", "--height=8192"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) {
             // 16 and 8192 both pass, while a width of 9 is refused in the process test above. The
             // stage stays empty because this window plays no battle, unlike the "battle" case,
             // which fills it in.
             return o.reconnect && o.window == "CommonWindow" && o.width == 16 && o.height == 8192 &&
                    o.stage.empty();
         }},
        {{"tez-snapshot", "--window", "battle"}, 2, "--out FILE is needed", nullptr},
        {{"tez-snapshot", "--out", "a.png", "--text", "pixels"},
         2,
         "--text is glyphs or cells, not 'pixels'",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "MissionListMod", "--tab", "4"},
         2,
         "--tab is out of range or not a number: '4'",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "battle", "--template", "Prefab/UI/LoginMod.prefab"},
         2,
         "--window and --template draw one thing each: give one",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "MissionListMod", "--round", "2"},
         2,
         "--round goes with --window battle or battle-detail",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "battle", "--round", "2", "--select"},
         2,
         "--round plays the battle: it does not go with --select, --banner, --skill-press, --bubble or --aim",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "stratagem", "--stage", "root0_s1"},
         2,
         "--stage goes with --window battle",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "PhoneBindMod", "--state", "1"},
         2,
         "--state goes with --window LoginMobileMod or WorldMapPVEMod",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--stage", "root0_s1"},
         2,
         "--stage goes with --window battle",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenDetailUI", "--gen", "g_guanyu"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) { return o.genDetail && o.gen == "g_guanyu" && !o.iconSheet; }},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-icons"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) { return o.iconSheet && o.window == "gen-icons" && !o.genDetail; }},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-rows", "--layout", "3"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) {
             // With no size given, the rows are drawn upright at 1080 x 1920, not at the 1920
             // width the battle window gets.
             return o.rowSheet && o.layout == 3 && !o.landscape && o.width == 1080 && o.height == 1920;
         }},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-rows", "--layout", "2", "--landscape"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) {
             // --landscape swaps the two default sides. Layout 2 has such rows; a case below shows
             // that layout 1 is refused with the same flag.
             return o.rowSheet && o.landscape && o.width == 1920 && o.height == 1080;
         }},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-rows"},
         2,
         "--sheet gen-rows needs --layout N",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-rows", "--layout", "1", "--landscape"},
         2,
         "layout 1 has no landscape rows",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-rows", "--layout", "5"},
         2,
         "--layout is out of range or not a number: '5'",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-icons", "--layout", "0"},
         2,
         "--layout goes with --sheet gen-rows",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenDetailUI"},
         2,
         "--window GenDetailUI needs --gen ID",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenFilterMod", "--gen", "g_guanyu"},
         2,
         "--gen goes with --window GenDetailUI, GenEquipInfoMod or GenPieceSelectSimpleMod",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenPieceSelectSimpleMod"},
         2,
         "--window GenPieceSelectSimpleMod needs --gen ID",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenPieceSelectSimpleMod", "--gen", "g_zhangfei"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) { return o.pieceWindow && o.gen == "g_zhangfei"; }},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenListMod", "--tab", "4", "--sort", "2"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) {
             // The bound of --tab depends on the window and its direction: 4 passes for GenListMod
             // upright, is refused for it with --landscape, and is out of range for
             // MissionListMod.
             return o.roster && o.tab == 4 && o.sort == 2 && o.width == 1080 && o.height == 1920;
         }},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenListMod", "--tab", "4", "--landscape"},
         2,
         "--tab of GenListMod is 0 to 3",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "MissionListMod", "--sort", "1"},
         2,
         "--sort goes with --window GenListMod",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenEquipInfoMod", "--gen", "g_zhaoyun", "--pos",
          "3"},
         std::nullopt,
         "",
         [](const SnapshotOptions& o) { return o.equipWindow && o.gen == "g_zhaoyun" && o.pos == 3; }},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenEquipInfoMod", "--gen", "g_zhaoyun", "--pos",
          "6"},
         2,
         "--pos is out of range or not a number: '6'",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--window", "GenDetailUI", "--gen", "g_guanyu", "--pos", "1"},
         2,
         "--pos goes with --window GenEquipInfoMod",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-heads"},
         2,
         "--sheet is gen-icons or gen-rows, not 'gen-heads'",
         nullptr},
        {{"tez-snapshot", "--out", "a.png", "--sheet", "gen-icons", "--window", "GenFilterMod"},
         2,
         "--sheet draws a sheet of its own: no --window or --template",
         nullptr},
    };
    for (const Case& c : cases) {
        // The last word alone labels a failure, as the first ones are nearly the same in each
        // case.
        SCOPED_TRACE(c.words.back());
        // Made anew for each case, so that flags such as genDetail or iconSheet tested for false
        // cannot be left over from an earlier line.
        SnapshotOptions options;
        const ParsedLine r =
            ParseLine(c.words, [&](int argc, char** argv, std::ostream& out, std::ostream& err) {
                // "built" stands for the packed assets' folder, the value the first case expects
                // when --assets is not given.
                return ParseSnapshotCommandLine(argc, argv, options, "built", out, err);
            });
        EXPECT_EQ(r.stopped, c.stopped) << r.err;
        // Adds the program name and the --help hint around the case's message, so the whole line
        // is compared and not just a part of it.
        if (c.stopped == 2) EXPECT_EQ(r.err, ErrorLine("tez-snapshot", c.err));
        if (c.check) EXPECT_TRUE(c.check(options));
    }
}

}  // namespace
}  // namespace tez::test
