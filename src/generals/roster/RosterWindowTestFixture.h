// The fixture of the roster's window and widget tests: the window manager on a 1080 x 1920 phone
// screen, the sample templates and texts, the controls' and the roster's registrations.
#pragma once

#include <string>

#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/GeneralsRosterRegistration.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/graphics/GameShaders.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FileText.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ManagerTestFixture.h"

namespace tez::test {

// A file of the sample assets, by its key below the UI folder.
inline std::string ReadSample(const std::string& key) {
    return ReadFileText(std::string(TEZ_SAMPLE_UI) + "/" + key);
}

class RosterWindowTest : public ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        platform::Screen::SetSize(1080, 1920);
        platform::RectTransform::Of(*gameCanvas).SetSizeDelta({1080, 1920});
        ResetTables();
        GameCFG::SetConfigForTests("language",
                                   TezJson::JsonMapper::ToObject(ReadSample("../tables/language_ui.json")));
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        // the grey and brightness looks
        platform::BuiltinResources::SetRoot(TEZ_SAMPLE_BUILTIN);
        platform::GameShaders::Register();
        platform::RegisterPlatformAssets();
        RegisterUiControls();
        RegisterGeneralsRoster();
    }
    void TearDown() override {
        ResetTables();
        ManagerTestFixture::TearDown();
    }
    static void ResetTables() {
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        GenCFG::ResetForTests();
    }
};

}  // namespace tez::test
