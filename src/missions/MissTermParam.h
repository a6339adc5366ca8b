// Pooled parameter records of term checks that report their failure (a ring of 20: a record
// stays valid for its caller until 20 further GetPm calls), and the shared name-and-number pair
// of the registry's value look-ups. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/Rep.h"
#include "core/state/ProgramState.h"

namespace tez {

class MissTermParam {
  public:
    static constexpr int maxRepNum = 20;

    std::string area;
    std::string missId;
    // The configuration's mission id; the mission id when none is given.
    std::string cfgMissId;
    std::string termKey;
    // Placeholder values of the failure message; may be null.
    const Rep* repObj = nullptr;
    // The answer the caller gives for an empty term list.
    bool emptyTermDefResult = false;

    static inline ProgramState<std::unique_ptr<std::array<MissTermParam, maxRepNum>>> cacheParam{
        "MissTermParam.cacheParam"};
    static inline ProgramState<int32_t> repIndex{"MissTermParam.repIndex", 0};

    static MissTermParam* GetPm(std::string_view _area, std::string_view _missID, std::string_view _termKey,
                                bool _emptyTermDefResult, std::string_view _cfgMissId = {},
                                const Rep* _repObj = nullptr);
    static void InitRepList();
    void Clear() { repObj = nullptr; }
};

class MissValDataCls {
  public:
    int32_t num = 0;
    std::string name;

    static MissValDataCls& Instance() {
        static ProgramState<MissValDataCls> instance{"MissValDataCls.instance"};
        return instance;
    }
    void Dispose() {
        num = 0;
        name.clear();
    }
};

}  // namespace tez
