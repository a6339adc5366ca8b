/*
 * Fills a reward window from the parameter record it was opened with and spreads the work over
 * several frames. SetPar keeps a typed pointer to that record, IntUiFunc finds the controls by
 * name, and StartIE waits a frame before it plays the sound and calls RefreshUi. RefreshUi sets
 * the title, cards and video, then starts AdjustIE, which lays out the parts a frame apart. Both
 * routines carry the object's weak handle beside the raw window pointer and test it after each
 * wait; Dispose stops them.
 */
#include "ui/controls/CityGetRwdListWindowMod.h"

#include "app/audio/RU3Sou.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/IndexMapListCFG.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/RwdCompIconListControl.h"
#include "ui/controls/VideoControl.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

// Two tests are needed: an object marked as destroyed can still be held elsewhere, so lock() alone
// may succeed on it.
bool Gone(const std::weak_ptr<SceneObject>& life) {
    const auto object = life.lock();
    return !object || object->IsDestroyed();
}

}  // namespace

// The map id is read at each call and not stored, so the city is looked up in whichever map is
// current at that moment.
std::string ModPar_CityGetRwdListWindowMod::GetTitleText() const {
    if (city.empty()) return LanguageCFG::GetText("cityGetRwd_title_noCity");
    return LanguageCFG::GetText(
        "cityGetRwd_title",
        Rep::GetRep("cityName", IndexMapListCFG::GetCityName(RCurMapInfo::GetMapID(), city)));
}

std::string CityGetRwdListWindowMod::GetVideoName(const std::string& city) {
    int index = 1;
    if (!city.empty()) {
        const int lv = IndexMapListCFG::GetCityLv(RCurMapInfo::GetMapID(), city);
        // Tested from the highest bound down: level 4 fails the first test, passes the second and
        // gives "chengchi2.mp4", while level 2 passes neither and keeps 1.
        if (lv >= 6) {
            index = 3;
        } else if (lv >= 3) {
            index = 2;
        }
    }
    return "chengchi" + std::to_string(index) + ".mp4";
}

void CityGetRwdListWindowMod::SetPar(std::shared_ptr<ModPar> par) {
    // The cast has to come first, because the next line moves par away. A null par or one of
    // another type leaves curModPar null, and RefreshUi then stops after the base refresh.
    curModPar = std::dynamic_pointer_cast<ModPar_CityGetRwdListWindowMod>(par);
    TezModExtend::SetPar(std::move(par));
}

void CityGetRwdListWindowMod::Start() {
    TezModExtend::Start();
    startCor_ = platform::RoutineHost::OnObject(Object()).Start(StartIE(Object()->Handle(), this));
}

platform::Routine CityGetRwdListWindowMod::StartIE(std::weak_ptr<SceneObject> life,
                                                   CityGetRwdListWindowMod* self) {
    co_await platform::NextFrame();
    // The window may have gone during the wait, so self must not be touched before this test. The
    // handle is passed by value and therefore lives in the routine's own frame, not in the window.
    if (Gone(life)) co_return;
    RU3Sou::PlayUI("rwd_get_city");
    self->RefreshUi();
}

// A missing object or component leaves its pointer null, and RefreshUi checks each of the four
// before use, so a template may lack any of them.
void CityGetRwdListWindowMod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    SceneObject* title = GetObjByName("PreText_Title");
    PreText_Title = title != nullptr ? title->GetComponent<RichTextControl>() : nullptr;
    SceneObject* video = GetObjByName("VideoPlayer");
    vVideoPlayer = video != nullptr ? video->GetComponent<VideoControl>() : nullptr;
    SceneObject* block = GetObjByName("RwdUI1");
    RwdUI1 = block != nullptr ? block->GetComponent<TezUIBase>() : nullptr;
    SceneObject* scroll = GetObjByName("GenGetRwdScroll");
    GenGetRwdScroll = scroll != nullptr ? scroll->GetComponent<RwdCompIconListControl>() : nullptr;
}

void CityGetRwdListWindowMod::DisUiFunc() {
    TezModExtend::DisUiFunc();
    PreText_Title = nullptr;
}

void CityGetRwdListWindowMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (curModPar == nullptr) return;
    if (PreText_Title != nullptr) PreText_Title->SetText(curModPar->GetTitleText(), false);
    const JsonData& generals = curModPar->genArr;
    if (generals.IsNull() || !generals.IsArray() || generals.Count() == 0) {
        if (RwdUI1 != nullptr) RwdUI1->Object()->SetActive(false);
    } else {
        for (int i = 0; i < generals.Count(); ++i) {
            JsonData entry = generals[i];
            entry.SetInt("new", 1);
            entry.SetInt("newGenOpen", 1);
            entry.SetInt("hideNum", 1);
        }
        // Needed on a repeated refresh, since an earlier one without generals has hidden the
        // block.
        if (RwdUI1 != nullptr) RwdUI1->Object()->SetActive(true);
        if (GenGetRwdScroll != nullptr) GenGetRwdScroll->ResetObjListRwd(generals, 1, false, false);
    }
    if (vVideoPlayer != nullptr) vVideoPlayer->PlayVideo(GetVideoName(curModPar->city));
    // Started last, so that the layout works on the title and cards set above.
    adjustCor_ = platform::RoutineHost::OnObject(Object()).Start(AdjustIE(Object()->Handle(), this));
}

platform::Routine CityGetRwdListWindowMod::AdjustIE(std::weak_ptr<SceneObject> life,
                                                    CityGetRwdListWindowMod* self) {
    if (SceneObject* container = self->GetObjByName("UIContainer")) {
        if (auto* arrange = container->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
    }
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    // The order is bottom space, background, then the window itself with its children, with a
    // frame between the steps so that each pass can build on the one before.
    self->AdjustChild("SpaceBottom", false);
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    self->AdjustChild("WindowBack", false);
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    if (auto* own = self->Object()->GetComponent<TezUIBase>()) own->AdjustInfo(true);
}

void CityGetRwdListWindowMod::AdjustChild(const char* name, bool withChildren) {
    SceneObject* child = GetObjByName(name);
    TezUIBase* ui = child != nullptr ? child->GetComponent<TezUIBase>() : nullptr;
    if (ui != nullptr) ui->AdjustInfo(withChildren, false);
}

// The opener alone decides: a window opened from this one gets 1, any other gets 2 whatever its
// name.
int CityGetRwdListWindowMod::CanOpenOther(const std::string& /*name*/, const std::string& opener) {
    return opener == MODNAME ? 1 : 2;
}

void CityGetRwdListWindowMod::Dispose() {
    // Both routines stop before the base class tears down, so neither resumes on a half-disposed
    // window.
    startCor_.Stop();
    adjustCor_.Stop();
    TezModExtend::Dispose();
}

}  // namespace tez
