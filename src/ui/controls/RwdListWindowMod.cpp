/*
 * Fills the reward window one frame after it starts, then, over the next frames, fits the list's
 * height to its rows and lays out the boxes around it. The record has to be set before that first
 * frame passes, because Fill takes the entries from it. Both routines run on the window's object
 * and check it again after each wait, and Dispose stops them before the base tears the window
 * down.
 */
#include "ui/controls/RwdListWindowMod.h"

#include "app/audio/RU3Sou.h"
#include "platform/frame/Engine.h"
#include "ui/controls/RwdCompIconListControl.h"
#include "ui/controls/ScrollViewControl.h"

namespace tez {

using platform::SceneObject;

namespace {

constexpr double kLayoutHoldSeconds = 3;

// Others may still hold a destroyed object, so a pointer that locks does not prove it alive.
bool Gone(const std::weak_ptr<SceneObject>& life) {
    const auto object = life.lock();
    return !object || object->IsDestroyed();
}

}  // namespace

// A record of another type casts to null, and Fill then passes a null entry list. The cast comes
// before the move, which empties par.
void RwdListWindowMod::SetPar(std::shared_ptr<ModPar> par) {
    rwdPar = std::dynamic_pointer_cast<ModPar_RwdListWindowMod>(par);
    TezModBase::SetPar(std::move(par));
}

void RwdListWindowMod::Start() {
    TezModBase::Start();
    RU3Sou::PlayUI("rwd_get");
    startCor_ = platform::RoutineHost::OnObject(Object()).Start(StartIE(Object()->Handle(), this));
}

// Static, with a weak handle beside self, so that the check after a wait touches no member of a
// component that may be gone.
platform::Routine RwdListWindowMod::StartIE(std::weak_ptr<SceneObject> life, RwdListWindowMod* self) {
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    self->Fill();
}

void RwdListWindowMod::Fill() {
    startTs = platform::Engine::RealtimeSinceStartup();
    if (!uiExist) {
        uiExist = true;
        if (SceneObject* list = GetObjByName("RwdScrollList"))
            RwdScrollList = list->GetComponent<RwdCompIconListControl>();
    }
    if (RwdScrollList == nullptr) return;
    // The list owns what it shows; the record keeps none of it.
    TezJson::JsonData entries = rwdPar != nullptr ? rwdPar->rwdDataArr : TezJson::JsonData(nullptr);
    RwdScrollList->ResetObjListRwd(entries, 1, false, true);
    layoutCor_ = platform::RoutineHost::OnObject(Object()).Start(LayoutIE(Object()->Handle(), this));
}

// The list gets its new height a frame before WindowBack is laid out, and MidContainer follows a
// frame later.
platform::Routine RwdListWindowMod::LayoutIE(std::weak_ptr<SceneObject> life, RwdListWindowMod* self) {
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    self->FitList();
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    self->AdjustChild("WindowBack");
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    self->AdjustChild("MidContainer");
    co_await platform::WaitSeconds(kLayoutHoldSeconds);
}

// With cells 100 high, three rows give 250 whatever the view's height. Two rows with 200 of
// content shrink a 300 view to 200, and leave a 150 view as it is.
void RwdListWindowMod::FitList() {
    if (RwdScrollList == nullptr || RwdScrollList->scrollList == nullptr) return;
    ScrollViewControl& list = *RwdScrollList->scrollList;
    const float listH = list.GetRectTransform().GetRect().Size().y;
    const float itemH = RwdScrollList->GetItemHFinal();
    const float contentH = RwdScrollList->GetItemListH();
    float height = 0;
    if (RwdScrollList->GetRowFinal() > 2) {
        height = itemH * kMaxRows;
    } else if (listH > contentH) {
        height = contentH;
    } else {
        return;
    }
    // The layout pass reads the unit it keeps, not the value's own.
    list.Height = {height, SetType::Pixel};
    list._heightUnit = SetType::Pixel;
    list.AdjustInfo(true);
}

void RwdListWindowMod::AdjustChild(const char* name) {
    SceneObject* child = GetObjByName(name);
    TezUIBase* ui = child != nullptr ? child->GetComponent<TezUIBase>() : nullptr;
    if (ui != nullptr) ui->AdjustInfo(true);
}

int RwdListWindowMod::CanOpenOther(const std::string& /*name*/, const std::string& opener) {
    return opener == MODNAME ? 1 : 2;
}

// A close 0.2 s after the fill is dropped, not kept for later.
void RwdListWindowMod::ReleaseMeRun(bool setTopMod, int level, bool noCloseAni) {
    if (platform::Engine::RealtimeSinceStartup() - startTs < kCloseGuardSeconds) return;
    TezModBase::ReleaseMeRun(setTopMod, level, noCloseAni);
}

void RwdListWindowMod::Dispose() {
    startCor_.Stop();
    layoutCor_.Stop();
    RwdScrollList = nullptr;
    // Last: the base's disposal may destroy the window's object and with it this component.
    TezModBase::Dispose();
}

}  // namespace tez
