// The stat lines of one equipment item: up to four (name, value) pairs, two per row when every
// line fits in 0.4 of its row and one per row otherwise; a row shows only when one of its lines
// has a name. The rows and texts are the children of their names, found below the widget, each
// may be absent. Keeps no state between calls. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/framework/TezControlBase.h"

namespace tez {

class EquipDicCls;

class EquipDetailUIAtt1UIControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "EquipDetailUIAtt1UIControl";
    // A line wider than this share of its row sends the item to one pair per row.
    static constexpr float kLineWidthShare = 0.4f;

    platform::SceneObject* Status0 = nullptr;
    platform::SceneObject* Status1 = nullptr;
    platform::SceneObject* Status2 = nullptr;
    platform::SceneObject* Status3 = nullptr;
    platform::SceneObject* PreText_00 = nullptr;
    platform::SceneObject* PreText_01 = nullptr;
    platform::SceneObject* PreText_10 = nullptr;
    platform::SceneObject* PreText_11 = nullptr;
    platform::SceneObject* PreText_20 = nullptr;
    platform::SceneObject* PreText_21 = nullptr;
    platform::SceneObject* PreText_30 = nullptr;
    platform::SceneObject* PreText_31 = nullptr;

    // setStyle 0 tries two lines per row; any other value puts one per row. A null record shows
    // no row.
    void SetEquipDic(const std::shared_ptr<EquipDicCls>& equipDic, int setStyle);
    // Fills one line; true when chkWidth is on and the line is wider than 0.4 of its row. An
    // empty name leaves both as they are.
    bool SetStatusText(platform::SceneObject* statusGo, platform::SceneObject* preText,
                       const std::string& valName, const std::string& valStr, bool chkWidth);
    // "" for an empty name, else the name and the value with a blank between.
    static std::string GetNameValStr(const std::string& valName, const std::string& valStr);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;

  private:
    void Find();
    bool found_ = false;
};

}  // namespace tez
