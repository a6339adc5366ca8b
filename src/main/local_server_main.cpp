// tez-local-server: the local stand-in of the game's servers, run alone on loopback. It prints
// its init address (give it to tez-client with --init-url) and serves until it is interrupted.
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
#include "main/cli/LocalServerCommandLine.h"
#include "main/standin/LocalServers.h"

namespace {

volatile std::sig_atomic_t stopAsked = 0;  // kept: a signal handler's flag

void AskStop(int) {
    stopAsked = 1;
}

int Main(int argc, char** argv) {
    tez::cli::LocalServerOptions options{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
    if (const std::optional<int> done =
            tez::cli::ParseLocalServerCommandLine(argc, argv, options, std::cout, std::cerr))
        return *done;
    const std::string& tables = options.tables;
    const std::string& answers = options.answers;
    const uint16_t port = options.port;
    const bool verbose = options.verbose;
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
