/*
 * Runs a recording service through the steps of DataExtendSingleton and compares the hooks it ran,
 * in order, with the expected list. Since the one instance is kept between calls, a test needs a
 * reset to begin from a fresh one, and the static release counters outlive the instances they
 * count.
 */
#include "roledata/DataExtendSingleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::test {
namespace {

// Records each hook it runs.
class RecordingService : public DataExtendSingleton<RecordingService> {
  public:
    std::vector<std::string> calls;
    // Instances released, and those of them released while still initialised or started.
    static inline int released = 0;
    static inline int releasedRunning = 0;
    ~RecordingService() override {
        ++released;
        // Reads the flags at destruction: either one still set means the instance went without a
        // full Dispose.
        if (IsInit() || IsStart()) ++releasedRunning;
    }

  protected:
    void InitEvt() override { calls.push_back("InitEvt"); }
    void DisEvt() override { calls.push_back("DisEvt"); }
    void InitFunc() override { calls.push_back("InitFunc"); }
    void DisposeFunc() override { calls.push_back("DisposeFunc"); }

  private:
    // The base makes the instance with new T(), which needs access to the private constructor.
    friend class DataExtendSingleton<RecordingService>;
    RecordingService() = default;
};

TEST(DataExtendSingleton, LifeStepsRunEachHookOncePerChange) {
    using Step = std::function<void(RecordingService&)>;
    const Step init = [](RecordingService& s) { s.Init(); };
    const Step start = [](RecordingService& s) { s.Start(); };
    const Step stop = [](RecordingService& s) { s.Stop(); };
    const Step dispose = [](RecordingService& s) { s.Dispose(); };
    struct Case {
        const char* name;
        std::vector<Step> before;  // hooks not recorded
        std::vector<Step> steps;
        std::vector<std::string> calls;
        bool init, start;
    } cases[] = {
        {"fresh Start", {}, {start}, {"InitFunc", "InitEvt"}, true, true},
        {"second Start", {start}, {start}, {}, true, true},
        {"Start after Init", {init}, {start}, {"InitEvt"}, true, true},
        {"Dispose after Start", {start}, {dispose}, {"DisEvt", "DisposeFunc"}, false, false},
        {"Dispose after Init only", {init}, {dispose}, {"DisposeFunc"}, false, false},
        {"Stop then Start", {start}, {stop, start}, {"DisEvt", "InitEvt"}, true, true},
        {"Stop when not started", {init}, {stop}, {}, true, false},
        {"Dispose twice", {start}, {dispose, dispose}, {"DisEvt", "DisposeFunc"}, false, false},
        {"Init twice", {}, {init, init}, {"InitFunc"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the flags left by one case would carry into the next and suppress its
        // hooks.
        RecordingService::ResetForTests();
        RecordingService& s = RecordingService::instance();
        for (const Step& step : c.before) step(s);
        // For Start after Init, the InitFunc recorded by the preparation is dropped here, leaving
        // only InitEvt to compare.
        s.calls.clear();
        for (const Step& step : c.steps) step(s);
        EXPECT_EQ(s.calls, c.calls);
        EXPECT_EQ(s.IsInit(), c.init);
        EXPECT_EQ(s.IsStart(), c.start);
    }
}

TEST(DataExtendSingleton, TheInstanceSurvivesDisposeWithItsFields) {
    RecordingService& first = RecordingService::instance();
    first.Start();
    first.Dispose();
    EXPECT_EQ(&RecordingService::instance(), &first);
    // InitFunc, InitEvt, DisEvt and DisposeFunc make four, so the record was neither cleared nor
    // started anew.
    EXPECT_EQ(first.calls.size(), 4u);  // kept across the logout
}

TEST(DataExtendSingleton, TheResetAfterATestStopsTheInstanceBeforeItGoes) {
    RecordingService::instance().Start();
    // Earlier releases may have raised the counters, so they are zeroed before the one under test.
    RecordingService::released = RecordingService::releasedRunning = 0;
    ProgramStateBase::ResetAllForTests();
    EXPECT_EQ(RecordingService::released, 1);
    // Had the slot been emptied before Dispose ran, the destructor would have seen both flags set
    // and counted 1.
    EXPECT_EQ(RecordingService::releasedRunning, 0);
    RecordingService& next = RecordingService::instance();
    EXPECT_FALSE(next.IsInit());
    EXPECT_TRUE(next.calls.empty());
}

}  // namespace
}  // namespace tez::test
