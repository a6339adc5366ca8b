/*
 * Keeps one city's name and level mark on screen and answers a tap with a message box about it.
 * The setter stores the values and calls RefreshUi, which writes the name, has RefreshLvSign
 * choose the mark and starts RefreshIE to lay out the nested objects over the next frames. A
 * change of the watched data only sets rfNextFrame, and FixedUpdate turns that into a refresh. The
 * elements found in IntUiFunc are dropped in DisUiFunc and may be missing from a template, so the
 * code in between tests them for null.
 */
#include "worldmap/CityTipFlagNameLvControl.h"

#include "config/LanguageCFG.h"
#include "config/tables/IndexMapListCFG.h"
#include "core/StringUtils.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/PreText.h"
#include "ui/controls/TextBase.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;

namespace {

// Null is ignored, and SetActive is called only on a real change of the object's own flag,
// whatever its parents' state.
void Show(SceneObject* object, bool show) {
    if (object != nullptr && object->ActiveSelf() != show) object->SetActive(show);
}

// The pattern must hold "{0}", whose three characters are replaced: "Image/UI/Public/Common[{0}]"
// with "nb_4" gives "Image/UI/Public/Common[nb_4]". Without the mark, replace would throw
// std::out_of_range.
std::string Fill(std::string pattern, const std::string& value) {
    pattern.replace(pattern.find("{0}"), 3, value);
    return pattern;
}

void Adjust(SceneObject* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (auto* ui = object->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

}  // namespace

void CityTipFlagNameLvControl::SetFlagNameLv(const std::string& city, const std::string& king,
                                             const std::string& name, int lv) {
    cityID = city;
    kingID = king;
    cityName = name;
    cityLv = lv;
    pmSetting = true;
    RefreshUi();
}

void CityTipFlagNameLvControl::SetDefault() {
    SetFlagNameLv(cityID, kingID, cityName, cityLv);
}

// ---- lifecycle

void CityTipFlagNameLvControl::IntUiFunc() {
    NoFlag = GetObjByName("NoFlag");
    NoFlagBack = NoFlag != nullptr ? NoFlag->FindChild("NoFlagBack") : nullptr;
    SceneObject* name = NoFlagBack != nullptr ? NoFlagBack->FindChild("PreText_Name") : nullptr;
    noFlag_PreText_Name = name != nullptr ? name->GetComponent<PreText>() : nullptr;
    NumImage = GetComponentByObjName<ImageControlBase>("NumImage");
    LvCanvas = GetObjByName("LvCanvas");
}

void CityTipFlagNameLvControl::DisUiFunc() {
    // The sign came from the pool, so it goes back there before the pointer is dropped.
    if (mxSign != nullptr) UIClass::DisUIComp_Buff(mxSign);
    mxSign = nullptr;
    NoFlag = NoFlagBack = LvCanvas = nullptr;
    noFlag_PreText_Name = nullptr;
    NumImage = nullptr;
}

void CityTipFlagNameLvControl::IntEvtFunc() {
    // The event name must stay equal to the one BindListenerFuns registers, since the function is
    // looked up by it.
    ls_ints = std::make_unique<DataSyncListener>("ints", "CityMxIntsChgEvt", 1.0f, modBase, false, this);
}

void CityTipFlagNameLvControl::DisEvtFunc() {
    if (ls_ints != nullptr) ls_ints->Dispose();
    ls_ints.reset();
}

void CityTipFlagNameLvControl::ClearUICtrl() {
    // RefreshIE holds a raw pointer to this control, and its life check notices only an object
    // that is gone, not one that was cleared.
    refreshCor_.Stop();
    TezCtrlExtend::ClearUICtrl();
    pmSetting = false;
    rfNextFrame = false;
}

void CityTipFlagNameLvControl::Start() {
    // A tap counts only when the pointer stayed put since the press: a drag pans the map.
    SceneObject* noFlag = GetObjByName("NoFlag");
    if (auto* ui = noFlag != nullptr ? noFlag->GetComponent<TezUIBase>() : nullptr) ui->SetCaseDownPos(true);
}

void CityTipFlagNameLvControl::FixedUpdate() {
    if (!rfNextFrame) return;
    // Reset before the refresh, so a change that arrives during RefreshUi is kept for the next
    // step.
    rfNextFrame = false;
    RefreshUi();
}

void CityTipFlagNameLvControl::CityMxIntsChgEvt(const DataValue&) {
    rfNextFrame = true;
}

void CityTipFlagNameLvControl::BindListenerFuns(ListenerFunTable<CityTipFlagNameLvControl>& t) {
    t.Class(NAME).Fun("CityMxIntsChgEvt", &CityTipFlagNameLvControl::CityMxIntsChgEvt);
}

// ---- refresh

void CityTipFlagNameLvControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (noFlag_PreText_Name != nullptr) noFlag_PreText_Name->SetText(cityName);
    // While inactive, only the name is written; the mark and the layout wait for a refresh that
    // runs with the object active.
    if (!Object()->ActiveInHierarchy()) return;
    RefreshLvSign();
    refreshCor_ = platform::RoutineHost::OnObject(Object()).Start(RefreshIE(Object()->Handle(), this));
}

// Works from the inside out, one object per frame: NoFlagBack, then its parent NoFlag, then the
// whole control. Life must be tested after each wait and before self is touched.
platform::Routine CityTipFlagNameLvControl::RefreshIE(std::weak_ptr<SceneObject> life,
                                                      CityTipFlagNameLvControl* self) {
    for (int pass = 0; pass < 3; ++pass) {
        co_await platform::NextFrame();
        if (life.expired()) co_return;
        SceneObject* target = pass == 0 ? self->NoFlagBack : pass == 1 ? self->NoFlag : self->Object();
        Adjust(target);
    }
}

void CityTipFlagNameLvControl::RefreshLvSign() {
    // Both marks are hidden first, so the one left from a former city or type cannot stay beside
    // the new one.
    if (NumImage != nullptr) Show(NumImage->Object(), false);
    Show(mxSign, false);
    const auto showNum = [this](const std::string& image) {
        if (NumImage == nullptr) return;
        Show(NumImage->Object(), true);
        NumImage->SetImageName(Fill(kNumAtlas, image));
    };
    if (RCurMapInfo::GetCityType(cityID) == 2) {
        showNum(RCurMapInfo::GetCityLv(cityID) != 0 ? "text_xian" : "text_zei");
    } else if (RCurMapInfo::CaseMapFanWai()) {
        // Taken from the pool once and kept for later refreshes; without LvCanvas there is no sign
        // and no mark is shown.
        if (mxSign == nullptr && LvCanvas != nullptr)
            mxSign = UIClass::GetUIComp_Buff(mxSignItemPath, LvCanvas);
        if (mxSign == nullptr) return;
        Show(mxSign, true);
        if (auto* text = mxSign->GetComponentInChildren<TextBase>(true))
            text->SetText(std::to_string(RCurMapInfo::GetDictCityMX(cityID)));
    } else {
        // The images count from 1: cityLv 3 shows "nb_4".
        showNum("nb_" + std::to_string(cityLv + 1));
    }
}

// ---- the description

void CityTipFlagNameLvControl::ShowCityInfo() {
    const std::string opener = modBase != nullptr ? modBase->MODNAME : std::string();
    if (RCurMapInfo::CaseMapFanWai()) {
        // Both ids must be present, or two missing ones would compare as equal.
        const auto king = RCurMapInfo::GetCityKingID(cityID);
        const auto rebel = IndexMapListCFG::GetRebelKingID0();
        if (king.has_value() && rebel.has_value() && *king == *rebel) {
            MessageManager::ShowMsg(opener, LanguageCFG::GetText("city_mx_intro"), {}, "", "",
                                    MessageManager::WindowType::Common);
            return;
        }
    }
    // Read by city and not from cityLv. Level 2 gives the key "cityType2_lv2" for type 2, but
    // Lv(3) for the others.
    const int level = RCurMapInfo::GetCityLv(cityID);
    const std::string lvText = RCurMapInfo::GetCityType(cityID) == 2
                                   ? LanguageCFG::GetText("cityType2_lv" + std::to_string(level))
                                   : LanguageCFG::Lv(level + 1);
    MessageManager::ShowMsg(opener, RCurMapInfo::GetCityIntro(cityID), {},
                            RCurMapInfo::GetCityName(cityID) + " " + lvText, "",
                            MessageManager::WindowType::Common);
}

void CityTipFlagNameLvControl::Flag_ClickFun(const std::any&, const std::string&) {
    ShowCityInfo();
}

void CityTipFlagNameLvControl::NoFlag_ClickFun(const std::any&, const std::string&) {
    ShowCityInfo();
}

void CityTipFlagNameLvControl::NoFlag_MouseDownFun(const std::any&, const std::string&) {
    TezUIBase::isDown = false;
}

void CityTipFlagNameLvControl::BindClickFuns(ClickFunBinder<CityTipFlagNameLvControl>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("Flag_ClickFun", &CityTipFlagNameLvControl::Flag_ClickFun)
        .Fun("NoFlag_ClickFun", &CityTipFlagNameLvControl::NoFlag_ClickFun)
        .Fun("NoFlag_MouseDownFun", &CityTipFlagNameLvControl::NoFlag_MouseDownFun);
}

}  // namespace tez
