#include "roledata/RAny.h"

#include <unordered_map>

namespace tez {

namespace {
std::unordered_map<std::string, int64_t>& TestCounters() {
    static std::unordered_map<std::string, int64_t> counters;
    return counters;
}
}  // namespace

int64_t RAny::GetNormalAny(std::string_view anyKey) {
    const auto& counters = TestCounters();
    auto it = counters.find(std::string(anyKey));
    return it == counters.end() ? 0 : it->second;
}

int64_t RAny::GetDayAny(std::string_view) {
    return 0;
}

void RAny::SetNormalAnyForTests(const std::string& anyKey, int64_t value) {
    TestCounters()[anyKey] = value;
}

void RAny::ResetForTests() {
    TestCounters().clear();
}

}  // namespace tez
