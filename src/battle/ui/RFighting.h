// The fight watcher: a role-data service that watches the server's fight flag ("ints.isFight")
// and brings the player into the battle it announces, the board battle through the world map
// or the fully automatic one for a short fight; it also lets any part of the client watch a
// stored battle as a local replay through the fight preview. Started with the role-data
// services at login and stopped at logout. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "roledata/DataExtendSingleton.h"
#include "roledata/DataProperty.h"
#include "roledata/listen/DataSyncListener.h"

namespace tez {

class RFighting : public DataExtendSingleton<RFighting> {
  public:
    static constexpr std::string_view NAME = "RFighting";
    static constexpr const char* kFightingStateChangeEvt = "FightingStateChangeEvt";
    static constexpr float kSyncRate = 0.2F;
    static constexpr const char* kPreviewModName = "FightPreviewMod";

    // The listener on "ints.isFight" while the watch runs; none otherwise.
    static inline ProgramState<std::unique_ptr<DataSyncListener>> ls_isFight{"RFighting.ls_isFight"};

    // Called by the listener on every change of the flag, either way.
    static void FightingStateChangeEvt(const DataValue& o);
    // Opens the fight preview on the stored battle (base64 zlib JSON) as a local replay; its
    // confirmation starts the replay.
    static void ShowBase64WarDataPreview(const std::string& base64);

    // WorldMapPVEScene.RePlayFight, installed by the world map. Default: the stored battle
    // opened in the battle window.
    static void OpenReplayAsBattle(const std::string& base64);
    static inline ServiceHook<void(const std::string& base64)> rePlayFight{"RFighting.rePlayFight",
                                                                           &OpenReplayAsBattle};

  protected:
    void InitEvt() override;
    void DisEvt() override;

  private:
    friend class DataExtendSingleton<RFighting>;
    RFighting() = default;
};

}  // namespace tez
