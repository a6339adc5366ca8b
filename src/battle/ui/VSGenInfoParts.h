// The content a general panel and the general tooltip share: their common elements, the head
// (icon, name, level, awakening, troop-kind or king/doctor sign), the state icons, the attribute
// rows and the skill entries. Main thread only.
#pragma once

#include <string>

#include "battle/engine/GenData.h"

namespace tez {

class ArrangeChildren;
class ImageGroupControl;
class RawImageControl;
class TezCtrlExtend;
class VSBloodBarControl;
class VSViceIconListUIControl;
namespace platform {
class SceneObject;
}

class VSGenInfoParts {
  public:
    static constexpr int kStateIcons = 4;
    static constexpr int kSkillEntries = 4;

    platform::SceneObject* NormalInfoUI = nullptr;
    RawImageControl* GenIcon = nullptr;
    ImageGroupControl* AdaptStateSign = nullptr;
    ImageGroupControl* KingDoctorSign = nullptr;
    // One-line texts (PreText or PreTextMeshPro): elements "PreText_Name0", "PreText_LV", "PreText_Priod".
    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* PreText_LV = nullptr;
    platform::SceneObject* PreText_Priod = nullptr;
    ArrangeChildren* DownArrangeUI = nullptr;
    VSViceIconListUIControl* viceIconList = nullptr;

    void FindParts(const TezCtrlExtend& self);
    void DropParts();
    // Head icon, name, level, awakening text; the king/doctor sign for genType 1 and 2, the
    // troop-kind sign for 0.
    void RefreshHead(const GenData& g, int genType) const;

    // Icons for the shown states in slot order: hidden states (skill table "asMode" -2) skipped,
    // at most four; the rest transparent.
    static void RefreshStateUI(platform::SceneObject* root, const GenData& g);
    // "StatusUI0" / "StatusUI1": the eight attribute rows.
    static void RefreshStatusUI(platform::SceneObject* root, const GenData& g);
    // The label and value of one attribute key; "" for an unknown key.
    static std::string GetStatSortedStr(const GenData& g, const std::string& key);
    // Truncated toward zero.
    static std::string GetValSortedStr(float v);
    // Fills the entries "VSSkillInfoUI0".."3" with the skills after the basic attack and gives the
    // vice list its ids. spaceRoot: where the panel's "Space" children are (null for the tooltip).
    void RefreshSkillListUI(platform::SceneObject* spaceRoot, const GenDataPtr& g, int genType,
                            bool preview) const;
    // The general's head icon; "" for a general the table gives no icon (no picture to load).
    static std::string GenIconURL(const std::string& genID);
    // The first life bar below root, inactive ones included.
    static VSBloodBarControl* FirstBloodBar(platform::SceneObject* root);
};

}  // namespace tez
