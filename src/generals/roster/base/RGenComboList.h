// The generals' combos, as the role-data system initialises, starts and disposes it, and the
// full test that mission terms ask. The combo window's work (the cached progress, hand-ins, the
// reward mission) comes with its subsystem. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "roledata/LeastDataService.h"

namespace tez {

class RGenComboList : public LeastDataService<RGenComboList> {
  public:
    static constexpr std::string_view NAME = "RGenComboList";

    // "gen_gp_{0}_0": the role's text of pieces handed in per member.
    static std::string combo_id_key(std::string_view comboID);
    // "gen_gp_{0}_full_0": 1 when the server marks the combo full.
    static std::string combo_id_full(std::string_view comboID);
    // The server's full mark, else every member has handed in its required pieces; with msgIfNot
    // a combo that is not full shows "gen_combo_get_rwd_canNotNotFull".
    static bool CaseGomboFull(std::string_view comboID, bool msgIfNot);

    // The fly-up notice of a text key (FlyUpText of the text); the controls sit above this
    // library. Default: none shown, the combo window not being built.
    static inline ServiceHook<void(const std::string& textKey)> flyUpText{"RGenComboList.flyUpText",
                                                                          [](const std::string&) {}};

  private:
    friend class DataExtendSingleton<RGenComboList>;
    RGenComboList() = default;
};

}  // namespace tez
