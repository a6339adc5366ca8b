// The battle data preview of the fight preview: both sides of the coming battle, each with its
// name, kind, total life, the king-sign and doctor slots and its column of generals, and a bar
// comparing the totals. A tap on a general or a slot opens the general's tooltip beside it.
// Main thread only; one preview panel at a time (the battle is also held statically for the
// columns and rows).
#pragma once

#include <any>
#include <string>

#include "battle/engine/GenData.h"
#include "battle/engine/WarData.h"
#include "core/state/ProgramState.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class KingDoctorIconControl;
class PreRichText;
class WarDataCacheValue;

class WarChessDataPreViewUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WarChessDataPreViewUIControl";

    // The kind of fight, set by the fight preview ("ywt" the arena).
    static inline ProgramState<std::string> fightType{"WarChessDataPreViewUIControl.fightType"};
    WarDataPtr warData;
    // The shared side cache, filled at each redraw.
    WarDataCacheValue* cache = nullptr;
    platform::SceneObject* PreText_TeamLife0 = nullptr;
    platform::SceneObject* PreText_TeamLife1 = nullptr;
    platform::SceneObject* Image_TeamLifeBar0 = nullptr;
    platform::SceneObject* Image_TeamLifeBar1 = nullptr;
    KingDoctorIconControl* Control_King0 = nullptr;
    KingDoctorIconControl* Control_King1 = nullptr;
    KingDoctorIconControl* Control_Doctor0 = nullptr;
    KingDoctorIconControl* Control_Doctor1 = nullptr;
    PreRichText* PreText_TeamName0 = nullptr;
    PreRichText* PreText_TeamName1 = nullptr;
    platform::SceneObject* PreText_Type0 = nullptr;
    platform::SceneObject* PreText_Type1 = nullptr;
    platform::SceneObject* RawImage_TeamIcon0 = nullptr;
    platform::SceneObject* RawImage_TeamIcon1 = nullptr;
    // The bar's share of side 0, 0.25 .. 0.75 (0.5 when neither side has life).
    float barSplit = 0.5f;

    void SetPreViewUI(const WarDataPtr& _warData);
    void RefreshUi() override;
    void ClearUICtrl() override;
    // The general tooltip beside go: to the right for side 0, to the left for side 1; type 0 a
    // general, 1 a king sign, 2 a doctor.
    static void ShowGenDetail(int tIndex, const GenDataPtr& genData, int type, platform::SceneObject* go);
    void Control_King0_ClickFun(const std::any& eventData, const std::string& par);
    void Control_King1_ClickFun(const std::any& eventData, const std::string& par);
    void Control_Doctor0_ClickFun(const std::any& eventData, const std::string& par);
    void Control_Doctor1_ClickFun(const std::any& eventData, const std::string& par);
    // The X value of the text's element, its unit kept, re-laid.
    static void SetTezUiXVal(platform::SceneObject* text, int value);
    // A player's icon picture: the id, from another player, builds the path only when it is
    // letters, digits and "_"; else the empty picture.
    static std::string PlayerIconURL(const std::string& iconID);
    // b = life0 / (life0 + life1) within 0.25 and 0.75; half and half without any life.
    static float CalcBarSplit(int life0, int life1);

    static void BindClickFuns(ClickFunBinder<WarChessDataPreViewUIControl>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<WarChessDataPreViewUIControl>();
    }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    void ShowSlot(int side, bool king);
};

}  // namespace tez
