// What the board's playback asks of the battle window (WarChessMod): one hook per call, each
// with the headless answer of a board that has no window. Without a window the results that need
// it end as for a missing window and every scripted pause ends at once. The battle window
// installs them when it is built. Main thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "battle/engine/GenData.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"

namespace tez {

// The generals named by one skill result, by hash.
using SkillGenMap = std::map<int, GenDataPtr>;

class BoardWindow {
    // The headless answers: a window routine that ends at once, and a pause that ends at once.
    static platform::Routine Nothing(TezJson::JsonData) { co_return; }
    static void EndPause(int, int, const std::any&);

  public:
    // Whether the battle window exists (WarChessMod.warChessMod).
    static inline ServiceHook<bool()> exists{"BoardWindow.exists", [] { return false; }};
    static inline ServiceHook<platform::Routine(TezJson::JsonData)> startGame{"BoardWindow.startGame",
                                                                              Nothing};
    static inline ServiceHook<void(const TezJson::JsonData&)> initGame{"BoardWindow.initGame",
                                                                       [](const TezJson::JsonData&) {}};
    static inline ServiceHook<void(const TezJson::JsonData&)> entranceDone{"BoardWindow.entranceDone",
                                                                           [](const TezJson::JsonData&) {}};
    static inline ServiceHook<platform::Routine(TezJson::JsonData)> gameOver{"BoardWindow.gameOver", Nothing};
    // The top bar.
    static inline ServiceHook<void(bool)> refUI{"BoardWindow.refUI", [](bool) {}};
    // Selects the next general (and starts the AI's turn).
    static inline ServiceHook<void()> defSelectGen{"BoardWindow.defSelectGen", [] {}};
    static inline ServiceHook<void(bool)> showJudgeInfo{"BoardWindow.showJudgeInfo", [](bool) {}};
    // The battle snapshot to the server.
    static inline ServiceHook<void()> submitWarData{"BoardWindow.submitWarData", [] {}};
    // Shows or hides the turn controls.
    static inline ServiceHook<void(bool)> startGameCase{"BoardWindow.startGameCase", [](bool) {}};
    // The stage's battle plays and the round banner; without a window the pause ends at once.
    static inline ServiceHook<void(int, int, const std::any&)> caseStory{"BoardWindow.caseStory", EndPause};
    static inline ServiceHook<void(int, int, const std::any&)> casePlayRound{"BoardWindow.casePlayRound",
                                                                             EndPause};
    // The invisible input lock while orders run.
    static inline ServiceHook<void(float alpha, const std::string& text)> lockLoading{
        "BoardWindow.lockLoading", [](float, const std::string&) {}};
    static inline ServiceHook<void()> unLockLoading{"BoardWindow.unLockLoading", [] {}};
    // Turns the camera by the angle over the time.
    static inline ServiceHook<void(float angle, float time)> rotAngle{"BoardWindow.rotAngle",
                                                                      [](float, float) {}};
    // Shakes the window's camera rig (CameraFollow.LensJitter).
    static inline ServiceHook<void(float time, float amplitude)> lensJitter{"BoardWindow.lensJitter",
                                                                            [](float, float) {}};
    static inline ServiceHook<void(const GenDataPtr&, const std::string&, const SkillGenMap&)>
        creatShowActiveSkill{"BoardWindow.creatShowActiveSkill",
                             [](const GenDataPtr&, const std::string&, const SkillGenMap&) {}};
    static inline ServiceHook<void(const GenDataPtr&, const std::string&, const SkillGenMap&)>
        clearLightChange{"BoardWindow.clearLightChange",
                         [](const GenDataPtr&, const std::string&, const SkillGenMap&) {}};
    static inline ServiceHook<void(const GenDataPtr&, const std::string&)> lifeHighlight{
        "BoardWindow.lifeHighlight", [](const GenDataPtr&, const std::string&) {}};
    static inline ServiceHook<void(const GenDataPtr&, const std::string&)> clearLifeHighlight{
        "BoardWindow.clearLifeHighlight", [](const GenDataPtr&, const std::string&) {}};
    // The integrity check of the board's battle copy after a number change; a failure loses the
    // battle. Default: passes.
    static inline ServiceHook<bool()> checkWarData{"BoardWindow.checkWarData", [] { return true; }};

    // Every hook back to its headless answer.
    static void ResetForTests();
};

}  // namespace tez
