// The banner shown when a side begins its step. SetRound starts a timer of
// WarBasicCfg.fight_roundPlayDelay; when it is up the callback runs once (the battle window hides
// the banner there and goes on). A second SetRound within the time replaces the first: only the
// newest callback runs, a full delay after it. The template carries one of the two styles.
// Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageGroupControl;
namespace platform {
class CanvasGroup;
}

class VSRoundPlayUIBaseControl : public TezCtrlExtend {
  public:
    // Display index of the stepping side: 0 the player's side, 1 the other side.
    int type = 0;
    // The battle's 0-based round.
    int round = 0;
    // Below 1 = no maximum.
    int maxRoundNum = -1;
    std::function<void()> endFunc;
    platform::RoutineHandle corFrame;

    void SetRound(int _type, int _round, int _maxRoundNum, std::function<void()> _endFunc);
    // Layout-editor hook: the same without callback.
    void EditorRound();

    void ClearUICtrl() override;
    void RefreshUi() override;

  protected:
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    // The round text: "{0}/{1}" with a maximum, else "{0}".
    std::string RoundText() const;

  private:
    static platform::Routine RoundPlayIE(std::weak_ptr<platform::SceneObject> life,
                                         VSRoundPlayUIBaseControl* self);
};

// "Back_My" / "Back_Enemy" with the titles "我方回合" / "敌方回合" and the round text.
class VSRoundPlayUIStyle0Control : public VSRoundPlayUIBaseControl {
  public:
    static constexpr const char* NAME = "VSRoundPlayUIStyle0Control";

    platform::SceneObject* PreText_MyTitle = nullptr;
    platform::SceneObject* PreText_EnemyTitle = nullptr;
    platform::SceneObject* PreText_Round = nullptr;

    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

// "my" / "enemy", the round images (image 1 in replays) and the player's round text.
class VSRoundPlayUIStyle1Control : public VSRoundPlayUIBaseControl {
  public:
    static constexpr const char* NAME = "VSRoundPlayUIStyle1Control";

    platform::SceneObject* PreText_MyRound = nullptr;
    platform::SceneObject* my = nullptr;
    platform::SceneObject* enemy = nullptr;
    ImageGroupControl* roundImg0 = nullptr;
    ImageGroupControl* roundImg1 = nullptr;

    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
