/*
 * Opens a tip beside a tapped object and draws one general in it. ShowUI hands the base class a
 * callback that sizes the tip and then calls SetGen, which stores the data and calls RefreshUi to
 * fill the parts found in IntUiFunc. A coroutine corrects the layout some frames later; a new
 * drawing restarts it and DisUiFunc stops it before the parts are dropped.
 */
#include "battle/ui/VSGenDetailUIControl.h"

#include "battle/ui/VSBloodBarControl.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

void VSGenDetailUIControl::ShowUI(platform::SceneObject* clickGo, const GenDataPtr& genData, int type,
                                  float _parentPivotX, float _parentPivotY, float _itemPivotX,
                                  float _itemPivotY) {
    // The callback holds its own shared pointer, so the general stays alive until the tip is
    // ready.
    ShowTipUI(ItemPath, clickGo, _parentPivotX, _parentPivotY, _itemPivotX, _itemPivotY,
              [genData, type](platform::SceneObject* tip) {
                  // The tip is a square sized by the canvas width alone: a width of 1000 gives 415
                  // by 415.
                  const float s = static_cast<float>(TezSceneBase::gameCanvasWidth) * itemWScale;
                  if (auto* rect = tip->GetComponent<platform::RectTransform>()) rect->SetSizeDelta({s, s});
                  if (auto* element = tip->GetComponent<TezUIBase>()) {
                      element->Width = {s, SetType::Pixel};
                      element->AdjustInfo(true);
                  }
                  if (auto* ctrl = tip->GetComponent<VSGenDetailUIControl>()) ctrl->SetGen(genData, type);
              });
}

void VSGenDetailUIControl::SetGen(const GenDataPtr& _genData, int _type) {
    genData = _genData;
    type = _type;
    RefreshUi();
}

void VSGenDetailUIControl::IntUiFunc() {
    TezTipUIControl::IntUiFunc();
    FindParts(*this);
    vsCtrl = FirstBloodBar(Object());
}

void VSGenDetailUIControl::DisUiFunc() {
    // Comes first because LayoutIE reads PreText_LV, which DropParts sets to null.
    layoutCor_.Stop();
    // The bar is a widget of the tip's own: it goes back to the pool with it.
    if (vsCtrl != nullptr) vsCtrl->DoClearUICtrl();
    DropParts();
    vsCtrl = nullptr;
    TezTipUIControl::DisUiFunc();
}

// Lets go of the general, so an idle tip does not keep it alive; RefreshUi then stops at its null
// check.
void VSGenDetailUIControl::ClearUICtrl() {
    TezTipUIControl::ClearUICtrl();
    genData = nullptr;
}

void VSGenDetailUIControl::RefreshUi() {
    TezTipUIControl::RefreshUi();
    // Returning here leaves previewSkillBrief set for the next drawing that has a general.
    if (genData == nullptr) return;
    const GenData& g = *genData;
    RefreshHead(g, type);
    if (vsCtrl != nullptr) {
        vsCtrl->Object()->SetActive(type == 0);
        if (type == 0) vsCtrl->SetBlood(genData, false);
    }
    RefreshStateUI(Object(), g);
    if (NormalInfoUI != nullptr) NormalInfoUI->SetActive(true);
    RefreshStatusUI(Object(), g);
    RefreshSkillListUI(nullptr, genData, type, previewSkillBrief);
    // Reset only after the skill entries have been given the value.
    previewSkillBrief = false;
    // Two drawings in quick succession thus leave one layout run, not two.
    layoutCor_.Stop();
    layoutCor_ = platform::RoutineHost::OnObject(Object()).Start(LayoutIE(Object()->Handle(), this));
}

// Adjusts the level text's parent after two frames and the whole tip one frame later. The object
// may be destroyed during a wait, so life is tested before self is touched again.
platform::Routine VSGenDetailUIControl::LayoutIE(std::weak_ptr<platform::SceneObject> life,
                                                 VSGenDetailUIControl* self) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    if (self->PreText_LV != nullptr && self->PreText_LV->Parent() != nullptr)
        if (auto* element = self->PreText_LV->Parent()->GetComponent<TezUIBase>())
            element->AdjustInfo(true, true);
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    if (auto* element = self->Object()->GetComponent<TezUIBase>()) element->AdjustInfo(true, false);
}

}  // namespace tez
