// libFuzzer target for tez-snapshot's command line through its parser: the input's words (split
// at NUL and newline bytes) after the program's name. The parse draws nothing. Beyond "no crash":
// it stops by the convention (fuzz/FuzzArgv.h), or gives options with a picture file, a size and
// density in their ranges, and one thing to draw.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "fuzz/FuzzArgv.h"
#include "main/SnapshotCommandLine.h"

using tez::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tez::fuzz::FuzzArgv args("tez-snapshot", data, size);
    tez::SnapshotOptions o;
    std::ostringstream out, err;
    const std::optional<int> stopped = tez::fuzz::ParseNeverThrows("the snapshot's command line", [&] {
        return tez::ParseSnapshotCommandLine(args.argc(), args.argv(), o, "built", out, err);
    });
    if (stopped) {
        tez::fuzz::CheckStopped("tez-snapshot", *stopped, out, err);
        return 0;
    }
    if (!out.str().empty() || !err.str().empty())
        Fail("a parse that goes on wrote: " + out.str() + err.str());
    if (o.out.empty()) Fail("no picture file");
    if (o.assets.empty()) Fail("no asset folder");
    if (o.width < 16 || o.width > 8192 || o.height < 16 || o.height > 8192) Fail("a size out of range");
    if (!(o.dpi >= 50.0f && o.dpi <= 2000.0f)) Fail("a density out of range");
    if (!o.window.empty() && !o.templateKey.empty()) Fail("a window and a template");
    if (o.round < 0 || o.round > 99 || o.state > 5 || o.tab > 3) Fail("a number out of range");
    return 0;
}
