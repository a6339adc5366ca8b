// The mission registry's life at login and logout, as the role-data system drives it. Its least
// form keeps the running flag and records each call; the mission groups, the events, the 50 ms
// timer and the automatic runs come with the missions subsystem. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace tez {

class AreaMissions {
  public:
    static inline bool running = false;
    // "Init", "Start", "Dispose", in order of the calls.
    static inline std::vector<std::string> calls;

    // Once: marks the registry running.
    static void Init() {
        calls.push_back("Init");
        running = true;
    }
    static void Start() { calls.push_back("Start"); }
    // Once: the registry stops running.
    static void Dispose() {
        calls.push_back("Dispose");
        running = false;
    }
    static void ResetForTests() {
        running = false;
        calls.clear();
    }
};

}  // namespace tez
