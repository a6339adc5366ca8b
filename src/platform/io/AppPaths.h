// Where the application keeps its files: the persistent data folder (writable, kept across
// runs) and the shipped asset folder (read-only). Both are settable, for the program's
// command line and for tests.
#pragma once

#include <string>

namespace tez::platform {

class AppPaths {
  public:
    // The persistent data folder, without a trailing "/". Defaults to $TEZ_DATA_DIR, else
    // $XDG_DATA_HOME/tez-client, else ~/.local/share/tez-client.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The shipped asset folder, without a trailing "/". Defaults to $TEZ_ASSET_DIR, else "assets".
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static std::string DefaultPersistentDataPath();
};

}  // namespace tez::platform
