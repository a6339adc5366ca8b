// The temporary folder of a fuzz target's process: made once, removed at exit, never under
// HOME. In memory (/dev/shm) where there is one: the stores sync their files to disk, and on a
// disk that costs more than the input's work.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/FuzzJsonInput.h"

namespace tez::fuzz {

// `name` tells the targets' folders apart ("config-sync" gives /dev/shm/tez-config-sync-fuzz-XXXXXX).
inline const std::string& TempFolder(const char* name) {
    // Never destroyed: the exit handler that removes it runs after static destructors.
    static const std::string* folder = [name] {
        const std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/tez-" + name + "-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) Fail("no temporary folder");
        static std::string* made = new std::string(pattern);
        std::atexit([] { std::filesystem::remove_all(*made); });
        return made;
    }();
    return *folder;
}

// Empties the folder for the next input.
inline void EmptyFolder(const std::string& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

}  // namespace tez::fuzz
