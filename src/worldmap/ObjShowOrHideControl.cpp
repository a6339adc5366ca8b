/*
 * Keeps a table of scene objects by name and sets each one's active flag from a feature check.
 * Enabling starts a routine that, one frame later, finds the owning window, builds the table and
 * subscribes to the window-change notice. The notice and late finds only raise chkNextFrame;
 * Update lowers it and does the refresh. Disabling drops the subscription but keeps the table,
 * which destruction clears.
 */
#include "worldmap/ObjShowOrHideControl.h"

#include <algorithm>

#include "core/Notice.h"
#include "missions/ModOpen.h"
#include "platform/frame/Engine.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"

namespace tez {

using platform::SceneObject;

namespace {

float Now() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    const auto o = handle.lock();
    return o != nullptr && !o->IsDestroyed() ? o.get() : nullptr;
}

}  // namespace

void ObjShowOrHideControl::CheckVisibleCls::Set(const CheckVisibleCls& other) {
    if (other.chk_banhao != -1) chk_banhao = other.chk_banhao;
    if (other.modOpenCheck != -1) modOpenCheck = other.modOpenCheck;
}

void ObjShowOrHideControl::Restart() {
    SceneObject* own = Object();
    if (own == nullptr || !own->ActiveInHierarchy()) return;
    // OnEnable and Start both come here; stopping the earlier routine leaves one pending start
    // instead of two.
    corStart.Stop();
    corStart = platform::RoutineHost::OnObject(own).Start(StartIE(own->Handle(), this));
}

platform::Routine ObjShowOrHideControl::StartIE(std::weak_ptr<SceneObject> life, ObjShowOrHideControl* self) {
    co_await platform::NextFrame();
    // The object may have been destroyed during the wait, so its weak handle is tested before self
    // is touched.
    if (Alive(life) == nullptr) co_return;
    SceneObject* own = self->Object();
    TezModBase* mod = own->GetComponent<TezModBase>();
    if (mod == nullptr) mod = own->GetComponentInParent<TezModBase>(true);
    self->curModBase = mod;
    self->curCtrlBase = own->GetComponent<TezControlBase>();
    // The table outlives a disable, so enabling again skips this block: entries keep their found
    // objects and their first objChkTs, and the search window does not begin anew.
    if (!self->uiExist) {
        self->uiExist = true;
        self->visibleObjDict.emplace();
        if (!self->objNames.empty()) self->RefreshObjDict();
    }
    if (!self->evtExist) {
        self->evtExist = true;
        self->modChangeSub = Notice::AddListener(
            "MOD_CHANGE", NoticeCallback::Of<&ObjShowOrHideControl::ModChangeEvt>(self), 0);
    }
    // Asks for a refresh without waiting for a notice, because changes sent while unsubscribed
    // were not heard.
    self->chkNextFrame = true;
}

void ObjShowOrHideControl::ModChangeEvt(const std::string&, const std::any&) {
    chkNextFrame = true;
}

bool ObjShowOrHideControl::RefreshObjDict() {
    if (!visibleObjDict) return false;
    const float now = Now();
    bool found = false;
    emptyGoExist = false;
    for (const std::string& name : objNames) {
        if (name.empty()) continue;
        auto [entry, made] = visibleObjDict->try_emplace(name);
        CheckVisibleCls& chk = entry->second;
        if (made) {
            chk.modOpenCheck = 1;
            chk.objName = name;
            chk.chk_open_id = mIDPre + name;
            chk.objChkTs = now;
        }
        // An entry made at 10.0 s is still looked for at 11.9 s but not at 12.0 s. An expired name
        // skips the flag below, so once no missing name is inside its window Update stops
        // retrying.
        if (Alive(chk.go) != nullptr || now - chk.objChkTs >= kFindWindow) continue;
        SceneObject* go = nullptr;
        if (TezControlBase* ctrl = curCtrlBase.Get())
            go = ctrl->GetObjByName(name);
        else if (TezModBase* mod = curModBase.Get())
            go = mod->GetObjByName(name);
        if (go != nullptr) {
            chk.go = go->Handle();
            found = true;
        } else {
            emptyGoExist = true;
        }
    }
    chkEmptyTs = now;
    return found;
}

void ObjShowOrHideControl::Update() {
    if (!evtExist) return;
    if (emptyGoExist && Now() - chkEmptyTs > kFindInterval) {
        emptyGoExist = false;
        if (RefreshObjDict()) chkNextFrame = true;
    }
    if (chkNextFrame) {
        // Lowered before the refresh, so a notice arriving during it still gets a refresh on the
        // next frame.
        chkNextFrame = false;
        RefreshVisible();
    }
}

void ObjShowOrHideControl::RefreshVisible() {
    TezModBase* mod = curModBase.Get();
    if (objNames.empty() || !visibleObjDict || mod == nullptr) return;
    cacheNeedAdjustArr.clear();
    for (auto& [name, chk] : *visibleObjDict) {
        SceneObject* go = Alive(chk.go);
        if (go == nullptr) continue;
        // An entry whose modOpenCheck is not 1 is shown without asking ModOpen.
        const bool show =
            chk.modOpenCheck != 1 || ModOpen::CanModOpen(mod->MODNAME, chk.chk_open_id, false, true);
        if (show != go->ActiveSelf()) {
            go->SetActive(show);
            if (show) ShowGameObjExtraForGo(go);
            SceneObject* parent = go->Parent();
            // The search starts at the parent, so an ArrangeChildren on the element itself is
            // passed over.
            ArrangeChildren* row =
                parent != nullptr ? parent->GetComponentInParent<ArrangeChildren>(true) : nullptr;
            if (row != nullptr && std::find(cacheNeedAdjustArr.begin(), cacheNeedAdjustArr.end(), row) ==
                                      cacheNeedAdjustArr.end())
                cacheNeedAdjustArr.push_back(row);
        }
        // Outside the change test on purpose: an element that was already hidden, or sits under a
        // hidden parent, has its red point stopped too.
        if (!go->ActiveInHierarchy()) HideGameObjExtraForGo(go);
    }
    // Arranged only after every element has its final state, so a row that gains one button and
    // loses another is laid out once.
    for (ArrangeChildren* row : cacheNeedAdjustArr) row->ArrangeAdjust(true);
    cacheNeedAdjustArr.clear();
    if (AfterRefreshFunc) AfterRefreshFunc();
}

void ObjShowOrHideControl::HideGameObjExtraForGo(SceneObject* go) {
    if (auto* canvas = go != nullptr ? go->GetComponent<CanvasControl>() : nullptr)
        canvas->StopRedPointAutoRef(false);
}

void ObjShowOrHideControl::Unregister() {
    // Makes the call from OnDestroy harmless after OnDisable has already run. The flag also gates
    // Update, so no refresh follows.
    if (!evtExist) return;
    evtExist = false;
    corStart.Stop();
    modChangeSub.Reset();
}

void ObjShowOrHideControl::OnDisable() {
    Unregister();
}

void ObjShowOrHideControl::OnDestroy() {
    // Stopped here as well because Unregister returns early while the routine has not subscribed
    // yet.
    corStart.Stop();
    Unregister();
    if (visibleObjDict) {
        for (auto& [name, chk] : *visibleObjDict) chk.go.reset();
        visibleObjDict->clear();
        visibleObjDict.reset();
    }
    uiExist = false;
    curModBase = nullptr;
    curCtrlBase = nullptr;
    AfterRefreshFunc = nullptr;
}

}  // namespace tez
