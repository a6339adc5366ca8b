// The root of the application's writable storage. Every persistent file lives under it.
#pragma once

#include <string>

namespace tez {

class FileDir {
  public:
    // The platform's persistent data folder followed by "/", taken once on first use.
    static const std::string& PERSISTENT_DATA_PATH_DIR();

    // Forgets the cached root so the next use takes the platform's current folder.
    static void ResetForTests();
};

}  // namespace tez
