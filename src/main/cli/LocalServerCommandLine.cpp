/*
 * Turns the local server's arguments into its options in two steps: CommandLine deals with help,
 * version and malformed lines, then the loop here checks the port and stores the values. The
 * caller fills in the defaults beforehand, since an option that is not given leaves its field
 * untouched.
 */
#include "main/cli/LocalServerCommandLine.h"

#include <charconv>
#include <ostream>

#include "main/cli/CommandLine.h"

namespace tez::cli {

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: tez-local-server [--port N] [--tables DIR] [--answers DIR] [--verbose]\n"
           "Serves the init information, the configuration sync, the login notice and the game server\n"
           "on 127.0.0.1 until interrupted. The SMS codes of the phone login are printed.\n"
           "  --port N       the init server's port, 1 to 65535 (default: one the system chooses);\n"
           "                 the sync and the notice are served there too, the game server elsewhere\n"
           "  --tables DIR   the tables the sync serves (default: the sample tables, assets/tables)\n"
           "  --answers DIR  appInfo.json, notice.json, role.json and accounts.json (default: "
           "assets/standin)\n"
           "  --verbose      print a line for every request answered: method, path and status; and\n"
           "                 when stopped, every command the game server was sent\n"
           "Exit codes: 0 stopped, 1 the data does not read or the port cannot be taken,\n"
           "2 bad command line, 4 stdout cannot be written.\n";
}

}  // namespace

std::optional<int> ParseLocalServerCommandLine(int argc, char** argv, LocalServerOptions& options,
                                               std::ostream& out, std::ostream& err) {
    CommandLine line("tez-local-server", PrintUsage);
    // The loop's last branch takes a name it does not know as '--answers', so an option added here
    // needs its own branch there.
    line.Valued("--port").Valued("--tables").Valued("--answers").Flag("--verbose");
    if (const std::optional<int> done = line.Parse(argc, argv, 1, out, err)) return done;
    // Arguments come in the order given, so a repeated option overwrites the earlier one.
    for (const CommandLine::Arg& arg : line.Args()) {
        if (arg.name == "--verbose") {
            options.verbose = true;
        } else if (arg.name == "--port") {
            const char* end = arg.value.data() + arg.value.size();
            const auto [ptr, ec] = std::from_chars(arg.value.data(), end, options.port);
            // Each test catches a different input: '65536' does not fit 16 bits and sets an error,
            // '80x' stops at the 'x' before the end, and '0' reads well but is kept for "the
            // system chooses".
            if (ec != std::errc() || ptr != end || options.port == 0)
                return line.Fail(err, "--port needs a port from 1 to 65535, not '" + arg.value + "'");
        } else {
            (arg.name == "--tables" ? options.tables : options.answers) = arg.value;
        }
    }
    return std::nullopt;
}

}  // namespace tez::cli
