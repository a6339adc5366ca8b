// The item cell: icon, quality frame, count, the caption row and the corner badges, filled from
// a cell record (SetGrid) or directly (SetGridNormal). One style control per kind and look derives
// from it, each the root component of a pooled cell template. A template that lacks a child the
// cell needs logs an error naming it when the cell is built; that part is then left out. Badges
// are taken from the pool once and kept until the UI teardown. Main thread only.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/controls/GridBaseParam.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageControl;
class ImageGroupControl;
class RawImageControl;

class GridBaseControl : public TezCtrlExtend {
  public:
    static constexpr const char* kTipStyle0Path = "Prefab/Control/CommonComp/Grid/GridItemTipStyle0.prefab";
    static constexpr const char* kTipStyle1Path = "Prefab/Control/CommonComp/Grid/GridItemTipStyle1.prefab";

    std::string iconUrl;
    std::string numStr;
    int backIndex = 0;
    std::string downName;
    // 1 a picture address (raw picture), 0 a sprite name.
    int iconType = 1;
    std::shared_ptr<GridBaseParam> gridPm;

    // Runs the record's badge derivation, then shows its values.
    virtual void SetGrid(std::shared_ptr<GridBaseParam> record);
    void SetGridNormal(const std::string& _iconUrl, const std::string& _numStr, int _backIndex,
                       const std::string& _downName, int _type);
    void SetBackIndex(int i);
    void SetDownText(const std::string& text);
    void SetNumStr(const std::string& text);
    void SetIconURL(const std::string& url);
    void RefreshNumStr();
    void SetSelected(bool selected);
    bool GetIconGray() const { return gridPm != nullptr && gridPm->iconGray == 1; }
    // True without a record.
    bool downTextVisible() const { return gridPm == nullptr || gridPm->GetDownTextVisible(); }

    void RefreshUi() override;
    void ClearUICtrl() override;

    // The badge object of that template, or null.
    platform::SceneObject* TipObject(const std::string& path) const;

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

    // Shows or hides the named child when the template has it.
    void SetChildActive(std::string_view name, bool active) const;
    // The text on or below the named child; nothing when the child is missing.
    void SetChildText(std::string_view name, const std::string& text) const;
    void SetChildText(platform::SceneObject* child, const std::string& text) const;

    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* PreText_Num = nullptr;
    RawImageControl* RawImageIcon = nullptr;
    ImageControl* ImageIcon = nullptr;
    ImageGroupControl* ImG_Back = nullptr;
    platform::SceneObject* CanvasName = nullptr;

  private:
    void RefreshIcon();
    void RefreshBack();
    void RefreshDownText();
    void RefreshTips();
    void ShowTip(const char* path, int type);

    std::unordered_map<std::string, std::weak_ptr<platform::SceneObject>> tipObjs_;
};

}  // namespace tez
