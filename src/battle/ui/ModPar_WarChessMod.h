// The battle window's record: which battle to open. An empty stageID with stageData opens a
// battle from its JSON (a running battle or a stored one); a demo stage id opens a test stage;
// "ResumeWarData" resumes the engine's own copy.
#pragma once

#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_WarChessMod : public ModPar {
  public:
    static constexpr const char* kResumeWarData = "ResumeWarData";

    std::string stageID;
    // Null for a demo stage or a resume.
    TezJson::JsonData stageData{nullptr};

    void Dispose() override { stageData = TezJson::JsonData(nullptr); }
};

}  // namespace tez
