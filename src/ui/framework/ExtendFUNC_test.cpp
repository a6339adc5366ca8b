/*
 * Runs JSON actions through the public functions and checks their traces: queued window requests,
 * the window stack, the last server command, opened addresses, log lines and callback answers.
 * Most cases stand in tables, each row run with a log capture of its own so that its counts start
 * at zero. The order of a window's release and the call is read from CloseOrder, which notes the
 * length of the request queue at each close. Windows, methods, static functions and types are
 * registered inside the tests that need them.
 */
#include "ui/framework/ExtendFUNC.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "net/LongConnection.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::LogType;
using TezJson::JsonData;
using TezJson::JsonMapper;
using Names = std::vector<std::string>;

// "null" stands for no object at all.
JsonData Json(const std::string& text) {
    return text == "null" ? JsonData(nullptr) : JsonMapper::ToObject(text);
}

// A window with one method of each form declared callable from data, and one that is not.
class DataCallMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    // The methods below write here, so a test sees which ones ran and in what order.
    std::vector<std::string> calls;
    // The JSON's own "modFuncName" is written as well, which shows that the whole action reaches
    // the method: the entry is "Show Show".
    void Show(const JsonData& json) { calls.push_back("Show " + json["modFuncName"].ToText()); }
    void Ask(const JsonData&, ExtendCallBack done) {
        calls.push_back("Ask");
        // Answers before returning, so a test can check the callback's result right after the
        // call.
        done(true);
    }
    // Has the plain form but is not registered in the tests, so a lookup by its name must fail.
    void Hidden(const JsonData&) { calls.push_back("Hidden"); }
};

// The record of the window the tests open with one.
class ModPar_SkillMod : public ModPar {
  public:
    // Takes whatever object the data carries under this key, to be read back by the test.
    JsonData jsonObj;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("jsonObj", &ModPar_SkillMod::jsonObj);
    }
};

class ExtendFUNCTest : public ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        // Opened addresses and the last command are held statically, so they are cleared before
        // and after each test to keep one test's traces out of the next.
        platform::Application::ResetForTests();
        LongConnection::ResetForTests();
    }
    void TearDown() override {
        platform::Application::ResetForTests();
        LongConnection::ResetForTests();
        ManagerTestFixture::TearDown();
    }
    // The queue's requests as "name opener single".
    static Names Pending() {
        Names out;
        for (const auto& p : UIClass::pendingModList)
            out.push_back(p->modName + " " + p->opener + (p->single ? " single" : " multiple"));
        return out;
    }
};

// Records, for each window closed, how many requests were queued at that moment.
struct CloseOrder {
    // The listener keeps this object's address, so a CloseOrder must stay where it was made while
    // it listens. Each block makes a new one and so sees only its own closings.
    CloseOrder() { sub = Notice::AddListener("MOD_CLOSE", NoticeCallback::Of<&CloseOrder::On>(this), 0); }
    void On(const std::string&, const std::any& data) {
        // The notice carries the window's name as a std::string; any_cast throws on another type.
        // An entry reads like "MsgBox pending 1": one request was already waiting when the box
        // closed.
        closed.push_back(std::any_cast<std::string>(data) + " pending " +
                         std::to_string(UIClass::GetPendingModCount()));
    }
    Names closed;
    NoticeSubscription sub;
};

TEST_F(ExtendFUNCTest, OpenModQueuesTheWindowAndDoneCloseReleasesAroundTheCall) {
    OpenNow("MainMod");
    OpenNow("MsgBox");
    LogCapture log;
    {
        SCOPED_TRACE("no doneClose: only the request");
        ExtendFUNC::ExtendCall(Json(R"({"func": "OpenMod", "modName": "SkillMod"})"), nullptr);
        EXPECT_EQ(Pending(), Names{"SkillMod ExtendFUNC.OpenMod single"});
        EXPECT_EQ(Stack(), (Names{"MainMod", "MsgBox"}));
        // Emptied so that the pending counts of the next block start from 0.
        UIClass::PositiveCloseAllPendingUIMode();
    }
    {
        SCOPED_TRACE("from a box: the box goes after the request is queued");
        CloseOrder order;
        ExtendFUNC::ExtendCall(Json(R"({"func": "OpenMod", "modName": "SkillMod", "doneClose": 0})"),
                               Window("MsgBox"));
        // The 1 proves the order: the new request was in the queue before the box closed.
        EXPECT_EQ(order.closed, Names{"MsgBox pending 1"});
        EXPECT_EQ(Stack(), Names{"MainMod"});
        UIClass::PositiveCloseAllPendingUIMode();
    }
    {
        SCOPED_TRACE("from the story player: the top window goes first");
        // The block before released the box, so it is opened again to be the top window.
        OpenNow("MsgBox");
        CloseOrder order;
        ExtendFUNC::ExtendCall(
            Json(R"({"func": "OpenMod", "modName": "SkillMod", "single": false, "doneClose": 0})"), nullptr);
        // Here the count is 0, because the top window is released before the call adds its
        // request.
        EXPECT_EQ(order.closed, Names{"MsgBox pending 0"});
        EXPECT_EQ(Pending(), Names{"SkillMod ExtendFUNC.OpenMod multiple"});
        UIClass::PositiveCloseAllPendingUIMode();
    }
    {
        SCOPED_TRACE("doneClose 1 closes all at level 0 before the call, 2 closes nothing");
        OpenNow("MsgBox");
        // The request made here stays in the queue on purpose and is counted in the closings
        // below.
        ExtendFUNC::ExtendCall(Json(R"({"func": "OpenMod", "modName": "SkillMod", "doneClose": 2})"),
                               Window("MsgBox"));
        EXPECT_EQ(Stack(), (Names{"MainMod", "MsgBox"}));
        CloseOrder order;
        ExtendFUNC::ExtendCall(Json(R"({"func": "OpenMod", "modName": "BagMod", "doneClose": 1})"), nullptr);
        // The one pending request is SkillMod from the step above. Had the call run before the
        // closing, BagMod would be queued too and both entries would say 2. The topmost window
        // closes first.
        EXPECT_EQ(order.closed, (Names{"MsgBox pending 1", "MainMod pending 1"}));
        EXPECT_EQ(Pending(),
                  (Names{"SkillMod ExtendFUNC.OpenMod single", "BagMod ExtendFUNC.OpenMod single"}));
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ExtendFUNCTest, OpenModFillsTheRecordOfTheWindowsClass) {
    // Registered under "ModPar_" followed by the window's name, which ties the class to requests
    // for SkillMod.
    ModPar::Register<ModPar_SkillMod>("ModPar_SkillMod");
    EXPECT_EQ(ExtendFUNC::OpenMod(Json(R"({"modName": "SkillMod", "modPar": {"jsonObj": {"id": 7}}})")),
              "SkillMod");
    ASSERT_EQ(UIClass::pendingModList.size(), 1u);
    // The cast succeeds only if the record is of the registered class and not a bare ModPar.
    auto* par = dynamic_cast<ModPar_SkillMod*>(UIClass::pendingModList[0]->modPar.get());
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->jsonObj["id"].ToInt(), 7);
    // Without "modPar" the window gets no record.
    ExtendFUNC::OpenMod(Json(R"({"modName": "BagMod"})"));
    // Index 1, since the SkillMod request is still waiting at index 0.
    EXPECT_EQ(UIClass::pendingModList[1]->modPar, nullptr);
}

TEST_F(ExtendFUNCTest, AFunctionWithoutThatFormIsRefusedBeforeAnyWindowCloses) {
    OpenNow("MsgBox");
    struct Case {
        const char* json;
        bool withCallBack;
        const char* error;
    };
    // The rows cover a function that lacks the callback form, names that are not in the table
    // though such functions exist, a missing "func", an array and a null. Where a row has
    // doneClose, MsgBox would leave the stack if closing came before the lookup.
    const Case cases[] = {
        {R"({"func": "CallServer", "doneClose": 1})", true, "ExtendFUNC中无法找到方法执行：CallServer"},
        {R"({"func": "OpenMod", "doneClose": 0, "modName": "X"})", true,
         "ExtendFUNC中无法找到方法执行：OpenMod"},
        {R"({"func": "CloseAllUIMod", "doneClose": 1})", false,
         "ExtendFUNC中无法找到方法执行：CloseAllUIMod"},
        {R"({"func": "GetTypeByName", "doneClose": 1})", false,
         "ExtendFUNC中无法找到方法执行：GetTypeByName"},
        {R"({"doneClose": 1})", false, "ExtendCall执行json数据中 func 节点缺失！"},
        {R"([1])", false, "ExtendCall执行json数据中 func 节点缺失！"},
        {"null", false, "ExtendCall执行json节点为null！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        bool called = false;
        // The null branch gives an empty callback, which selects the plain form.
        ExtendCallBack cb = c.withCallBack ? ExtendCallBack([&](bool) { called = true; }) : nullptr;
        ExtendFUNC::ExtendCall(Json(c.json), cb, Window("MsgBox"));
        EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
        EXPECT_EQ(Stack(), Names{"MsgBox"});
        EXPECT_FALSE(called);
        EXPECT_EQ(UIClass::GetPendingModCount(), 0);
    }
}

TEST_F(ExtendFUNCTest, MissingKeysEndTheActionWithTheirLine) {
    struct Case {
        // The field's type also picks the overload: of the two CallModFUNC forms, the address
        // taken in the table is the one without a callback.
        void (*run)(const JsonData&);
        const char* json;
        const char* error;
    };
    // OpenMod returns a string and so does not fit the field; a lambda without captures converts
    // to the plain pointer.
    const auto openMod = [](const JsonData& j) { ExtendFUNC::OpenMod(j); };
    const Case cases[] = {
        {&ExtendFUNC::CallServer, R"({"info": 1})", "ExtendFUNC.CallServer 送入json数据缺失 cmd节点"},
        {&ExtendFUNC::CallServer, "null", "ExtendCal.CallServerl执行json节点为null！"},
        {openMod, R"({"single": true})", "ExtendFUNC.OpenMod 送入json数据缺失 modName节点"},
        {openMod, "null", "ExtendCal.OpenMod执行json节点为null！"},
        {&ExtendFUNC::CallModFUNC, R"({"modName": "A"})",
         "ExtendFUNC.CallModFUNC 送入json数据缺失 modName或modFuncName节点"},
        {&ExtendFUNC::CallModFUNC, "null", "ExtendCal.CallModFUNC执行json节点为null！"},
        {&ExtendFUNC::CallClassStaticFUNC, R"({"classFuncName": "F"})",
         "ExtendFUNC.CallClassStaticFUNC 送入json数据缺失 className或classFuncName节点"},
        {&ExtendFUNC::CallClassStaticFUNC, "null", "ExtendCal.CallClassStaticFUNC执行json节点为null！"},
        {&ExtendFUNC::OpenUrl, R"({})", "ExtendFUNC.OpenUrl 送入json数据缺失 url节点"},
        {&ExtendFUNC::OpenUrl, "null", "ExtendCal.OpenUrl执行json节点为null！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SCOPED_TRACE(c.error);
        LogCapture log;
        c.run(Json(c.json));
        // The first count finds the expected line, the second shows that no other error came with
        // it.
        EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_EQ(UIClass::GetPendingModCount(), 0);
        EXPECT_TRUE(platform::Application::OpenedUrls().empty());
    }
}

TEST_F(ExtendFUNCTest, CallServerSendsTheCommandWithItsPayload) {
    ExtendFUNC::ExtendCall(Json(R"({"func": "CallServer", "cmd": "c2s_mail_get", "info": {"k": 2}})"),
                           nullptr);
    // "func" is absent: only the command and its payload are sent, not the whole action.
    EXPECT_EQ(LongConnection::ParamObj.ToJson(), R"({"cmd":"c2s_mail_get","info":{"k":2}})");
    ExtendFUNC::CallServer(Json(R"({"cmd": "c2s_heart"})"));
    // A missing payload leaves out the "info" key; it is not sent as null.
    EXPECT_EQ(LongConnection::ParamObj.ToJson(), R"({"cmd":"c2s_heart"})");
}

TEST_F(ExtendFUNCTest, OpenUrlOpensOnlyWebAddressesAndAnswersTheCallBack) {
    struct Case {
        const char* json;
        bool result;
        bool opened;
    };
    // The upper-case scheme must pass as well, while other schemes and a missing address are
    // refused.
    const Case cases[] = {
        {R"({"func": "OpenUrl", "url": "https://example.com/a?x=1&y=2"})", true, true},
        {R"({"func": "OpenUrl", "url": "HTTPS://example.com/"})", true, true},
        {R"({"func": "OpenUrl", "url": "file:///etc/passwd"})", false, false},
        {R"({"func": "OpenUrl", "url": "javascript:void"})", false, false},
        {R"({"func": "OpenUrl", "url": "tel:123"})", false, false},
        {R"({"func": "OpenUrl"})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Opened addresses add up, so they are cleared for each row to make the expected size 0 or
        // 1.
        platform::Application::ResetForTests();
        LogCapture log;
        std::vector<bool> results;
        ExtendFUNC::ExtendCall(
            Json(c.json), [&](bool r) { results.push_back(r); }, nullptr);
        // One answer for each row, also where nothing was opened: a caller waiting for the
        // callback is told false.
        EXPECT_EQ(results, std::vector<bool>{c.result});
        EXPECT_EQ(platform::Application::OpenedUrls().size(), c.opened ? 1u : 0u);
        EXPECT_EQ(log.Count(LogType::Error), c.result ? 0 : 1);
    }
}

TEST_F(ExtendFUNCTest, CallClassStaticFUNCReachesOnlyTheAllowList) {
    std::vector<std::string> calls;
    // The named wrapper type decides which form is registered. ShowMail exists only without a
    // callback and AskMail only with one, which the mismatched rows below rely on.
    ExtendStaticFuncs::Register("MailMod", "ShowMail", ExtendStaticFuncs::Plain([&](const JsonData& j) {
                                    calls.push_back(j["par"].ToText());
                                }));
    ExtendStaticFuncs::Register("MailMod", "AskMail",
                                ExtendStaticFuncs::WithCallBack([&](const JsonData&, ExtendCallBack cb) {
                                    calls.push_back("ask");
                                    cb(true);
                                }));
    // A second registration of the same class, method and form throws and does not replace the
    // first.
    EXPECT_THROW(
        ExtendStaticFuncs::Register("MailMod", "ShowMail", ExtendStaticFuncs::Plain([](const JsonData&) {})),
        ArgumentException);
    struct Case {
        const char* json;
        bool withCallBack;
        std::vector<std::string> calls;
        // Null where the call is expected to succeed.
        const char* error;
    };
    // UIClass is a real class with a function of that name, yet it counts as unknown because it
    // was not registered here.
    const Case cases[] = {
        {R"({"className": "MailMod", "classFuncName": "ShowMail", "par": "m1"})", false, {"m1"}, nullptr},
        {R"({"className": "MailMod", "classFuncName": "AskMail"})", true, {"ask"}, nullptr},
        // Each form only as registered.
        {R"({"className": "MailMod", "classFuncName": "ShowMail"})",
         true,
         {},
         "ExtendFUNC.CallClassStaticFUNC 在类 MailMod 中无法找到方法：ShowMail"},
        {R"({"className": "MailMod", "classFuncName": "AskMail"})",
         false,
         {},
         "ExtendFUNC.CallClassStaticFUNC 在类 MailMod 中无法找到方法：AskMail"},
        {R"({"className": "UIClass", "classFuncName": "CloseAllUIMod"})",
         false,
         {},
         "ExtendFUNC.CallClassStaticFUNC 无法找到类：UIClass"},
        {R"({"className": "System.IO.File", "classFuncName": "Delete"})",
         true,
         {},
         "ExtendFUNC.CallClassStaticFUNC 无法找到类：System.IO.File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The registered lambdas write to this one list, so it is emptied before each row.
        calls.clear();
        LogCapture log;
        std::vector<bool> results;
        if (c.withCallBack) {
            ExtendFUNC::CallClassStaticFUNC(Json(c.json), [&](bool r) { results.push_back(r); });
        } else {
            ExtendFUNC::CallClassStaticFUNC(Json(c.json));
        }
        EXPECT_EQ(calls, c.calls);
        // An answer comes only when a function with a callback ran; a refused call leaves the
        // callback unused.
        EXPECT_EQ(results.size(), c.withCallBack && !c.calls.empty() ? 1u : 0u);
        EXPECT_EQ(log.Count(LogType::Error), c.error != nullptr ? 1 : 0);
        if (c.error != nullptr) {
            EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
        }
    }
}

TEST_F(ExtendFUNCTest, CallModFUNCCallsOnlyMethodsDeclaredCallableFromData) {
    // Registration goes by window class, while the data names a window. The call first finds the
    // window by name and then the method by that window's class.
    ExtendModFuncs::Register<DataCallMod>("Show", &DataCallMod::Show);
    ExtendModFuncs::Register<DataCallMod>("Ask", &DataCallMod::Ask);
    EXPECT_THROW(ExtendModFuncs::Register<DataCallMod>("Show", &DataCallMod::Show), ArgumentException);
    // SkillMod is of the class registered above and OtherMod is not, so "Show" works on the first
    // and is refused on the second.
    DataCallMod* mod = NewMod<DataCallMod>("SkillMod");
    NewMod<SampleMod>("OtherMod");
    struct Case {
        const char* json;
        bool withCallBack;
        std::vector<std::string> calls;
        // Set for successful rows too, since a call that goes through is also logged as a warning.
        const char* warning;
    };
    const Case cases[] = {
        {R"({"modName": "SkillMod", "modFuncName": "Show"})",
         false,
         {"Show Show"},
         R"(ExtendFUNC.CallModFUNC method.Invoke ：{"modName":"SkillMod","modFuncName":"Show"})"},
        {R"({"modName": "SkillMod", "modFuncName": "Ask"})",
         true,
         {"Ask"},
         "ExtendFUNC.CallModFUNC method.Invoke ："},
        {R"({"modName": "SkillMod", "modFuncName": "Hidden"})",
         false,
         {},
         "ExtendFUNC.CallModFUNC 在模块[SkillMod]中无法找到方法：Hidden"},
        {R"({"modName": "SkillMod", "modFuncName": "Show"})",
         true,
         {},
         "ExtendFUNC.CallModFUNC 在模块[SkillMod]中无法找到方法：Show"},
        {R"({"modName": "SkillMod", "modFuncName": "ScriptCallFunc"})",
         false,
         {},
         "ExtendFUNC.CallModFUNC 在模块[SkillMod]中无法找到方法：ScriptCallFunc"},
        // Declared by another class: not this window's.
        {R"({"modName": "OtherMod", "modFuncName": "Show"})",
         false,
         {},
         "ExtendFUNC.CallModFUNC 在模块[OtherMod]中无法找到方法：Show"},
        {R"({"modName": "BagMod", "modFuncName": "Show"})",
         false,
         {},
         "ExtendFUNC.CallModFUNC 无法找到模块：BagMod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        mod->calls.clear();
        LogCapture log;
        std::vector<bool> results;
        if (c.withCallBack) {
            // The insert puts "func" right behind the opening brace, so {"modName": ...} becomes
            // {"func": "CallModFUNC", "modName": ...} and the row passes through the table of
            // ExtendCall as well.
            ExtendFUNC::ExtendCall(
                Json(std::string(c.json).insert(1, R"("func": "CallModFUNC", )")),
                [&](bool r) { results.push_back(r); }, nullptr);
        } else {
            ExtendFUNC::CallModFUNC(Json(c.json));
        }
        EXPECT_EQ(mod->calls, c.calls);
        // For Ask the expected text is only the beginning of the line, which goes on with the
        // JSON, so the count also accepts a partial match.
        EXPECT_EQ(log.Count(LogType::Warning, c.warning), 1);
        EXPECT_EQ(results.size(), c.calls.empty() || !c.withCallBack ? 0u : 1u);
    }
}

// A box whose action closes the box itself: the release after the call finds it gone.
class SelfClosingBox : public TezModBase {
  public:
    using TezModBase::TezModBase;
    void CloseSelf(const JsonData&) { ReleaseMe(true, false); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        // MODNAME is inherited, so its member pointer has a base class's type; the cast turns it
        // into one of SelfClosingBox, the class being bound.
        t.Field("MODNAME", static_cast<std::string SelfClosingBox::*>(&SelfClosingBox::MODNAME));
    }
};

TEST_F(ExtendFUNCTest, AWindowTheActionClosedIsNotReleasedAgain) {
    ExtendModFuncs::Register<SelfClosingBox>("CloseSelf", &SelfClosingBox::CloseSelf);
    // Makes the class known by name, so that the window description below can ask for it.
    platform::ComponentTypes::Register<SelfClosingBox>("SelfClosingBox");
    Open("MsgBox");
    // The window is built only once its prefab has arrived; RunMod and the engine step then bring
    // it up, and only after them can it be the top window.
    bridge->Arrive(bridge->GetModPrefabPath("MsgBox"), TestBridge::WindowJson("MsgBox", "SelfClosingBox"));
    UIClass::RunMod();
    platform::Engine::Step();
    auto* box = dynamic_cast<SelfClosingBox*>(UIClass::GetTopUIModBase());
    ASSERT_NE(box, nullptr);
    LogCapture log;
    CloseOrder order;
    // The box is passed as the window and doneClose is 0, so a release is due after the call, but
    // CloseSelf has closed the box by then.
    ExtendFUNC::ExtendCall(
        Json(R"({"func": "CallModFUNC", "modName": "MsgBox", "modFuncName": "CloseSelf", "doneClose": 0})"),
        box);
    // A single entry: the box was closed once, by its own method.
    EXPECT_EQ(order.closed, Names{"MsgBox pending 0"});
    // The text searched for is the warning about ReleaseMe being called repeatedly on one window.
    EXPECT_EQ(log.Count(LogType::Warning, "这个模块重复调用ReleaseMe"), 0);
}

// Stands as the base class that a lookup asks for when the registered type is the derived one.
struct Greeter {
    virtual ~Greeter() = default;
};
struct LoudGreeter : Greeter {};

TEST_F(ExtendFUNCTest, TypesAreAnsweredOnlyFromTheirRegistry) {
    ExtendTypes::Register<LoudGreeter>("Game", "tez.LoudGreeter");
    EXPECT_THROW(ExtendTypes::Register<LoudGreeter>("Game", "tez.LoudGreeter"), ArgumentException);
    EXPECT_NE(ExtendFUNC::GetTypeByName("LoudGreeter", "Game", "tez"), nullptr);
    // The module is part of the key, so the same full name under another module is not found.
    EXPECT_EQ(ExtendFUNC::GetTypeByName("LoudGreeter", "Other", "tez"), nullptr);
    // A class that exists in the program but was not registered gives null like an unknown one.
    EXPECT_EQ(ExtendFUNC::GetTypeByName("ExtendFUNC", "Game", "tez"), nullptr);
    EXPECT_NE(ExtendFUNC::CreateInstance<LoudGreeter>("LoudGreeter", "Game", "tez"), nullptr);
    // Not of the asked type, or unknown: the default.
    EXPECT_EQ(ExtendFUNC::CreateInstance<Greeter>("LoudGreeter", "Game", "tez"), nullptr);
    EXPECT_EQ(ExtendFUNC::CreateInstance<LoudGreeter>("Nope", "Game", "tez"), nullptr);
}

}  // namespace
}  // namespace tez::test
