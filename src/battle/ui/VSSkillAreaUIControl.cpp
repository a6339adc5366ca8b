/*
 * Draws which cells around the user a skill can select or affect. SetSkill stores the skill and
 * redraws; SortGridValArr gathers the area ids, turns them into cells and writes gridValArr, and
 * ApplyIE copies those values to the images a frame later. The two lists used on the way are
 * shared by all grids and hold data for one pass only.
 */
#include "battle/ui/VSSkillAreaUIControl.h"

#include "battle/engine/BasicDataLogic.h"
#include "battle/ui/VSSkillParts.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/NamedBelow.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using TezJson::JsonReads;

void VSSkillAreaUIControl::SetSkill(const std::string& _skillID, int _style, bool _force) {
    if (!_force && _style == style && _skillID == skillID) return;
    skillID = _skillID;
    style = _style;
    RefreshUi();
}

void VSSkillAreaUIControl::EditorSetPar() {
    RefreshUi();
}

void VSSkillAreaUIControl::IntUiFunc() {
    GridContainer = GetObjByName("GridContainer");
    GoAll = GetObjByName("GoAll");
    // The container is treated as 100 units wide. With 7 columns the pitch is about 14.29, and a
    // cell of 0.8 pitch is about 11.43 wide, which leaves a gap between neighbours.
    constexpr float pitch = 100.0f / MAX_J;
    for (int i = 0; i < MAX_I; ++i) {
        for (int j = 0; j < MAX_J; ++j) {
            imgGpArr[i][j] = nullptr;
            gridGpArr[i][j] = nullptr;
            gridValArr[i][j] = -1;
            platform::SceneObject* cell =
                NamedBelow(GridContainer, "grid" + std::to_string(i) + "_" + std::to_string(j));
            // A cell missing from the template keeps its null pointers and is skipped when the
            // pictures are applied.
            if (cell == nullptr) continue;
            if (auto* ui = cell->GetComponent<TezUIBase>()) {
                ui->Width.val = ui->Height.val = ITEM_SCALE * pitch;
                ui->X.val = j * pitch + pitch / 2;
                // Y falls as the row grows, so row 0 is at the top. Cell 3,3 lands at 50, -50, the
                // middle of the container.
                ui->Y.val = -(i * pitch) - pitch / 2;
                ui->AdjustInfo(false);
            }
            imgGpArr[i][j] = cell->GetComponent<ImageGroupControl>();
            gridGpArr[i][j] = cell->GetComponent<platform::CanvasGroup>();
            if (gridGpArr[i][j] == nullptr) gridGpArr[i][j] = cell->AddComponent<platform::CanvasGroup>();
            gridGpArr[i][j]->SetAlpha(1);
        }
    }
}

void VSSkillAreaUIControl::DisUiFunc() {
    // The pending routine is stopped first, so it cannot run on a grid whose pointers are being
    // dropped.
    applyCor_.Stop();
    GridContainer = nullptr;
    GoAll = nullptr;
    imgGpArr = {};
    gridGpArr = {};
}

void VSSkillAreaUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    skillID.clear();
    // Style -1 equals neither real style, so the next SetSkill redraws even for the same skill.
    style = -1;
}

void VSSkillAreaUIControl::SortGridValArr(bool& allArea) {
    allArea = false;
    // The lists may still hold another grid's data. They are emptied once here, not per area id,
    // as the loops below add to them.
    areaKeyList.clear();
    areaV2List.clear();
    const TezJson::JsonData entry = VSSkillParts::SkillEntry(skillID, NAME);
    if (!entry.IsNull()) {
        if (style == 1) {
            const TezJson::JsonData effArr =
                entry.ContainsKey("effArr") ? entry["effArr"] : TezJson::JsonData(nullptr);
            for (int k = 0; !effArr.IsNull() && effArr.IsArray() && k < effArr.Count(); ++k) {
                const TezJson::JsonData& eff = effArr[k];
                if (eff.IsNull() || !eff.IsObject()) continue;
                const std::string run = JsonReads::TextIfText(eff, "runAreaID");
                // An effect counts only when it names a run area and its showRunArea is not 0;
                // entries that are not objects were skipped above.
                if (!run.empty() && JsonReads::IntOrNumberText(eff, "showRunArea", 0) != 0)
                    areaKeyList.push_back(run);
            }
        } else {
            const TezJson::JsonData sel =
                entry.ContainsKey("selAreaID") ? entry["selAreaID"] : TezJson::JsonData(nullptr);
            // A missing or non-array selAreaID gives no ids, so in the end only the user's cell is
            // marked.
            for (int k = 0; !sel.IsNull() && sel.IsArray() && k < sel.Count(); ++k)
                areaKeyList.push_back(JsonReads::TextForm(sel[k]));
        }
    }
    for (const std::string& id : areaKeyList) {
        bool isAll = false;
        try {
            // The limits -3 to 3 on both axes match the 7 x 7 grid with the user at 0,0.
            BasicDataLogic::GetAreaList(areaV2List, id, 0, -3, 3, -3, 3, isAll, nullptr, nullptr, nullptr, 0);
        } catch (const std::exception& e) {
            // A skill naming an area the table lacks draws what the other areas give.
            Logger::Warning("{0}: skill \"{1}\" area \"{2}\": {3}", NAME, skillID, id, e.what());
            continue;
        }
        if (isAll) {
            allArea = true;
            // A full grid cannot gain more cells, so the remaining ids need not be looked up.
            break;
        }
    }
    const int value = style == 1 ? 1 : 0;
    // Every cell is overwritten, so nothing of the previous skill remains.
    for (auto& row : gridValArr) row.fill(allArea ? value : -1);
    if (!allArea) {
        for (const GridCell& c : areaV2List) {
            // Shifts cells relative to the user into array indexes: x 2, y -1 becomes column 5,
            // row 2. The range check below drops cells outside the grid.
            const int col = c.x + 3;
            const int row = c.y + 3;
            if (col >= 0 && col < MAX_J && row >= 0 && row < MAX_I) gridValArr[row][col] = value;
        }
    }
    // Written last so that the user's cell wins over the area, also when the whole grid is filled.
    gridValArr[3][3] = 2;
}

void VSSkillAreaUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    ++drawCount;
    bool allArea = false;
    SortGridValArr(allArea);
    VSSkillParts::SetActive(GoAll, allArea);
    // A second redraw within the same frame replaces the waiting routine, so the pictures are
    // applied once. For an object that is not active in the hierarchy none is started, though the
    // values are stored.
    applyCor_.Stop();
    if (Object() != nullptr && Object()->ActiveInHierarchy())
        applyCor_ = platform::RoutineHost::OnObject(Object()).Start(ApplyIE(Object()->Handle(), this));
}

// The cells take their pictures a frame after the values settle.
platform::Routine VSSkillAreaUIControl::ApplyIE(std::weak_ptr<platform::SceneObject> life,
                                                VSSkillAreaUIControl* self) {
    co_await platform::NextFrame();
    // The object may have been destroyed during the wait; self must not be touched before this
    // check.
    if (life.expired()) co_return;
    for (int i = 0; i < MAX_I; ++i)
        for (int j = 0; j < MAX_J; ++j) {
            const int v = self->gridValArr[i][j];
            if (self->imgGpArr[i][j] != nullptr)
                self->imgGpArr[i][j]->SetImageIndex(v >= 0 && v <= 2 ? v : -1, true, false);
        }
}

}  // namespace tez
