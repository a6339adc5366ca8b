// The tip of a general the player may not own, from the configuration alone: its card cell, the
// base combat values, its own skill, its role type and a five-axis radar of its attributes that
// fades in over the frames after it opens. The item cells' detail opens it centred on the top
// canvas. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezTipUIControl.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class GridGenStyle1Control;
class PolygonControl;

// The four combat values of the tip: each text is the child of that name, when there is one.
class GenDetailUIAtt1UIControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "GenDetailUIAtt1UIControl";

    platform::SceneObject* PreText_wugong = nullptr;
    platform::SceneObject* PreText_wufang = nullptr;
    platform::SceneObject* PreText_fagong = nullptr;
    platform::SceneObject* PreText_fafang = nullptr;

    // The values at level 0 without breakthroughs or bonuses.
    void SetGenID(const std::string& genID);
    static std::string GetValStr(float val);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;

  private:
    void Find();
    bool found_ = false;
};

class GenDetailUIControl : public TezTipUIControl {
  public:
    static constexpr const char* NAME = "GenDetailUIControl";
    static constexpr const char* ItemPath = "Prefab/Main/Team/Comp/GenDetailUI.prefab";
    static constexpr float itemWScale = 0.75f;
    // Shared by every opening; written only by the routine of the tip that shows.
    static inline ProgramState<std::vector<float>> percentArr{"GenDetailUIControl.percentArr",
                                                              std::vector<float>(6, 0.0f)};
    static inline const std::vector<std::string> cacheKList{"polLmt", "chaLmt", "iqLmt", "cmdLmt", "frcLmt"};

    std::string genID;
    GridGenStyle1Control* GenCtrl = nullptr;
    GenDetailUIAtt1UIControl* Att1UICtrl = nullptr;
    platform::SceneObject* skillLvSign = nullptr;
    platform::SceneObject* PreText_SkillName = nullptr;
    platform::SceneObject* Text_Intro = nullptr;
    PolygonControl* Control_Polygon = nullptr;
    platform::SceneObject* ImG_roleType = nullptr;

    static void ShowUI(platform::SceneObject* clickGo, const std::string& genID, float _parentPivotX,
                       float _parentPivotY, float _itemPivotX, float _itemPivotY);
    void SetGen(const std::string& _genID);
    void RefreshUi() override;
    void ClearUICtrl() override;
    // From 700 in the colour of the top attributes.
    static std::string GetAttVStr(double temV);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine RadarIE(std::weak_ptr<platform::SceneObject> life, GenDetailUIControl* self,
                                     std::string shownID);
    void DrawRadar();
    void SetOpacity(float alpha);
    platform::RoutineHandle radarCor_;
};

}  // namespace tez
