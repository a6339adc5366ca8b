// The fight preview's record, as the local replay of a stored battle fills it: the battle, its
// city and the opener's confirmation. The preview window and the rest of its record come with
// the fight preview.
#pragma once

#include <functional>
#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_FightPreviewMod : public ModPar {
  public:
    // A stored battle: base64 of zlib-compressed battle JSON.
    std::string fightDataBase64;
    std::string city;
    // The preview shows a stored battle for replay.
    bool localReplay = false;
    // Receives the preview's extra JSON; true closes the preview.
    std::function<bool(const TezJson::JsonData& extraJs)> confirmCallFunc;

    void Dispose() override { confirmCallFunc = nullptr; }
};

}  // namespace tez
