// libFuzzer target for the battle mode's replay file (tez-client battle --replay FILE): the input
// is the file, written to a temporary folder and read by the program's reader; a file it takes goes
// on as --replay takes it, over the built pack's tables (read once, before the first input): the
// battle window's start reads its sides (WarData::CaseTeamDataTmp), the board builds the battle
// from it, and the mode prints its title and lines. Beyond "no crash":
//  - a refused file has its reason, and a taken one is the record the reader promises;
//  - nothing escapes but the library's refusal, and the battle built is given back to its pool.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "battle/engine/WarData.h"
#include "core/LogLevel.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "fuzz/FuzzBuiltPack.h"
#include "fuzz/FuzzJsonInput.h"
#include "fuzz/FuzzTempFolder.h"
#include "main/BattleJob.h"
#include "main/BattleReport.h"
#include "main/ReplayFile.h"
#include "main/Startup.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"

namespace {

using namespace tez;
using tez::fuzz::Fail;
using tez::fuzz::NeverThrows;
using tez::fuzz::Refusable;
using TezJson::JsonData;
using TezJson::JsonReads;

const std::string& Folder() {
    return fuzz::TempFolder("replay");
}

bool IsArrayAt(const JsonData& o, const char* key) {
    return o.ContainsKey(key) && !o[key].IsNull() && o[key].IsArray();
}

}  // namespace

// Before the first input, outside the per-input time limit: the tables take a second.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Logger::currentLogLevels = LogLevel::NONE;
    platform::Engine::UseManualClock();
    RegisterSubsystems();
    platform::EngineLog::SetConsoleEnabled(false);
    platform::AppPaths::SetPersistentDataPath(Folder() + "/data");
    platform::AppPaths::SetStreamingAssetsPath(TEZ_FUZZ_ASSET_DIR);
    fuzz::ReadBuiltPackTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Folder() + "/replay.json";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string why;
    std::optional<JsonData> file;
    NeverThrows("ReplayFile::Read", [&] { file = ReplayFile::Read(path, why); });
    if (!file) {
        if (why.empty()) Fail("a replay refused without its reason");
        return 0;
    }
    if (!file->IsObject() || !file->ContainsKey("replay")) Fail("a replay taken without its record");
    const JsonData replay = (*file)["replay"];
    if (replay.IsNull() || !replay.IsObject() || !IsArrayAt(replay, "teamList") ||
        !IsArrayAt(replay, "actionList") || JsonReads::IntIfNumber(replay, "isRePlay", 0) != 1)
        Fail("a replay taken that is not one");
    NeverThrows("the replay's title", [&] { BattleJob::StageName(JsonReads::TextIfText(*file, "stageID")); });
    NeverThrows("the battle window's sides", [&] { Refusable([&] { WarData::CaseTeamDataTmp(replay); }); });
    NeverThrows("the replay's battle", [&] {
        Refusable([&] {
            const WarDataPtr battle = WarData::GetWarData(replay, false);
            if (battle) WarData::DisWarData(battle);
        });
    });
    NeverThrows("the replay's lines", [&] {
        Refusable([&] {
            BattleReport::Lines(replay);
            BattleReport::EndRound(replay);
            BattleReport::StartPlaces(replay);
        });
    });
    return 0;
}
