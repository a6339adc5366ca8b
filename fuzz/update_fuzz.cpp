// libFuzzer target for what the update servers and the package send: any bytes read as the
// self-update's version file and as the carried-content list give a state or a set, never a
// crash or an exception; what they let through is plain.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/launch/OnlineUpdates.h"
#include "app/launch/UpdateManager.h"
#include "platform/assets/AssetKey.h"
#include "platform/frame/EngineLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        tez::platform::EngineLog::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (tez::OnlineUpdates::ReadVersionFile(text)) {
        // Only a plain version may reach a file name; the digest is whole or absent.
        (void)tez::OnlineUpdates::IsPlainVersion(tez::OnlineUpdates::netGameVer);
        if (tez::OnlineUpdates::netPackageSize < 0) std::abort();
        if (tez::OnlineUpdates::netPackageSize > 0 && tez::OnlineUpdates::netPackageSha256.size() != 64)
            std::abort();
    }
    for (const std::string& key : tez::UpdateManager::ReadFilesRecord(text))
        if (!tez::platform::AssetKey::Refusal(key).empty()) std::abort();
    (void)tez::UpdateManager::CheckIsNewVersion(text, "1.2.3");
    return 0;
}
