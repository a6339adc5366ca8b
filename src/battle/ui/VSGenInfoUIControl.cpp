/*
 * Draws one general into a panel from four stored values: the general, the style, the preview flag
 * and the kind of general. Callers set them through SetGenInfo or write the fields directly, then
 * RefreshUi redraws from them. A redraw ends by restarting the layout routines, which measure the
 * panel again over the next frames. The state and life-bar clicks read the same stored general.
 */
#include "battle/ui/VSGenInfoUIControl.h"

#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/WarChessMod.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "platform/ui/Image.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void VSGenInfoUIControl::SetGenInfo(const GenDataPtr& _genData, int _style, bool _afterAct, int _genType) {
    genData = _genData;
    style = _style;
    afterAct = _afterAct;
    genType = _genType;
    RefreshUi();
}

// Flips between the two layouts: style 0 becomes 1 and 1 becomes 0, which holds only while style
// stays within 0 and 1.
void VSGenInfoUIControl::SwitchUI() {
    style = 1 - style;
    RefreshUi();
}

void VSGenInfoUIControl::IntUiFunc() {
    FindParts(*this);
    SimpleInfoUI = GetObjByName("SimpleInfoUI");
    SwitchBtn = GetObjByName("SwitchBtn");
}

void VSGenInfoUIControl::DisUiFunc() {
    // The routines hold raw pointers to the panel's parts, so they are stopped before those
    // pointers are dropped.
    layoutCor_.Stop();
    skillLayoutCor_.Stop();
    DropParts();
    SimpleInfoUI = SwitchBtn = nullptr;
}

void VSGenInfoUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genData = nullptr;
}

void VSGenInfoUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // Without a general the panel keeps what it last showed; hiding it is left to the owner.
    if (genData == nullptr) return;
    const GenData& g = *genData;
    RefreshHead(g, genType);
    if (VSBloodBarControl* bar = FirstBloodBar(Object())) {
        // A king sign or doctor (genType 1 or 2) has its bar hidden and no life passed to it.
        bar->Object()->SetActive(genType == 0);
        if (genType == 0) bar->SetBlood(genData, afterAct);
    }
    RefreshStateUI(Object(), g);

    const bool expanded = style == 1;
    if (SimpleInfoUI != nullptr)
        if (auto* back = SimpleInfoUI->GetComponent<platform::Image>()) back->SetEnabled(!expanded);
    if (NormalInfoUI != nullptr) NormalInfoUI->SetActive(expanded);
    if (SwitchBtn != nullptr) {
        if (platform::SceneObject* arrow = NamedBelow(SwitchBtn, "Arrow"))
            arrow->GetTransform().SetLocalEulerAngles({0, 0, expanded ? 180.0f : 0.0f});
        TextDispatch::FirstTextBelow(SwitchBtn,
                                     LanguageCFG::GetText(expanded ? "keyName_shouqi" : "keyName_zhankai"));
    }
    if (expanded) {
        // The status rows and skill list are filled for the expanded layout alone, so a collapsed
        // panel may hold an earlier general's rows until it is expanded and redrawn.
        RefreshStatusUI(Object(), g);
        RefreshSkillListUI(NormalInfoUI, genData, genType, false);
        // Stopping the previous run first keeps quick successive redraws from leaving several
        // layout passes at work.
        skillLayoutCor_.Stop();
        skillLayoutCor_ = platform::RoutineHost::OnObject(Object()).Start(
            SkillLayoutIE(Object()->Handle(), DownArrangeUI, NormalInfoUI));
    }
    layoutCor_.Stop();
    layoutCor_ = platform::RoutineHost::OnObject(Object()).Start(LayoutIE(Object()->Handle(), Object()));
}

// Element sizes settle a frame after their content changes.
platform::Routine VSGenInfoUIControl::LayoutIE(std::weak_ptr<platform::SceneObject> life,
                                               platform::SceneObject* panel) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // The object can be destroyed during the wait and panel is a raw pointer, so life is tested
    // before panel is touched.
    if (life.expired()) co_return;
    if (auto* element = panel->GetComponent<TezUIBase>()) element->AdjustInfo(true, true);
}

platform::Routine VSGenInfoUIControl::SkillLayoutIE(std::weak_ptr<platform::SceneObject> life,
                                                    ArrangeChildren* arrange, platform::SceneObject* normal) {
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    if (arrange != nullptr) arrange->ArrangeAdjust(true);
    // Runs over three frames: the first arranges the entries, the next two adjust the block around
    // them. Life is tested after each wait, because any of those frames may destroy the object.
    for (int pass = 0; pass < 2; ++pass) {
        co_await platform::NextFrame();
        if (life.expired()) co_return;
        if (normal != nullptr)
            if (auto* element = normal->GetComponent<TezUIBase>()) element->AdjustInfo(true);
    }
}

void VSGenInfoUIControl::StateIcon_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    if (WarChessMod::warChessMod != nullptr && genData != nullptr)
        WarChessMod::warChessMod->ShowGenStateListDetail(genData);
}

void VSGenInfoUIControl::BloodBar_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    if (genData == nullptr) return;
    const GenData& g = *genData;
    const std::string text = LanguageCFG::GetText(
        "WarChessMod_bloodInfo", Rep::GetRep("curNum", g.life, "curNumBk", g.lifeBK, "maxNum", g.maxLife));
    const std::string title = LanguageCFG::GetText("WarChessMod_bloodTitle",
                                                   Rep::GetRep("genName", GenCFG::GetGenName(g.id, 0, 0)));
    // With no owning module the message is filed under the battle window's name.
    const TezModBase* mod = ModBase();
    MessageManager::ShowMsg(mod != nullptr ? mod->MODNAME : std::string(WarChessMod::kModName), text, {},
                            title, "");
}

}  // namespace tez
