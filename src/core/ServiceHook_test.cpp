#include "core/ServiceHook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/CoreExceptions.h"

namespace tez {
namespace {

using Twice = ServiceHook<int(int)>;

std::string Here(int line) {
    return std::string(__FILE__) + ":" + std::to_string(line);
}

// The message of the InvalidOperationException that `f` throws; empty when it throws none.
template <class F>
std::string Refusal(F f) {
    try {
        f();
    } catch (const InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

TEST(ServiceHook, TheInstalledAnswerReplacesTheDefaultUntilReset) {
    Twice hook("ServiceHookTest.twice", [](int x) { return 2 * x; });
    EXPECT_EQ(hook(21), 42);
    EXPECT_FALSE(hook.Installed());
    EXPECT_EQ(hook.InstalledAt(), "");

    const int line = __LINE__ + 1;
    hook.Install([](int x) { return x + 1; });
    EXPECT_EQ(hook(21), 22);
    EXPECT_TRUE(hook.Installed());
    EXPECT_EQ(hook.InstalledAt(), Here(line));

    hook.ResetForTests();
    EXPECT_EQ(hook(21), 42);
    EXPECT_FALSE(hook.Installed());
    // Once reset, an answer may be installed again.
    hook.Install([](int x) { return -x; });
    EXPECT_EQ(hook(21), -21);
}

TEST(ServiceHook, ArgumentsAndResultsPassThroughUnchanged) {
    ServiceHook<std::unique_ptr<std::string>(std::unique_ptr<std::string>, const std::string&)> hook(
        "ServiceHookTest.move", [](std::unique_ptr<std::string> p, const std::string& tail) {
            *p += tail;
            return p;
        });
    EXPECT_EQ(*hook(std::make_unique<std::string>("a"), "b"), "ab");
    ServiceHook<void(int&)> out("ServiceHookTest.out", [](int& x) { x = 7; });
    int x = 0;
    out(x);
    EXPECT_EQ(x, 7);
}

TEST(ServiceHook, ASecondInstallFailsNamingBothPlacesAndKeepsTheFirst) {
    Twice hook("ServiceHookTest.twice", [](int x) { return 2 * x; });
    const int first = __LINE__ + 1;
    hook.Install([](int x) { return x + 1; });
    const int second = __LINE__ + 1;
    const std::string message = Refusal([&] { hook.Install([](int x) { return x; }); });
    EXPECT_EQ(message, "service hook ServiceHookTest.twice is installed twice: at " + Here(first) +
                           " and at " + Here(second));
    EXPECT_EQ(hook(1), 2);
    EXPECT_EQ(hook.InstalledAt(), Here(first));
}

TEST(ServiceHook, AnEmptyAnswerIsRefused) {
    Twice hook("ServiceHookTest.twice", [](int x) { return 2 * x; });
    EXPECT_NE(Refusal([&] { hook.Install(nullptr); }), "");
    EXPECT_FALSE(hook.Installed());
    EXPECT_EQ(hook(1), 2);
    EXPECT_NE(Refusal([] { Twice none("ServiceHookTest.none", nullptr); }), "");
    EXPECT_EQ(ServiceHookBase::Find("ServiceHookTest.none"), nullptr);
}

TEST(ServiceHook, EveryHookIsListedByItsNameWhileItLives) {
    const auto listed = [](const ServiceHookBase* hook) {
        const auto& all = ServiceHookBase::All();
        return std::find(all.begin(), all.end(), hook) != all.end();
    };
    const Twice* gone = nullptr;
    {
        const int line = __LINE__ + 1;
        Twice hook("ServiceHookTest.listed", [](int x) { return x; });
        gone = &hook;
        EXPECT_TRUE(listed(&hook));
        EXPECT_EQ(ServiceHookBase::Find("ServiceHookTest.listed"), &hook);
        EXPECT_EQ(hook.Name(), "ServiceHookTest.listed");

        // A name is one hook: a second declaration fails naming both.
        int again = 0;
        const std::string message = Refusal([&again] {
            again = __LINE__ + 1;
            Twice copy("ServiceHookTest.listed", [](int x) { return x; });
        });
        EXPECT_EQ(message, "service hook ServiceHookTest.listed is declared twice: at " + Here(line) +
                               " and at " + Here(again));
        EXPECT_EQ(ServiceHookBase::Find("ServiceHookTest.listed"), &hook);
    }
    EXPECT_FALSE(listed(gone));
    EXPECT_EQ(ServiceHookBase::Find("ServiceHookTest.listed"), nullptr);
}

}  // namespace
}  // namespace tez
