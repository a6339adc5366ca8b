// The four programs share one command-line convention: --help and -h print the usage and exit 0,
// --version prints the version, --opt=value works as --opt value, and a bad argument is one
// line naming it with a hint to --help, exit 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/cli/CommandLine.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace tez::test {
namespace {

struct Program {
    const char* name;
    std::string path;
    std::vector<std::string> lead;  // the mode, for tez-client battle
};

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

CommandResult RunProgram(const Program& p, std::vector<std::string> args,
                         const std::string& streams = " 2>&1") {
    args.insert(args.begin(), p.lead.begin(), p.lead.end());
    return RunCommand(CommandLine(p.path, args) + streams);
}

TEST(CommandLines, HelpVersionAndErrorsAlike) {
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.name);
        for (const char* help : {"--help", "-h"}) {
            // The usage on stdout alone, exit 0.
            const CommandResult r = RunProgram(p, {help}, " 2>/dev/null");
            EXPECT_EQ(r.code, 0) << r.out;
            EXPECT_TRUE(r.out.starts_with(std::string("usage: ") + p.name)) << r.out;
        }
        const CommandResult version = RunProgram(p, {"--version"});
        EXPECT_EQ(version.code, 0);
        EXPECT_EQ(version.out, std::string(p.name) + " " + cli::kVersion + "\n");
        const CommandResult bad = RunProgram(p, {"--no-such-option"});
        EXPECT_EQ(bad.code, 2);
        EXPECT_EQ(bad.out,
                  std::string(p.name) + ": unknown option '--no-such-option' (see " + p.name + " --help)\n");
    }
}

// Every program's help tells the truth about what it does.
TEST(CommandLines, HelpTextsSayWhatTheProgramsDo) {
    const CommandResult client = RunProgram(Programs()[0], {"--help"});
    EXPECT_NE(client.out.find("shuffled order"), std::string::npos) << client.out;
    EXPECT_EQ(client.out.find("in order"), std::string::npos) << client.out;
    const CommandResult server = RunProgram(Programs()[2], {"--help"});
    EXPECT_NE(server.out.find("--port N"), std::string::npos) << server.out;
    EXPECT_NE(server.out.find("--verbose"), std::string::npos) << server.out;
}

// A value joined with '=' reads as one given apart.
TEST(CommandLines, ValuesJoinedWithAnEqualsSign) {
    TempDir dir;
    const std::string out = dir / "w.png";
    const CommandResult snap = RunCommand(
        CommandLine(TEZ_SNAPSHOT_PATH, {"--out=" + out, "--width=64", "--height", "48", "--text=cells"}) +
        " 2>&1");
    EXPECT_EQ(snap.code, 0) << snap.out;
    EXPECT_NE(snap.out.find("64 x 48 drawn to " + out), std::string::npos) << snap.out;
    const CommandResult range =
        RunCommand(CommandLine(TEZ_SNAPSHOT_PATH, {"--out", out, "--width=9"}) + " 2>&1");
    EXPECT_EQ(range.code, 2);
    EXPECT_EQ(range.out,
              "tez-snapshot: --width is out of range or not a number: '9' (see tez-snapshot --help)\n");
    const CommandResult pack = RunCommand(CommandLine(TEZ_PACK_PATH, {"only-one"}) + " 2>&1");
    EXPECT_EQ(pack.code, 2);
    EXPECT_EQ(std::count(pack.out.begin(), pack.out.end(), '\n'), 1) << pack.out;
    const CommandResult port = RunCommand(CommandLine(TEZ_LOCAL_SERVER_PATH, {"--port=70000"}) + " 2>&1");
    EXPECT_EQ(port.code, 2);
    EXPECT_NE(port.out.find("--port needs a port from 1 to 65535, not '70000'"), std::string::npos)
        << port.out;
}

// Output lost to a full disk is no success: exit 4 and a line on stderr saying so, with the
// system's reason.
TEST(CommandLines, StdoutThatCannotBeWrittenEndsWithExitFour) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string line;
    };
    const Case cases[] = {
        {"help", CommandLine(TEZ_CLIENT_PATH, {"--help"})},
        {"version", CommandLine(TEZ_PACK_PATH, {"--version"})},
        {"stage list", CommandLine(TEZ_CLIENT_PATH, {"battle", "--list-stages", "--data-dir", dir / "data"})},
        {"picture", CommandLine(TEZ_SNAPSHOT_PATH, {"--out", dir / "w.png", "--width", "32", "--height", "32",
                                                    "--text", "cells"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // stderr to the pipe, stdout to the full device.
        const CommandResult r = RunCommand(c.line + " 2>&1 >/dev/full");
        EXPECT_EQ(r.code, 4) << r.out;
        EXPECT_NE(r.out.find(": the output cannot be written: No space left on device\n"), std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("\n"), r.out.size() - 1) << "one line";
    }
}

}  // namespace
}  // namespace tez::test
