// The roster rows that hold the window's list of generals: GenItem3Control shows the six vice and
// wife slots, GenItem4Control the six equipment slots. A tap on a wife slot ("GenViceHead|4" or
// "|5") of either opens the general information window on the wives pane with that list to step
// through. The list window sets genList after each ShowGen. Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "generals/roster/rows/GenItemBaseControl.h"

namespace tez {

class GenEquipPosControl;
class GenViceHeadControl;

class GenItem3Control : public GenItemBaseControl {
  public:
    static constexpr const char* NAME = "GenItem3Control";
    static constexpr const char* teamCanvasPath = "Prefab/Main/Team/Comp/GenItem_3.prefab";
    static constexpr const char* teamCanvasPath_h = "Prefab/Main/Team/Comp/GenItem_3_h.prefab";

    std::vector<std::shared_ptr<GenDicCls>> genList;
    std::array<GenViceHeadControl*, 6> viceHeads{};
    platform::SceneObject* PreText_ForbitWife = nullptr;

    void ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) override;
    void ClearControl(bool clearChildren) override;
    void GenViceHead_ClickFun(const std::any& eventData, const std::string& posKey);

    static void BindClickFuns(ClickFunBinder<GenItem3Control>& t) {
        t.Class(NAME).Inherit<GenItemBaseControl>().Fun("GenViceHead_ClickFun",
                                                        &GenItem3Control::GenViceHead_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenItem3Control>(); }

    // Opens the wives pane for positions 4 and 5; other positions and a posKey that is not a
    // number do nothing (the latter logged).
    static void OpenWivesPane(const GenItemBaseControl& row,
                              const std::vector<std::shared_ptr<GenDicCls>>& list, const std::string& posKey,
                              const std::string& opener);

  private:
    void Find();
    bool found_ = false;
};

class GenItem4Control : public GenItemBaseControl {
  public:
    static constexpr const char* NAME = "GenItem4Control";
    static constexpr const char* teamCanvasPath = "Prefab/Main/Team/Comp/GenItem_4.prefab";
    static constexpr const char* teamCanvasPath_h = "Prefab/Main/Team/Comp/GenItem_4_h.prefab";

    std::vector<std::shared_ptr<GenDicCls>> genList;
    std::array<GenEquipPosControl*, 6> equipPos{};
    platform::SceneObject* PreText_Info = nullptr;
    platform::SceneObject* Canvas_EquipList = nullptr;

    void ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) override;
    void ClearControl(bool clearChildren) override;
    void GenViceHead_ClickFun(const std::any& eventData, const std::string& posKey);

    static void BindClickFuns(ClickFunBinder<GenItem4Control>& t) {
        t.Class(NAME).Inherit<GenItemBaseControl>().Fun("GenViceHead_ClickFun",
                                                        &GenItem4Control::GenViceHead_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenItem4Control>(); }

  private:
    void Find();
    bool found_ = false;
};

}  // namespace tez
