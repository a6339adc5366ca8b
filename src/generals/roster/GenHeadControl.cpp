/*
 * Fills two small embedded heads through the shared gen_icon helpers: the list head from a
 * general's record, the vice slot from an id alone. The list head looks its elements up at each
 * showing, while the vice slot keeps them after one Find, which both of its show methods must call
 * first.
 */
#include "generals/roster/GenHeadControl.h"

#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "generals/roster/GenIconElements.h"
#include "roledata/GenDicCls.h"
#include "ui/controls/GridGenKingDoctorAdapIndexControl.h"
#include "ui/controls/ImageGroupControl.h"

namespace tez {

using platform::SceneObject;
using namespace gen_icon;

void GenHeadControl::ShowGen(const std::shared_ptr<GenDicCls>& record) {
    if (record == nullptr) {
        Logger::Error("GenHeadControl.ShowGen: no general record");
        return;
    }
    genCls = record;
    const std::string& id = record->id;
    ImG_Quality = GetObjByName("ImG_Quality");
    ShowFace(ImG_Quality, GetObjByName("Img_genBack"), GetObjByName("RawImg_Icon"), id);
    SceneObject* lv = GetObjByName("PreText_Lv");
    Show(lv, true);
    // A level of 12 gives "12" followed by the text stored under "ji".
    PutText(lv, std::to_string(record->lv) + LanguageCFG::GetText("ji"));
    PutIndex(GetObjByName("ImG_camp"), GenCFG::GetCamp(id));
    auto* kingdoctor = GetComponentByObjName<ImageGroupControl>("ImG_kingdoctor");
    auto* adapt = GetComponentByObjName<ImageGroupControl>("ImG_adaptIndex");
    GridGenKingDoctorAdapIndexControl::ShowSigns(kingdoctor, adapt, id);
}

void GenHeadControl::SetLvEnable(bool bol) {
    Show(GetObjByName("PreText_Lv"), bol);
}

void GenViceHeadControl::Find() {
    if (found_) return;
    // Set before the lookups, so an element that is missing now stays null and is not searched for
    // again.
    found_ = true;
    CanvasHead = GetObjByName("CanvasHead");
    Img_Lock = GetObjByName("Img_Lock");
    ImG_Quality = GetObjByName("ImG_Quality");
    Img_genBack = GetObjByName("Img_genBack");
    RawImg_Icon = GetObjByName("RawImg_Icon");
    PreText_GenName = GetObjByName("PreText_GenName");
}

void GenViceHeadControl::ShowGen(const std::string& viceId) {
    Find();
    Show(CanvasHead, true);
    Show(Img_Lock, false);
    ShowFace(ImG_Quality, Img_genBack, RawImg_Icon, viceId);
    PutText(PreText_GenName, GenCFG::GetGenName(viceId, 0, 2));
}

// Empties the name but leaves the frame and portrait as last set; ShowGen fills them anew for the
// next general.
void GenViceHeadControl::ShowEmpty(bool isLock) {
    Find();
    Show(CanvasHead, false);
    Show(Img_Lock, isLock);
    PutText(PreText_GenName, "");
}

}  // namespace tez
