// The program's preview job: the fight preview opened on a sample stage for the sample role's
// team against the in-process stand-in, as an opener opens it. It prints the preview's title, the
// estimate text once it is ready and, with an attack, each check box the press meets (each one
// confirmed); the confirmation then plays the battle as the battle job does. Needs the
// configuration ready. Main thread only: it drives the frame loop.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace tez {

struct PreviewJobOptions {
    std::string stageID = "root0_s1";
    std::string fightType = "i1";
    bool attack = false;
    // Work one stratagem on the city first (the first proposal), then go on.
    bool stratagem = false;
    // The stand-in's sample tables and answers (its sample role among them).
    std::string tableDir;
    std::string answerDir;
};

class ModPar_FightPreviewMod;

class PreviewJob {
  public:
    static int Run(const PreviewJobOptions& options, std::ostream& out, std::ostream& err);
    // The sample role of answerDir/role.json as the server's role-data sync leaves it; false with
    // a message when it does not read.
    static bool LoadSampleRole(const std::string& answerDir, std::ostream& err);
    // The record a city attack's opener fills for the stage (its city on the current map, else the
    // capital); no callbacks yet.
    static std::shared_ptr<ModPar_FightPreviewMod> SampleRecord(const std::string& stageID,
                                                                const std::string& fightType);
};

}  // namespace tez
