// The roster row of the skill tab. Landscape: per slot 1..3 the main and the extra skill icon,
// locked by the slot's unlock mission; portrait: the skill rows with their sub-skill marks. The
// skill icon (teams and skills) and the affair skill row (inner city) are drawn through the hooks
// below, which those libraries install; their defaults write the skill's name and level into the
// element's text, so the rows read before those widgets exist. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "generals/roster/rows/GenItemBaseControl.h"

namespace tez {

class GenSkillDicCls;

class GenItem2Control : public GenItemBaseControl {
  public:
    static constexpr const char* NAME = "GenItem2Control";
    static constexpr const char* teamCanvasPath = "Prefab/Main/Team/Comp/GenItem_2.prefab";
    static constexpr const char* teamCanvasPath_h = "Prefab/Main/Team/Comp/GenItem_2_h.prefab";
    using SkillPtr = std::shared_ptr<GenSkillDicCls>;

    // The hooks' defaults: the skill's name and level in the element's text, "--" for an empty
    // slot, the lock mark for a locked one.
    static void DefaultIconShowInfo(platform::SceneObject* element, const std::string& skillId, int lv,
                                    int mainType);
    static void DefaultIconShowEmpty(platform::SceneObject* element, bool isLock, int mainType,
                                     const std::string& mainSkillId);
    static void DefaultAffairShowInfo(platform::SceneObject* element, const std::string& workGenId,
                                      const std::string& skillId, int lv, int pos, bool showTitle,
                                      bool isGray);

    // SkillIconControl.ShowInfo(skillId, lv, mainType): shown as level lv + 1.
    static inline ServiceHook<void(platform::SceneObject* element, const std::string& skillId, int lv,
                                   int mainType)>
        skillIconShowInfo{"GenItem2Control.skillIconShowInfo", &DefaultIconShowInfo};
    // SkillIconControl.ShowEmpty(isLock, mainType, mainSkillId).
    static inline ServiceHook<void(platform::SceneObject* element, bool isLock, int mainType,
                                   const std::string& mainSkillId)>
        skillIconShowEmpty{"GenItem2Control.skillIconShowEmpty", &DefaultIconShowEmpty};
    // SkillIconControl.SetSkillInfo(genId, skillIndex, skillDic, skillExtDic, skillType): what a tap
    // on the icon opens; nothing to store until the icon exists.
    static inline ServiceHook<void(platform::SceneObject* element, const std::string& genId, int skillIndex,
                                   const SkillPtr& skillDic, const SkillPtr& skillExtDic, int skillType)>
        skillIconSetSkillInfo{
            "GenItem2Control.skillIconSetSkillInfo",
            [](platform::SceneObject*, const std::string&, int, const SkillPtr&, const SkillPtr&, int) {}};
    // AffairSkillControl.ShowInfo(workGenId, skillId, lv, pos, showTitle, isGray): lv as given.
    static inline ServiceHook<void(platform::SceneObject* element, const std::string& workGenId,
                                   const std::string& skillId, int lv, int pos, bool showTitle, bool isGray)>
        affairSkillShowInfo{"GenItem2Control.affairSkillShowInfo", &DefaultAffairShowInfo};

    void ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) override;

    static void BindClickFuns(ClickFunBinder<GenItem2Control>& t) {
        t.Class(NAME).Inherit<GenItemBaseControl>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenItem2Control>(); }

  private:
    void ShowLandscape(const GenDicCls& gen);
    void ShowPortrait(const GenDicCls& gen);
    bool SlotLocked(const std::string& genId, int slot) const;
    platform::SceneObject* Kept(std::map<int, platform::SceneObject*>& map, const std::string& prefix,
                                int slot);

    // Slot 1..3 -> the skill row and the sub-skill mark, looked up on first use.
    std::map<int, platform::SceneObject*> skillRows_;
    std::map<int, platform::SceneObject*> subSkillMarks_;
};

}  // namespace tez
