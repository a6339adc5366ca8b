// What the board asks of the battle window (WarChessMod): the playback's calls (ServerToClient,
// SkillShow) and the board's own (MapLogic: skill buttons, general panel, confirm button, videos,
// tips). The open window fills the one slot and Current() answers with it; with the slot empty it
// answers with a headless window, whose answers are those of a board without a window: results
// that need it end as for a missing window, every scripted pause ends at once, and the board's
// own calls are recorded in MapLogic::windowCalls (the skill video and the cancel button then make
// their board call themselves). Main thread only.
//
//     class WarChessMod : public TezModBase, public BoardWindow { ... BoardWindow::Slot slot_; };
//     slot_ = BoardWindow::Fill(*this);             // the window opens
//     slot_.Clear();                                // it closes (or its destruction clears it)
//     BoardWindow::Current().refUI(false);          // the board
//
// Ask Current() again after a wait: the window may have closed meanwhile.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/engine/GenData.h"
#include "battle/engine/WarData.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez::platform {
class SceneObject;
}

namespace tez {

// The generals named by one skill result, by hash.
using SkillGenMap = std::map<int, GenDataPtr>;

class BoardWindow {
  public:
    // The slot held for one window. Clearing or destroying it empties the slot, unless another
    // window has filled it since. Moves, never copies.
    class Slot {
      public:
        Slot() = default;
        Slot(Slot&& other) noexcept;
        Slot& operator=(Slot&& other) noexcept;
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot() { Clear(); }

        void Clear();

      private:
        friend class BoardWindow;
        explicit Slot(BoardWindow* window) : window_(window) {}
        BoardWindow* window_ = nullptr;
    };

    // Puts the window in the slot, in place of the one it held.
    [[nodiscard]] static Slot Fill(BoardWindow& window);
    // The window in the slot, else the headless one.
    static BoardWindow& Current();

    virtual ~BoardWindow() = default;

    // ---- the playback
    // Whether the battle window exists (WarChessMod.warChessMod).
    virtual bool exists() { return false; }
    // Headless: a routine that ends at once.
    virtual platform::Routine startGame(TezJson::JsonData result);
    virtual void initGame(const TezJson::JsonData&) {}
    virtual void entranceDone(const TezJson::JsonData&) {}
    // Headless: a routine that ends at once.
    virtual platform::Routine gameOver(TezJson::JsonData result);
    // The top bar.
    virtual void refUI(bool) {}
    // Selects the next general (and starts the AI's turn).
    virtual void defSelectGen() {}
    virtual void showJudgeInfo(bool) {}
    // The battle snapshot to the server.
    virtual void submitWarData() {}
    // Shows or hides the turn controls.
    virtual void startGameCase(bool) {}
    // The stage's battle plays (also the board's tutorial step by hash, -1, -1 and the hash): true
    // when one starts. Headless: none starts and the pause ends.
    virtual bool caseStory(int type, int parInt, const std::any& par);
    // The round banner. Headless: the pause ends.
    virtual void casePlayRound(int type, int parInt, const std::any& par);
    // The invisible input lock while orders run.
    virtual void lockLoading(float /*alpha*/, const std::string& /*text*/) {}
    virtual void unLockLoading() {}
    // Turns the camera by the angle over the time.
    virtual void rotAngle(float /*angle*/, float /*time*/) {}
    // Shakes the window's camera rig (CameraFollow.LensJitter). Headless: nothing shakes.
    virtual void lensJitter(float /*time*/, float /*amplitude*/) {}
    virtual void creatShowActiveSkill(const GenDataPtr&, const std::string&, const SkillGenMap&) {}
    virtual void clearLightChange(const GenDataPtr&, const std::string&, const SkillGenMap&) {}
    virtual void lifeHighlight(const GenDataPtr&, const std::string&) {}
    virtual void clearLifeHighlight(const GenDataPtr&, const std::string&) {}
    // The integrity check of the board's battle copy after a number change; a failure loses the
    // battle. It passes, the window too: what it compares is not known.
    virtual bool checkWarData() { return true; }
    // The window's gameOverIndex, the result of the user's side: 1 won, -1 lost, 0 while it plays
    // (a method of that name would clash with the window's field). Headless: 0.
    virtual int GameOverIndex() const { return 0; }

    // ---- the board's own calls, of the window's methods named; headless, each is recorded in
    // MapLogic::windowCalls unless its line says otherwise
    // TezModBase.SetDisableMouseEventVal(delta): the window's pointer-block counter. Headless:
    // nothing, not recorded.
    virtual void setDisableMouseEventVal(int /*delta*/) {}
    // SetSkillButVisable(canRun, general or none).
    virtual void setSkillButVisable(bool canRun, const GenDataPtr& gen);
    // ShowGenInfo(general or none, style, none): the general panel; style 2 is deployment's.
    virtual void showGenInfo(const GenDataPtr& gen, int style);
    // ShowOKTipBut(kind, x, y) / DisOKTipBut: the on-board confirm button.
    virtual void showOKTipButWindow(int kind, int x, int y);
    virtual void disOKTipButWindow();
    // SetAttAreaBtnType: the danger button follows the selection.
    virtual void setAttAreaBtnType();
    // ShowSkillVideo(x, y, key): the window sends the orders (GotoGrid) when the video ends or
    // does not exist. Headless: no video, so GotoGrid(x, y) at once.
    virtual void showSkillVideo(int x, int y, const std::string& key);
    // CancelSkillAreaBut_ClickFun: the cancel button, which calls CancelSkillArea and shows the
    // skill buttons again. Headless: CancelSkillArea().
    virtual void cancelSkillAreaBut();
    // CaseRetreat(battle): the retreat hint at a new round.
    virtual void caseRetreat(const WarDataPtr& war);
    // The window's tipCanvasTr, the canvas of the on-board confirm button (a method of that name
    // would clash with the window's field). Headless: none, not recorded.
    virtual platform::SceneObject* TipCanvasTr() { return nullptr; }
    // SetTestInfo(text): the test line (logged; shown in test builds).
    virtual void setTestInfo(const std::string& text);
    // PlayFullScreenVideo(url, done, timeOut) and PlayCoverVideoClose of the stage scripts.
    // Headless: no video, so done() at once.
    virtual void playFullScreenVideo(const std::string& url, std::function<void()> done, float timeOut);
    virtual void playCoverVideoClose();
    // The opacity of the window's layer of tips over the board.
    virtual void setTipLayerAlpha(float alpha);

  protected:
    BoardWindow() = default;
    BoardWindow(const BoardWindow&) = default;
    BoardWindow& operator=(const BoardWindow&) = default;

  private:
    static inline ProgramState<BoardWindow*> current_{"BoardWindow.current", nullptr};
};

}  // namespace tez
