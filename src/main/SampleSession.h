// The main job's sample session, for the picture tool and the fuzz targets: the account model as
// the login server's verification fills it from the stand-in's sample account, and the campaign
// map as the game scene opens it after the way into the game (the sample role as the role-data
// sync leaves it). Needs the configuration ready and the window layer's game canvas. Main thread
// only.
#pragma once

#include <iosfwd>
#include <string>

namespace tez {

class SampleSession {
  public:
    // The stand-in's sample account whose record the session shows: the sample servers, and the
    // sample role on the first of them.
    static constexpr const char* kPhone = "13800000001";

    // The account model from the stand-in's verification record of kPhone (tables and answers
    // of the stand-in in tableDir and answerDir); false with the reason in err.
    static bool VerifyAccount(const std::string& tableDir, const std::string& answerDir, std::ostream& err);
    // The scene's roots as the game scene registers them: the game canvas, the 3D root, and the
    // inactive pool that returned templates wait in (without it a returned piece stays active at
    // the scene's root and is drawn over the windows).
    static void RegisterSceneRoots();
    // The account verified, the sample role of answerDir entered on its server, a main camera
    // over the 3D root and the world map of the role's chapter asked to open (its start routine
    // runs on the frames after). False with the reason in err when the data does not read.
    static bool OpenWorldMap(const std::string& tableDir, const std::string& answerDir, std::ostream& err);
    // Frames of `frame` seconds until the world map's start routine is done, at most `seconds`.
    static bool WaitForWorldMap(double seconds, double frame);
};

}  // namespace tez
