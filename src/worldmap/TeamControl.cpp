/*
 * Paints one team's entry in a list and keeps it current. Init does the full repaint into one of
 * three layouts: a small head when showState is not 0, a wide item when selected, a narrow one
 * otherwise. SetSelect repeats Init with the other choice and lifts the selected item above its
 * window. After that, Update refreshes power, name and state when the game time reaches a new
 * second, matching the entry to its moving team through index. Heads take no part in these
 * refreshes.
 */
#include "worldmap/TeamControl.h"

#include <cmath>

#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "net/requests/ReqFightTeam.h"
#include "platform/ui/Canvas.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/readers/RMaterials.h"
#include "roledata/readers/RPlayerGain.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/CommonProgressControl.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/AnimationNumControl.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/ModPar_GenLifeMod.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;

namespace {

// Skips objects already in the wanted state, so the repeated refreshes do not switch them on
// again.
void Show(SceneObject* object, bool show) {
    if (object != nullptr && object->ActiveSelf() != show) object->SetActive(show);
}

// Elements are found by object name and may be missing from a layout; the helpers below test the
// result and leave a missing one alone.
template <class T>
T* Find(const TezControlBase& control, const std::string& name) {
    return control.GetComponentByObjName<T>(name);
}

void SetImage(const TezControlBase& control, const std::string& name, const std::string& path) {
    if (auto* image = Find<ImageControlBase>(control, name)) image->SetImageName(path);
}

void SetPicture(const TezControlBase& control, const std::string& name, const std::string& url) {
    if (auto* image = Find<RawImageControlBase>(control, name)) image->SetImageName(url);
}

void PutText(PreRichText* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetGroup(ImageGroupControl* group, int index) {
    if (group != nullptr) group->SetImageIndex(index, false, true);
}

void SetProgress(const TezControlBase& control, const std::string& name, int life, int maxLife) {
    if (auto* bar = Find<CommonProgressControl>(control, name)) bar->SetProgress(life, maxLife, 0);
}

}  // namespace

// ---- the item

TeamControl* TeamControl::CreatTeamControl(SceneObject* parent) {
    SceneObject* object = UIClass::GetUIComp_Buff(std::string(teamCanvasPath), parent);
    return object != nullptr ? object->GetComponent<TeamControl>() : nullptr;
}

// Collects the elements that the refreshes write to, so they are not searched for by name every
// second. It runs once per control; an element not found then stays null, and its users allow for
// that. Elements painted by Init alone are looked up there.
void TeamControl::BindElements() {
    if (bound_) return;
    bound_ = true;
    ImG_state111 = Find<ImageGroupControl>(*this, "ImG_state111");
    ImG_StateIcon1 = Find<ImageGroupControl>(*this, "ImG_StateIcon1");
    Canvas_CountDown1 = GetObjByName("Canvas_CountDown1");
    PreText_CountDown1 = Find<PreRichText>(*this, "PreText_CountDown1");
    ImG_state00 = Find<ImageGroupControl>(*this, "ImG_state00");
    ImG_StateIcon0 = Find<ImageGroupControl>(*this, "ImG_StateIcon0");
    Canvas_CountDown0 = GetObjByName("Canvas_CountDown0");
    PreText_CountDown0 = Find<PreRichText>(*this, "PreText_CountDown0");
    PreText_TeamName1 = Find<PreRichText>(*this, "PreText_TeamName1");
    PreText_TeamName0 = Find<PreRichText>(*this, "PreText_TeamName0");
    PreText_Power1 = Find<PreRichText>(*this, "PreText_Power1");
}

// A name stored on the team wins; without one, the name is derived from the team's leader.
std::string TeamControl::TeamName() const {
    if (teamData == nullptr) return {};
    if (!teamData->teamName.empty()) return teamData->teamName;
    return RFightTeams::GetTeamName(RFightTeams::GetTeamLeaderGenId(teamData.get()));
}

// May be called again on the same control with a new record or selection. The fields are set
// before the leader check, so later refreshes use the new team even when the painting below is
// skipped.
void TeamControl::Init(std::shared_ptr<FightTeamDicCls> record, const std::string& name, bool selected,
                       int teamIndex) {
    BindElements();
    teamData = std::move(record);
    objName = name;
    isSelected = selected;
    index = teamIndex;
    teamLv = RFightTeams::GetTeamLv(teamData.get());
    auto* ui = Object()->GetComponent<TezUIBase>();
    if (ui != nullptr) ui->SetObjName(objName, true);
    const std::string leader = RFightTeams::GetTeamLeaderGenId(teamData.get());
    // A team without a leader has no portrait or quality to show: the layout, pictures and width
    // stay as they were.
    if (leader.empty()) return;
    const std::string quality = GenCFG::GetGenBackKeyIDAtlasPath(leader, 1);
    const std::string back = GenCFG::GetGenBackKeyIDAtlasPath(leader, 0);
    const int life = RFightTeams::GetTeamLife(teamData.get());
    const int maxLife = RFightTeams::GetTeamMaxLife(teamData.get());
    const int mapIndex = RCurMapInfo::GetMapIndex();
    SceneObject* content0 = GetObjByName("CanvasContent0");
    SceneObject* content1 = GetObjByName("CanvasContent1");
    SceneObject* content2 = GetObjByName("CanvasContent2");
    if (showState != 0) {
        Show(content0, false);
        Show(content1, false);
        Show(content2, true);
        SetImage(*this, "ImG_Quality2", quality);
        SetImage(*this, "Img_genBack2", back);
        SetPicture(*this, "RawImg_Icon2", GenCFG::GetGenIconMiniURL(leader));
        SetProgress(*this, "Control_Process2", life, maxLife);
        Show(GetObjByName("Img_selected"), isSelected);
        // The head carries the team's index in its object name, for example "GenHead|2" for index
        // 2, and the entry's own mouse handling is switched off in this layout.
        if (SceneObject* head = content2 != nullptr ? content2->FindChild("genHead") : nullptr)
            if (auto* headUi = head->GetComponent<TezUIBase>())
                headUi->SetObjName("GenHead|" + std::to_string(index), true);
        if (ui != nullptr) ui->mouseEvent = false;
    } else {
        if (auto* mark = Find<ImageGroupControl>(*this, "ImG_KingDoctor0"))
            mark->SetImageIndex(0, false, true);
        if (auto* mark = Find<ImageGroupControl>(*this, "ImG_KingDoctor1"))
            mark->SetImageIndex(1, false, true);
        const int s = RFightTeams::GetFtTeamState(teamData.get());
        if (isSelected) {
            Show(content0, false);
            Show(content1, true);
            Show(content2, false);
            // With room for one army the title and its soldier cap replace the king and doctor
            // parts; with more room it is the other way round.
            const bool oneTeam = RPlayerGain::GetOpenArmyTop() == 1;
            SceneObject* title = GetObjByName("PreText_TeamTitleInfo");
            Show(title, oneTeam);
            Show(GetObjByName("CanvasKing"), !oneTeam);
            Show(GetObjByName("CanvasDoctor"), !oneTeam);
            if (oneTeam && title != nullptr)
                if (auto* num = title->GetComponent<AnimationNumControl>())
                    num->SetValue(maxLife, true, "army_team_army_limit");
            SetImage(*this, "ImG_Quality1", quality);
            SetImage(*this, "Img_genBack1", back);
            SetPicture(*this, "RawImg_Icon1", GenCFG::GetGenIconURL(leader));
            PutText(PreText_TeamName1, TeamName() + GetTeamLvStr());
            RefreshPower();
            PutText(Find<PreRichText>(*this, "PreText_KingName"),
                    RFightTeams::GetTeamKingName(teamData.get()));
            PutText(Find<PreRichText>(*this, "PreText_DoctorName"),
                    RFightTeams::GetTeamDoctorName(teamData.get()));
            SetProgress(*this, "Control_Process", life, maxLife);
            // State 1 leaves the badge as it was. For the other states a selected item on map
            // index 0 gets -1 instead of the state, while the unselected layout below shows the
            // state itself.
            if (s != 1) SetGroup(ImG_state111, mapIndex == 0 ? -1 : s);
            // A cap of 0 counts as full: no hint and no division.
            const bool lacking = maxLife > 0 && life < maxLife &&
                                 static_cast<float>(life) / static_cast<float>(maxLife) < 0.9f;
            // The hint needs a team below nine tenths of its cap, at least 1 from GetRedif, and a
            // map index below 3. With a cap of 1000, 850 soldiers (0.85) qualify and 900 do not.
            Show(GetObjByName("Canvas_Particle"), lacking && RMaterials::GetRedif(-1) >= 1 && mapIndex < 3);
        } else {
            Show(content0, true);
            Show(content1, false);
            Show(content2, false);
            SetImage(*this, "ImG_Quality0", quality);
            SetImage(*this, "Img_genBack0", back);
            SetPicture(*this, "RawImg_Icon0", GenCFG::GetGenIconMiniURL(leader));
            PutText(PreText_TeamName0, TeamName());
            if (s != 1) SetGroup(ImG_state00, s);
            SetProgress(*this, "Control_Process1", life, maxLife);
        }
        // Turned on again here, because the same control may have been painted as a head before.
        if (ui != nullptr) ui->mouseEvent = true;
    }
    if (ui != nullptr) {
        // A head takes less of the row than an item.
        ui->Width = {showState != 0 ? 84.0f : (isSelected ? 300.0f : 150.0f), SetType::Pixel};
        // The width is set just above: 84 for a head, 300 for a selected item, 150 for an
        // unselected one. The adjustment has to come after it to use the new value.
        ui->AdjustInfo(true);
    }
}

// Passes the control's own fields back to Init. That works because Init takes the record by value,
// so the shared pointer is copied before the member is assigned.
void TeamControl::SetSelect(bool value) {
    Init(teamData, objName, value, index);
    // Heads stop here: the larger portrait and the sorting order concern items only.
    if (showState != 0) return;
    const std::string leader = RFightTeams::GetTeamLeaderGenId(teamData.get());
    const std::string url = value ? GenCFG::GetGenIconURL(leader) : GenCFG::GetGenIconMiniURL(leader);
    if (url != iconUrl) {
        iconUrl = url;
        SetPicture(*this, value ? "RawImg_Icon1" : "RawImg_Icon0", url);
    }
    // A selected item is sorted one above its window, so with the window's canvas at 10 the item
    // gets 11. Without a window canvas the base is 0. Deselecting just drops the override, and the
    // item sorts with its parent again.
    if (auto* canvas = Object()->GetComponent<platform::Canvas>()) {
        int order = 0;
        if (TezModBase* mod = ModBase())
            if (auto* modCanvas = mod->Object()->GetComponent<platform::Canvas>())
                order = modCanvas->SortingOrder();
        canvas->SetOverrideSorting(value);
        if (value) canvas->SetSortingOrder(order + 1);
    }
}

// The number turns red when it is below the team's required minimum; a team exactly at the minimum
// keeps the normal colour.
void TeamControl::RefreshPower() {
    if (PreText_Power1 == nullptr || teamData == nullptr) return;
    const int power = RFightTeams::GetTeamPower(teamData.get());
    std::string num = std::to_string(power);
    if (power < RFightTeams::GetTeamNeedMinPower(teamData.get()))
        num = LanguageCFG::AddColorStr(num, "FF0000");
    PreText_Power1->SetText(LanguageCFG::GetText("team_tili") + ":" + num);
}

// Not a plain getter: the first call, or one with an unchanged level, records the level. If Init
// then raises teamLv from 3 to 4, the result is "Lv3→Lv4" until oldTeamLv catches up. With more
// than one team, or beyond map index 0, there is no level text at all.
std::string TeamControl::GetTeamLvStr() {
    if (teamData == nullptr || RFightTeams::GetFightTeamNum(true) > 1 || RCurMapInfo::GetMapIndex() > 0)
        return {};
    if (oldTeamLv < 1 || oldTeamLv == teamLv) {
        oldTeamLv = teamLv;
        return "Lv" + std::to_string(teamLv);
    }
    return "Lv" + std::to_string(oldTeamLv) + "→Lv" + std::to_string(teamLv);
}

// Forgets the recorded level, so a control reused for another team does not show the difference
// between the two teams as a level-up.
void TeamControl::ClearControl(bool clearChildren) {
    TezControlBase::ClearControl(clearChildren);
    oldTeamLv = 0;
}

void TeamControl::Update() {
    if (FightTeam::teamObjDic.empty() || teamData == nullptr || showState != 0) return;
    const ItemObjDicInfo* team = FightTeam::TeamObj(index);
    if (team == nullptr) return;
    const int64_t now = GameTime::GetTimestamp();
    // Update is called far more often than the time changes. Calls within the same second end
    // here, which also sets the pace of the name's rotation.
    if (now <= lastTimeInt) return;
    lastTimeInt = now;
    RefreshPower();
    const bool moving = team->moveRemainingTime > 0;
    RefreshName(moving);
    RefreshState(moving, team->moveRemainingTime);
}

// Alternates between the team's name and a place over four refreshes: timeIndex 0 and 1 give the
// name, 2 and 3 the place, 4 the name again. A travelling selected team shows its destination;
// otherwise the place is the current city, and on map index 0 the name stays.
void TeamControl::RefreshName(bool moving) {
    const int phase = timeIndex % 4;
    const bool place = phase >= 2;
    const int mapIndex = RCurMapInfo::GetMapIndex();
    if (isSelected) {
        std::string name = TeamName();
        if (moving) {
            // The level-up shows until the team next travels.
            oldTeamLv = teamLv;
            if (place) {
                // Used without a null check: moving is true only when Update has just found this
                // same entry.
                const ItemObjDicInfo* team = FightTeam::TeamObj(index);
                name = LanguageCFG::GetText("qianwang") + RCurMapInfo::GetCityName(team->destCityID);
            }
        } else if (place && mapIndex >= 1) {
            name = RCurMapInfo::GetCityName(teamData->city);
        }
        // The level text is added after the branches, so once a moving team has updated oldTeamLv
        // the arrow disappears in the same refresh.
        PutText(PreText_TeamName1, name + GetTeamLvStr());
    } else {
        PutText(PreText_TeamName0,
                mapIndex == 0 || !place ? TeamName() : RCurMapInfo::GetCityName(teamData->city));
    }
    // Advances in both layouts, so selecting an item does not restart the rotation.
    ++timeIndex;
}

// Shows either the countdown or the state badge of the current layout, not both. Update calls it
// after checking teamData, which is read here without a further check.
void TeamControl::RefreshState(bool moving, float moveRemainingTime) {
    ImageGroupControl* state = isSelected ? ImG_state111 : ImG_state00;
    ImageGroupControl* icon = isSelected ? ImG_StateIcon1 : ImG_StateIcon0;
    SceneObject* countDown = isSelected ? Canvas_CountDown1 : Canvas_CountDown0;
    PreRichText* countText = isSelected ? PreText_CountDown1 : PreText_CountDown0;
    const int64_t e = RFightTeams::GetFtTeamStateEndTs(teamData.get());
    const int64_t now = GameTime::GetTimestamp();
    if (moving || now < e) {
        // A state with an end time still ahead takes precedence over travel time: an end at 100
        // and now at 70 give 30 seconds. Travel time is rounded up, so 12.3 shows as 13 and the
        // clock does not reach 0 while the team is still moving.
        const int64_t seconds = now < e ? e - now : static_cast<int64_t>(std::ceil(moveRemainingTime));
        Show(countDown, true);
        if (state != nullptr) Show(state->Object(), false);
        SetGroup(icon, teamData->state);
        PutText(countText, TimeFormatUtils::GetDurClock(seconds));
        return;
    }
    if (state != nullptr) Show(state->Object(), true);
    Show(countDown, false);
    const int s = teamData->state;
    // Only states 0 and 2 are repainted, and only from map index 1 on. In the other cases the
    // badge reappears with the picture it had before.
    if (RCurMapInfo::GetMapIndex() >= 1 && (s == 0 || s == 2)) SetGroup(state, s);
}

// Hands the window the same team record, not a copy, together with the name of the window this
// control sits in, or an empty name if there is none.
void TeamControl::Btn_AddSoldier_ClickFun(const std::any&, const std::string&) {
    auto par = std::make_shared<ModPar_GenLifeMod>();
    par->teamData = teamData;
    TezModBase* mod = ModBase();
    UIClass::OpenUIMod(ModPar_GenLifeMod::kModName, par, mod != nullptr ? mod->MODNAME : std::string());
}

// Sends the team's index rather than its record, so index must still match the team this control
// shows.
void TeamControl::Btn_AddSoldierOneKey_ClickFun(const std::any&, const std::string&) {
    ReqFightTeam::AddSoldierOneKey(index);
}

void TeamControl::BindClickFuns(ClickFunBinder<TeamControl>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("Btn_AddSoldier_ClickFun", &TeamControl::Btn_AddSoldier_ClickFun)
        .Fun("Btn_AddSoldierOneKey_ClickFun", &TeamControl::Btn_AddSoldierOneKey_ClickFun);
}

}  // namespace tez
