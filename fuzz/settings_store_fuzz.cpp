// libFuzzer target for the files of the settings store and of the protected store: a store
// writes a device file, an account file and a saved password; the input's first byte picks one
// file (the device file, the older shared file, the account file, the protected store's data or
// key file), the rest replaces it, and a fresh store starts on it. Beyond "no crash":
//  - reads end with a value or the store's own cast error, nothing else;
//  - the files the input did not touch lose no key (the password too, unless the protected
//    store's files were the ones replaced);
//  - the store stays usable: a value set after the start, and a password saved then, are read
//    back by the next fresh store.
// Files go to a temporary folder of the run, emptied before each input.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CookieUtils.h"
#include "app/CookieValueKey.h"
#include "app/FileDir.h"
#include "app/TimeTaskManager.h"
#include "core/CoreExceptions.h"
#include "fuzz/FuzzJsonInput.h"
#include "fuzz/FuzzTempFolder.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/io/SecureStore.h"

namespace {

namespace fs = std::filesystem;
using tez::CookieUtils;
using tez::fuzz::Fail;
using tez::fuzz::NeverThrows;
using TezJson::JsonData;

const std::string& Folder() {
    return tez::fuzz::TempFolder("settings");
}

const std::string kAccount = "acc1";

// A fresh store on the files as they are: the device file, then the account's.
void Start() {
    CookieUtils::ResetForTests();
    tez::CookieValueKey::ResetForTests();
    tez::platform::SecureStore::SetCurrent(nullptr);
    tez::TimeTaskManager::ResetForTests();
    tez::FileDir::ResetForTests();
    tez::platform::Engine::ResetForTests();
    tez::platform::AppPaths::SetPersistentDataPath(Folder());
    tez::platform::EngineLog::SetConsoleEnabled(false);
    CookieUtils::ReadBasicObjFromDisk(nullptr);
    CookieUtils::ReadAccObjFromDisk(kAccount);
}

// Every member of both scopes read in each typed way the store offers.
void ReadAll() {
    for (int32_t scope : {CookieUtils::OBJ_TYPE_BASIC, CookieUtils::OBJ_TYPE_CURRENT_ACCOUNT}) {
        const JsonData obj = CookieUtils::GetObjTypeJsonData(scope);
        if (obj.IsNull() || !obj.IsObject()) Fail("a scope is no object after the start");
        for (const auto& member : obj.Members()) {
            const std::string key(member.key.View());
            const bool device = scope == CookieUtils::OBJ_TYPE_BASIC;
            tez::fuzz::Refusable([&] {
                (void)(device ? CookieUtils::GetBaseInt(key, 0) : CookieUtils::GetAccountInt(key, 0));
            });
            tez::fuzz::Refusable([&] {
                (void)(device ? CookieUtils::GetBaseDouble(key, 0) : CookieUtils::GetAccountDouble(key, 0));
            });
            tez::fuzz::Refusable([&] {
                (void)(device ? CookieUtils::GetBaseString(key) : CookieUtils::GetAccountString(key));
            });
        }
    }
    tez::fuzz::Refusable([] { (void)CookieUtils::GetAllAccounts(); });
    tez::fuzz::Refusable([] { (void)CookieUtils::GetLastLoginAccountID(); });
    tez::fuzz::Refusable([] { (void)CookieUtils::GetAccountPwd(kAccount); });
}

std::string Text(const std::optional<std::string>& s) {
    return s.value_or("<none>");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    tez::fuzz::EmptyFolder(Folder());

    // The files of an earlier run.
    Start();
    CookieUtils::SetBaseVal("keepDevice", JsonData("device"));
    CookieUtils::SetAccountVal("keepAccount", JsonData(7));
    CookieUtils::SaveAccount(kAccount, "secret-1");
    CookieUtils::Flush(true);

    const std::string secureDir = Folder() + "/SecureStore/";
    const int which = data[0] % 5;
    const fs::path files[] = {tez::CookieValueKey::basicFileFullPath(),
                              tez::CookieValueKey::cookieFileFullPathOld(),
                              tez::CookieValueKey::GetAccFileFullPath(kAccount),
                              secureDir + tez::platform::FileSecureStore::kDataFile,
                              secureDir + tez::platform::FileSecureStore::kKeyFile};
    // The older shared file is read only without the device file.
    if (which == 1) fs::remove(files[0]);
    fs::create_directories(files[which].parent_path());
    std::ofstream(files[which], std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    NeverThrows("the start", [] { Start(); });
    ReadAll();
    const bool deviceTouched = which <= 1, accountTouched = which == 2, secretsTouched = which >= 3;
    if (!deviceTouched && Text(CookieUtils::GetBaseString("keepDevice", "<none>")) != "device")
        Fail("the device file lost a key");
    if (!accountTouched && CookieUtils::GetAccountInt("keepAccount", -1) != 7)
        Fail("the account file lost a key");
    if (!deviceTouched && !secretsTouched && CookieUtils::GetAccountPwd(kAccount) != "secret-1")
        Fail("the protected store lost a password");

    // Still usable: what is set now is read back by the next start.
    NeverThrows("a write", [] {
        CookieUtils::SetBaseVal("after", JsonData(1));
        CookieUtils::SetAccountVal("after", JsonData(2));
        CookieUtils::SaveAccount("acc2", "secret-2");
        CookieUtils::Flush(true);
    });
    NeverThrows("the next start", [] { Start(); });
    if (CookieUtils::GetBaseInt("after", -1) != 1 || CookieUtils::GetAccountInt("after", -1) != 2)
        Fail("a value set after a damaged file was lost");
    if (CookieUtils::GetAccountPwd("acc2") != "secret-2")
        Fail("a password saved after a damaged file was lost");
    if (!accountTouched && CookieUtils::GetAccountInt("keepAccount", -1) != 7)
        Fail("the account file lost a key later");
    if (!deviceTouched && Text(CookieUtils::GetBaseString("keepDevice", "<none>")) != "device")
        Fail("the device file lost a key later");
    CookieUtils::ResetForTests();
    tez::platform::SecureStore::SetCurrent(nullptr);
    return 0;
}
