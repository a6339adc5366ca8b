// For tests against the in-process stand-in: a sample table read from the pack's folder, frames
// pumped with the scheduler ticking until a condition holds (10 s at most), and the commands of
// one name the stand-in's game server got.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/TimeTaskManager.h"
#include "core/json/JsonMapper.h"
#include "main/standin/LocalServers.h"
#include "tests/support/FramePump.h"

namespace tez::test {

inline TezJson::JsonData SampleTable(const std::string& name) {
    std::ifstream in(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json", std::ios::binary);
    return TezJson::JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
}

inline bool RunTickingUntil(const std::function<bool()>& condition) {
    return PumpFramesUntil(
        [&condition] {
            TimeTaskManager::Tick();
            return condition();
        },
        std::chrono::milliseconds(10000));
}

inline std::vector<TezJson::JsonData> ReceivedCommands(const standin::LocalServers& servers,
                                                       const std::string& cmd) {
    std::vector<TezJson::JsonData> found;
    for (const std::string& text : servers.GameReceived()) {
        TezJson::JsonData js = TezJson::JsonMapper::ToObject(text);
        if (js.IsObject() && js.ContainsKey("cmd") && js["cmd"].ToText() == cmd) found.push_back(js);
    }
    return found;
}

}  // namespace tez::test
