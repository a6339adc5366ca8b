/*
 * Answers which post a general holds by looking at the work_gens root on every call and keeping
 * nothing. GetWorkData finds a record by the general's id, while building lookups go the other way
 * and scan for a matching work_id. What work_id means depends on work_type: a team index, the main
 * general's id or a building id. For a vice, the weight and the team index therefore take a second
 * lookup, of the main general's own record.
 */
#include "generals/roster/base/RWorkGens.h"

#include <cstdint>

#include "core/Logger.h"
#include "core/json/IntegerText.h"
#include "roledata/RoleDataClass.h"

namespace tez {

namespace {

// The server's decimal texts (team index, positions); false when the text is no int.
bool ReadInt(std::string_view text, int32_t& out) {
    return TezJson::ParseIntegerText(text, out) == std::errc();
}

// The first record of the root in map order that `take` accepts.
template <class Take>
std::shared_ptr<WorkGenDicCls> FirstWork(Take take) {
    const auto& works = RoleDataClass::Instance().work_gens;
    if (!works) return nullptr;
    for (const auto& [id, node] : *works) {
        // The cast gives null for a node of another class, which is then passed over.
        auto work = std::dynamic_pointer_cast<WorkGenDicCls>(node);
        if (work && take(*work)) return work;
    }
    return nullptr;
}

}  // namespace

bool RWorkGens::IsWorkGen(std::string_view genId) {
    return GetWorkData(genId) != nullptr;
}

std::shared_ptr<WorkGenDicCls> RWorkGens::GetWorkData(std::string_view genId) {
    const auto& works = RoleDataClass::Instance().work_gens;
    if (genId.empty() || !works) return nullptr;
    return works->Get<WorkGenDicCls>(genId);
}

std::shared_ptr<WorkGenDicCls> RWorkGens::GetMainGenData(std::string_view genId) {
    std::shared_ptr<WorkGenDicCls> work = GetWorkData(genId);
    return work && work->work_type == WORK_VICE ? work : nullptr;
}

std::string RWorkGens::GetMainGen(std::string_view genId) {
    const std::shared_ptr<WorkGenDicCls> work = GetMainGenData(genId);
    return work ? work->work_id : std::string();
}

std::string RWorkGens::GetBuildWorkGen(std::string_view buildId) {
    const std::shared_ptr<WorkGenDicCls> work = GetBuildWorkGenData(buildId);
    // The record's own id is the officer; its work_id is the building that was asked for.
    return work ? work->id : std::string();
}

std::shared_ptr<WorkGenDicCls> RWorkGens::GetBuildWorkGenData(std::string_view buildId) {
    return FirstWork(
        [&](const WorkGenDicCls& work) { return work.work_type == WORK_BUILD && work.work_id == buildId; });
}

int RWorkGens::GetGenWeight(std::string_view genId) {
    const std::shared_ptr<WorkGenDicCls> work = GetWorkData(genId);
    if (!work) return 0;
    // A text that is no number counts 0 for its part: the roster sorts on with one line said.
    bool unreadable = false;
    // Notes a bad text instead of logging it at once, so a call that meets two of them still logs
    // a single line at the end.
    const auto intOf = [&](const std::string& text) {
        int32_t value = 0;
        if (!ReadInt(text, value)) {
            unreadable = true;
            return 0;
        }
        return value;
    };
    int weight = 0;
    if (work->work_type == WORK_TEAM) {
        // Team 2 gives 200, and its member at position 3 has weight 203.
        weight = intOf(work->work_id) * 100;
        if (work->work_flag == "king")
            weight += 5;
        else if (work->work_flag == "doctor")
            weight += 6;
        else
            weight += intOf(work->work_flag);
    } else if (work->work_type == WORK_VICE) {
        // The vice's work_id names its main general, whose work_id in turn is the team index.
        const std::shared_ptr<WorkGenDicCls> main = GetWorkData(work->work_id);
        // With the main general in team 2, a vice at position 1 has 2 x 100 + 10 + 10 = 220. If
        // the main general has no record, the team part is left out and the same vice has 20.
        const int base = main ? intOf(main->work_id) * 100 + 10 : 10;
        weight = base + intOf(work->work_flag) * 10;
    }
    if (unreadable)
        Logger::Error("RWorkGens.GetGenWeight: a work text of " + std::string(genId) +
                      " is no number, counted as 0");
    return weight;
}

int RWorkGens::GetGenIndex(std::string_view genId) {
    const std::shared_ptr<WorkGenDicCls> work = GetWorkData(genId);
    if (!work) return -1;
    int32_t index = -1;
    if (work->work_type == WORK_TEAM) {
        if (ReadInt(work->work_id, index)) return index;
        Logger::Error("副将数据发生错误：workgen" + std::string(genId));
        return -1;
    }
    if (work->work_type == WORK_VICE) {
        const std::shared_ptr<WorkGenDicCls> main = GetWorkData(work->work_id);
        if (!main) return 0;
        if (ReadInt(main->work_id, index)) return index;
        // The text that failed belongs to the main general's record, so the line names that
        // general as well as the vice.
        Logger::Error("副将数据发生错误：workgen" + std::string(genId) + " mainWorkGen:" + work->work_id);
        return -1;
    }
    return -1;
}

}  // namespace tez
