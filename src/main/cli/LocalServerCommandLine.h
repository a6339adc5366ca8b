// tez-local-server's command line: the init server's port, the folders of the data it serves and
// --verbose. Parsing starts nothing; it writes the usage, version or the one error line to the
// streams it is given.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace tez::cli {

struct LocalServerOptions {
    // The defaults stand until an option names another.
    std::string tables;
    std::string answers;
    // 0: one the system chooses.
    uint16_t port = 0;
    bool verbose = false;
};

// argv[0] is the program; nullopt to go on with `options`, else the exit code, with the usage,
// version or error line already written.
std::optional<int> ParseLocalServerCommandLine(int argc, char** argv, LocalServerOptions& options,
                                               std::ostream& out, std::ostream& err);

}  // namespace tez::cli
