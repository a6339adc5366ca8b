// One side of the top bar: the player's name and head icon, the total life of the team and the
// king-sign and doctor slots, which follow the sub-team of the selected general. Name, icon and
// signs are renewed only on a first run (forstRun); later redraws touch only the life bar.
// Main thread only.
#pragma once

#include <any>
#include <string>

#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "core/Notice.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class RawImageControl;
class VSGenSignUIControl;

class VSTeamInfoUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSTeamInfoUIControl";

    TeamDataPtr teamData;
    int teamIndex = 0;
    VSGenSignUIControl* KingSign = nullptr;
    VSGenSignUIControl* DoctorSign = nullptr;
    // A one-line text (PreText or PreTextMeshPro).
    platform::SceneObject* PreText_PlayerName = nullptr;
    RawImageControl* RawIconImage = nullptr;
    bool forstRun = true;
    GenDataPtr clickKing;
    GenDataPtr clickDoctor;

    void SetTeamData(int _teamIndex, const TeamDataPtr& _teamData);
    void ReForstRun() { forstRun = true; }
    // The player icon for an id of letters, digits and "_"; else the first general's head icon;
    // else "".
    std::string GetIconURL() const;
    // Total life, life plus wounded and maximum over living and fallen generals.
    void CalcBloodNum(int& num0, int& num1, int& num2) const;
    void RefreshKingDoctor(const GenDataPtr& norGen, bool force);
    void SetSignGenUI(VSGenSignUIControl* ctrl, int type, const GenDataPtr& genData, bool force);
    void ShowNorGenEvt(const std::string& evt, const std::any& o);
    void RefreshUi() override;

    void KingSign_ClickFun(const std::any& eventData, const std::string& par);
    void DoctorSign_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<VSTeamInfoUIControl>& t) {
        t.Class("VSTeamInfoUIControl")
            .Inherit<TezControlBase>()
            .Fun("KingSign_ClickFun", &VSTeamInfoUIControl::KingSign_ClickFun)
            .Fun("DoctorSign_ClickFun", &VSTeamInfoUIControl::DoctorSign_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<VSTeamInfoUIControl>(); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

  private:
    NoticeCallback NorGenCallback() { return NoticeCallback::Of<&VSTeamInfoUIControl::ShowNorGenEvt>(this); }
    NoticeSubscription norGenSub_;
};

}  // namespace tez
