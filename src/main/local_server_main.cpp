// tez-local-server: the local stand-in of the game's servers, run alone on loopback. It prints
// its init address (give it to tez-client with --init-url) and serves until it is interrupted.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/LogMask.h"
#include "main/cli/CommandLine.h"
#include "main/standin/LocalServers.h"

namespace {

volatile std::sig_atomic_t stopAsked = 0;  // kept: a signal handler's flag

void AskStop(int) {
    stopAsked = 1;
}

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

int Main(int argc, char** argv) {
    std::string tables = TEZ_STANDIN_TABLE_DIR;
    std::string answers = TEZ_STANDIN_ANSWER_DIR;
    uint16_t port = 0;
    bool verbose = false;
    tez::cli::CommandLine line("tez-local-server", PrintUsage);
    line.Valued("--port").Valued("--tables").Valued("--answers").Flag("--verbose");
    if (const std::optional<int> done = line.Parse(argc, argv, 1, std::cout, std::cerr)) return *done;
    for (const tez::cli::CommandLine::Arg& arg : line.Args()) {
        if (arg.name == "--verbose") {
            verbose = true;
        } else if (arg.name == "--port") {
            const char* end = arg.value.data() + arg.value.size();
            const auto [ptr, ec] = std::from_chars(arg.value.data(), end, port);
            if (ec != std::errc() || ptr != end || port == 0)
                return line.Fail(std::cerr, "--port needs a port from 1 to 65535, not '" + arg.value + "'");
        } else {
            (arg.name == "--tables" ? tables : answers) = arg.value;
        }
    }
    std::signal(SIGINT, AskStop);
    std::signal(SIGTERM, AskStop);
    try {
        tez::standin::LocalServers servers(tables, answers, port);
        std::mutex outMutex;
        if (verbose) {
            servers.OnAnswered([&outMutex](const std::string& line) {
                std::lock_guard lock(outMutex);
                std::cout << "tez-local-server: " << line << std::endl;
            });
        }
        // No text message leaves the machine: the codes a phone account asks for are printed.
        servers.OnPhoneCode([&outMutex](const std::string& phone, const std::string& code) {
            std::lock_guard lock(outMutex);
            std::cout << "tez-local-server: SMS code for " << phone << ": " << code << std::endl;
        });
        {
            std::lock_guard lock(outMutex);
            std::cout << "tez-local-server: init address " << servers.InitUrl() << "\n"
                      << "tez-local-server: game server " << servers.GameUrl() << "\n"
                      << "tez-local-server: serving until interrupted" << std::endl;
        }
        while (!stopAsked) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        servers.OnAnswered(nullptr);
        servers.OnPhoneCode(nullptr);
        // What the game server was sent, in order, its secrets masked (a role login's token).
        if (verbose)
            for (const std::string& command : servers.GameReceived())
                std::cout << "tez-local-server: game command " << tez::LogMask::Mask(command) << "\n";
        std::cout << "tez-local-server: stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "tez-local-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tez::cli::RunWithOutput("tez-local-server", [&] { return Main(argc, argv); });
}
