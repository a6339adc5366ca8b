/*
 * Keeps the scene objects that belong to one city, team or board general, and places its click
 * rectangle on the screen. A record is filled by InitCityTip, Init or InitFightTeamTip, is then
 * moved, turned and refreshed through the handles these stored, and ends with DisObj. The flags
 * they leave behind, isCity and rectPath, decide there what is destroyed and what returns to a
 * pool. The map roots, the zoom scale, the selection effect and the line materials are static, so
 * a change to them reaches all records.
 */
#include "worldmap/ItemObjDicInfo.h"

#include <cmath>
#include <set>
#include <utility>

#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/GenData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/ui/WarChessMod.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "story/WizardPlayClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez {

using platform::SceneObject;
using platform::Vector3;

namespace {

// Whether the rectangle's own image stops a tap (pooled rectangles serve both cities and teams).
void TakesTaps(SceneObject& rect, bool on) {
    if (auto* image = rect.GetComponent<platform::Image>()) image->SetRaycastTarget(on);
}

constexpr std::string_view kRun = "run";
constexpr std::string_view kReady = "ready";
// Screen positions beyond this are a camera looking away, never a visible rectangle.
constexpr float kScreenLimit = 50000;

// std::fmod keeps the sign of its input, so negative angles need the extra turn: -90 stays -90 and
// becomes 270, while 450 becomes 90.
float Mod360(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Into -180 to 180.
float Signed180(float degrees) {
    // 270 becomes -90, and exactly 180 stays 180.
    const float a = Mod360(degrees);
    return a > 180.0f ? a - 360.0f : a;
}

// The handle is emptied even when the object is already gone, so a second release does nothing.
void ReturnToPool(std::weak_ptr<SceneObject>& handle) {
    if (SceneObject* o = AliveObject(handle)) UIClass::DisUIComp_Buff(o);
    handle.reset();
}

void DestroyHeld(std::weak_ptr<SceneObject>& handle) {
    if (SceneObject* o = AliveObject(handle)) SceneObject::Destroy(o);
    handle.reset();
}

std::weak_ptr<SceneObject> HandleOf(SceneObject* o) {
    return o != nullptr ? o->Handle() : std::weak_ptr<SceneObject>();
}

}  // namespace

SceneObject* ItemObjDicInfo::OwnClickCanvas() {
    // The handle is weak and can still lock after the object was destroyed, hence the second test.
    // In either case a new canvas is made and remembered for later calls.
    std::shared_ptr<SceneObject> canvas = ownCanvas_.lock();
    if (canvas == nullptr || canvas->IsDestroyed()) {
        SceneObject* made = SceneObject::Create("ClickCanvas");
        ownCanvas_ = made->Handle();
        return made;
    }
    return canvas.get();
}

platform::Component* ItemObjDicInfo::NoCityItemUIControl() {
    // The flag is static, so one warning covers all cities, however many are built.
    if (!cityItemLogged_) {
        cityItemLogged_ = true;
        Logger::Warning(
            "ItemObjDicInfo: the city widget (CityItemUIControl) is not built; city rectangles carry none");
    }
    return nullptr;
}

// ---- cities

void ItemObjDicInfo::InitCityTip(const std::string& path, const std::string& cityID, int cityLv, int cityType,
                                 const std::string& kingSignGenID, bool isSelfCity, float scale, int playType,
                                 const TezJson::JsonData& cityData, bool isRefSelfFlag) {
    this->path = path;
    isCity = true;
    this->cityLv = cityLv;
    this->cityType = cityType;
    itemObj = HandleOf(UIClass::GetUIComp_Buff(path, AliveObject(mapRootTr)));
    // The player's own city gets its flag here only when isRefSelfFlag asks for it; otherwise
    // cityFlag keeps its earlier value. This has to follow the creation of itemObj, because
    // SetFlag draws on that object.
    if (!isSelfCity || isRefSelfFlag) SetFlag(kingSignGenID);

    // A rebuilt city's old rectangle goes for good: its widget was filled for the old city.
    DestroyHeld(clickRectObj);
    // For a city both handles point at the same rectangle, so this one is dropped together with
    // clickRectObj. If no new rectangle can be had, the record is left without one and
    // RefClickRect returns early.
    clickRectUIBase.reset();
    cityItemCtrl = nullptr;
    SceneObject* rect =
        UIClass::GetUIComp_Buff(std::string(WorldMapSupport::clickRectPath), AliveObject(cityClickCanvasTr));
    if (rect != nullptr) {
        clickRectObj = rect->Handle();
        clickRectUIBase = rect->Handle();
        if (auto* ui = rect->GetComponent<TezUIBase>()) ui->SetObjName("CityClick|" + cityID, false);
        TakesTaps(*rect, true);
        cityItemCtrl = addCityItemUIControl(rect, playType, cityData, isSelfCity);
    }

    if (SceneObject* obj = AliveObject(itemObj)) {
        // The parameter hides the static zoom of the same name: this is the city object's own
        // size. The vector is built once per scale value and shared by later cities of that size.
        auto [at, added] = scaleBuff.try_emplace(scale, Vector3{scale, scale, scale});
        obj->GetTransform().SetLocalScale(at->second);
    }
}

void ItemObjDicInfo::SetFlag(const std::string& flag) {
    // The key is stored even when the object is gone; only the drawing needs the object.
    cityFlag = flag;
    if (SceneObject* obj = AliveObject(itemObj)) setFlagTexture(obj, cityFlag);
}

// Second step after InitCityTip, which sets cityItemCtrl. The widget gets its city first, and the
// tip refresh then runs whether or not there is a widget.
void ItemObjDicInfo::InitCityTipDone(const std::string& cityID) {
    if (platform::Component* ctrl = cityItemCtrl.Get()) setCityItemUI(ctrl, cityID);
    refshCityTipUI(cityID, false);
}

void ItemObjDicInfo::ShowCityFire() {
    SceneObject* obj = AliveObject(itemObj);
    // A fire that is still alive is kept, so repeated calls do not stack effects on the city.
    if (obj == nullptr || AliveObject(cityFire) != nullptr) return;
    cityFire = HandleOf(UIClass::GetUIComp_Buff(std::string(ZRPathData::mapCityFireFX), obj));
}

void ItemObjDicInfo::DisCityFire() {
    ReturnToPool(cityFire);
}

// ---- teams

void ItemObjDicInfo::Init(const std::string& path, const std::string& objName, const std::string& genID,
                          int horseIndex, bool showGen) {
    this->path = path;
    isCity = false;
    itemObj = HandleOf(UIClass::GetUIComp_Buff(path, AliveObject(mapRootTr)));
    SceneObject* rect =
        UIClass::GetUIComp_Buff(std::string(WorldMapSupport::clickRectPath), AliveObject(cityClickCanvasTr));
    if (rect != nullptr) {
        clickRectUIBase = rect->Handle();
        tipObj = HandleOf(UIClass::GetUIComp_Buff(std::string(WorldMapPVEModBase::ftTeamTipPath), rect));
        if (auto* ui = rect->GetComponent<TezUIBase>()) ui->SetObjName(objName, false);
        // A rectangle without a name only carries the tip: a tap goes through to the city under it.
        TakesTaps(*rect, !objName.empty());
    }
    SceneObject* obj = AliveObject(itemObj);
    // Without a general the record still has its object, rectangle and tip; it just carries no
    // model, and PlayRun and PlayStop then only note the state.
    if (genID.empty() || obj == nullptr) return;
    auto* model = obj->AddComponent<WarGenCon>();
    model->needWeapon = false;
    // The model takes the army's horse colour from here unless the general has its own.
    model->flag_test = horseIndex;
    model->InitGenByID(genID, GenCFG::GetRoleType(genID), 2, -1, false, false, showGen);
    warGenCon = model;
}

void ItemObjDicInfo::RefTip(int tIndex, const std::string& genID, int64_t rid) {
    if (SceneObject* tip = AliveObject(tipObj)) refTeamTip(tip, tIndex, genID, rid);
}

// Can be called repeatedly while moving: nearAni keeps the clip from being started again until
// PlayStop has changed it.
void ItemObjDicInfo::PlayRun() {
    if (nearAni == kRun) return;
    // The play speed scales every clip; the map's armies run at their own pace.
    if (WarGenCon* model = warGenCon.Get()) model->Play_run(1.0f / SkillShowGridFunction::FightPlaySpeed());
    nearAni = kRun;
}

void ItemObjDicInfo::PlayStop() {
    if (nearAni == kReady) return;
    // Dividing cancels the global play speed: at a play speed of 2 the clip is asked for at 0.5,
    // and 2 x 0.5 gives the normal pace.
    if (WarGenCon* model = warGenCon.Get()) model->Play_ready(1.0f / SkillShowGridFunction::FightPlaySpeed());
    nearAni = kReady;
}

// Turns by a share of the remaining angle per call, so the turn slows as it nears the target.
// Travel along +x shows the offset: nowPos - destPos points to -x, a yaw of 270, and adding 90
// wraps to the model's yaw 0.
void ItemObjDicInfo::SetForward(Vector3 nowPos, Vector3 destPos) {
    SceneObject* obj = AliveObject(itemObj);
    if (obj == nullptr) return;
    // The models face +x at yaw 0, a quarter turn from the look direction.
    const float target = Mod360(platform::Quaternion::LookRotation(nowPos - destPos).EulerAngles().y + 90.0f);
    const float current = Mod360(obj->GetTransform().LocalEulerAngles().y);
    // Wrapping the difference picks the shorter way round. From 350 to 10 the plain difference is
    // -340, which becomes +20, so the model turns on through 0 instead of almost a full circle
    // back.
    const float diff = Signed180(target - current);
    // Turns of more than 90 degrees, in either direction, go at double the rate.
    const float speed =
        std::fabs(diff) > 90.0f ? 2.0f * WarBasicCfg::mapHorseRotSpeed : WarBasicCfg::mapHorseRotSpeed;
    obj->GetTransform().SetLocalEulerAngles({0, current + diff * speed, 0});
}

void ItemObjDicInfo::CaseForward() {
    SceneObject* obj = AliveObject(itemObj);
    if (obj == nullptr) return;
    const Vector3 angles = obj->GetTransform().LocalEulerAngles();
    // The ranges below are written for signed angles, while the transform may report 350 for -10.
    // That yaw of 350 becomes -10, falls in the first range and is snapped to 10; a yaw outside
    // the three ranges keeps its direction.
    float yaw = Signed180(angles.y);
    if (yaw > -45 && yaw < 10)
        yaw = 10;
    else if (yaw > -100 && yaw < -45)
        yaw = -100;
    else if (yaw > 80 && yaw < 135)
        yaw = 80;
    obj->GetTransform().SetLocalEulerAngles({angles.x, yaw, angles.z});
}

void ItemObjDicInfo::SetPos(Vector3 pos) {
    if (SceneObject* obj = AliveObject(itemObj)) obj->GetTransform().SetLocalPosition(pos);
}

Vector3 ItemObjDicInfo::GetPos() const {
    const SceneObject* obj = AliveObject(itemObj);
    return obj != nullptr ? obj->GetTransform().LocalPosition() : Vector3{};
}

void ItemObjDicInfo::SetRot(float angleY) {
    if (SceneObject* obj = AliveObject(itemObj)) obj->GetTransform().SetLocalEulerAngles({0, angleY, 0});
}

// ---- route

platform::LineRenderer* ItemObjDicInfo::GetLineRenderer(int index) {
    // The index matters only while the record has no live line. Afterwards the stored one is
    // returned, whatever index is passed.
    if (lineRenderer.Get() == nullptr) {
        SceneObject* obj = AliveObject(itemObj);
        SceneObject* parent = obj != nullptr ? obj->Parent() : nullptr;
        if (parent == nullptr) return nullptr;
        const std::string name = "LineObj_" + std::to_string(index);
        // A line of this name under the same parent is taken over rather than doubled, so records
        // that share a parent need different indexes to have separate lines.
        SceneObject* lineObj = parent->FindChild(name);
        if (lineObj == nullptr) {
            lineObj = SceneObject::Create(name);
            lineObj->SetParent(parent, false);
            lineObj->GetTransform().SetLocalPosition({0, 0, 0});
        }
        auto* line = lineObj->GetComponent<platform::LineRenderer>();
        if (line == nullptr) line = lineObj->AddComponent<platform::LineRenderer>();
        line->SetUseWorldSpace(false);
        // The look is copied from a line on the object two levels above itemObj, which acts as the
        // template. Without one the new line keeps its own settings.
        SceneObject* holder = parent->Parent();
        if (const auto* look = holder != nullptr ? holder->GetComponent<platform::LineRenderer>() : nullptr) {
            line->SetStartWidth(look->startWidth());
            line->SetEndWidth(look->endWidth());
            line->SetWidthCurve(look->widthCurve());
            line->SetWidthMultiplier(look->widthMultiplier());
            line->SetColorGradient(look->colorGradient());
            line->SetTextureMode(look->textureMode());
            line->SetShadowCastingMode(look->shadowCastingMode());
            line->SetReceiveShadows(look->receiveShadows());
            line->SetNumCornerVertices(look->numCornerVertices());
            line->SetNumCapVertices(look->numCapVertices());
            // The first template found supplies the materials for all records; later templates do
            // not replace them.
            if (lineMaterials.empty()) lineMaterials = look->sharedMaterials();
        }
        lineRenderer = line;
        // A new line shows its material whatever this record showed before.
        nowMatIndex = -1;
    }
    // Runs for an existing line too, so asking for the line also undoes the material 1 that
    // CancelSel set.
    SetLineMaterial(0);
    return lineRenderer.Get();
}

void ItemObjDicInfo::SetLineMaterial(int index) {
    platform::LineRenderer* line = lineRenderer.Get();
    // Skipping the material already shown avoids another copy, which would also lose the scrolling
    // state of the current one.
    if (index == nowMatIndex || line == nullptr) return;
    if (index < 0 || index >= static_cast<int>(lineMaterials.size()) || lineMaterials[index] == nullptr) {
        // The set lets each missing index be reported once. nowMatIndex is left as it was, so a
        // later call tries again.
        if (materialLogged_.insert(index).second)
            Logger::Warning("ItemObjDicInfo: the route line has no material " + std::to_string(index));
        return;
    }
    nowMatIndex = index;
    // Its own copy: each line scrolls its texture by itself.
    line->SetSharedMaterial(platform::Material::Copy(*lineMaterials[index]));
}

void ItemObjDicInfo::SetSelFX() {
    SceneObject* obj = AliveObject(itemObj);
    if (obj == nullptr) return;
    // There is one effect for all records: selecting another team moves it here instead of making
    // a second. The local position is cleared because it is relative to the new parent.
    if (SceneObject* fx = AliveObject(selFX)) {
        fx->SetParent(obj, false);
        fx->GetTransform().SetLocalPosition({0, 0, 0});
    } else {
        selFX = HandleOf(UIClass::GetUIComp_Buff(std::string(ZRPathData::mapSelFX), obj));
    }
    SetLineMaterial(0);
}

// Changes only the line's material. The selection effect stays where it is until another SetSelFX
// moves it or a DisObj releases it.
void ItemObjDicInfo::CancelSel() {
    SetLineMaterial(1);
}

void ItemObjDicInfo::SetCityFx(Vector3 pos, const std::string& destCity) {
    destCityID = destCity;
    // A living marker is reused and only moved, so a new destination does not add a second one.
    if (AliveObject(destCityFX) == nullptr)
        destCityFX =
            HandleOf(UIClass::GetUIComp_Buff(std::string(ZRPathData::mapSelCityFX), AliveObject(mapRootTr)));
    if (SceneObject* fx = AliveObject(destCityFX)) fx->GetTransform().SetLocalPosition(pos);
}

void ItemObjDicInfo::ClearRoute() {
    // Forgetting the index makes the next GetLineRenderer put a fresh copy of material 0 on the
    // line, even if that material was showing before.
    nowMatIndex = -1;
    platform::LineRenderer* line = lineRenderer.Get();
    if (line == nullptr) return;
    line->SetPositionCount(0);
    routeMoveCor.Stop();
    routeMoveCor = platform::RoutineHandle();
    ReturnToPool(destCityFX);
}

std::string ItemObjDicInfo::GetDestCityID() const {
    // destCityID is not cleared when a move ends, so the remaining time decides whether it still
    // counts.
    return moveRemainingTime != 0 ? destCityID : std::string();
}

// ---- board generals

void ItemObjDicInfo::InitFightTeamTip(const std::string& rectPath, const std::string& objName,
                                      SceneObject* obj, GenData& genData) {
    isCity = false;
    // A filled rectPath marks the record as a board one: DisObj tests it to decide whether the
    // rectangle goes back to a pool.
    this->rectPath = rectPath;
    itemObj = HandleOf(obj);
    // The model comes with the general here, unlike in Init, which adds one itself. It is stored
    // before the rectangle is requested, so it is there even when no rectangle can be had.
    warGenCon = genData.warGenCon.Get();
    SceneObject* rect = UIClass::GetUIComp_Buff(rectPath, clickCanvas());
    if (rect == nullptr) return;
    rect->SetName(objName);
    if (auto* ui = rect->GetComponent<TezUIBase>()) {
        ui->mouseEvent = false;
        ui->SetObjName(objName, false);
    }
    clickRectUIBase = rect->Handle();
    if (SceneObject* tip = UIClass::GetUIComp_Buff(std::string(ZRPathData::ftTeamTipPath), rect)) {
        tipObj = tip->Handle();
        setFtTeamTip(tip, genData, false);
    }
}

void ItemObjDicInfo::RefFightTeamTip(const GenData& genData, bool afterAct) {
    if (SceneObject* tip = AliveObject(tipObj)) setFtTeamTip(tip, genData, afterAct);
}

void ItemObjDicInfo::RefWarChessClickRect(int adapt) {
    SceneObject* obj = AliveObject(itemObj);
    if (obj == nullptr) return;
    const float hScale = adapt == 2   ? WarBasicCfg::warChessTipHeightScale_adapt2
                         : adapt == 1 ? WarBasicCfg::warChessTipHeightScale_adapt1
                                      : WarBasicCfg::warChessTipHeightScale;
    // The shadow position is preferred, with the object's own position standing in when there is
    // no model.
    const WarGenCon* model = warGenCon.Get();
    RefClickRect(model != nullptr ? model->GetShadowPos() : obj->GetTransform().Position(),
                 WarBasicCfg::warChessClickRectScale, hScale, 0);
}

// ---- both

float ItemObjDicInfo::CityHeightScale() const {
    // City type 0 has its own table and all other types share the second one. The level is an
    // index: with a table of 5 entries, level 7 reads entry 4 and level -1 reads entry 0. The
    // stored cityLv is not changed.
    const bool plain = cityType == 0;
    const int size = plain ? static_cast<int>(WarBasicCfg::mapCityTipHeightScaleArr.size())
                           : static_cast<int>(WarBasicCfg::mapCityT1TipHeightScaleArr.size());
    int lv = cityLv;
    if (lv < 0 || lv >= size) {
        // Bad configuration must not stop the map: the nearest level of the table stands in.
        if (levelLogged_.insert({plain, lv}).second)
            Logger::Warning("ItemObjDicInfo: city level " + std::to_string(lv) + " of type " +
                            std::to_string(cityType) + " is outside the height scales; level " +
                            std::to_string(lv < 0 ? 0 : size - 1) + " is used (" + path + ")");
        lv = lv < 0 ? 0 : size - 1;
    }
    return plain ? WarBasicCfg::mapCityTipHeightScaleArr[static_cast<size_t>(lv)]
                 : WarBasicCfg::mapCityT1TipHeightScaleArr[static_cast<size_t>(lv)];
}

void ItemObjDicInfo::RefMapClickRect(bool isTeam, float parentMoveY) {
    SceneObject* obj = AliveObject(itemObj);
    if (obj == nullptr) return;
    const float hScale = isTeam ? WarBasicCfg::mapTeamTipHeightScale : CityHeightScale();
    RefClickRect(obj->GetTransform().Position(), WarBasicCfg::cityClickRectScale, hScale, parentMoveY);
}

// Sizes the rectangle by projecting two points, the target and one 10 x scale.y units above it,
// and taking their distance in pixels. If that is 80 pixels, with a wScale of 1.5 and an hScale of
// 0.5, the rectangle is 120 wide and 60 high. It follows both the camera distance and the zoom, so
// it has to be called again after either changes.
void ItemObjDicInfo::RefClickRect(Vector3 targetPos, float wScale, float hScale, float parentMoveY) {
    platform::Camera* camera = WorldMapSupport::mainCamera.Get().Get();
    if (camera == nullptr) camera = platform::Camera::main();
    SceneObject* rect = AliveObject(clickRectUIBase);
    if (camera == nullptr || rect == nullptr) return;
    const Vector3 p0 = camera->WorldToScreenPoint(targetPos);
    const Vector3 p1 = camera->WorldToScreenPoint(targetPos + Vector3{0, scale.y * 10, 0});
    const float width = (p1.y - p0.y) * wScale;
    const float height = width * hScale;
    const float x = p0.x;
    // The vertical offset is in screen pixels and is taken off after the projection, so it moves
    // the rectangle without changing its size.
    const float y = p0.y - parentMoveY;
    auto* ui = rect->GetComponent<TezUIBase>();
    if (ui != nullptr) {
        ui->X = ValType{x, SetType::Pixel};
        ui->Y = ValType{y, SetType::Pixel};
        ui->Width = ValType{width, SetType::Pixel};
        ui->Height = ValType{height, SetType::Pixel};
    }
    // During a battle or the tutorial the rectangle stays active wherever it lies, and the screen
    // test is skipped.
    bool visible = WarChessMod::warChessMod != nullptr || WizardPlayClass::isWizarding;
    if (!visible) {
        const auto sw = static_cast<float>(platform::Screen::width());
        const auto sh = static_cast<float>(platform::Screen::height());
        // The margin is one rectangle size on each side: 120 wide on a 1920 screen, it stays
        // visible from x = -120 to 2040. Because the margin grows with the projected size, the
        // fixed limit is needed as well to rule out extreme positions.
        visible = x >= -width && x <= sw + width && y >= -height && y <= sh + height &&
                  std::fabs(x) <= kScreenLimit && std::fabs(y) <= kScreenLimit;
    }
    // True only when this call switches the rectangle on, which tells AdjustInfo a first showing
    // from an ordinary move. A hidden rectangle is not adjusted at all.
    bool shown = false;
    if (rect->ActiveSelf() != visible) {
        rect->SetActive(visible);
        shown = visible;
    }
    if (visible && ui != nullptr) ui->AdjustInfo(shown);
}

void ItemObjDicInfo::DisObj() {
    DisCityFire();
    // The effect is shared: whichever record goes takes it along.
    ReturnToPool(selFX);
    // City objects are reused through the pool. Others are destroyed, since Init may have added a
    // general's model to them; for a board record this is the object that was handed to
    // InitFightTeamTip, so the caller must not use it afterwards.
    if (isCity)
        ReturnToPool(itemObj);
    else
        DestroyHeld(itemObj);
    // The tip sits inside the rectangle and has to go before the rectangle is pooled, or the next
    // user would receive it with an old tip.
    DestroyHeld(tipObj);
    // The board's rectangles go back to their pool: the click canvas outlives the battle. The
    // map's stay on the map window's canvas.
    if (!rectPath.empty()) {
        if (SceneObject* rect = AliveObject(clickRectUIBase)) {
            // InitFightTeamTip gave the rectangle the general's name, so the template's path is
            // put back before it is returned.
            rect->SetName(rectPath);
            UIClass::DisUIComp_Buff(rect);
        }
        clickRectUIBase.reset();
    }
    warGenCon = nullptr;
}

void ItemObjDicInfo::ResetForTests() {
    // The canvas is a root object that nothing else here removes, so it would otherwise stay in
    // the scene after the reset.
    if (SceneObject* canvas = AliveObject(ownCanvas_)) SceneObject::Destroy(canvas);
}

}  // namespace tez
