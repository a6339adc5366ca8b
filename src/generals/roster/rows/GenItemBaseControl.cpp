/*
 * Draws what the roster rows share: head, coloured name, work badge, background and the red point
 * on the head. ShowGen finds the elements once, stores the record in _genCls and then fills them.
 * The red point keeps polling through HasUpRed, which reads _genCls, until ClearControl stops it.
 * Derived rows call ShowGen here after filling their own slots.
 */
#include "generals/roster/rows/GenItemBaseControl.h"

#include <charconv>

#include "config/LanguageCFG.h"
#include "config/tables/BuildCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "generals/roster/GenHeadControl.h"
#include "generals/roster/GenIconElements.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RWorkGens.h"
#include "pvp/base/RYwt.h"
#include "roledata/GenDicCls.h"
#include "roledata/WorkGenDicCls.h"
#include "teams/base/RFightTeams.h"
#include "ui/framework/RedPointCase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::SceneObject;
using namespace gen_icon;

namespace {

// The head's badge: polled every second, 15 % in from its top-right corner.
constexpr float kRedPointSeconds = 1.0f;
constexpr float kRedPointOffset = 15.0f;

}  // namespace

// Empty while the row belongs to no window; the derived rows pass the name to the unlock checks
// and as the opener of a window.
std::string GenItemBaseControl::OwnerName() const {
    const TezModBase* mod = ModBase();
    return mod != nullptr ? mod->MODNAME : std::string();
}

void GenItemBaseControl::FindCommon() {
    if (found_) return;
    // Set before the lookups, so a row without a head logs its error once and not on each bind.
    found_ = true;
    ownUI = gameObject != nullptr ? gameObject->GetComponent<TezUIBase>() : nullptr;
    CanvasHead = GetComponentByObjName<GenHeadControl>("CanvasHead");
    // The same element is fetched under a second type: GenHeadControl draws the general, TezUIBase
    // carries the red point.
    headControl = GetComponentByObjName<TezUIBase>("CanvasHead");
    ImG_Vice = GetObjByName("ImG_Vice");
    Img_Team = GetObjByName("Img_Team");
    Img_ItemBack = GetObjByName("Img_ItemBack");
    if (CanvasHead == nullptr || headControl == nullptr)
        Logger::Error("GenItemBaseControl: the row {0} has no head CanvasHead",
                      gameObject != nullptr ? gameObject->Name() : std::string("?"));
}

void GenItemBaseControl::ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool /*isH*/) {
    if (genCls == nullptr) {
        Logger::Error("GenItemBaseControl.ShowGen: no general record");
        return;
    }
    FindCommon();
    // Must be stored before the red point is set up and before WorkNumber runs, as both read the
    // general from here.
    _genCls = genCls;
    const std::string& id = genCls->id;
    if (CanvasHead != nullptr) CanvasHead->ShowGen(genCls);
    PutText(GetObjByName("PreText_GenName"),
            LanguageCFG::AddQualityColor1(GenCFG::GetGenName(id, 0, 0), GenCFG::GetQlt(id)));
    ShowWorkState(id);
    PutIndex(Img_ItemBack, RYwt::CaseYwtFightGen(id) ? 1 : 0);
    if (ownUI != nullptr) ownUI->AdjustInfo(true, false);
    // The callback captures this and reads the record at each poll, so after a rebind it reports
    // on the new general. It must not outlive the row, which is why ClearControl stops it.
    if (headControl != nullptr)
        headControl->SetRedPointAutoRef(RedPointCase([this] { return HasUpRed(); }, this, "HasUpRed"),
                                        kRedPointSeconds, kRedPointOffset, kRedPointOffset, SetType::Percent,
                                        std::string(), false);
    if (ownUI != nullptr) ownUI->AdjustInfo(true);
}

// Returns a number only if the whole text is one: "12" gives 12, while "12a" or an empty text
// gives nullopt, which the caller has to handle.
std::optional<int> GenItemBaseControl::WorkNumber(const std::string& text, const char* field) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && ptr == end) return value;
    // Redrawn on every bind: say it once for the same text.
    if (loggedBadText_ != text) {
        loggedBadText_ = text;
        Logger::Warning("GenItemBaseControl: the {0} '{1}' of {2} is not a number", field, text,
                        _genCls != nullptr ? _genCls->id : std::string());
    }
    return std::nullopt;
}

void GenItemBaseControl::ShowWorkState(const std::string& id) {
    const auto work = RWorkGens::GetWorkData(id);
    // -1 stands for a general without a work record. The branches below dereference work, so no
    // WORK_ value may be -1.
    const int type = work != nullptr ? work->work_type : -1;
    // Both badges are hidden first, because a reused row may still show those of the previous
    // general; any other work type leaves them hidden.
    Show(ImG_Vice, false);
    Show(Img_Team, false);
    if (type == RWorkGens::WORK_BUILD) {
        Show(Img_Team, true);
        PutIndex(Img_Team, 1);
        PutText(GetObjByName("PreText_TeamName"), BuildCFG::GetBuildOfficerName(work->work_id));
    } else if (type == RWorkGens::WORK_TEAM) {
        Show(Img_Team, true);
        PutIndex(Img_Team, 0);
        // A work_id that is not a number keeps the team badge visible with an empty name.
        const auto team = WorkNumber(work->work_id, "work_id");
        PutText(GetObjByName("PreText_TeamName"),
                team ? RFightTeams::GetTeamNameIndex(*team) : std::string());
    } else if (type == RWorkGens::WORK_VICE) {
        // The flag selects the picture of the vice badge, so without a valid number the badge
        // stays hidden.
        if (const auto pos = WorkNumber(work->work_flag, "work_flag")) {
            Show(ImG_Vice, true);
            PutIndex(ImG_Vice, *pos);
        }
    }
}

// The found elements are kept, since found_ is not reset; the next ShowGen starts the polling
// again.
void GenItemBaseControl::ClearControl(bool clearChildren) {
    TezControlBase::ClearControl(clearChildren);
    if (headControl != nullptr) headControl->StopRedPointAutoRef(false);
}

// Passes a null pointer if no general has been bound yet.
bool GenItemBaseControl::HasUpRed() const {
    return RGenerals::HasUpRed(_genCls.get());
}

void GenItemBaseControl::Btn_Remove_ClickFun(const std::any&, const std::string&) {
    Logger::Info("--------------Btn_WorkClose_ClickFun--------------------");
}

}  // namespace tez
