// The program's preview job: the fight preview opened on a sample stage for the sample role's
// team against the in-process stand-in, as an opener opens it. It prints the preview's title, the
// estimate text once it is ready and, with an attack, each check box the press meets (each one
// confirmed); the confirmation then plays the battle as the battle job does. Needs the
// configuration ready. Main thread only: it drives the frame loop.
#pragma once

#include <iosfwd>
#include <string>

namespace tez {

struct PreviewJobOptions {
    std::string stageID = "root0_s1";
    std::string fightType = "i1";
    bool attack = false;
    // The stand-in's sample tables and answers (its sample role among them).
    std::string tableDir;
    std::string answerDir;
};

class PreviewJob {
  public:
    static int Run(const PreviewJobOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace tez
