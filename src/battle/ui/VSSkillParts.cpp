/*
 * Looks up skill-table entries for the skill widgets and writes to elements that a template may
 * leave out. A widget reads an entry through SkillEntry and passes it on; a null entry stands for
 * an empty or unknown id and gives frame 0.
 */
#include "battle/ui/VSSkillParts.h"

#include "battle/engine/BasicDataLogic.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/TextDispatch.h"

namespace tez::VSSkillParts {

int BackIndexByMode(int mode) {
    return mode == 2 || mode == 3 || mode == 5 ? 1 : 0;
}

TezJson::JsonData SkillEntry(const std::string& skillID, const char* widget) {
    if (skillID.empty()) return TezJson::JsonData(nullptr);
    BasicDataLogic::InitCFG(false);
    const TezJson::JsonData& table = BasicDataLogic::skillCfg;
    // ContainsKey is asked before the key is read, and an entry that is not an object counts as
    // missing, so callers get either null or an object.
    if (!table.IsNull() && table.IsObject() && table.ContainsKey(skillID) && table[skillID].IsObject())
        return table[skillID];
    // Battle data carries table ids; an id the table lacks draws the widget empty.
    Logger::Warning("{0}: no skill \"{1}\" in the skill table", widget, skillID);
    return TezJson::JsonData(nullptr);
}

void WarnBadEntry(const std::string& skillID, const char* widget, const char* what) {
    Logger::Warning("{0}: skill \"{1}\" cannot be shown: {2}", widget, skillID, what);
}

int BackIndexOf(const TezJson::JsonData& entry) {
    return entry.IsNull() ? 0 : BackIndexByMode(WarChessSkillCFG::SkillMode(entry, 0));
}

void SetText(platform::SceneObject* target, const std::string& text) {
    if (target != nullptr) TextDispatch::SetTextOnTarget(target, text);
}

void SetAlpha(platform::SceneObject* target, float alpha) {
    if (target == nullptr) return;
    auto* group = target->GetComponent<platform::CanvasGroup>();
    // The group is added on first use, so an element can be faded even when its template gives it
    // no CanvasGroup.
    if (group == nullptr) group = target->AddComponent<platform::CanvasGroup>();
    group->SetAlpha(alpha);
}

void SetImage(ImageGroupControl* image, int index) {
    if (image != nullptr) image->SetImageIndex(index, false, false);
}

void SetActive(platform::SceneObject* target, bool active) {
    if (target != nullptr) target->SetActive(active);
}

}  // namespace tez::VSSkillParts
