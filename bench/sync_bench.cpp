// Role-data pushes from the game link to the tree: a 50 KB binary update of 20 generals (the
// zlib frame inflated, the envelope parsed, the handler, the counter rule and the merge into a
// map of 400 generals), and a 1 MB login override of "gens" (text frame to the rebuilt map).
// Both run on a live role-data system whose cache writes stay queued (no frame drains them); its
// folder is a temporary one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FileDir.h"
#include "core/Notice.h"
#include "login/base/AccountCls.h"
#include "net/ByteArray.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/net/WebSocket.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"

namespace {

using tez::RDataSystem;

// One general of about 2.5 KB in its JSON form; `lv` makes an update differ from the tree.
std::string General(int gen, int lv) {
    // The offset keeps the ids at one width: gen 5 becomes gen_100005. The same formula makes the
    // keys in Generals, so a record's "id" matches the key it is stored under.
    const std::string id = "gen_" + std::to_string(100000 + gen);
    std::string g =
        R"({"id":")" + id + R"(","create_time":)" + std::to_string(1754986040 + gen) + R"(,"num":1,"exp":)" +
        std::to_string(1000 + gen) + R"(,"lv":)" + std::to_string(lv) +
        R"(,"action_power":80,"awake_times":1,"break_times":2,"loyal":90,"officialId":"official_3","skills":{)";
    // lv goes into each of the four skills as well as the general itself, so an update changes
    // nested values too. For gen 100 the first skill id is skill_3_0, as 100 % 97 is 3.
    for (int s = 0; s < 4; ++s)
        g += (s ? "," : "") + std::string(R"("s)") + std::to_string(s) + R"(":{"id":"skill_)" +
             std::to_string(gen % 97) + "_" + std::to_string(s) + R"(","lv":)" + std::to_string(lv) + "}";
    g += R"(},"strings":{)";
    for (int k = 0; k < 19; ++k)
        g += (k ? "," : "") + std::string(R"("note_)") + std::to_string(k) + R"(":{"value":"a remark on )" +
             id + " kept by the server, entry " + std::to_string(k) +
             R"( of the general's notes, padded for size"})";
    g += R"(},"troop_maps":{)";
    for (int t = 0; t < 6; ++t)
        g += (t ? "," : "") + std::string(R"("t)") + std::to_string(t) + R"(":{"lv":)" + std::to_string(t) +
             "}";
    return g + "}}";
}

// Covers the half-open range from first to first + count: Generals(100, 20, n) gives gen_100100 to
// gen_100119, which all lie within the 400 generals loaded before the updates.
std::string Generals(int first, int count, int lv) {
    std::string gens = "{";
    for (int gen = first; gen < first + count; ++gen)
        gens += (gen > first ? "," : "") + std::string("\"gen_") + std::to_string(100000 + gen) +
                "\":" + General(gen, lv);
    return gens + "}";
}

// Both arguments are pasted in unescaped, so value must already be valid JSON. The roleId is the
// role that SetUp makes current.
std::string Push(const std::string& cmd, const std::string& value) {
    return R"({"cmd":")" + cmd +
           R"(","timestamp":1700000000,"millisecond_timestamp":1700000000123,"values":[{"roleId":1001,"area":1,"key":"gens","value":)" +
           value + "}]}";
}

// A live system with the handlers installed, once per process.
void SetUp() {
    // The static's initialiser runs on the first call only. The library may call a benchmark
    // function several times while it settles the iteration count, and both benchmarks share this
    // one system.
    static const bool done = [] {
        tez::platform::EngineLog::SetConsoleEnabled(false);
        // The process id keeps two runs at the same time from sharing, and deleting, one folder.
        const auto folder =
            std::filesystem::temp_directory_path() / ("tez-sync-bench-" + std::to_string(::getpid()));
        tez::platform::AppPaths::SetPersistentDataPath(folder.string());
        tez::FileDir::ResetForTests();
        // std::atexit takes a plain function pointer, so the lambda can't capture folder and reads
        // the path back from AppPaths at exit.
        std::atexit([] { std::filesystem::remove_all(tez::platform::AppPaths::PersistentDataPath()); });
        tez::platform::Engine::UseManualClock();
        tez::RoleCls& role = tez::AccountCls::roles["1001"];
        role.role_id = "1001";
        role.server_id = 3;
        tez::AccountCls::current_role_id = "1001";
        tez::RegisterNetHandlers();
        // An empty handler stands in for the request for main data, so nothing is sent; the data
        // comes from the pushes below.
        RDataSystem::reqRIDMainDtList.Install([](const std::vector<std::string>&, bool) {});
        // Init completes over engine frames, so they are stepped by hand until done is set; only
        // then is the role's data prepared and the completion event sent.
        RDataSystem::Init(false);
        while (!RDataSystem::done) tez::platform::Engine::Step();
        RDataSystem::PrepareRIDInitData();
        tez::Notice::DispatchEvent(RDataSystem::RID_MAIN_DATA_GET_COMPLETE);
        return true;
    }();
    (void)done;
}

void BM_BinaryUpdateOf20Generals(benchmark::State& state) {
    SetUp();
    // Each call starts from a full map of 400 generals with the counter at 1, the value the first
    // frame's valCountStart expects.
    tez::LongConnection::ReceiveCommand(
        Push("s2c_rid_main_dt_override", R"({"data":)" + Generals(0, 400, 1) + R"(,"valCount":1})"));
    std::vector<tez::platform::WebSocketMessage> frames;
    size_t bytes = 0;
    // A frame per counter, so each one applies.
    for (int64_t n = 1; n <= 64; ++n) {
        // Frame n moves the counter from n to n + 1, so the 64 frames take it from 1 to 65 and
        // must be delivered in order.
        const std::string text =
            Push("s2c_rid_main_dt_update", R"({"valCountStart":)" + std::to_string(n) + R"(,"valCount":)" +
                                               std::to_string(n + 1) + R"(,"updateObj":)" +
                                               Generals(100, 20, int(n)) + "}");
        bytes = text.size();
        tez::ByteArray zip;
        zip.buffer.assign(text.begin(), text.end());
        zip.compress();
        frames.push_back(
            {tez::platform::WebSocketFrameKind::Binary, std::string(zip.buffer.begin(), zip.buffer.end())});
    }
    size_t i = 0;
    for (auto _ : state) {
        // After the last frame the counter stands at 65 while frames[0] starts from 1, so it is
        // put back to 1 with the clock stopped. The map keeps level 64 for the 20 generals, so the
        // replayed frame, at level 1, still changes them.
        if (i == frames.size()) {
            state.PauseTiming();
            RDataSystem::RIDValTimeCount.SetInt64("gens", 1);
            i = 0;
            state.ResumeTiming();
        }
        tez::LongConnectionManager::OnMessage(frames[i++]);
    }
    // A reset is followed by a message in the same iteration, so the counter ends at 2 or more if
    // updates apply and stays at 1 if none did.
    if (RDataSystem::GetMainDtTimeChangeVal("gens") < 2) state.SkipWithError("the updates were not applied");
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BinaryUpdateOf20Generals)->Unit(benchmark::kMicrosecond);

void BM_LoginOverrideOf1MB(benchmark::State& state) {
    SetUp();
    const std::string text =
        Push("s2c_rid_main_dt_override", R"({"data":)" + Generals(0, 420, 3) + R"(,"valCount":5})");
    // An override replaces the whole map, so the same text can be sent each time without resetting
    // a counter.
    for (auto _ : state) tez::LongConnection::ReceiveCommand(text);
    // 420 differs from the 400 generals that the update benchmark leaves in the shared tree, so
    // its leftovers can't pass this check.
    if (tez::RoleDataClass::Instance().gens->Count() != 420)
        state.SkipWithError("the override was not applied");
    state.counters["json_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoginOverrideOf1MB)->Unit(benchmark::kMillisecond);

}  // namespace
