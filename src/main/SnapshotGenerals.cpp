/*
 * Puts generals of the sample role on the game canvas for the picture tool, as a sheet of icons or
 * rows, as a tip, or in one of the game's windows. The functions that show the role's own generals
 * first load it through PreviewJob, check that there is something to show, and then either build
 * controls on the canvas or hand a parameter object to UIClass::OpenUIMod. The detail tip needs
 * only the general table. ShowRosterTab works on a roster that OpenRoster has asked for before,
 * and like the tip it steps the engine itself until the control is there. Failure is reported as
 * false.
 */
#include "main/SnapshotGenerals.h"

#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "equipment/base/RWorkEquips.h"
#include "generals/growth/base/ModPar_GenEquipInfoMod.h"
#include "generals/roster/GenDetailUIControl.h"
#include "generals/roster/GenIconControl.h"
#include "generals/roster/list/GenListMod.h"
#include "generals/roster/rows/GenItem2Control.h"
#include "generals/roster/rows/GenItem3Control.h"
#include "generals/roster/rows/GenItemControl.h"
#include "generals/roster/select/GenListSelectMod.h"
#include "generals/roster/select/GenPieceSelectSimpleMod.h"
#include "main/PreviewJob.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "roledata/GenDicCls.h"
#include "roledata/RoleDataClass.h"
#include "teams/base/RTeamDataSimple.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;

namespace {

// The icon sheet's grid: four to a line, with offsets and steps in pixels.
constexpr int kColumns = 4;
constexpr float kLeft = 60, kTop = -120, kColumnStep = 250, kRowStep = 300;
// The arena's team reader is not built: the sheet's sample arena team stands for it.
constexpr const char* kSampleArenaTeam = R"({"gen_ids": ["g_zhaoyun", "", "g_sunshangxiang"],
    "star_id": "g_zhaoyun", "doctor_id": ""})";
// The rows' templates by layout: portrait, landscape (none for layout 1).
constexpr std::pair<const char*, const char*> kRowTemplates[] = {
    {GenItemControl::teamCanvasPath, GenItemControl::teamCanvasPath_h},
    {GenItem1Control::teamCanvasPath, nullptr},
    {GenItem2Control::teamCanvasPath, GenItem2Control::teamCanvasPath_h},
    {GenItem3Control::teamCanvasPath, GenItem3Control::teamCanvasPath_h},
    {GenItem4Control::teamCanvasPath, GenItem4Control::teamCanvasPath_h},
};
// Counted downwards from the top of the screen, unlike kTop; the sign is turned when a row is
// placed.
constexpr float kRowTop = 40, kRowGap = 6;
constexpr double kFrame = 1.0 / 30;
// The limit of a wait: 300 frames of 1/30 second are ten seconds of engine time.
constexpr int kMaxFrames = 300;

// The sample role with the sheet's arena team, and the canvas to draw on; null, with why, when
// the role does not load or holds no generals.
SceneObject* SheetCanvas(const std::string& answerDir, std::string& error) {
    std::ostringstream why;
    if (!PreviewJob::LoadSampleRole(answerDir, why)) {
        error = why.str();
        return nullptr;
    }
    // Installed before any icon is made, since the icons show the arena's state too. What is
    // handed over is a function that parses the text anew at each call.
    RTeamDataSimple::firstSimpleTeamObj.Install(
        [] { return TezJson::JsonMapper::ToObject(kSampleArenaTeam); });
    SceneObject* canvas = SceneObject::Find("gameCanvas");
    // Because a null list is refused here, both sheets go through `gens` without a test of their
    // own.
    if (canvas == nullptr || RoleDataClass::Instance().gens == nullptr) {
        error = "the sample role holds no generals";
        return nullptr;
    }
    return canvas;
}

}  // namespace

// Gives one cell to each general in the order of the role's dictionary. A template that does not
// load ends the sheet at once, leaving the icons made so far on the canvas.
bool SnapshotGenerals::ShowIconSheet(const std::string& answerDir, std::string& error) {
    SceneObject* canvas = SheetCanvas(answerDir, error);
    if (canvas == nullptr) return false;
    const auto gens = RoleDataClass::Instance().gens;
    int i = 0;
    for (const auto& [id, node] : *gens) {
        auto gen = std::dynamic_pointer_cast<GenDicCls>(node);
        // An entry that is not a general takes no cell, since the counter moves on only after an
        // icon is placed.
        if (gen == nullptr) continue;
        GenIconControl* icon = GenIconControl::CreatTeamGenControl(canvas, gen, "GenIcon|" + id);
        if (icon == nullptr) {
            error = std::string("the icon template ") + GenIconControl::teamCanvasPath + " did not load";
            return false;
        }
        // as a roster list shows it: the arena's state too
        icon->ShowGen(gen, "GenIcon|" + id, false, false, false, false, "-1", false, 0, true, true);
        icon->RefreshLock(gen->lock_state == 1);
        if (auto* element = icon->Object()->GetComponent<TezUIBase>()) {
            element->X = {kLeft + kColumnStep * static_cast<float>(i % kColumns), SetType::Pixel};
            element->Y = {kTop - kRowStep * static_cast<float>(i / kColumns), SetType::Pixel};
            element->AdjustInfo(true);
        }
        ++i;
    }
    return i > 0;
}

// Stacks rows from the top until the next one would cross the lower edge. The template is chosen
// before the role is loaded, so a wrong layout fails early.
bool SnapshotGenerals::ShowRowSheet(const std::string& answerDir, int layout, bool landscape,
                                    std::string& error) {
    const char* path = nullptr;
    // A layout outside the table leaves the path null, and so does layout 1 in landscape through
    // its empty entry. Both end in the same error below.
    if (layout >= 0 && layout < static_cast<int>(std::size(kRowTemplates)))
        path = landscape ? kRowTemplates[layout].second : kRowTemplates[layout].first;
    if (path == nullptr) {
        error = "no row template for layout " + std::to_string(layout) + (landscape ? " in landscape" : "");
        return false;
    }
    SceneObject* canvas = SheetCanvas(answerDir, error);
    if (canvas == nullptr) return false;
    const auto gens = RoleDataClass::Instance().gens;
    // as the roster lists them: the activated generals, each row handed the whole list
    std::vector<std::shared_ptr<GenDicCls>> list;
    // A general counts as activated when its exp is above 0. The list is completed before the
    // first row is made, because some rows are handed all of it.
    for (const auto& [id, node] : *gens)
        if (auto gen = std::dynamic_pointer_cast<GenDicCls>(node); gen != nullptr && gen->exp > 0)
            list.push_back(gen);
    const platform::Vector2 screen = platform::RectTransform::Of(*canvas).SizeDelta();
    float y = kRowTop;
    int shown = 0;
    for (const auto& gen : list) {
        SceneObject* made = UIClass::GetUIComp_Buff(path, canvas);
        auto* row = made != nullptr ? made->GetComponent<GenItemBaseControl>() : nullptr;
        if (row == nullptr) {
            error = std::string("the row template ") + path + " did not load";
            return false;
        }
        auto* element = made->GetComponent<TezUIBase>();
        const float w = element->Width.val, h = element->Height.val;
        // The height is known only once the row is made. On a 1080 pixel screen with rows 200
        // high, y runs 40, 246, 452, 658, 864; the fifth row ends at 1064 and fits, the sixth
        // would end at 1270.
        if (y + h > screen.y) {
            // The row made just to be measured is given back, or it would stay on the canvas
            // without a place.
            UIClass::DisUIComp_Buff(made);
            break;
        }
        element->X = {(screen.x - w) / 2, SetType::Pixel};
        element->Y = {-y, SetType::Pixel};
        // The second argument is true for the landscape rows of layout 2 alone.
        row->ShowGen(gen, landscape && layout == 2);
        // This row type and the next get the whole list, including generals whose rows no longer
        // fit. For other layouts both casts give null.
        if (auto* vices = dynamic_cast<GenItem3Control*>(row)) vices->genList = list;
        if (auto* equips = dynamic_cast<GenItem4Control*>(row)) equips->genList = list;
        element->AdjustInfo(true);
        y += h + kRowGap;
        ++shown;
    }
    // Covers an empty list as well as a screen too low for even one row.
    if (shown == 0) error = "no activated general of the sample role fits the screen";
    return shown > 0;
}

bool SnapshotGenerals::ShowDetailTip(const std::string& genID, std::string& error) {
    // Checked first, so that an unknown ID fails at once instead of after the full wait below.
    if (GenCFG::GetGenCFG(genID) == nullptr) {
        error = "the general table has no " + genID;
        return false;
    }
    // tips stand on the top canvas, which the sample screen folds into its one canvas
    if (UIClass::topCanvas() == nullptr) UIClass::SetTopCanvas(SceneObject::Find("gameCanvas"));
    // as a reward cell's tap asks for it
    RunObjDetail::TryRunObjDetail(6, genID, nullptr, "tez-snapshot");
    // Looks before it steps, so a tip that is already up costs no frame.
    for (int f = 0; f < kMaxFrames; ++f) {
        SceneObject* tip = TezTipUIControl::ShownTip(GenDetailUIControl::ItemPath);
        auto* ctrl = tip != nullptr ? tip->GetComponent<GenDetailUIControl>() : nullptr;
        // The ID is compared as well, so a tip still standing for another general does not end the
        // wait.
        if (ctrl != nullptr && ctrl->genID == genID) return true;
        platform::Engine::StepSeconds(kFrame);
    }
    error = "its tip did not show";
    return false;
}

bool SnapshotGenerals::OpenEquipWindow(const std::string& answerDir, const std::string& genID, int pos,
                                       std::string& error) {
    std::ostringstream why;
    if (!PreviewJob::LoadSampleRole(answerDir, why)) {
        error = why.str();
        return false;
    }
    // The window is opened by the key of the worn item, not by the slot alone. An empty key means
    // that nothing is worn there.
    const std::string key = RWorkEquips::GetWorkEquipKeyByPos(genID, pos, false);
    if (key.empty()) {
        error = "the sample role's " + genID + " wears nothing in slot " + std::to_string(pos);
        return false;
    }
    auto par = std::make_shared<ModPar_GenEquipInfoMod>();
    par->genId = genID;
    par->equipKey = key;
    par->pos = pos;
    par->style = 0;
    // True means the window was asked for; this function steps no frames and does not wait for it.
    UIClass::OpenUIMod(ModPar_GenEquipInfoMod::kModName, par, "tez-snapshot", true);
    return true;
}

bool SnapshotGenerals::OpenPieceWindow(const std::string& answerDir, const std::string& genID,
                                       std::string& error) {
    std::ostringstream why;
    if (!PreviewJob::LoadSampleRole(answerDir, why)) {
        error = why.str();
        return false;
    }
    auto par = std::make_shared<ModPar_GenPieceSelectSimpleMod>();
    // a combo slot lists its own general only
    par->chkGenFilterFunc = [genID](const GenDicCls& gen) { return gen.id == genID; };
    // Comes after the filter is set and before genDicList is read. The filter holds its own copy
    // of the ID, because it lives on in `par` after this call returns.
    par->Sort();
    if (par->genDicList->empty()) {
        error = "the sample role holds no copy of " + genID;
        return false;
    }
    UIClass::OpenUIMod(GenPieceSelectSimpleMod::kModName, par, "tez-snapshot", true);
    return true;
}

bool SnapshotGenerals::OpenRoster(const std::string& answerDir, std::string& error) {
    std::ostringstream why;
    if (!PreviewJob::LoadSampleRole(answerDir, why)) {
        error = why.str();
        return false;
    }
    // The roster takes no parameters. Its tab and sorting are chosen afterwards through
    // ShowRosterTab.
    UIClass::OpenUIMod(GenListMod::kModName, nullptr, "tez-snapshot", true);
    return true;
}

bool SnapshotGenerals::OpenSelectWindow(const std::string& answerDir, std::string& error) {
    std::ostringstream why;
    if (!PreviewJob::LoadSampleRole(answerDir, why)) {
        error = why.str();
        return false;
    }
    auto par = std::make_shared<ModPar_GenListSelectMod>();
    par->genList = std::make_shared<ModPar_GenListSelectMod::GenList>();
    if (const auto& gens = RoleDataClass::Instance().gens)
        for (const auto& [id, node] : *gens)
            if (auto gen = std::dynamic_pointer_cast<GenDicCls>(node))
                par->genList->push_back(std::move(gen));
    // Guards the two elements read by index below.
    if (par->genList->size() < 2) {
        error = "the sample role holds fewer than two generals";
        return false;
    }
    // Up to three can be chosen and two are chosen already, so the picture shows a selection under
    // way.
    par->selectNum = 3;
    par->initSelectGenList = std::make_shared<ModPar_GenListSelectMod::GenList>(
        ModPar_GenListSelectMod::GenList{(*par->genList)[0], (*par->genList)[1]});
    UIClass::OpenUIMod(GenListSelectMod::kModName, par, "tez-snapshot", true);
    return true;
}

// Waits for the roster's start, then switches the tab, then sorts. A negative tab or column leaves
// that part as it is.
bool SnapshotGenerals::ShowRosterTab(int tab, int column, std::string& error) {
    // Looked up anew at each use, because the window may not exist yet in the first frames.
    const auto roster = [] {
        return dynamic_cast<GenListMod*>(ModManage::GetModBaseByName(GenListMod::kModName));
    };
    for (int f = 0; f < kMaxFrames && (roster() == nullptr || !roster()->isInit); ++f)
        platform::Engine::StepSeconds(kFrame);
    GenListMod* mod = roster();
    if (mod == nullptr || !mod->isInit) {
        error = "its start did not finish";
        return false;
    }
    // as the tab strip and the column title hand them over
    if (tab >= 0 && tab != mod->showType) {
        // The strip is moved first, if there is one, and then the window's own click handler is
        // called with the same tab.
        if (mod->TabList != nullptr) mod->TabList->TabSelect(nullptr, tab, true);
        mod->TabList_TabClickFun(std::any(), "", tab);
    }
    // Follows the tab switch because showType picks the title row: with showType 2 and column 3,
    // the handler of title 2 gets "3".
    if (column >= 0) {
        const std::string par = std::to_string(column);
        switch (mod->showType) {
            case 0:
                mod->Canvas_Title0_ClickFun(std::any(), par);
                break;
            case 1:
                mod->Canvas_Title1_ClickFun(std::any(), par);
                break;
            case 2:
                mod->Canvas_Title2_ClickFun(std::any(), par);
                break;
            case 3:
                mod->Canvas_Title3_ClickFun(std::any(), par);
                break;
            default:
                mod->Canvas_Title4_ClickFun(std::any(), par);
                break;
        }
    }
    return true;
}

}  // namespace tez
