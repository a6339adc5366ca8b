// The launch configuration the build ships (configok.json), as the other subsystems read it.
// So far only the fields that are read elsewhere; the launch scene that reads the file comes
// with the shell's start-up. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace tez {

struct LaunchBaseConfig {
    // Client version ("a.b.c"); ApplicationConfigure::CLIENT_VER reads it.
    std::string appVersion;
    // Product code.
    std::string gameType;
    // Distribution channel.
    std::string source;
};

class LaunchManager {
  public:
    // Unset until the launch scene has read the file.
    static inline std::shared_ptr<LaunchBaseConfig> config;

    static void ResetForTests() { config.reset(); }
};

}  // namespace tez
