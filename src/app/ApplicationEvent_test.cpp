#include "app/ApplicationEvent.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace tez::test {
namespace {

struct Tip {
    std::vector<std::string>* ran;
    std::string name;
    void Close(const std::string&, const std::any&) { ran->push_back(name); }
    void Other(const std::string&, const std::any&) { ran->push_back(name + ".other"); }
    NoticeCallback Esc() { return NoticeCallback::Of<&Tip::Close>(this); }
};

struct ApplicationEventTest : ::testing::Test {
    void SetUp() override { ApplicationEvent::ResetForTests(); }
    void TearDown() override { ApplicationEvent::ResetForTests(); }
};

TEST_F(ApplicationEventTest, BackActionsRunOldestFirstAndOnce) {
    std::vector<std::string> ran;
    Tip a{&ran, "a"};
    Tip b{&ran, "b"};
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());
    ApplicationEvent::AddEscFunc(NoticeCallback());  // null: ignored
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());

    ApplicationEvent::AddEscFunc(a.Esc());
    ApplicationEvent::AddEscFunc(b.Esc());
    ApplicationEvent::AddEscFunc(a.Esc());                              // equal: not twice
    ApplicationEvent::AddEscFunc(NoticeCallback::Of<&Tip::Other>(&a));  // another method of a
    EXPECT_TRUE(ApplicationEvent::CaseTipUIExist());

    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_FALSE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a.other"}));
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());
}

TEST_F(ApplicationEventTest, RemovalByAnEqualHandler) {
    std::vector<std::string> ran;
    Tip a{&ran, "a"};
    Tip b{&ran, "b"};
    ApplicationEvent::AddEscFunc(a.Esc());
    ApplicationEvent::AddEscFunc(b.Esc());
    ApplicationEvent::RemoveEscFunc(a.Esc());  // a new callback object for the same method
    ApplicationEvent::RemoveEscFunc(NoticeCallback::Of<&Tip::Other>(&b));  // not registered
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());
}

}  // namespace
}  // namespace tez::test
