/*
 * Routes an item to its detail by type: 3 goes to the equipment window or the prop tip, as
 * PropCFG::IsEquip decides, 6 to the general hook, and other types open nothing. The record is
 * emptied last, so the branches can still read the tapped cell and its data.
 */
#include "ui/controls/RunObjDetail.h"

#include <memory>

#include "config/tables/PropCFG.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/StpKeys.h"
#include "generals/growth/base/ModPar_GenEquipInfoMod.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/PropDetailUIControl.h"
#include "ui/controls/UICameraPoints.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// pm.clickGo must not be null, since its rect gives the window's start point and size;
// TryRunObjDetail checks this before calling.
void OpenEquipInfo(const std::string& id, RunObjDetailPm& pm, const std::string& OpenerName) {
    auto par = std::make_shared<ModPar_GenEquipInfoMod>();
    par->equipId = id;
    // Ext data of {"ext": {"equipKey": "k7"}} yields "k7"; a record without data leaves equipKey
    // at its default.
    if (!pm.extObj.IsNull()) {
        par->equipKey = TezJson::JsonObjectUtils::GetStpString(
            pm.extObj, TezJson::StpKeys::GetKeys("ext", "equipKey"), "");
    }
    par->style = 1;
    const platform::RectTransform& rect = platform::RectTransform::Of(*pm.clickGo);
    const platform::Vector2 screen = UIClass::GetGameObjectScreenPoint(rect, 0, 0);
    // Without a top canvas startVec keeps its default, and the window is still requested.
    if (platform::SceneObject* top = UIClass::topCanvas())
        par->startVec = UICameraPoints::ScreenToLocal(*top, screen);
    par->sizeVec = rect.GetRect().Size();
    UIClass::OpenUIMod(ModPar_GenEquipInfoMod::kModName, par, OpenerName, true);
}

}  // namespace

void RunObjDetail::TryRunObjDetail(int type, const std::string& id, RunObjDetailPm* pm,
                                   const std::string& OpenerName) {
    if (type == 3 && PropCFG::IsEquip(id)) {
        // The window opens beside the tapped cell: without one there is nowhere to open it.
        if (pm == nullptr || pm->clickGo == nullptr) {
            Logger::Error("RunObjDetail: equipment " + id + " has no tapped cell");
        } else {
            OpenEquipInfo(id, *pm, OpenerName);
        }
    } else if (type == 3) {
        if (pm != nullptr && pm->clickGo != nullptr) {
            PropDetailUIControl::ShowUI(pm->clickGo, id, 0.5f, -0.1f, 0.5f, 0);
        } else {
            PropDetailUIControl::ShowUI(UIClass::topCanvas(), id, 0.5f, 0.5f, 0.5f, 0.5f);
        }
    }
    if (type == 6) genDetailShowUI(UIClass::topCanvas(), id, 0.5f, 0.5f, 0.5f, 0.5f);
    if (pm != nullptr) pm->Dispose();
}

}  // namespace tez
