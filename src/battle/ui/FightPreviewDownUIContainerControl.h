// The bottom of the fight preview: the container that will pick one of three panels by the kind
// of fight. Its least form: it takes the preview's record, shows the title (the city's name, the
// arena's title text) and has the preview fill its estimate text ("PreText_Evaluate"); the
// panels, their checkboxes and their keys of the extra JSON come with the panels. Main thread
// only.
#pragma once

#include <memory>

#include "core/json/JsonData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class CountDownCompStyle0TextControl;
class ModPar_FightPreviewMod;

class FightPreviewDownUIContainerControl : public TezCtrlExtend {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr const char* NAME = "FightPreviewDownUIContainerControl";

    std::shared_ptr<ModPar_FightPreviewMod> curPar;
    platform::SceneObject* PreText_Title = nullptr;
    CountDownCompStyle0TextControl* PreText_Evaluate = nullptr;

    // Takes the open preview's record (none when it is of another type) and refreshes.
    void SetPreviewExtendUI();
    // The panels' keys of the extra JSON, merged in panel order: none yet, an empty object.
    JsonData GetOtherjs();
    // Sets every key of insertJs that tarJs lacks to a deep copy of its value, in insertJs's order;
    // keys already in tarJs keep theirs. Returns tarJs (null when tarJs is null).
    static JsonData MergeJs(JsonData tarJs, const JsonData& insertJs);

    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
