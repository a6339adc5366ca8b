// A 7 x 7 mini grid of a skill's selection area (style 0) or run area (style 1) around the
// user's cell, which is the centre. The 49 cells are built once; a redraw only changes their
// image indexes. Main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/engine/GridCell.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageGroupControl;
namespace platform {
class CanvasGroup;
class SceneObject;
}  // namespace platform

class VSSkillAreaUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSSkillAreaUIControl";
    static constexpr int MAX_I = 7;
    static constexpr int MAX_J = 7;
    static constexpr float ITEM_SCALE = 0.8f;

    std::string skillID = "PuGongCircle";
    int style = 0;
    platform::SceneObject* GridContainer = nullptr;
    std::array<std::array<ImageGroupControl*, MAX_J>, MAX_I> imgGpArr{};
    std::array<std::array<platform::CanvasGroup*, MAX_J>, MAX_I> gridGpArr{};
    // -1 empty, 0 selection area, 1 run area, 2 the user's cell.
    std::array<std::array<int, MAX_J>, MAX_I> gridValArr{};
    platform::SceneObject* GoAll = nullptr;

    // Shared by every grid, emptied at each use.
    static inline ProgramState<std::vector<std::string>> areaKeyList{"VSSkillAreaUIControl.areaKeyList"};
    static inline ProgramState<std::vector<GridCell>> areaV2List{"VSSkillAreaUIControl.areaV2List"};

    // Stores and redraws only when forced or when id or style changed.
    void SetSkill(const std::string& _skillID, int _style, bool _force);
    // Layout-editor hook.
    void EditorSetPar();
    void SortGridValArr(bool& allArea);
    void ClearUICtrl() override;
    void RefreshUi() override;

    // How many redraws ran (for the change test).
    int drawCount = 0;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine ApplyIE(std::weak_ptr<platform::SceneObject> life, VSSkillAreaUIControl* self);
    platform::RoutineHandle applyCor_;
};

}  // namespace tez
