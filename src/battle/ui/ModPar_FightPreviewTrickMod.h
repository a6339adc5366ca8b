// The record of the stratagem window "FightPreviewTrickMod": the city worked on, the state the
// window shows and the opener's completion, told whether the stratagem state changed. Disposing
// it empties and drops the state. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_FightPreviewTrickMod : public ModPar {
  public:
    using JsonData = TezJson::JsonData;

    std::string city;
    JsonData cityTrickJs{nullptr};
    std::function<bool(bool changed)> trickCompFunc;
    // A "s2c_trick" answer arrived while the window was open.
    bool trickValueChanged = false;
    // A state shown before the role data catches up; -1 none.
    int state_force = -1;

    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("city", &ModPar_FightPreviewTrickMod::city)
            .Field("trickValueChanged", &ModPar_FightPreviewTrickMod::trickValueChanged)
            .Field("state_force", &ModPar_FightPreviewTrickMod::state_force);
    }
};

}  // namespace tez
