// The login background's licence key rule over the language table.
#include "login/LoginBackAnimationMod.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/GameInfoBase.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"

namespace tez {
namespace {

// Each case names a source, a logo type and the key expected for the pair; the trace in the loop
// tells which pair failed.
TEST(LoginBackAnimationMod, TheLicenceKeyIsTheSourcesOwnWhenItHasATextElseByLogoType) {
    GameCFG::ResetForTests();
    LanguageCFG::ResetForTests();
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    // Only "tap" gets a text of its own here, so it expects "tap_banhao" for logo types 0 and 2
    // alike.
    GameCFG::SetConfigForTests("language", TezJson::JsonMapper::ToObject(R"({"ver": 1, "tap_banhao": "T"})"));
    struct Case {
        const char* source;
        int logoType;
        const char* key;
    };
    // Types 0 and -1 both expect the bare "banhaoInfo", while 2 is appended and gives
    // "banhaoInfo2".
    const Case cases[] = {
        {"config_channel", 0, "banhaoInfo"},
        {"config_channel", 2, "banhaoInfo2"},
        {"config_channel", -1, "banhaoInfo"},
        {"tap", 0, "tap_banhao"},
        {"tap", 2, "tap_banhao"},
        {"", 1, "banhaoInfo1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.logoType));
        EXPECT_EQ(LoginBackAnimationMod::BanhaoKey(c.source, c.logoType), c.key);
    }
    // The tables and gameInfo are static state that would otherwise reach the next test.
    GameCFG::ResetForTests();
    LanguageCFG::ResetForTests();
    GameInfoBase::ResetForTests();
}

}  // namespace
}  // namespace tez
