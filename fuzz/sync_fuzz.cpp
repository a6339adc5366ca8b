// libFuzzer target for the role-data synchronisation: any text that parses as JSON is
//  1. written as the cache files of a role (each root-key file, then the counter file) and the
//     tree built from them, and
//  2. applied to a live system member by member as an override and as an update, and as a whole
//     value to every root key.
// Outside input never ends a call with an error: every value is applied or logged and dropped.
// Nothing may crash or throw, every root stays set, the counters stay integers, and every file
// left lies in the role's own cache folder. Files go to a temporary folder of the run.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "app/FileDir.h"
#include "app/FileManager.h"
#include "fuzz/FuzzJsonInput.h"
#include "fuzz/FuzzTempFolder.h"
#include "login/base/AccountCls.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "roledata/DataDictionary.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RoleDataKey.h"
#include "roledata/RoleDataRegistration.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RoleDataReadersRegistration.h"

namespace {

using tez::RDataSystem;
using tez::RoleDataKey;
using tez::fuzz::Fail;
using tez::fuzz::NeverThrows;
using TezJson::JsonData;

const std::string& Folder() {
    static const std::string& folder = []() -> const std::string& {
        const std::string& made = tez::fuzz::TempFolder("sync");
        tez::platform::AppPaths::SetPersistentDataPath(made);
        tez::FileDir::ResetForTests();
        return made;
    }();
    return folder;
}

void Reset() {
    std::filesystem::remove_all(Folder() + "/GameData");
    // Each input installs it again.
    RDataSystem::reqRIDMainDtList.ResetForTests();
    RDataSystem::reqRIDMainDtList.Install([](const std::vector<std::string>&, bool) {});
}

void Build() {
    NeverThrows("Init", [] { RDataSystem::Init(false); });
    for (int i = 0; i < 60 && !RDataSystem::done; ++i)
        NeverThrows("a frame", [] { tez::platform::Engine::Step(); });
    if (!RDataSystem::done) Fail("the build did not end");
    for (const std::string& key : RoleDataKey::RID_ROOT_KEY_LIST) {
        const tez::DataValue v = tez::RoleDataClass::Instance().Get_Item(key);
        if (const auto* map = std::get_if<std::shared_ptr<tez::DataDictionary>>(&v)) {
            if (!*map) Fail("root map not set: " + key);
        } else if (!std::get<std::shared_ptr<tez::DataBase>>(v)) {
            Fail("root node not set: " + key);
        }
        (void)RDataSystem::GetMainDtTimeChangeVal(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JsonData json;
    if (!tez::fuzz::ParseInput(data, size, json)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)Folder();
    tez::platform::Engine::UseManualClock();
    tez::RoleCls& role = tez::AccountCls::roles["1001"];
    role.role_id = "1001";
    role.server_id = 3;
    tez::AccountCls::current_role_id = "1001";

    // 1. The input as every cache file, once with a counter file that makes them count.
    Reset();
    const std::string dir = tez::FileDir::PERSISTENT_DATA_PATH_DIR() + "GameData/srv3/1001/";
    for (const char* key : {"props", "basic", "gens", "map_info", "redifs"})
        tez::FileManager::WriteJsonString(dir, key, text);
    tez::FileManager::WriteJsonString(
        dir, "changeTimesVal",
        R"({"props":1,"basic":2,"gens":3,"map_info":4,"redifs":5,"localDataVer":1754986040})");
    Build();
    NeverThrows("Dispose", [] { RDataSystem::Dispose(); });
    Reset();
    tez::FileManager::WriteJsonString(dir, "changeTimesVal", text);
    Build();

    // 2. The input as push values of a live system.
    RDataSystem::PrepareRIDInitData();
    NeverThrows("the fetch's end",
                [] { RDataSystem::ReqRIDMainDtAnswerEvt("RID_MAIN_DATA_GET_COMPLETE", {}); });
    if (!json.IsNull() && json.IsObject()) {
        for (const TezJson::JsonMember& member : json.Members()) {
            const std::string key(member.key.View());
            NeverThrows("override", [&] { RDataSystem::OverrideAreaMainDt("", key, member.value); });
            NeverThrows("update", [&] { RDataSystem::UpdateAreaMainDt("", key, member.value); });
        }
    }
    for (const std::string& key : RoleDataKey::RID_ROOT_KEY_LIST) {
        NeverThrows("override", [&] { RDataSystem::OverrideAreaMainDt("", key, json); });
        NeverThrows("update", [&] { RDataSystem::UpdateAreaMainDt("", key, json); });
    }
    NeverThrows("a frame", [] { tez::platform::Engine::Step(2); });
    NeverThrows("Dispose", [] { RDataSystem::Dispose(); });
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::recursive_directory_iterator(Folder())) {
        if (!entry.is_directory() && entry.path().parent_path().string() + "/" != dir)
            Fail("a file outside the role's cache folder: " + entry.path().string());
    }
    Reset();
    return 0;
}
