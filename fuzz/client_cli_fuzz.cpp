// libFuzzer target for tez-client's command line through its parser: the input's words (split at
// NUL and newline bytes) after the program's name, the mode's name first where it is one. The
// parse starts nothing. Beyond "no crash": it stops by the convention (fuzz/FuzzArgv.h), or gives
// options that keep their own rules: at most three init servers, each https or loopback; the
// battle mode's exclusive options never together; a preview with its stage and fight type.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "fuzz/FuzzArgv.h"
#include "main/ClientCommandLine.h"
#include "platform/net/UrlPolicy.h"

namespace {

using tez::fuzz::Fail;

void CheckOptions(const tez::ClientOptions& o) {
    if (o.initUrls.size() > 3) Fail("more than three init servers");
    for (const std::string& url : o.initUrls)
        if (!tez::platform::UrlPolicy::IsSecureOrLoopback(url))
            Fail("an init server that is not https: " + url);
    if (o.preview && (o.previewJob.stageID.empty() || o.previewJob.fightType.empty()))
        Fail("a preview without its stage or fight type");
    const tez::BattleJobOptions& j = o.job;
    if (j.forecast && (!j.replay.empty() || j.shortFight || j.playerAuto || j.retreatAfter > 0))
        Fail("the forecast with a played battle's option");
    if (j.forecast && (!j.replayOut.empty() || !j.snapshot.empty()))
        Fail("the forecast with a played battle's file");
    if (!j.replay.empty() && (j.shortFight || !j.replayOut.empty() || !j.snapshot.empty()))
        Fail("a replay with an option of a played battle");
    if (j.snapshot.empty() && (j.snapshotRound != -1 || j.snapshotCells))
        Fail("a snapshot's option without the snapshot");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tez::fuzz::FuzzArgv args("tez-client", data, size);
    tez::ClientOptions options;
    std::ostringstream out, err;
    const tez::ClientDirs dirs{"tables", "answers", "built"};
    const std::optional<int> stopped = tez::fuzz::ParseNeverThrows("the client's command line", [&] {
        return tez::ParseClientCommandLine(args.argc(), args.argv(), options, dirs, out, err);
    });
    const std::string program = options.preview  ? "tez-client preview"
                                : options.battle ? "tez-client battle"
                                                 : "tez-client";
    if (stopped) {
        tez::fuzz::CheckStopped(program, *stopped, out, err);
        return 0;
    }
    if (!out.str().empty() || !err.str().empty())
        Fail("a parse that goes on wrote: " + out.str() + err.str());
    CheckOptions(options);
    return 0;
}
