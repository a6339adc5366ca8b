// Filling the placeholders of a story paragraph as the story player does (the text under "msg"
// of a JSON object resolved in place): a 2 KB paragraph with ten function placeholders (the
// player's nick, a battle field, a general name expression) and ten key placeholders, split and
// match caches warm. Goal: under 50 µs a paragraph.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/board/MapLogic.h"
#include "battle/engine/WarData.h"
#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"
#include "story/StoryRepContext.h"

using tez::StoryRepContext;
using TezJson::JsonData;

namespace {

std::string Paragraph() {
    const char* funs[] = {"[getCustomRepVal_fun|nick]", "[getWarRepVal_fun|nowRound]",
                          "[getCustomRepVal_fun|genVal(nobody,g_none)]", "[getWarRepVal_fun|warID]",
                          "[getCustomRepVal_fun|nick]"};
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text += "主公，曹军前锋已至博望坡，可于此设伏火攻，待其深入，四面齐发。Zhuge Liang speaks. ";
        text += i % 2 == 0 ? funs[(i / 2) % 5] : "[key" + std::to_string(i / 2) + "]";
    }
    while (text.size() < 2048) text += "。";
    return text;
}

void BM_ResolveA2KParagraph(benchmark::State& state) {
    tez::RoleDataClass::Instance().Init();
    tez::RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(R"({"basic": {"nick": "刘备"}})"),
                                           "");
    tez::MapLogic::warData = std::make_shared<tez::WarData>();
    tez::MapLogic::warData->nowRound = 3;
    JsonData keys = JsonData::NewObject();
    for (int i = 0; i < 10; ++i) keys.SetString("key" + std::to_string(i), "值" + std::to_string(i));
    const std::string text = Paragraph();
    JsonData par = JsonData::NewObject();
    auto resolve = [&] {
        par.SetString("msg", text);
        StoryRepContext::GetResortedJsonData(par, StoryRepContext::GetRepContext("P_Nor_Miss", "m", {}),
                                             nullptr, keys, JsonData(nullptr));
    };
    resolve();  // warm the caches
    const std::string once(par["msg"].GetString().View());
    if (once.find('[') != std::string::npos || once.find("刘备") == std::string::npos) {
        state.SkipWithError("a placeholder was left unresolved");
        return;
    }
    for (auto _ : state) {
        resolve();
        benchmark::DoNotOptimize(par["msg"].GetString().View().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes"] = static_cast<double>(text.size());
    tez::MapLogic::warData = nullptr;
}
BENCHMARK(BM_ResolveA2KParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
