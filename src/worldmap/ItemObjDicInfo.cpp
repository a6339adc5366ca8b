#include "worldmap/ItemObjDicInfo.h"

#include "battle/board/ZRPathData.h"
#include "battle/engine/GenData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/ui/WarChessFtTeamTipControl.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

platform::SceneObject* ItemObjDicInfo::OwnClickCanvas() {
    std::shared_ptr<platform::SceneObject> canvas = ownCanvas_.lock();
    if (canvas == nullptr || canvas->IsDestroyed()) {
        platform::SceneObject* made = platform::SceneObject::Create("ClickCanvas");
        ownCanvas_ = made->Handle();
        return made;
    }
    return canvas.get();
}

void ItemObjDicInfo::InitFightTeamTip(const std::string& rectPath, const std::string& objName,
                                      platform::SceneObject* obj, GenData& genData) {
    isCity = false;
    this->rectPath = rectPath;
    itemObj = obj != nullptr ? obj->Handle() : std::weak_ptr<platform::SceneObject>();
    warGenCon = genData.warGenCon.Get();
    platform::SceneObject* rect = UIClass::GetUIComp_Buff(rectPath, clickCanvas());
    if (rect == nullptr) return;
    rect->SetName(objName);
    if (auto* ui = rect->GetComponent<TezUIBase>()) {
        ui->mouseEvent = false;
        ui->SetObjName(objName, false);
    }
    clickRectUIBase = rect->Handle();
    if (platform::SceneObject* tip = UIClass::GetUIComp_Buff(std::string(ZRPathData::ftTeamTipPath), rect)) {
        tipObj = tip->Handle();
        RefFightTeamTip(genData, false);
    }
}

void ItemObjDicInfo::RefFightTeamTip(const GenData& genData, bool afterAct) {
    const std::shared_ptr<platform::SceneObject> tip = tipObj.lock();
    if (tip == nullptr || tip->IsDestroyed()) return;
    if (auto* ctrl = tip->GetComponent<WarChessFtTeamTipControl>()) ctrl->SetFtTeamTip(genData, afterAct);
}

void ItemObjDicInfo::RefWarChessClickRect(int adapt) {
    const std::shared_ptr<platform::SceneObject> obj = itemObj.lock();
    if (obj == nullptr || obj->IsDestroyed()) return;
    const float hScale = adapt == 2   ? WarBasicCfg::warChessTipHeightScale_adapt2
                         : adapt == 1 ? WarBasicCfg::warChessTipHeightScale_adapt1
                                      : WarBasicCfg::warChessTipHeightScale;
    const WarGenCon* model = warGenCon.Get();
    RefClickRect(model != nullptr ? model->GetShadowPos() : obj->GetTransform().Position(),
                 WarBasicCfg::warChessClickRectScale, hScale, 0);
}

void ItemObjDicInfo::RefClickRect(platform::Vector3 targetPos, float wScale, float hScale,
                                  float parentMoveY) {
    platform::Camera* camera = platform::Camera::main();
    const std::shared_ptr<platform::SceneObject> rect = clickRectUIBase.lock();
    if (camera == nullptr || rect == nullptr || rect->IsDestroyed()) return;
    const platform::Vector3 p0 = camera->WorldToScreenPoint(targetPos);
    const platform::Vector3 p1 =
        camera->WorldToScreenPoint(targetPos + platform::Vector3{0, scale.y * 10, 0});
    const float width = (p1.y - p0.y) * wScale;
    const float height = width * hScale;
    // The battle window keeps every rectangle visible.
    if (!rect->ActiveSelf()) rect->SetActive(true);
    if (auto* ui = rect->GetComponent<TezUIBase>()) {
        ui->X = ValType{p0.x, SetType::Pixel};
        ui->Y = ValType{p0.y - parentMoveY, SetType::Pixel};
        ui->Width = ValType{width, SetType::Pixel};
        ui->Height = ValType{height, SetType::Pixel};
        ui->AdjustInfo(false);
    }
}

void ItemObjDicInfo::DisObj() {
    if (auto obj = itemObj.lock(); obj && !obj->IsDestroyed()) platform::SceneObject::Destroy(obj.get());
    itemObj.reset();
    if (auto tip = tipObj.lock(); tip && !tip->IsDestroyed()) platform::SceneObject::Destroy(tip.get());
    tipObj.reset();
    // The board's rectangles go back to their pool: the click canvas outlives the battle.
    if (auto rect = clickRectUIBase.lock(); rect && !rect->IsDestroyed()) {
        rect->SetName(rectPath);
        UIClass::DisUIComp_Buff(rect.get());
    }
    clickRectUIBase.reset();
    warGenCon = nullptr;
}

void ItemObjDicInfo::ResetForTests() {
    mapRootTr.reset();
    scale = {1, 1, 1};
    clickCanvas.ResetForTests();
    if (auto canvas = ownCanvas_.lock(); canvas && !canvas->IsDestroyed())
        platform::SceneObject::Destroy(canvas.get());
    ownCanvas_.reset();
}

}  // namespace tez
