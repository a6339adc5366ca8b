// The bottom of the fight preview: picks one of three panels by the kind of fight (style 0 for
// replays and every type but the arena's and the world boss's, style 1 "ywt", style 2
// "world_boss_0"), shows and fills it, and merges the active panels' keys of the extra JSON.
// Main thread only.
#pragma once

#include <memory>

#include "core/json/JsonData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class FightPreviewDownUI0Control;
class FightPreviewDownUI1Control;
class FightPreviewDownUI2Control;
class FightPreviewDownUIBaseControl;
class ModPar_FightPreviewMod;

class FightPreviewDownUIContainerControl : public TezCtrlExtend {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr const char* NAME = "FightPreviewDownUIContainerControl";

    std::shared_ptr<ModPar_FightPreviewMod> curPar;
    FightPreviewDownUI0Control* DownStyle0 = nullptr;
    FightPreviewDownUI1Control* DownStyle1 = nullptr;
    FightPreviewDownUI2Control* DownStyle2 = nullptr;

    // Takes the open preview's record (none when it is of another type) and refreshes.
    void SetPreviewExtendUI();
    // A new object with the keys of each panel active in the scene, in panel order.
    JsonData GetOtherjs();
    // Sets every key of insertJs that tarJs lacks to a deep copy of its value, in insertJs's order;
    // keys already in tarJs keep theirs. Returns tarJs (null when tarJs is null).
    static JsonData MergeJs(JsonData tarJs, const JsonData& insertJs);
    // The panel shown, null before a refresh.
    FightPreviewDownUIBaseControl* ShownPanel() const;

    void ClearUICtrl() override;
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
