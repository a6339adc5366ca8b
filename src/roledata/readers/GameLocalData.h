// The role's cache folder GameData/srv<server id>/<role id>/ under the persistent data folder:
// the counter file "changeTimesVal" and one file per root key, named like the key. Writes are
// queued (one pending record per folder and file) and drained one per frame; every file is
// replaced atomically, and a counter file is written only once no key file of its folder is
// pending, so a crash never pairs a new counter with old data. A key whose file could not be
// written is given counter -1 in the counter file until it is written. A role id that is not
// decimal has no cache folder. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

namespace GmLcDt {
struct LcWtWrite {
    std::string dir;  // ends with "/"
    std::string fileName;
    bool JsRemain = false;  // true for the counter file
};
}  // namespace GmLcDt

class GameLocalData {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view CHANG_TIMES_VALS = "changeTimesVal";

    static inline ProgramState<bool> running{"GameLocalData.running", false};
    static inline ProgramState<std::vector<GmLcDt::LcWtWrite>> WaitWrVec{"GameLocalData.WaitWrVec"};
    static inline ProgramState<int32_t> WaitWrLen{"GameLocalData.WaitWrLen", 0};
    static inline ProgramState<platform::RoutineHandle> writeCor{"GameLocalData.writeCor"};

    static void Init();
    static void Dispose();

    // The current role's cache folder, or "" (logged once per role) when the role id is not a
    // decimal number.
    static std::string GetRIDDir();
    static std::string GetRIDDir(int32_t serverId, std::string_view roleId);
    // The counter file as an object; an empty object when it is missing or is no object.
    static JsonData GetRIDDtValCountJsObj();
    // The root-key file; none when it is missing or cannot be read.
    static JsonData GetRIDChildData(std::string_view key);
    static bool IsRIDChildDataExist(std::string_view key);
    static void SetRIDChildFlush(std::string_view key);
    static void SetRIDValCountFlush();
    static void WriteToLocalFile(const std::string& dir, std::string_view fileName, bool JsRemain);
    // Writes one pending record: the newest key file, else the newest counter file.
    static void CheckWriteLocalFile();
    static void ForceWriteLocalFileList();
    // The counter object for "changeTimesVal", else the JSON form of that root child (none when
    // the tree does not hold it).
    static JsonData GetJsEncode(std::string_view name);

    // Mid-test, as at the start of the process (the reset after each test does this by itself).
    static void ResetForTests();

  private:
    static platform::Routine WriteLoop();
    static void WriteRecord(const GmLcDt::LcWtWrite& record);
    // Keys whose last write failed: the counter file holds -1 for them.
    static inline ProgramState<std::set<std::string, std::less<>>> unwrittenKeys_{
        "GameLocalData.unwrittenKeys_"};
    static inline ProgramState<std::optional<std::string>> refusedRole_{"GameLocalData.refusedRole_"};
};

}  // namespace tez
