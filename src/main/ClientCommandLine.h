// tez-client's command line: the mode ("battle", "preview" or none, the main job) and its
// options, parsed into the options the program runs with. Parsing starts nothing; it sets the
// data and asset folders the options name (the program's own paths), and writes the usage,
// version or the one error line to the streams it is given.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "main/BattleJob.h"
#include "main/PreviewJob.h"

namespace tez {

struct ClientOptions {
    bool listStages = false;
    bool verbose = false;
    BattleJobOptions job;
    // the main job
    bool battle = false;
    // the fight preview (a battle-like mode: the configuration first)
    bool preview = false;
    PreviewJobOptions previewJob;
    std::vector<std::string> initUrls;
};

// The folders the build gives the program: the stand-in's tables and answers, and the packed
// sample assets (empty: none, the asset folder stays as it was).
struct ClientDirs {
    std::string standinTables;
    std::string standinAnswers;
    std::string builtAssets;
};

// argv[0] is the program; nullopt to go on with `options`, else the exit code, with the usage,
// version or error line already written.
std::optional<int> ParseClientCommandLine(int argc, char** argv, ClientOptions& options,
                                          const ClientDirs& dirs, std::ostream& out, std::ostream& err);

}  // namespace tez
