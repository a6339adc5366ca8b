/*
 * Fills three result widgets from values handed in by the caller. Elements are looked up by name
 * and written through helpers that skip a missing element or component, so a template may lack
 * some of them. Names passed in as text have their markup escaped, while general names from the
 * config table are shown as they come. The filled widgets end with a relayout, after their texts
 * and images are set.
 */
#include "battle/ui/TeamPlayerLifeControl.h"

#include <cmath>

#include "battle/engine/WarData.h"
#include "battle/ui/BattleResultGenControl.h"
#include "battle/ui/WarChessDataPreViewGenItemUIControl.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "roledata/URLManager.h"
#include "teams/base/FCheckState.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

namespace {

void PutText(platform::SceneObject* obj, const std::string& text) {
    if (obj != nullptr) TextDispatch::SetTextOnTarget(obj, text);
}

void PutIndex(platform::SceneObject* obj, int index) {
    if (auto* group = obj != nullptr ? obj->GetComponent<ImageGroupBase>() : nullptr)
        group->SetImageIndex(index, false, true);
}

void Relayout(platform::SceneObject* obj) {
    if (auto* ui = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr) ui->AdjustInfo(true);
}

}  // namespace

// ---- a side's life

void TeamPlayerLifeControl::ShowInfo(const TeamData& teamStartData, const TeamData& teamData) {
    // The starting team drives the sums. A general missing from the current data still adds to
    // topLife and startLife but nothing to nowLife or lifeBk, so all its starting life counts as
    // lost. A general who is in the current data alone is not counted.
    int topLife = 0, startLife = 0, nowLife = 0, lifeBk = 0;
    for (const GenDataPtr& start : teamStartData.genList) {
        if (start == nullptr) continue;
        topLife += start->maxLife;
        startLife += start->life;
        if (const GenDataPtr now = WarData::GetGenObj(teamData, start->hash)) {
            lifeBk += now->lifeBK;
            nowLife += now->life;
        }
    }
    ShowInfo(teamStartData.teamName, topLife, startLife, nowLife, lifeBk);
}

void TeamPlayerLifeControl::ShowInfo(const std::string& nameStr, int topLife, int startLife, int nowLife,
                                     int lifeBk) {
    Logger::Warning("ShowInfo:" + nameStr + "  " + std::to_string(topLife) + "  " +
                    std::to_string(startLife) + "  " + std::to_string(nowLife) + "  " +
                    std::to_string(lifeBk));
    PreText_Name = GetObjByName("PreText_NickName");
    PreText_Life = GetObjByName("PreText_Life");
    PreText_BloodNum = GetObjByName("PreText_BloodNum");
    // A team name may be another player's text.
    PutText(PreText_Name, LanguageCFG::EscapeMarkup(nameStr));
    // The wounded are not losses: starting at 1000 with 600 alive and 150 wounded gives 250 lost.
    const int lost = startLife - nowLife - lifeBk;
    // Rounds to two decimals by scaling up and back, so 33.3333 becomes 33.33.
    const double share = std::round(SharePercent(lost, startLife) * 100) / 100;
    PutText(PreText_Life, LanguageCFG::GetText("team_die", Rep::GetRep("p0", lost, "p1", share)));
    // Both bars measure against the maximum life, not the starting life used for the loss share.
    // With a maximum of 2000, 600 alive and 150 wounded, Img_Process0 stands for 750 of 2000 and
    // Img_Process1 for 600 of 2000, the difference being the wounded.
    SetWidthPercent(GetObjByName("Img_Process0"), SharePercent(lifeBk + nowLife, topLife));
    SetWidthPercent(GetObjByName("Img_Process1"), SharePercent(nowLife, topLife));
    PutText(PreText_BloodNum, std::to_string(nowLife) + "/" + std::to_string(topLife));
    Relayout(gameObject != nullptr ? gameObject : Object());
}

// ---- the player head

void PlayerIconNameControl::ShowInfo(const std::string& iconUrl, const std::string& nickName) {
    PreText_Name = GetObjByName("PreText_Name");
    RawImg_Icon = GetObjByName("RawImg_Icon");
    PutText(PreText_Name, LanguageCFG::EscapeMarkup(nickName));
    if (auto* image = RawImg_Icon != nullptr ? RawImg_Icon->GetComponent<ImageBase>() : nullptr)
        image->SetImageName(iconUrl);
    Relayout(Object());
}

// ---- the king-sign or doctor slot

void KingDoctorIconControl::ShowInfo(const std::string& genId, int lv, const GenDataPtr& genData) {
    // These four elements are looked up on the first call and kept. The flag is set even when one
    // is not found, so a missing element is not searched for again. The head, its back and the
    // mark below are looked up on each call.
    if (!found_) {
        found_ = true;
        PreText_Name = GetObjByName("PreText_GenName");
        ImG_Quality0 = GetObjByName("ImG_Quality0");
        ImG_Quality1 = GetObjByName("ImG_Quality1");
        RawImg_Icon = GetObjByName("RawImg_Icon");
    }
    platform::SceneObject* head = GetObjByName("Canvas_head");
    platform::SceneObject* headBack = GetObjByName("Img_headBack");
    auto* goCanNot = [this]() -> ImageGroupControl* {
        platform::SceneObject* o = GetObjByName("GoCanNot");
        return o != nullptr ? o->GetComponent<ImageGroupControl>() : nullptr;
    }();
    // The empty slot undoes what a filled one shows, since the same widget may be filled and
    // emptied in turn: mark, icon and head are hidden, the name is cleared, the quality goes to 0
    // and the head's back appears. It returns before any config lookup, as there is no general to
    // look up.
    if (genId.empty()) {
        if (goCanNot != nullptr) goCanNot->Object()->SetActive(false);
        PutText(PreText_Name, "");
        PutIndex(ImG_Quality0, 0);
        PutIndex(ImG_Quality1, 0);
        if (RawImg_Icon != nullptr) RawImg_Icon->SetActive(false);
        if (head != nullptr) head->SetActive(false);
        if (headBack != nullptr) headBack->SetActive(true);
        return;
    }
    // Turns back on what an earlier empty showing may have hidden.
    if (head != nullptr) head->SetActive(true);
    if (headBack != nullptr) headBack->SetActive(false);
    if (RawImg_Icon != nullptr) RawImg_Icon->SetActive(true);
    std::string name = GenCFG::GetGenName(genId, 0, 0);
    // A level below 1 leaves the bare name; level 5 appends "5" and the localized "ji" text.
    if (lv >= 1) name += std::to_string(lv) + LanguageCFG::GetText("ji");
    PutText(PreText_Name, name);
    const int quality = GenCFG::GetQlt(genId);
    PutIndex(ImG_Quality0, quality);
    PutIndex(ImG_Quality1, quality);
    if (auto* image = RawImg_Icon != nullptr ? RawImg_Icon->GetComponent<ImageBase>() : nullptr)
        image->SetImageName(URLManager::GetGenIconURL(GenCFG::GetGenIconID(genId)));
    WarChessDataPreViewGenItemUIControl::SetGoCanNotGroupIndex(goCanNot, genData);
    Relayout(Object());
}

}  // namespace tez
