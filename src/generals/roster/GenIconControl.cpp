/*
 * Fills a general's icon either from a record (ShowGen) or from a bare id (ShowGenInfo); both use
 * ShowConfig for the parts that follow from the id. Both also hide the select-number badge and the
 * lock, so ShowSelectNum and RefreshLock(true) have to come after a showing. The two SetUIPar
 * methods at the end hand a list item's data to the control that sits on the element, an icon or a
 * roster row.
 */
#include "generals/roster/GenIconControl.h"

#include <array>

#include "config/LanguageCFG.h"
#include "config/tables/BuildCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "generals/roster/GenIconElements.h"
#include "generals/roster/base/RWorkGens.h"
#include "generals/roster/rows/GenItemBaseControl.h"
#include "pvp/base/RYwt.h"
#include "roledata/GenDicCls.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/GridGenKingDoctorAdapIndexControl.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using namespace gen_icon;

namespace {

// The elements whose absence CheckTemplate logs. Others, such as Img_New or CanvasWork, are looked
// up as well but are not reported when missing.
constexpr std::array<const char*, 10> kRequired = {
    "RawImg_Icon",  "Img_genBack", "PreText_GenName", "PreText_Lv",     "Img_Selected",
    "Img_Disabled", "ImG_camp",    "ImG_Quality",     "ImG_adaptIndex", "ImG_kingdoctor"};

// Greys only the element's own image; a missing object or one without an ImageBase is passed over.
void OwnGray(SceneObject* obj, bool gray) {
    if (auto* image = obj != nullptr ? obj->GetComponent<ImageBase>() : nullptr) image->SetGray(gray);
}

ImageGroupControl* Group(SceneObject* obj) {
    return obj != nullptr ? obj->GetComponent<ImageGroupControl>() : nullptr;
}

}  // namespace

// Can be null, when there is no game object or it carries no TezUIBase, so callers test the result
// before use.
TezUIBase* GenIconControl::Root() const {
    return gameObject != nullptr ? gameObject->GetComponent<TezUIBase>() : nullptr;
}

// The slot is a reference to a member, so the first successful lookup is remembered there. A
// failed one leaves null and is tried again next time. A filled slot ignores the name, so each
// member must be used with one name only.
SceneObject* GenIconControl::Kept(SceneObject*& slot, const char* name) {
    if (slot == nullptr) slot = GetObjByName(name);
    return slot;
}

void GenIconControl::CheckTemplate() {
    if (checked_) return;
    // Set before the loop so that an icon reports its gaps once, however often it is shown. The
    // check only logs; the showing goes on.
    checked_ = true;
    for (const char* name : kRequired) {
        if (GetObjByName(name) == nullptr)
            Logger::Error("GenIconControl: the template {0} lacks the element {1}",
                          gameObject != nullptr ? gameObject->Name() : std::string("?"), name);
    }
}

// Reads nothing but the id, which is what lets ShowGenInfo use it without a record.
void GenIconControl::ShowConfig(const std::string& id) {
    ShowFace(GetObjByName("ImG_Quality"), GetObjByName("Img_genBack"), GetObjByName("RawImg_Icon"), id);
    PutIndex(GetObjByName("ImG_camp"), GenCFG::GetCamp(id));
    GridGenKingDoctorAdapIndexControl::ShowSigns(Group(GetObjByName("ImG_kingdoctor")),
                                                 Group(GetObjByName("ImG_adaptIndex")), id);
}

void GenIconControl::ShowGen(const std::shared_ptr<GenDicCls>& genCls, const std::string& _objName,
                             bool isSelected, bool isDisabled, bool isShowNum, bool lackPower,
                             const std::string& genNum, bool isSelected1, int selectType, bool isYwtShow,
                             bool showWorkState) {
    if (genCls == nullptr) {
        Logger::Error("GenIconControl.ShowGen: no general record for {0}", _objName);
        return;
    }
    CheckTemplate();
    const std::string& id = genCls->id;
    TezUIBase* root = Root();
    if (root != nullptr) root->SetObjName(_objName, false);
    ShowConfig(id);
    PutText(GetObjByName("PreText_GenName"),
            LanguageCFG::AddQualityColor(GenCFG::GetGenName(id, 0, 0), GenCFG::GetQlt(id), 0));
    Show(GetObjByName("Img_NumBack"), true);
    std::string lv;
    // One text element serves level and count. Without isShowNum it shows the level and genNum is
    // ignored; with it, "-1" means the record's own count, so for num 7 a genNum of "-1" shows "7"
    // and "3" shows "3".
    if (!isShowNum)
        lv = std::to_string(genCls->lv) + LanguageCFG::GetText("ji");
    else
        lv = genNum == "-1" ? std::to_string(genCls->num) : genNum;
    PutText(GetObjByName("PreText_Lv"), lv);
    Show(GetObjByName("Img_Selected"), isSelected);
    Show(GetObjByName("Img_Selected1"), isSelected1);
    // Type 0 hides this mark. With any other type it stays visible for unselected icons too, and
    // image 1 or 0 tells selected from not.
    if (SceneObject* state = GetObjByName("ImG_Selected2")) {
        state->SetActive(selectType != 0);
        if (selectType != 0) PutIndex(state, isSelected ? 1 : 0);
    }
    Show(GetObjByName("Img_Disabled"), isDisabled);
    Show(GetObjByName("CanvasPowerLack"), lackPower);
    // Switched off at each showing, so a caller that wants the mark calls ShowNew afterwards.
    Show(Kept(Img_New, "Img_New"), false);
    ShowWorkState(id, isYwtShow, showWorkState);
    Show(Kept(Canvas_SelectNumBack, "Canvas_SelectNumBack"), false);
    RefreshLock(false);
    if (root != nullptr) {
        // Comes after the texts and switches above so that the layout pass works on the final
        // content.
        root->AdjustInfo(true, false);
        root->SetLongPress(1);
    }
}

// Chooses between two displays: status1 with a line of text, or status0 with another general's
// head and a role name. When showWorkState is false the CanvasWork element stays hidden on each
// path, though the parts are still filled.
void GenIconControl::ShowWorkState(const std::string& id, bool isYwtShow, bool showWorkState) {
    SceneObject* work = GetObjByName("CanvasWork");
    SceneObject* status0 = GetObjByName("CanvasStatus0");
    SceneObject* status1 = GetObjByName("CanvasStatus1");
    const auto record = RWorkGens::GetWorkData(id);
    if (record == nullptr) {
        Show(work, false);
    } else {
        Show(work, showWorkState);
        // The meaning of work_id depends on work_type: for a building it is the key of the
        // officer's name, while in the else branch it is the id given to the circle icon.
        if (record->work_type == RWorkGens::WORK_TEAM || record->work_type == RWorkGens::WORK_BUILD) {
            Show(status1, true);
            Show(status0, false);
            PutText(GetObjByName("PreText_WorkName1"), record->work_type == RWorkGens::WORK_TEAM
                                                           ? LanguageCFG::GetText("bianduizhong")
                                                           : BuildCFG::GetBuildOfficerName(record->work_id));
        } else {
            Show(status1, false);
            Show(status0, true);
            // Without a main general there is no head to draw, so the panel switched on above is
            // hidden again.
            if (RWorkGens::GetMainGenData(id) != nullptr) {
                if (SceneObject* head = GetObjByName("Control_GenCircleIcon"))
                    GridEquipBaseControl::setGenCircleIcon(*head, record->work_id, true);
                // work_flag is server text: a text key only, never a path.
                PutText(GetObjByName("PreText_WorkName0"),
                        LanguageCFG::GetText("vice_name" + record->work_flag));
            } else {
                Show(work, false);
            }
        }
    }
    // Must stay last: it replaces whatever was chosen above and can bring the panel back for a
    // general who has no work record.
    if (isYwtShow && RYwt::CaseYwtFightGen(id)) {
        Show(work, showWorkState);
        Show(status1, true);
        Show(status0, false);
        PutText(GetObjByName("PreText_WorkName1"), LanguageCFG::GetText("yanwuzhong"));
    }
}

// An intro text, when given, takes the place of the coloured name.
void GenIconControl::ShowGenInfo(const std::string& genId, bool isSelected, const std::string& intro,
                                 int num) {
    CheckTemplate();
    TezUIBase* root = Root();
    ShowConfig(genId);
    PutText(GetObjByName("PreText_GenName"),
            !intro.empty()
                ? intro
                : LanguageCFG::AddQualityColor(GenCFG::GetGenName(genId, 0, 0), GenCFG::GetQlt(genId), 0));
    Show(GetObjByName("Img_Selected"), isSelected);
    Show(GetObjByName("ImG_Selected2"), false);
    Show(GetObjByName("Img_Disabled"), false);
    // The number plate needs at least 1: a num of 3 shows "3", while 0 or a negative value hides
    // the plate.
    if (num >= 1) {
        Show(GetObjByName("Img_NumBack"), true);
        PutText(GetObjByName("PreText_Lv"), std::to_string(num));
    } else {
        Show(GetObjByName("Img_NumBack"), false);
    }
    Show(Kept(Canvas_SelectNumBack, "Canvas_SelectNumBack"), false);
    RefreshLock(false);
    if (root != nullptr) root->AdjustInfo(true, false);
}

void GenIconControl::RefreshLock(bool showLock) {
    Show(Kept(ImG_genLock, "ImG_genLock"), showLock);
}

// Without onlyFrame the grey goes to the icon's root element; with it, just the listed images and
// the name are changed and the root is left alone.
void GenIconControl::SetGray(bool isGray, bool onlyFrame) {
    if (!onlyFrame) {
        if (TezUIBase* root = Root()) root->SetGray(isGray);
        return;
    }
    OwnGray(GetObjByName("Img_genBack"), isGray);
    OwnGray(GetObjByName("RawImg_Icon"), isGray);
    OwnGray(GetObjByName("ImG_Quality"), isGray);
    OwnGray(Kept(CanvasName, "CanvasName"), isGray);
    // The name is a text, so it is greyed through its TezUIBase rather than through OwnGray, which
    // acts on images.
    if (SceneObject* name = GetObjByName("PreText_GenName")) {
        if (auto* text = name->GetComponent<TezUIBase>()) text->SetGray(isGray);
    }
}

void GenIconControl::ShowNew(bool isNew) {
    Show(Kept(Img_New, "Img_New"), isNew);
}

// Showing a general sets the name's text but does not switch this canvas on again, so the hiding
// outlasts a new showing.
void GenIconControl::HideName() {
    Show(Kept(CanvasName, "CanvasName"), false);
}

void GenIconControl::CleanGen() {
    for (const char* name : {"RawImg_Icon", "Control_tili", "Control_bingli", "Img_NameBk", "Img_Disabled"})
        Show(GetObjByName(name), false);
}

void GenIconControl::SetDisabled(bool _value) {
    Show(GetObjByName("Img_Disabled"), _value);
}

void GenIconControl::ShowSelectNum(int num) {
    // This test also fills the member, which is why the next line can use it directly.
    if (Kept(Canvas_SelectNumBack, "Canvas_SelectNumBack") == nullptr) return;
    Canvas_SelectNumBack->SetActive(true);
    PutText(Kept(PreText_SelectLv, "PreText_SelectLv"), std::to_string(num));
}

// Returns null only when no object or no icon component was obtained. For a null record ShowGen
// logs and returns early, so the caller still gets an icon, but an unfilled one.
GenIconControl* GenIconControl::CreatTeamGenControl(SceneObject* parent,
                                                    const std::shared_ptr<GenDicCls>& genCls,
                                                    const std::string& _objName) {
    SceneObject* made = UIClass::GetUIComp_Buff(teamCanvasPath, parent);
    auto* icon = made != nullptr ? made->GetComponent<GenIconControl>() : nullptr;
    if (icon == nullptr) {
        Logger::Error("GenIconControl: no icon from {0}", teamCanvasPath);
        return nullptr;
    }
    icon->ShowGen(genCls, _objName, false, false, false, false, "-1", true, 0, false, true);
    return icon;
}

void GenIconControl::ClearControl(bool clearChildren) {
    PutImage(GetObjByName("RawImg_Icon"), "");
    TezControlBase::ClearControl(clearChildren);
    // Undoes a frame-only greying of the images and the name, so that it does not carry over to
    // the icon's next use.
    SetGray(false, true);
}

void GenIconControl::Btn_Remove_ClickFun(const std::any&, const std::string&) {
    Logger::Info("--------------Btn_WorkClose_ClickFun--------------------");
}

void TezUIPar_GenIconItem::SetUIPar(TezUIBase& element) {
    TezUIParBase::SetUIPar(element);
    auto* icon = element.Object() != nullptr ? element.Object()->GetComponent<GenIconControl>() : nullptr;
    if (icon == nullptr) {
        Logger::Error("TezUIPar_GenIconItem: {0} carries no GenIconControl", objName);
        return;
    }
    icon->ShowGen(genDic, objName, isSelected, isDisabled, false, isLackPower, "-1", true, 0, isYWTShow,
                  true);
    // Has to follow ShowGen, which hides the lock. The null test is needed here because ShowGen
    // merely returns for a missing record, while lock_state would be read through the pointer.
    if (isShowLock && genDic != nullptr) icon->RefreshLock(genDic->lock_state == 1);
}

// The element must carry a GenItemBaseControl; otherwise the error is logged and only the base
// class's settings have been applied.
void TezUIPar_GenItem::SetUIPar(TezUIBase& element) {
    TezUIParBase::SetUIPar(element);
    auto* row = element.Object() != nullptr ? element.Object()->GetComponent<GenItemBaseControl>() : nullptr;
    if (row == nullptr) {
        Logger::Error("TezUIPar_GenItem: {0} carries no roster row", objName);
        return;
    }
    row->ShowGen(genDic, false);
}

}  // namespace tez
