/*
 * Puts up a short-lived banner when a general uses a skill. The static creator takes a banner from
 * the UI pool under the battle window, and RefeshUI writes to the elements Awake found, then
 * starts a timer that hands the banner back. The play speed is read once, when the banner is
 * filled, so a later change of speed does not alter a wait already running.
 */
#include "battle/ui/ShowActiveSkill.h"

#include <algorithm>

#include "battle/board/MapLogic.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/ui/VSSkillParts.h"
#include "battle/ui/WarChessMod.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/json/JsonReads.h"
#include "platform/ui/Canvas.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/RawImageControl.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

void ShowActiveSkill::Awake() {
    TezControlBase::Awake();
    skillNameTxt = GetObjByName("skillNameTxt");
    genNameTxt = GetObjByName("genNameTxt");
    genIcon = GetComponentByObjName<RawImageControl>("genIcon");
    skillLvSign = GetComponentByObjName<ImageGroupControl>("skillLvSign");
}

ShowActiveSkill* ShowActiveSkill::CreatShowActiveSkill(const GenDataPtr& gen, const std::string& skillID) {
    WarChessMod* mod = WarChessMod::warChessMod;
    if (gen == nullptr || mod == nullptr || mod->Object() == nullptr) return nullptr;
    // The side picks the template. A flag below 0 counts as 0 and one above 1 as 1, which keeps
    // the index to the first two entries.
    const int side = std::clamp(gen->flag, 0, 1);
    platform::SceneObject* banner =
        UIClass::GetUIComp_Buff(std::string(ZRPathData::showActiveSkill1Arr[side]), mod->Object());
    auto* control = banner != nullptr ? banner->GetComponent<ShowActiveSkill>() : nullptr;
    if (control != nullptr) control->RefeshUI(gen, skillID);
    return control;
}

float ShowActiveSkill::ShownSeconds() const {
    const auto& speeds = WarBasicCfg::fightPlaySpeed;
    // The index is held to the table's range, so the table needs at least one entry. With disTime
    // 3 and a speed of 2 the banner stays 1.5 seconds.
    const int index = std::clamp(MapLogic::playSpeedScaleIndex.Get(), 0, static_cast<int>(speeds.size()) - 1);
    return disTime / speeds[index];
}

void ShowActiveSkill::RefeshUI(const GenDataPtr& gen, const std::string& skillID) {
    if (gen == nullptr) return;
    const std::string icon = GenCFG::GetGenIconID(gen->id);
    if (genIcon != nullptr && !icon.empty()) genIcon->SetImageName("Image/GenIcon/" + icon + ".png");
    const TezJson::JsonData entry = VSSkillParts::SkillEntry(skillID, NAME);
    // A null entry sets quality index 0 and an empty name, so a reused banner does not keep the
    // sign and name of an earlier skill.
    VSSkillParts::SetImage(skillLvSign,
                           entry.IsNull() ? 0 : TezJson::JsonReads::IntOrNumberText(entry, "quality", 0));
    VSSkillParts::SetText(skillNameTxt, entry.IsNull() ? std::string() : WarChessSkillCFG::SkillName(entry));
    // A show name comes from battle data: no markup gets through.
    VSSkillParts::SetText(genNameTxt, gen->showName.empty() ? GenCFG::GetGenName(gen->id, 0, 0)
                                                            : LanguageCFG::EscapeMarkup(gen->showName));
    // The wait runs on the persistent host with a weak handle, so it is not tied to the banner's
    // object and does not keep it alive.
    removeCor_ = platform::RoutineHost::Persistent().Start(RemoveIE(Object()->Handle(), ShownSeconds()));
    auto* own = Object()->GetComponent<platform::Canvas>();
    TezModBase* owner = GetTezModBase(Object());
    const platform::Canvas* window = owner != nullptr && owner->Object() != nullptr
                                         ? owner->Object()->GetComponent<platform::Canvas>()
                                         : nullptr;
    if (own != nullptr) {
        // The canvas follows its own order once overriding is on. A window at order 20 puts the
        // banner at 120; without a window canvas the base is 0.
        own->SetOverrideSorting(true);
        own->SetSortingOrder((window != nullptr ? window->SortingOrder() : 0) + 100);
    }
}

platform::Routine ShowActiveSkill::RemoveIE(std::weak_ptr<platform::SceneObject> life, float seconds) {
    co_await platform::WaitSeconds(seconds);
    // A banner destroyed during the wait fails to lock, and nothing is handed back.
    if (auto banner = life.lock()) UIClass::DisUIComp_Buff(banner.get());
}

}  // namespace tez
