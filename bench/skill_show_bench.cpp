// The data pass of a skill result on the board's copy: 500 change records on ten generals, half
// numbers, a quarter array elements and a quarter strings. Goal: within 0.5 ms a pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/board/MapLogic.h"
#include "battle/board/SkillShow.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"

namespace {

// The remainder of i by 4 picks the kind of record and i % 10 the general, so each of the ten
// hashes gets 50 records. For i = 5 the record is mode 1, hash 5, key att0Ratio, val 105; for i =
// 6 it is mode 2, hash 6, key skillLvArr, index 2, val 6.
TezJson::JsonData Cell() {
    static const char* numbers[] = {"life", "att0Ratio", "def1Add", "maxLife"};
    static const char* arrays[] = {"skillLvArr", "buffVal0", "buffRunRound"};
    static const char* texts[] = {"buffIDArr", "skillIDArr"};
    std::string list;
    for (int i = 0; i < 500; ++i) {
        if (i) list += ",";
        const std::string hash = std::to_string(i % 10);
        if (i % 4 < 2)
            list += R"({"mode":1,"hash":)" + hash + R"(,"key":")" + numbers[i % 4] + R"(","val":)" +
                    std::to_string(100 + i) + R"(,"valRaw":100})";
        else if (i % 4 == 2)
            list += R"({"mode":2,"hash":)" + hash + R"(,"key":")" + arrays[i % 3] + R"(","index":)" +
                    std::to_string(i % 4) + R"(,"val":)" + std::to_string(i) + "}";
        else
            list += R"({"mode":6,"hash":)" + hash + R"(,"key":")" + texts[i % 2] + R"(","index":1,"val":"b)" +
                    std::to_string(i) + R"(","valRaw":""})";
    }
    return TezJson::JsonMapper::ToObject(R"({"runList":[)" + list + "]}");
}

void BM_SkillDataPass500(benchmark::State& state) {
    auto war = std::make_shared<tez::WarData>();
    auto team = std::make_shared<tez::TeamData>();
    // Hashes 0 to 9 are the values Cell writes as "hash", so every record names a general of this
    // team.
    for (int i = 0; i < 10; ++i) {
        auto gen = std::make_shared<tez::GenData>();
        gen->hash = i;
        gen->XY = {i, 0};
        team->genList.push_back(gen);
    }
    war->teamList.push_back(team);
    tez::MapLogic::warData = war;
    // Built before the loop, which keeps the making and parsing of the text out of the timing.
    const TezJson::JsonData cell = Cell();
    for (auto _ : state) {
        // Each pass gets a fresh grid, but later passes run on the same war and generals as the
        // first.
        tez::SkillShowGrid grid;
        grid.SkillShowGrid_Data(cell);
        benchmark::DoNotOptimize(grid.doneData);
    }
    // The static pointer would otherwise keep this war alive after the benchmark returns.
    tez::MapLogic::warData.reset();
}
BENCHMARK(BM_SkillDataPass500)->Unit(benchmark::kMicrosecond);

}  // namespace
