/*
 * Fills the detail tip of one general and fades it in once its radar is drawn. ShowUI opens the
 * tip transparent and sized, then SetGen stores the id and RefreshUi writes the card, combat
 * values, skill and role type. RefreshUi also starts RadarIE, which spreads the sizing, the
 * drawing and the fade over the following frames. That routine works on the control through a raw
 * pointer, so a refresh, a clear and a teardown each stop it first.
 */
#include "generals/roster/GenDetailUIControl.h"

#include "battle/engine/BasicDataLogic.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/NumTextUtils.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "generals/roster/GenIconElements.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/GenGridParam.h"
#include "ui/controls/GridGenStyle1Control.h"
#include "ui/controls/PolygonControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonObjectUtils;

namespace {

// Used when the configuration gives no topAttr, and again when it gives zero or less, which could
// not serve as a divisor.
constexpr int kDefaultTopAttr = 850;
constexpr int kTopAttrColourFrom = 700;

void Layout(SceneObject* obj, bool delayPreAdjust) {
    if (auto* element = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr)
        element->AdjustInfo(true, delayPreAdjust);
}

}  // namespace

// ---- the combat values

void GenDetailUIAtt1UIControl::Awake() {
    TezControlBase::Awake();
    Find();
}

// Called from both Awake and SetGenID, so the texts are found whichever runs first. Without a
// gameObject the flag stays false and a later call tries again.
void GenDetailUIAtt1UIControl::Find() {
    if (found_ || gameObject == nullptr) return;
    found_ = true;
    PreText_wugong = GetObjByName("PreText_wugong");
    PreText_wufang = GetObjByName("PreText_wufang");
    PreText_fagong = GetObjByName("PreText_fagong");
    PreText_fafang = GetObjByName("PreText_fafang");
}

std::string GenDetailUIAtt1UIControl::GetValStr(float val) {
    return LanguageCFG::AddColorStr(NumTextUtils::GetNumStrFN(val, "F1", false), "ff8a00");
}

void GenDetailUIAtt1UIControl::SetGenID(const std::string& genID) {
    Find();
    const auto cfg = GenCFG::GetGenCFG(genID);
    // A general without configuration goes on with zeros rather than returning, so the rows of the
    // general shown before are still overwritten.
    const float frc = cfg != nullptr ? static_cast<float>(cfg->frcLmt) : 0.0f;
    const float iq = cfg != nullptr ? static_cast<float>(cfg->iqLmt) : 0.0f;
    const float cmd = cfg != nullptr ? static_cast<float>(cfg->cmdLmt) : 0.0f;
    float att0 = 0, att1 = 0, def0 = 0, def1 = 0;
    BasicDataLogic::CaseAttDefVal(frc, iq, cmd, 0, 1, 1, 0, att0, att1, def0, def1);
    // The calculation lists both attacks before both defences, while the rows pair each attack
    // with its defence; keep the two orders apart when editing.
    const std::pair<SceneObject*, std::pair<const char*, float>> rows[] = {
        {PreText_wugong, {"wugong", att0}},
        {PreText_wufang, {"wufang", def0}},
        {PreText_fagong, {"fagong", att1}},
        {PreText_fafang, {"fafang", def1}},
    };
    for (const auto& [text, row] : rows)
        gen_icon::PutText(text, LanguageCFG::GetText(row.first) + "：" + GetValStr(row.second));
    Layout(gameObject, true);
}

// ---- the tip

void GenDetailUIControl::ShowUI(SceneObject* clickGo, const std::string& genID, float _parentPivotX,
                                float _parentPivotY, float _itemPivotX, float _itemPivotY) {
    // The id is captured by value, so the callback does not depend on the caller's string still
    // existing when it runs.
    ShowTipUI(ItemPath, clickGo, _parentPivotX, _parentPivotY, _itemPivotX, _itemPivotY,
              [genID](SceneObject* tip) {
                  // Hidden until RadarIE raises the alpha, so the half-built tip is not seen. If
                  // SetGen is not reached, the tip stays transparent.
                  if (auto* group = tip->GetComponent<platform::CanvasGroup>()) group->SetAlpha(0);
                  const float x = static_cast<float>(TezSceneBase::gameCanvasWidth) * itemWScale;
                  // The tip is made square from a share of the canvas width. The element gets the
                  // same width in pixels before AdjustInfo, so both work from one figure.
                  platform::RectTransform::Of(*tip).SetSizeDelta({x, x});
                  if (auto* element = tip->GetComponent<TezUIBase>()) {
                      element->Width = {x, SetType::Pixel};
                      element->AdjustInfo(true);
                  }
                  if (auto* ctrl = tip->GetComponent<GenDetailUIControl>()) ctrl->SetGen(genID);
              });
}

void GenDetailUIControl::SetGen(const std::string& _genID) {
    genID = _genID;
    RefreshUi();
}

void GenDetailUIControl::IntUiFunc() {
    TezTipUIControl::IntUiFunc();
    GenCtrl = GetComponentByObjName<GridGenStyle1Control>("GenCtrl");
    Att1UICtrl = GetComponentByObjName<GenDetailUIAtt1UIControl>("Att1UICtrl");
    skillLvSign = GetObjByName("skillLvSign");
    PreText_SkillName = GetObjByName("PreText_SkillName");
    Text_Intro = GetObjByName("Text_Intro");
    Control_Polygon = GetComponentByObjName<PolygonControl>("Control_Polygon");
    ImG_roleType = GetObjByName("ImG_roleType");
}

void GenDetailUIControl::DisUiFunc() {
    radarCor_.Stop();
    GenCtrl = nullptr;
    Att1UICtrl = nullptr;
    skillLvSign = PreText_SkillName = Text_Intro = ImG_roleType = nullptr;
    Control_Polygon = nullptr;
    TezTipUIControl::DisUiFunc();
}

void GenDetailUIControl::ClearUICtrl() {
    radarCor_.Stop();
    TezTipUIControl::ClearUICtrl();
}

void GenDetailUIControl::RefreshUi() {
    TezTipUIControl::RefreshUi();
    if (GenCtrl != nullptr) {
        auto pm = GenGridParam::GetPiecePm(genID, 0, TezJson::JsonData(nullptr));
        pm->cardStyle = 1;
        pm->hideNum = true;
        GenCtrl->SetGrid(pm);
    }
    if (Att1UICtrl != nullptr) Att1UICtrl->SetGenID(genID);
    // The fallbacks 0 and empty text replace absent fields, so nothing of the previous general's
    // skill remains on the tip.
    const TezJson::JsonData skill = WarChessSkillCFG::GetSkillCFG(GenCFG::GetGenSkillId(genID));
    gen_icon::PutIndex(skillLvSign, JsonObjectUtils::GetInt(skill, "quality", 0));
    gen_icon::PutText(PreText_SkillName, JsonObjectUtils::GetString(skill, "name", ""));
    gen_icon::PutText(Text_Intro, JsonObjectUtils::GetString(skill, "brief", ""));
    // Stopping matters even when the same general is shown again: RadarIE notices a changed id by
    // itself, but with an equal id two routines would both run the fade.
    radarCor_.Stop();
    if (gameObject != nullptr)
        radarCor_ =
            platform::RoutineHost::OnObject(gameObject).Start(RadarIE(gameObject->Handle(), this, genID));
    gen_icon::PutIndex(ImG_roleType, GenCFG::GetRoleType(genID));
}

// The limit itself is coloured: 699 stays plain and 700 takes the colour.
std::string GenDetailUIControl::GetAttVStr(double temV) {
    const std::string text = TextFormat::DoubleToText(temV);
    return temV >= kTopAttrColourFrom ? LanguageCFG::AddColorStr(text, "f855fa") : text;
}

void GenDetailUIControl::SetOpacity(float alpha) {
    if (auto* group = gameObject != nullptr ? gameObject->GetComponent<platform::CanvasGroup>() : nullptr)
        group->SetAlpha(alpha);
}

void GenDetailUIControl::DrawRadar() {
    int top = BasicCFG::GetCfgJsonInt("gen", "topAttr", kDefaultTopAttr);
    if (top <= 0) {
        Logger::Warning("GenDetailUIControl: topAttr " + std::to_string(top) + " read as " +
                        std::to_string(kDefaultTopAttr));
        top = kDefaultTopAttr;
    }
    std::vector<float>& values = percentArr.Get();
    // Five attribute shares and a sixth place that repeats the first, so the ring ends where it
    // began. cacheKList must therefore hold no more than five keys. With a top of 850, an
    // attribute of 425 gives 0.5; a value above the top gives more than 1, as nothing is clamped
    // here.
    values.assign(6, 0.0f);
    for (std::size_t i = 0; i < cacheKList.size(); ++i) {
        const std::string& k = cacheKList[i];
        const int v = GenCFG::GetGenAttr(genID, k);
        gen_icon::PutText(GetObjByName("PreText_" + k), GetAttVStr(v));
        values[i] = static_cast<float>(v) / static_cast<float>(top);
    }
    values[5] = values[0];
    if (Control_Polygon != nullptr) Control_Polygon->ShowInfo(values);
    SceneObject* status = GetObjByName("Canvas_Status");
    Layout(status, false);
    Layout(status, true);
}

// The handle and the id are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
platform::Routine GenDetailUIControl::RadarIE(std::weak_ptr<SceneObject> life, GenDetailUIControl* self,
                                              std::string shownID) {
    // The tip may hide (a tap outside) or show another general between frames.
    const auto gone = [&] {
        const auto object = life.lock();
        // The order matters: self is read last, after the object is known to be alive. Repeat this
        // check after each wait before touching self.
        return !object || object->IsDestroyed() || !object->ActiveInHierarchy() || self->genID != shownID;
    };
    co_await platform::NextFrame();
    if (gone()) co_return;
    // The polygon takes the size of its area one frame after the refresh, and is drawn a frame
    // later still, when that size is in place.
    if (self->Control_Polygon != nullptr) {
        SceneObject* area = self->Control_Polygon->Object();
        SceneObject* polygon = self->GetObjByName("polygon");
        if (polygon != nullptr)
            platform::RectTransform::Of(*polygon).SetSizeDelta(
                platform::RectTransform::Of(*area).GetRect().Size());
    }
    co_await platform::NextFrame();
    if (gone()) co_return;
    self->DrawRadar();
    co_await platform::NextFrame();
    // Five frames of fade with alpha 0.2, 0.4, 0.6, 0.8 and 1.0. Counting in whole numbers makes
    // the last step land on full opacity.
    for (int i = 2; i <= 10; i += 2) {
        if (gone()) co_return;
        self->SetOpacity(static_cast<float>(i) * 0.1f);
        co_await platform::NextFrame();
    }
}

}  // namespace tez
