// The parameter record of the shared loading window "GameLoadingMod": the key under which the
// loader that opens it reports (scene loading uses "GameSceneManager"), the background picture and
// the text under the bar. The window itself belongs to the login screens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GameLoadingMod : public ModPar {
  public:
    // One loading shown on this screen.
    struct loadPrcVal {
        std::string globalKey;
        // Percent, 0 to 100.
        float processVal = 0;
        bool complete = false;
    };

    // Made on first use.
    std::shared_ptr<std::vector<loadPrcVal>> loadList;
    std::string globalKey = "default";
    // When empty, backImageIndex picks the picture (-1 at random).
    std::string backImageUrl;
    int32_t backImageIndex = -1;
    // When empty, the tips rotate.
    std::string downText;
    // {0} is the tip number.
    std::string downTextAutoChgMode = "gameloading_tips{0}";

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("globalKey", &ModPar_GameLoadingMod::globalKey)
            .Field("backImageUrl", &ModPar_GameLoadingMod::backImageUrl)
            .Field("backImageIndex", &ModPar_GameLoadingMod::backImageIndex)
            .Field("downText", &ModPar_GameLoadingMod::downText)
            .Field("downTextAutoChgMode", &ModPar_GameLoadingMod::downTextAutoChgMode);
    }
};

}  // namespace tez
