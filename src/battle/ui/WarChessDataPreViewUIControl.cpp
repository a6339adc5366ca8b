/*
 * Draws both sides of a battle from one cache of side values, which is fetched anew at each
 * redraw. SetPreViewUI stores the battle here and in the statics of the column and row classes,
 * then redraws; the redraw fills the header, the life bar and the slots, and last hands each
 * column its team. Taps on the slots read the same cache, so they open the general that was last
 * drawn.
 */
#include "battle/ui/WarChessDataPreViewUIControl.h"

#include <algorithm>

#include "battle/engine/TeamData.h"
#include "battle/engine/WarDataCacheValue.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/ui/TeamPlayerLifeControl.h"
#include "battle/ui/VSGenDetailUIControl.h"
#include "battle/ui/WarChessDataPreViewGenItemUIControl.h"
#include "battle/ui/WarChessDataPreViewTeamScrollUIControl.h"
#include "battle/ui/WarChessPreViewStyle.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "roledata/URLManager.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/PreRichText.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

namespace {

// Does nothing for a null object or one without a layout element.
void Relayout(platform::SceneObject* obj) {
    if (auto* ui = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr) ui->AdjustInfo(true);
}

void SetWidthVal(platform::SceneObject* obj, float value) {
    auto* ui = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr;
    if (ui == nullptr) return;
    // Only the number changes; the unit stays as the layout set it.
    ui->Width.val = value;
    ui->AdjustInfo(true);
}

// A missing cache or a side outside the list gives null, and callers treat that as a side without
// life, team or slots.
std::shared_ptr<TeamDataCacheValue> Side(const WarDataCacheValue* cache, int side) {
    if (cache == nullptr || side < 0 || side >= static_cast<int>(cache->teamList.size())) return nullptr;
    return cache->teamList[static_cast<size_t>(side)];
}

}  // namespace

void WarChessDataPreViewUIControl::IntUiFunc() {
    PreText_TeamLife0 = GetObjByName("PreText_TeamLife0");
    PreText_TeamLife1 = GetObjByName("PreText_TeamLife1");
    Image_TeamLifeBar0 = GetObjByName("Image_TeamLifeBar0");
    Image_TeamLifeBar1 = GetObjByName("Image_TeamLifeBar1");
    Control_King0 = GetComponentByObjName<KingDoctorIconControl>("Control_King0");
    Control_King1 = GetComponentByObjName<KingDoctorIconControl>("Control_King1");
    Control_Doctor0 = GetComponentByObjName<KingDoctorIconControl>("Control_Doctor0");
    Control_Doctor1 = GetComponentByObjName<KingDoctorIconControl>("Control_Doctor1");
    PreText_TeamName0 = GetComponentByObjName<PreRichText>("PreText_TeamName0");
    PreText_TeamName1 = GetComponentByObjName<PreRichText>("PreText_TeamName1");
    PreText_Type0 = GetObjByName("PreText_Type0");
    PreText_Type1 = GetObjByName("PreText_Type1");
    RawImage_TeamIcon0 = GetObjByName("RawImage_TeamIcon0");
    RawImage_TeamIcon1 = GetObjByName("RawImage_TeamIcon1");
}

void WarChessDataPreViewUIControl::DisUiFunc() {
    PreText_TeamLife0 = PreText_TeamLife1 = Image_TeamLifeBar0 = Image_TeamLifeBar1 = nullptr;
    Control_King0 = Control_King1 = Control_Doctor0 = Control_Doctor1 = nullptr;
    PreText_TeamName0 = PreText_TeamName1 = nullptr;
    PreText_Type0 = PreText_Type1 = RawImage_TeamIcon0 = RawImage_TeamIcon1 = nullptr;
}

void WarChessDataPreViewUIControl::SetPreViewUI(const WarDataPtr& _warData) {
    warData = _warData;
    // The statics are set before the redraw because it fills the columns, which read the battle
    // from there when they choose and draw their generals.
    WarChessDataPreViewTeamScrollUIControl::warData = _warData;
    WarChessDataPreViewGenItemUIControl::WarData = _warData;
    RefreshUi();
}

void WarChessDataPreViewUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    warData = nullptr;
    WarChessDataPreViewTeamScrollUIControl::warData = nullptr;
    WarChessDataPreViewGenItemUIControl::WarData = nullptr;
    // The pointer does not own the cache, so it is dropped together with the battle it was fetched
    // for.
    cache = nullptr;
}

std::string WarChessDataPreViewUIControl::PlayerIconURL(const std::string& iconID) {
    // The explicit test for an empty id is needed because all_of is true for an empty range.
    // "ab_12" passes, while "a-b" and "a/b" give the empty picture.
    const bool legal = !iconID.empty() && std::all_of(iconID.begin(), iconID.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    return legal ? URLManager::GetPlayerIconURL(iconID) : std::string(URLManager::SinglePngEmptyImage);
}

float WarChessDataPreViewUIControl::CalcBarSplit(int life0, int life1) {
    // The sum is taken in double because two large int totals could overflow an int.
    const double sum = static_cast<double>(life0) + static_cast<double>(life1);
    // Neither side has life: half and half rather than 0 / 0.
    if (sum <= 0) return 0.5f;
    // The limits keep a weak side visible in the bar: 3000 against 5000 gives 0.375, while 9000
    // against 1000 gives 0.9 and is cut to 0.75.
    return std::clamp(static_cast<float>(life0 / sum), 0.25f, 0.75f);
}

void WarChessDataPreViewUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // Without a battle the panel keeps its last contents, and the cache pointer is not renewed.
    if (!warData) return;
    cache = &WarDataUtils::GetCalcCacheValue(*warData);
    const auto side0 = Side(cache, 0);
    const auto side1 = Side(cache, 1);
    const int life0 = side0 ? side0->life : 0;
    const int life1 = side1 ? side1->life : 0;
    // This one flag decides both whether the player icons show and how much room the names get.
    const bool arena = WarChessPreViewStyle::CaseIconShow(fightType);
    PreRichText* names[] = {PreText_TeamName0, PreText_TeamName1};
    platform::SceneObject* types[] = {PreText_Type0, PreText_Type1};
    platform::SceneObject* icons[] = {RawImage_TeamIcon0, RawImage_TeamIcon1};
    platform::SceneObject* lives[] = {PreText_TeamLife0, PreText_TeamLife1};
    const int lifeOf[] = {life0, life1};
    // The arrays above are indexed by side, so both halves go through the same steps and differ
    // only in the sign of the name's offset.
    for (int s = 0; s < 2; ++s) {
        const auto side = Side(cache, s);
        const TeamDataPtr team = side ? side->teamData : nullptr;
        if (PreRichText* name = names[s]) {
            // Team names come from the server or other players.
            name->SetText(team ? LanguageCFG::EscapeMarkup(team->teamName) : std::string());
            // In the arena the name is held to 40 percent instead of 65 and moved to 30 instead of
            // 10, to the negative side for side 0 and the positive for side 1, since the icon is
            // shown there too.
            name->LimitWidth(ValType{arena ? 40.0f : 65.0f, SetType::Percent});
            SetTezUiXVal(name->Object(), arena ? (s == 0 ? -30 : 30) : (s == 0 ? -10 : 10));
        }
        TezModBase::SetText(types[s], WarChessPreViewStyle::GetTeamTypeStr(s, fightType));
        if (icons[s] != nullptr) {
            icons[s]->SetActive(arena);
            // The image is looked up only when the icon is shown; a side without a team passes an
            // empty id and so gets the empty picture.
            if (auto* image = arena ? icons[s]->GetComponent<ImageBase>() : nullptr)
                image->SetImageName(PlayerIconURL(team ? team->iconID : std::string()));
        }
        TezModBase::SetText(lives[s],
                            LanguageCFG::GetText("fightPreview_totalLife", Rep::GetRep("maxNum", lifeOf[s])));
    }
    barSplit = CalcBarSplit(life0, life1);
    // The two widths add up to 100, so the halves meet without a gap: totals of 6000 and 2000 give
    // 75 and 25.
    SetWidthVal(Image_TeamLifeBar0, barSplit * 100.0f);
    SetWidthVal(Image_TeamLifeBar1, (1.0f - barSplit) * 100.0f);
    ShowSlot(0, false);
    ShowSlot(1, false);
    ShowSlot(0, true);
    ShowSlot(1, true);
    for (int s = 0; s < 2; ++s) {
        const auto side = Side(cache, s);
        platform::SceneObject* column = GetObjByName("Scroll" + std::to_string(s));
        auto* ctrl =
            column != nullptr ? column->GetComponent<WarChessDataPreViewTeamScrollUIControl>() : nullptr;
        // A side without values passes a null team, which makes the column list no generals, so
        // rows of an earlier battle do not stay.
        if (ctrl != nullptr) ctrl->SetTeamData(s, side ? side->teamData : nullptr);
    }
}

// Shows the king sign or the doctor of one side. A side without one is still sent to the slot,
// with an empty id and level 0, so that the general of an earlier battle is replaced.
void WarChessDataPreViewUIControl::ShowSlot(int side, bool king) {
    KingDoctorIconControl* slot =
        king ? (side == 0 ? Control_King0 : Control_King1) : (side == 0 ? Control_Doctor0 : Control_Doctor1);
    if (slot == nullptr) return;
    const auto values = Side(cache, side);
    const GenDataPtr gen = values ? (king ? values->kingSign : values->doctor) : nullptr;
    if (gen)
        slot->ShowInfo(gen->id, gen->lv, gen);
    else
        slot->ShowInfo(std::string(), 0, nullptr);
}

void WarChessDataPreViewUIControl::SetTezUiXVal(platform::SceneObject* text, int value) {
    auto* ui = text != nullptr ? text->GetComponent<TezUIBase>() : nullptr;
    if (ui == nullptr) return;
    ui->X.val = static_cast<float>(value);
    Relayout(text);
}

void WarChessDataPreViewUIControl::ShowGenDetail(int tIndex, const GenDataPtr& genData, int type,
                                                 platform::SceneObject* go) {
    // The flag is static in the tooltip class and is set ahead of ShowUI so that it already holds
    // when the tooltip opens.
    VSGenDetailUIControl::previewSkillBrief = true;
    // The two calls differ only in that the first and third of the position numbers are swapped,
    // which mirrors the tooltip to the other side. Both keep 0.5 for the remaining two.
    if (tIndex == 0)
        VSGenDetailUIControl::ShowUI(go, genData, type, 1, 0.5f, 0, 0.5f);
    else
        VSGenDetailUIControl::ShowUI(go, genData, type, 0, 0.5f, 1, 0.5f);
}

namespace {

// Shared by the four slot handlers. It picks the general by the same rule as ShowSlot, so a tap
// matches what the slot displays. Before the first redraw the cache is null, and an empty slot has
// no general; in both cases the tap does nothing.
void SlotClick(WarChessDataPreViewUIControl& panel, int side, bool king, KingDoctorIconControl* slot) {
    const auto values = Side(panel.cache, side);
    const GenDataPtr gen = values ? (king ? values->kingSign : values->doctor) : nullptr;
    if (gen && slot != nullptr)
        WarChessDataPreViewUIControl::ShowGenDetail(side, gen, king ? 1 : 2, slot->Object());
}

}  // namespace

void WarChessDataPreViewUIControl::Control_King0_ClickFun(const std::any&, const std::string&) {
    SlotClick(*this, 0, true, Control_King0);
}
void WarChessDataPreViewUIControl::Control_King1_ClickFun(const std::any&, const std::string&) {
    SlotClick(*this, 1, true, Control_King1);
}
void WarChessDataPreViewUIControl::Control_Doctor0_ClickFun(const std::any&, const std::string&) {
    SlotClick(*this, 0, false, Control_Doctor0);
}
void WarChessDataPreViewUIControl::Control_Doctor1_ClickFun(const std::any&, const std::string&) {
    SlotClick(*this, 1, false, Control_Doctor1);
}

void WarChessDataPreViewUIControl::BindClickFuns(ClickFunBinder<WarChessDataPreViewUIControl>& t) {
    // Each handler is registered under the object name of its slot followed by "_ClickFun", so
    // renaming a slot means changing the lookup in IntUiFunc and the name here together.
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("Control_King0_ClickFun", &WarChessDataPreViewUIControl::Control_King0_ClickFun)
        .Fun("Control_King1_ClickFun", &WarChessDataPreViewUIControl::Control_King1_ClickFun)
        .Fun("Control_Doctor0_ClickFun", &WarChessDataPreViewUIControl::Control_Doctor0_ClickFun)
        .Fun("Control_Doctor1_ClickFun", &WarChessDataPreViewUIControl::Control_Doctor1_ClickFun);
}

}  // namespace tez
