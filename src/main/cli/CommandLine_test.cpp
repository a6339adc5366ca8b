/*
 * Runs two parsers on made-up argument words and compares what comes back: the exit code, the text
 * on both streams, and the arguments or options read. ParseWords sets up a small tool line with
 * one flag, one valued option and a chosen number of positionals; the last test calls the local
 * server's own parser. In both, an empty code means the program goes on, and a number means it
 * ends with that code.
 */
#include "main/cli/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "main/cli/LocalServerCommandLine.h"

namespace tez::cli {
namespace {

struct Outcome {
    std::optional<int> code;
    std::string out, err;
    std::vector<CommandLine::Arg> args;
};

Outcome ParseWords(std::vector<std::string> words, size_t positionals = 0) {
    CommandLine line("tez-x", [](std::ostream& o) { o << "usage: tez-x\nline two\n"; });
    line.Flag("--verbose").Valued("--stage").Positionals(positionals);
    std::vector<char*> argv{const_cast<char*>("tez-x")};
    // The pointers reach into the strings of `words`, which is taken by value and so writable; it
    // must not be resized once they are stored.
    for (std::string& w : words) argv.push_back(w.data());
    std::ostringstream out, err;
    Outcome o;
    // Reading starts at index 1, past the program name; with no positionals allowed, 'tez-x'
    // itself would be refused like a stray word.
    o.code = line.Parse(static_cast<int>(argv.size()), argv.data(), 1, out, err);
    o.out = out.str();
    o.err = err.str();
    o.args = line.Args();
    return o;
}

TEST(CommandLine, HelpAndVersionExitZeroWhereverTheyStand) {
    // The last two lists hold an error before the help word and still expect code 0 and an empty
    // error stream, so help has to be found before an error is reported.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--bogus", "--help"}, {"--verbose=1", "-h"}}) {
        const Outcome o = ParseWords(words);
        SCOPED_TRACE(words.front());
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.out, "usage: tez-x\nline two\n");
        EXPECT_EQ(o.err, "");
    }
    const Outcome v = ParseWords({"--version"});
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out, std::string("tez-x ") + kVersion + "\n");
    // A value that reads like --help is the option's value, not a request for help.
    const Outcome value = ParseWords({"--stage", "--help"});
    EXPECT_EQ(value.code, std::nullopt);
    ASSERT_EQ(value.args.size(), 1u);
    EXPECT_EQ(value.args[0].value, "--help");
}

TEST(CommandLine, ValuesJoinedOrApartInOrder) {
    // Only the first '=' splits, so '--stage=a=b' gives the value 'a=b'. Four words make three
    // arguments, because 'c' goes to the '--stage' before it.
    const Outcome o = ParseWords({"--stage=a=b", "--verbose", "--stage", "c"});
    ASSERT_EQ(o.code, std::nullopt);
    ASSERT_EQ(o.args.size(), 3u);
    EXPECT_EQ(o.args[0].name, "--stage");
    EXPECT_EQ(o.args[0].value, "a=b");
    EXPECT_EQ(o.args[1].name, "--verbose");
    EXPECT_EQ(o.args[2].value, "c");
}

TEST(CommandLine, PositionalsUpToTheLimitAndAfterDoubleDash) {
    // The '--' is neither kept nor counted: three words give two arguments, just at the limit. A
    // positional has an empty name, which tells it from an option.
    const Outcome o = ParseWords({"one", "--", "--two"}, 2);
    ASSERT_EQ(o.code, std::nullopt);
    ASSERT_EQ(o.args.size(), 2u);
    EXPECT_EQ(o.args[1].name, "");
    EXPECT_EQ(o.args[1].value, "--two");
}

TEST(CommandLine, AnErrorIsOneLineNamingTheArgument) {
    struct Case {
        std::vector<std::string> words;
        std::string line;
    };
    const Case cases[] = {
        {{"--bogus"}, "tez-x: unknown option '--bogus' (see tez-x --help)\n"},
        {{"--stage"}, "tez-x: --stage needs a value (see tez-x --help)\n"},
        {{"--stage="}, "tez-x: --stage needs a value (see tez-x --help)\n"},
        {{"--stage", ""}, "tez-x: --stage needs a value (see tez-x --help)\n"},
        {{"--verbose=yes"}, "tez-x: --verbose takes no value (see tez-x --help)\n"},
        {{"extra"}, "tez-x: unexpected argument 'extra' (see tez-x --help)\n"},
        {{"-v"}, "tez-x: unknown option '-v' (see tez-x --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.front());
        const Outcome o = ParseWords(c.words);
        EXPECT_EQ(o.code, kExitUsage);
        EXPECT_EQ(o.err, c.line);
        EXPECT_EQ(o.out, "");
    }
    // With a limit of 1 the message differs from the one for a limit of 0 above, and it names the
    // first word over the limit, 'b'.
    const Outcome tooMany = ParseWords({"a", "b"}, 1);
    EXPECT_EQ(tooMany.code, kExitUsage);
    EXPECT_EQ(tooMany.err, "tez-x: too many arguments: 'b' (see tez-x --help)\n");
}

// tez-local-server's line: the defaults stand until an option names another; a port is 1 to 65535.
TEST(CommandLine, LocalServerLines) {
    struct Case {
        std::vector<std::string> words;
        std::optional<int> code;
        std::string err;
        LocalServerOptions options;
    };
    // The later port wins, so 65535 followed by 1 ends as 1.
    const Case cases[] = {
        {{}, std::nullopt, "", {"t", "a", 0, false}},
        {{"--port", "8080", "--answers=b", "--verbose", "--tables", "u"},
         std::nullopt,
         "",
         {"u", "b", 8080, true}},
        {{"--port=65535", "--port", "1"}, std::nullopt, "", {"t", "a", 1, false}},
        {{"--port", "0"}, kExitUsage, "--port needs a port from 1 to 65535, not '0'", {}},
        {{"--port=65536"}, kExitUsage, "--port needs a port from 1 to 65535, not '65536'", {}},
        {{"--port", "80x"}, kExitUsage, "--port needs a port from 1 to 65535, not '80x'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "" : c.words.front());
        std::vector<std::string> words = c.words;
        std::vector<char*> argv{const_cast<char*>("tez-local-server")};
        for (std::string& w : words) argv.push_back(w.data());
        LocalServerOptions o{"t", "a"};
        std::ostringstream out, err;
        EXPECT_EQ(ParseLocalServerCommandLine(static_cast<int>(argv.size()), argv.data(), o, out, err),
                  c.code);
        // After a refusal the options may already be partly written, so only the code and the
        // message are compared.
        if (c.code) {
            EXPECT_EQ(err.str(), "tez-local-server: " + c.err + " (see tez-local-server --help)\n");
            continue;
        }
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(o.tables, c.options.tables);
        EXPECT_EQ(o.answers, c.options.answers);
        EXPECT_EQ(o.port, c.options.port);
        EXPECT_EQ(o.verbose, c.options.verbose);
    }
}

}  // namespace
}  // namespace tez::cli
