/*
 * Checks the loading record's list of keys, its overall percentage and its choice of picture and
 * text. Each test works on its own record, while log lines are counted through a capture and
 * random draws come from a script on the shared generator.
 */
#include "ui/framework/ModPar_GameLoadingMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MathUtils.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using platform::LogType;

std::shared_ptr<ModPar_GameLoadingMod> Record(const std::string& key) {
    auto par = std::make_shared<ModPar_GameLoadingMod>();
    par->globalKey = key;
    return par;
}

TEST(ModPar_GameLoadingMod, EntriesByKeyWithTheirErrorLines) {
    test::LogCapture log;
    ModPar_GameLoadingMod par;
    par.globalKey = "GameSceneManager";
    // This first read makes the list, with the record's own key at 0 and not complete.
    EXPECT_EQ(par.GetProcessVal(), 0);
    ASSERT_NE(par.loadList, nullptr);
    ASSERT_EQ(par.loadList->size(), 1u);
    EXPECT_EQ(par.loadList->at(0).globalKey, "GameSceneManager");

    auto next = Record("gotoFight");
    // Uses the record's own key, so nothing is logged, and gives it a list. Without that, the null
    // check after SetNextLoading would pass even if nothing had been disposed.
    next->SetKeyPrc(10, "gotoFight");
    par.SetNextLoading(next);
    EXPECT_EQ(next->loadList, nullptr) << "the new record is disposed at once";
    ASSERT_EQ(par.loadList->size(), 2u);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // Sets both fields away from their defaults so that the restart below can be seen.
    par.SetKeyPrc(50, "gotoFight");
    par.SetKeyComplete("gotoFight");
    // A repeated key starts again at 0, not complete.
    par.SetNextLoading(Record("gotoFight"));
    EXPECT_EQ(log.Count(LogType::Error, "SetNextLoading 为何会重复设置同一个globalKey"), 1);
    ASSERT_EQ(par.loadList->size(), 2u);
    EXPECT_EQ(par.loadList->at(1).processVal, 0);
    EXPECT_FALSE(par.loadList->at(1).complete);

    par.SetKeyPrc(30, "LoginEnterBtnControl");
    par.SetKeyComplete("LoginEnterBtnControl");
    EXPECT_EQ(log.Count(LogType::Error, "SetKeyPrc 为何没有找到！！！！LoginEnterBtnControl"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "SetKeyComplete 为何没有找到！！！！LoginEnterBtnControl"), 1);
    EXPECT_EQ(par.loadList->size(), 2u) << "an unknown key only logs";

    par.Dispose();
    EXPECT_EQ(par.loadList, nullptr);
}

TEST(ModPar_GameLoadingMod, ProcessValIsTheTruncatedMeanCappedAt99) {
    // The rows show that completion does not change an entry's share of the mean: 10 (complete)
    // and 30 give 20, not 65. Truncation shows in 33.9 and 0, whose mean 16.95 gives 16.
    struct Case {
        const char* name;
        std::vector<ModPar_GameLoadingMod::loadPrcVal> entries;
        int expected;
        bool complete;
    } cases[] = {
        {"60 and 20", {{"a", 60, false}, {"b", 20, false}}, 40, false},
        {"truncated", {{"a", 33.9f, false}, {"b", 0, false}}, 16, false},
        {"one at 99.9", {{"a", 99.9f, false}}, 99, false},
        {"over 100", {{"a", 150, false}}, 99, false},
        {"a complete entry counts its last value", {{"a", 10, true}, {"b", 30, false}}, 20, false},
        {"all complete", {{"a", 0, true}, {"b", 0, true}}, 100, true},
        {"below zero", {{"a", -40, false}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModPar_GameLoadingMod par;
        // Setting the list directly keeps ResetLoadList from adding the "default" key, which would
        // otherwise count in the mean.
        par.loadList = std::make_shared<std::vector<ModPar_GameLoadingMod::loadPrcVal>>(c.entries);
        EXPECT_EQ(par.GetProcessVal(), c.expected);
        EXPECT_EQ(par.GetProcessComplete(), c.complete);
    }
}

TEST(ModPar_GameLoadingMod, BackImageAndTextChoice) {
    ModPar_GameLoadingMod par;
    par.backImageIndex = 1;
    EXPECT_EQ(par.GetBackImageUrl(), "Image/SinglePic/LoadingPic/Loading_1.png");
    // -1 draws 0, 1 or 2; a draw of exactly 1 stays on the last picture.
    par.backImageIndex = -1;
    // Times three, the draws are 0, 1.02, 2.997 and 3, which truncate to 0, 1, 2 and 3; the last
    // is held at 2. The four reads below use them up in this order.
    MathUtils::random.ScriptForTests({0.0, 0.34, 0.999, 1.0});
    EXPECT_EQ(par.GetBackImageUrl(), "Image/SinglePic/LoadingPic/Loading_0.png");
    EXPECT_EQ(par.GetBackImageUrl(), "Image/SinglePic/LoadingPic/Loading_1.png");
    EXPECT_EQ(par.GetBackImageUrl(), "Image/SinglePic/LoadingPic/Loading_2.png");
    EXPECT_EQ(par.GetBackImageUrl(), "Image/SinglePic/LoadingPic/Loading_2.png");
    // The generator is shared, so the script must not reach later tests.
    MathUtils::random.ResetForTests();
    // The index is still -1 here, which shows that a given address wins over the random choice.
    par.backImageUrl = "Image/SinglePic/Other.png";
    EXPECT_EQ(par.GetBackImageUrl(), "Image/SinglePic/Other.png");

    EXPECT_TRUE(par.CaseTextAutoChg());
    par.downText = "正在进入游戏";
    EXPECT_FALSE(par.CaseTextAutoChg());
}

}  // namespace
}  // namespace tez
