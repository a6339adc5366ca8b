/*
 * Draws a general's three skill slots, either as main and extra icon pairs or as rows with a mark,
 * and then lets the base class draw the common part of the row. The skill data comes from
 * RGenerals, the lock state from SlotLocked, and the drawing goes through the static hooks. The
 * landscape path looks its icons up on each bind, while the portrait path keeps its elements in
 * two maps.
 */
#include "generals/roster/rows/GenItem2Control.h"

#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "generals/roster/GenIconElements.h"
#include "generals/roster/base/RGenerals.h"
#include "missions/ModOpen.h"
#include "roledata/DataDictionary.h"
#include "roledata/GenDicCls.h"
#include "roledata/GenSkillDicCls.h"
#include "ui/controls/TextDispatch.h"

namespace tez {

using platform::SceneObject;
using namespace gen_icon;

namespace {

constexpr int kSlots = 3;

// The default widgets are plain boxes: the text is the first one below the element.
void PutSkillText(SceneObject* element, const std::string& text) {
    if (element != nullptr) TextDispatch::SetText(element, text);
}

// A record with an empty id counts as an empty slot, just like a missing record.
bool Filled(const GenItem2Control::SkillPtr& skill) {
    return skill != nullptr && !skill->id.empty();
}

}  // namespace

// The level arrives counted from 0, so lv 0 is written as level 1. DefaultAffairShowInfo gets a
// level that its caller has already raised.
void GenItem2Control::DefaultIconShowInfo(SceneObject* element, const std::string& skillId, int lv, int) {
    PutSkillText(element, WarChessSkillCFG::GetSkillName(skillId) + " " + LanguageCFG::Lv(lv + 1));
}

void GenItem2Control::DefaultIconShowEmpty(SceneObject* element, bool isLock, int, const std::string&) {
    PutSkillText(element, isLock ? LanguageCFG::GetText("gen_list_skill_lock") : std::string("--"));
}

void GenItem2Control::DefaultAffairShowInfo(SceneObject* element, const std::string&,
                                            const std::string& skillId, int lv, int, bool, bool) {
    PutSkillText(element, WarChessSkillCFG::GetSkillName(skillId) + " " + LanguageCFG::Lv(lv));
}

void GenItem2Control::ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) {
    if (genCls != nullptr) {
        if (isH)
            ShowLandscape(*genCls);
        else
            ShowPortrait(*genCls);
    }
    // Runs for a null record too, since the base logs that case and returns.
    GenItemBaseControl::ShowGen(genCls, isH);
}

// A slot without a "skillOpenMiss_" entry in the "gen" config is open; otherwise ModOpen decides
// by the mission text, with the general's id filled in.
bool GenItem2Control::SlotLocked(const std::string& genId, int slot) const {
    const TezJson::JsonData miss = BasicCFG::GetCfgJson("gen", "skillOpenMiss_" + std::to_string(slot));
    if (miss.IsNull()) return false;
    return !ModOpen::CanModOpenRep(OwnerName(), miss.ToText(), ModOpen::GetRep("", genId), false, true);
}

void GenItem2Control::ShowLandscape(const GenDicCls& gen) {
    const std::string& id = gen.id;
    for (int i = 1; i <= kSlots; ++i) {
        const bool locked = SlotLocked(id, i);
        // Element names count slots from 0 and end in 0 for the main icon or 1 for the extra one:
        // slot 2 uses Control_SkillIcon10 and Control_SkillIcon11.
        const std::string prefix = "Control_SkillIcon" + std::to_string(i - 1);
        const SkillPtr main = RGenerals::GetGenSkillByPos(&gen, i);
        SceneObject* mainIcon = GetObjByName(prefix + "0");
        if (Filled(main))
            skillIconShowInfo(mainIcon, main->id, main->lv, 0);
        else
            skillIconShowEmpty(mainIcon, locked, 0, std::string());
        // Called for empty slots as well, so main may be null or have an empty id here.
        skillIconSetSkillInfo(mainIcon, id, i, main, nullptr, 0);

        const SkillPtr ext = RGenerals::GetGenSkillExtByPos(id, i);
        SceneObject* extIcon = GetObjByName(prefix + "1");
        if (Filled(ext))
            skillIconShowInfo(extIcon, ext->id, ext->lv, 1);
        else
            skillIconShowEmpty(extIcon, !Filled(main) || locked, 1,
                               main != nullptr ? main->id : std::string());
        skillIconSetSkillInfo(extIcon, id, i, main, ext, 1);
    }
}

// A failed lookup is stored as null too and is not repeated for that slot.
SceneObject* GenItem2Control::Kept(std::map<int, SceneObject*>& map, const std::string& prefix, int slot) {
    auto it = map.find(slot);
    if (it == map.end()) it = map.emplace(slot, GetObjByName(prefix + std::to_string(slot - 1))).first;
    return it->second;
}

void GenItem2Control::ShowPortrait(const GenDicCls& gen) {
    for (int key = 1; key <= kSlots; ++key) {
        SceneObject* row = Kept(skillRows_, "Control_Skill", key);
        SceneObject* mark = Kept(subSkillMarks_, "Img_SubSkill", key);
        const SkillPtr main = RGenerals::GetGenSkillByPos(&gen, key);
        if (!Filled(main)) {
            Show(row, false);
            Show(mark, false);
            continue;
        }
        Show(row, true);
        // This hook shows the level as given, so the 1 is added here: a stored 2 is passed as 3,
        // the same level the landscape icon shows.
        affairSkillShowInfo(row, gen.id, main->id, main->lv + 1, key, true, false);
        // The mark only asks whether the key exists in skills_ext; the entry's content is not
        // checked.
        Show(mark, gen.skills_ext != nullptr && gen.skills_ext->ContainsKey(RGenerals::GetSkillKey(key)));
    }
}

}  // namespace tez
