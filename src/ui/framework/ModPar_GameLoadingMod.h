// The parameter record of the shared loading window "GameLoadingMod": the key under which the
// loader that opens it reports (scene loading uses "GameSceneManager"), the background picture and
// the text under the bar, and the list of every loading shown on the screen (one entry per key,
// made on first use with the record's own key). The window itself belongs to the login screens.
// Main thread only.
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

    static constexpr const char* kBackImagePattern = "Image/SinglePic/LoadingPic/Loading_{0}.png";

    // Makes the list with the record's own key unless there is one; every operation below
    // calls it first.
    void ResetLoadList();
    // Lists the other record's key (a key listed already starts again at 0, logged as an
    // error) and disposes the other record: its picture and text are not used.
    void SetNextLoading(const std::shared_ptr<ModPar_GameLoadingMod>& modPar);
    // A key the list lacks is only logged.
    void SetKeyPrc(float progressVal, const std::string& key);
    void SetKeyComplete(const std::string& key);
    bool GetProcessComplete();
    // 100 when every entry is complete; else the mean progress over all entries, truncated and
    // capped at 99.
    int GetProcessVal();
    // backImageUrl, else the picture of backImageIndex (-1: 0, 1 or 2 at random).
    std::string GetBackImageUrl() const;
    // The tips rotate: no fixed text.
    bool CaseTextAutoChg() const { return downText.empty(); }
    // Drops the list.
    void Dispose() override;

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
