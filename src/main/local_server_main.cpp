// tez-local-server: the local stand-in of the game's servers, run alone on loopback ports chosen
// at start. It prints its init address (give it to tez-client with --init-url) and serves until
// it is interrupted.
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

#include "main/standin/LocalServers.h"

namespace {

volatile std::sig_atomic_t stopAsked = 0;

void AskStop(int) {
    stopAsked = 1;
}

void PrintUsage(std::ostream& out) {
    out << "usage: tez-local-server [--tables DIR] [--answers DIR]\n"
           "Serves the init information, the configuration sync, the login notice and the game server\n"
           "on 127.0.0.1 until interrupted.\n"
           "  --tables DIR   the tables the sync serves (default: the sample tables, assets/tables)\n"
           "  --answers DIR  appInfo.json, notice.json and role.json (default: assets/standin)\n"
           "Exit codes: 0 stopped, 1 the data does not read, 2 bad command line.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string tables = TEZ_STANDIN_TABLE_DIR;
    std::string answers = TEZ_STANDIN_ANSWER_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--tables" || arg == "--answers") && i + 1 < argc && std::strlen(argv[i + 1]) > 0) {
            (arg == "--tables" ? tables : answers) = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            return 0;
        } else {
            std::cerr << "tez-local-server: bad argument '" << arg << "'\n";
            PrintUsage(std::cerr);
            return 2;
        }
    }
    std::signal(SIGINT, AskStop);
    std::signal(SIGTERM, AskStop);
    try {
        tez::standin::LocalServers servers(tables, answers);
        std::cout << "tez-local-server: init address " << servers.InitUrl() << "\n"
                  << "tez-local-server: game server " << servers.GameUrl() << "\n"
                  << "tez-local-server: serving until interrupted" << std::endl;
        while (!stopAsked) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::cout << "tez-local-server: stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "tez-local-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
