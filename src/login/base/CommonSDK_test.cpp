/*
 * Runs tables of cases against the two halves of the privacy consent: the SDK's answer as
 * CommonSDK handles it, and the stored agreement as PrivacyAgreement reads it.
 */
#include "login/base/CommonSDK.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "login/base/PrivacyAgreement.h"
#include "login/base/SDKManager.h"
#include "login/base/SdkTestFixture.h"
#include "platform/native/Application.h"

namespace tez {
namespace {

class Consent : public test::SdkTest {};

TEST_F(Consent, PrivacyAnswersOfTheSdk) {
    struct Case {
        const char* answer;
        bool accepted;
        int quits;
        // The values written to the agreement store: empty means no write, {0} means the consent
        // was withdrawn once.
        std::vector<int32_t> stored;
    };
    const Case cases[] = {
        {R"({"funName":"SDKShowPrivace","code":"0"})", true, 0, {}},
        {R"({"funName":"SDKShowPrivace","code":0})", true, 0, {}},
        {R"({"funName":"SDKShowPrivace","code":"1"})", false, 1, {0}},
        {R"({"funName":"SDKShowPrivace"})", false, 1, {0}},
        // Not an answer to the prompt: nothing changes.
        {R"({"funName":"SDKOther","code":"1"})", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // isPrivace and the quit count are program-wide, so without a reset one case's refusal
        // would count in the next.
        Reset();
        std::vector<int32_t> stored;
        PrivacyAgreement::writeXieyi.Install([&](int32_t v) { stored.push_back(v); });
        CommonSDK::ProcessCallback(TezJson::JsonMapper::ToObject(c.answer));
        EXPECT_EQ(CommonSDK::isPrivace, c.accepted);
        EXPECT_EQ(platform::Application::QuitRequests(), c.quits);
        EXPECT_EQ(stored, c.stored);
    }
}

TEST_F(Consent, AgreementCountsAsAcceptedWithoutItsFlagOrOnceStored) {
    struct Case {
        bool hasXieyi;
        int32_t stored;
        bool accepted;
    };
    // With the flag on, only a stored 1 is consent, so 2 is refused like 0. With it off, a stored
    // 0 still counts as accepted.
    const Case cases[] = {{true, 0, false}, {true, 1, true}, {true, 2, false}, {false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasXieyi << " " << c.stored);
        Reset();
        SDKManager::launchFacts.Install([&] { return SdkLaunchFacts{.hasXieyi = c.hasXieyi}; });
        PrivacyAgreement::readXieyi.Install([&] { return c.stored; });
        EXPECT_EQ(PrivacyAgreement::GetXieyi(), c.accepted);
    }
}

}  // namespace
}  // namespace tez
