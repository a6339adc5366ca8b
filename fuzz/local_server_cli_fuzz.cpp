// libFuzzer target for tez-local-server's command line through its parser: the input's words
// (split at NUL and newline bytes) after the program's name. The parse starts no server. Beyond
// "no crash": it stops by the convention (fuzz/FuzzArgv.h), or gives options that write nothing
// and name both data folders.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "fuzz/FuzzArgv.h"
#include "main/cli/LocalServerCommandLine.h"

using tez::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tez::fuzz::FuzzArgv args("tez-local-server", data, size);
    tez::cli::LocalServerOptions options{"tables", "answers"};
    std::ostringstream out, err;
    const std::optional<int> stopped = tez::fuzz::ParseNeverThrows("the local server's command line", [&] {
        return tez::cli::ParseLocalServerCommandLine(args.argc(), args.argv(), options, out, err);
    });
    if (stopped) {
        tez::fuzz::CheckStopped("tez-local-server", *stopped, out, err);
        return 0;
    }
    if (!out.str().empty() || !err.str().empty())
        Fail("a parse that goes on wrote: " + out.str() + err.str());
    if (options.tables.empty() || options.answers.empty()) Fail("a data folder without a name");
    return 0;
}
