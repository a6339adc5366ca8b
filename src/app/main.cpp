// tez-client: the headless client. Starts the core services and reports itself.
#include <cstring>
#include <iostream>
#include <string>

#include "core/LogMask.h"
#include "core/Logger.h"
#include "platform/AppPaths.h"
#include "platform/EngineLog.h"
#include "platform/FaultReport.h"

namespace {

void PrintUsage() {
    std::cout
        << "usage: tez-client [--data-dir DIR] [--assets DIR]\n"
           "  --data-dir DIR  persistent data folder (default: $TEZ_DATA_DIR or ~/.local/share/tez-client)\n"
           "  --assets DIR    shipped asset folder (default: $TEZ_ASSET_DIR or ./assets)\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tez;
    // Arguments take effect from left to right, and both folders are set before the logger starts.
    // An unknown argument stops the run with 2, even when --help follows it.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // The value is consumed unchecked: "--data-dir --help" sets a folder named "--help". An
        // option given last has no value, fails the i + 1 < argc test and falls through to the
        // unknown-argument branch.
        if ((arg == "--data-dir" || arg == "--assets") && i + 1 < argc) {
            if (arg == "--data-dir")
                platform::AppPaths::SetPersistentDataPath(argv[++i]);
            else
                platform::AppPaths::SetStreamingAssetsPath(argv[++i]);
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        } else {
            std::cerr << "tez-client: unknown argument '" << arg << "'\n";
            PrintUsage();
            return 2;
        }
    }

    Logger::Init();
    // Exceptions caught by the engine layer are logged like the game's own lines, secrets masked.
    platform::FaultReport::SetSink(
        [](const std::string& text) { platform::EngineLog::LogException(LogMask::Mask(text)); });
    // Reached once the whole command line was accepted; the folder shown already reflects
    // --data-dir.
    Logger::Info("tez-client started, data folder {0}", platform::AppPaths::PersistentDataPath());
    Logger::Release();
    return 0;
}
