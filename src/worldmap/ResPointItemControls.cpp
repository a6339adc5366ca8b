/*
 * Keeps a tab and a point row in step with the city cache. A caller hands over the point's
 * identity, the control stores it and draws at once; later changes arrive as notices or data
 * listeners, which do no more than raise rfNextFrame. Update or FixedUpdate then lowers the flag
 * and calls RefreshUi, which reads the cache again. The row finds its point through the key K, so
 * K has to be built before the first draw. Button clicks go straight to RCityResPoints, RResPoints
 * or the fight preview, and their effect comes back through the same notices.
 */
#include "worldmap/ResPointItemControls.h"

#include "config/LanguageCFG.h"
#include "config/TextStyleCFG.h"
#include "config/tables/ResPointCFG.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "core/json/JsonReads.h"
#include "platform/ui/RectTransform.h"
#include "roledata/listen/DataSyncListener.h"
#include "social/RoleIconImageUIControl.h"
#include "social/RoleNickUIControl.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/TextButton.h"
#include "ui/controls/TextKeyBase.h"
#include "worldmap/CityResPointListMod.h"
#include "worldmap/ResPointsActions.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/RResPoints.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

RCityResPoints& City() {
    return RCityResPoints::instance();
}

// The colour a text style gives, for the rich texts' own setter.
struct StyleColor {
    TextStyleCFG::Color color;
    platform::Color Get() const { return {color.r, color.g, color.b, color.a}; }
};
using Style = void (*)(StyleColor*);

// The style function writes into a StyleColor through the pointer and Get turns the result into
// the platform's colour. A null text is skipped, so callers can pass a control that was not found.
void Paint(PreRichText* text, Style style) {
    if (text == nullptr) return;
    StyleColor c;
    style(&c);
    text->SetColor(c.Get());
}

void Paint(TezControlBase* owner, Style style) {
    if (owner == nullptr || owner->Object() == nullptr) return;
    StyleColor c;
    style(&c);
    if (auto* label = owner->Object()->GetComponentInChildren<TextKeyBase>(true)) label->SetColor(c.Get());
}

// Showing a group lays it out again.
void Show(SceneObject* obj, bool on) {
    if (obj == nullptr) return;
    obj->SetActive(on);
    if (on) {
        if (auto* ui = obj->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    }
}

// The record names the item's point kind.
bool SameKind(const std::any& data, const std::string& city, const std::string& id, int lv) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so a foreign notice simply does not match.
    const auto* record = std::any_cast<JsonData>(&data);
    if (record == nullptr || !record->IsObject()) return false;
    // A record without a numeric lv reads as -1, which cannot equal an item level of zero or more.
    return TezJson::JsonReads::TextIfText(*record, "city") == city &&
           TezJson::JsonReads::TextIfText(*record, "id") == id &&
           TezJson::JsonReads::IntIfNumber(*record, "lv", -1) == lv;
}

}  // namespace

// ---- left tab

void ResTabItemLeftControl::SetResItem(const std::string& cityID, const std::string& typeID, int level,
                                       bool isSelected) {
    // The four fields must be stored before RefreshUi, which takes its point kind and selection
    // from them.
    city = cityID;
    id = typeID;
    lv = level;
    selected = isSelected;
    RefreshUi();
}

void ResTabItemLeftControl::IntUiFunc() {
    PreText_NameFull = GetComponentByObjName<PreRichText>("PreText_NameFull");
    PreText_NameS = GetComponentByObjName<PreRichText>("PreText_NameS");
}

void ResTabItemLeftControl::DisUiFunc() {
    PreText_NameFull = nullptr;
    PreText_NameS = nullptr;
}

void ResTabItemLeftControl::IntEvtFunc() {
    kRpObjSub = Notice::AddListener(NAME, RCityResPoints::EVT_GetCity_Ref_K_Obj,
                                    NoticeCallback::Of<&ResTabItemLeftControl::KRpObjChangedEvt>(this), 0);
}

void ResTabItemLeftControl::DisEvtFunc() {
    // Teardown ends the subscription, which holds a callback to this object, and also drops a
    // pending redraw so that a later Update does not act on it.
    kRpObjSub.Reset();
    rfNextFrame = false;
}

void ResTabItemLeftControl::KRpObjChangedEvt(const std::string&, const std::any& data) {
    // Tabs listen to one common event, so a notice for another city, type or level is ignored
    // here.
    if (SameKind(data, city, id, lv)) rfNextFrame = true;
}

void ResTabItemLeftControl::Update() {
    if (!rfNextFrame) return;
    // Lowered before drawing, so a request raised while RefreshUi runs is kept for the next frame.
    rfNextFrame = false;
    RefreshUi();
}

void ResTabItemLeftControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (PreText_NameS != nullptr) PreText_NameS->SetText(ResPointCFG::GetRpLvOutputSpeedStr(id, lv));
    // Both counts are filled in by CalcRpNumCityIDLv. The subtraction below treats num as
    // including myNum.
    int num = 0;
    int myNum = 0;
    City().CalcRpNumCityIDLv(num, myNum, city, id, lv);
    const int max = City().GetRpMaxNumCityIDLv(city, id, lv);
    const std::string name = ResPointCFG::GetRpLvName(id, lv);
    std::string full;
    // With 5 points taken of 8, myNum 0 gives name(5/8) in plain text, myNum 5 gives the same with
    // a green 5, and myNum 2 gives name(2+3/8) with a green 2. Zero is tested first, so a kind
    // nobody holds is not shown in green. The maximum stays argument {2} in each format; the
    // others' share is {3}, though it is printed earlier.
    if (myNum == 0)
        full = TextFormat::Format("{0}({1}/{2})", name, std::to_string(num), std::to_string(max));
    else if (myNum == num)
        full = TextFormat::Format("{0}({1}/{2})", name, LanguageCFG::Green0(std::to_string(num)),
                                  std::to_string(max));
    else
        full = TextFormat::Format("{0}({1}+{3}/{2})", name, LanguageCFG::Green0(std::to_string(myNum)),
                                  std::to_string(max), std::to_string(num - myNum));
    if (PreText_NameFull != nullptr) PreText_NameFull->SetText(full);
    if (SceneObject* mark = GetObjByName("GoSelected")) mark->SetActive(selected);
    Paint(PreText_NameFull, selected ? &TextStyleCFG::Gold0<StyleColor> : &TextStyleCFG::Gray0<StyleColor>);
    Paint(PreText_NameS, selected ? &TextStyleCFG::Gold1<StyleColor> : &TextStyleCFG::Gray1<StyleColor>);
}

// ---- right row

void ResInfoItemRightControl::BindClickFuns(ClickFunBinder<ResInfoItemRightControl>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("BtnATK_ClickFun", &ResInfoItemRightControl::BtnATK_ClickFun)
        .Fun("BtnTuntian_ClickFun", &ResInfoItemRightControl::BtnTuntian_ClickFun)
        .Fun("BtnDel_ClickFun", &ResInfoItemRightControl::BtnDel_ClickFun);
}

// These names are the strings IntEvtFunc gives its two DataSyncListeners. FindListenerFun resolves
// a handler by name, so a rename has to be made in both places.
void ResInfoItemRightControl::BindListenerFuns(ListenerFunTable<ResInfoItemRightControl>& t) {
    t.Class(NAME)
        .Fun("RpItemRightChangeEvt", &ResInfoItemRightControl::RpItemRightChangeEvt)
        .Fun("ArmysDataChangeEvt", &ResInfoItemRightControl::ArmysDataChangeEvt);
}

ListenerFun ResInfoItemRightControl::FindListenerFun(std::string_view name) {
    return BindListenerFun(*this, name);
}

ResInfoItemRightControl::ResInfoItemRightControl() = default;
// Defined here, where DataSyncListener is complete: the header only declares it, and destroying
// the unique_ptr members needs the full type.
ResInfoItemRightControl::~ResInfoItemRightControl() = default;

void ResInfoItemRightControl::SetResInfoItem(const IndexResPointVal& val) {
    map_id = val.map_id;
    city = val.city;
    id = val.id;
    lv = val.lv;
    index = val.i;
    // The key combines the five fields above, so it must be rebuilt whenever one of them changes.
    // The cache and team lookups in RefreshUi go by K alone.
    K = RCityResPoints::GetRpK(city, id, lv, index, map_id);
    rpObj = City().GetRpObj(K);
    RefreshUi();
}

void ResInfoItemRightControl::IntUiFunc() {
    BtnTuntian = GetComponentByObjName<TextButton>("BtnTuntian");
    BtnDel = GetComponentByObjName<TextButton>("BtnDel");
    BtnATK = GetComponentByObjName<TextButton>("BtnATK");
    ImG_Back = GetComponentByObjName<ImageGroupControl>("ImG_Back");
    GoNotMy = GetObjByName("GoNotMy");
    GoMy = GetObjByName("GoMy");
    PreText_Owner = GetComponentByObjName<PreRichText>("PreText_Owner");
    CD_Tt = GetComponentByObjName<CountDownCompStyle0TextControl>("CD_Tt");
}

void ResInfoItemRightControl::DisUiFunc() {
    BtnTuntian = nullptr;
    BtnDel = nullptr;
    BtnATK = nullptr;
    ImG_Back = nullptr;
    GoNotMy = nullptr;
    GoMy = nullptr;
    PreText_Owner = nullptr;
    CD_Tt = nullptr;
    rpObj = JsonData(nullptr);
}

void ResInfoItemRightControl::IntEvtFunc() {
    kRpObjSub = Notice::AddListener(NAME, RCityResPoints::EVT_GetCity_Ref_K_Obj,
                                    NoticeCallback::Of<&ResInfoItemRightControl::KRpObjChangedEvt>(this), 0);
    // The row also follows the role's own point and army data, because a garrison can start or end
    // without a notice from the city cache.
    ls_rpk = std::make_unique<DataSyncListener>("resPoints", "RpItemRightChangeEvt",
                                                CityResPointListMod::kPollSec, ModBase(), false, this);
    ls_armys = std::make_unique<DataSyncListener>("armys", "ArmysDataChangeEvt",
                                                  CityResPointListMod::kPollSec, ModBase(), false, this);
}

void ResInfoItemRightControl::DisEvtFunc() {
    kRpObjSub.Reset();
    // Runs over the addresses of the two owners. An empty one is passed over, so teardown also
    // works when the listeners were never made, and Dispose comes before the object is freed.
    for (auto* listener : {&ls_rpk, &ls_armys}) {
        if (*listener) (*listener)->Dispose();
        listener->reset();
    }
    rfNextFrame = false;
}

void ResInfoItemRightControl::KRpObjChangedEvt(const std::string&, const std::any& data) {
    // The match is by kind and not by index, so a change to one point redraws the rows of the same
    // city, type and level.
    if (SameKind(data, city, id, lv)) rfNextFrame = true;
}

void ResInfoItemRightControl::RpItemRightChangeEvt(const DataValue&) {
    rfNextFrame = true;
}

void ResInfoItemRightControl::ArmysDataChangeEvt(const DataValue&) {
    rfNextFrame = true;
}

void ResInfoItemRightControl::FixedUpdate() {
    if (!rfNextFrame) return;
    rfNextFrame = false;
    RefreshUi();
}

// Draws one of three states: not mine (free or another's), mine and complete, or mine with the
// occupation still running. The owner part is drawn last for each of them.
void ResInfoItemRightControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // A record that went is not drawn from the copy held: the point reads as free.
    rpObj = City().GetRpObj(K);
    const bool owned = City().CaseRpHasOwner(K);
    const bool mine = City().CaseRpMy(K);
    const bool done = City().CaseRpOccupyComplete(K);
    const int64_t end = City().CaseRpOccupyEndT(K);
    if (ImG_Back != nullptr) ImG_Back->SetImageIndex(mine ? 1 : 0, false, false);
    SceneObject* goCdTt = GetObjByName("Go_CD_Tt");
    SceneObject* goCdAtk = GetObjByName("Go_CD_Atk");
    // Hiding the four groups first lets each branch show just what it needs. Without this, a row
    // whose state changed would keep the count-down or buttons of its former state.
    for (SceneObject* group : {GoMy, GoNotMy, goCdTt, goCdAtk})
        if (group != nullptr) group->SetActive(false);
    // Handed to both count-downs. It only raises the flag, so the redraw runs from FixedUpdate and
    // not inside the count-down's own call.
    const auto refreshLater = [this] { rfNextFrame = true; };
    if (!mine) {
        Show(GoNotMy, true);
        if (BtnATK != nullptr) {
            // Undoes the gray that the occupying branch below puts on the same button.
            BtnATK->SetGray(false);
            BtnATK->SetTextKey(LanguageCFG::GetText(owned ? "btn_qiangduo" : "btn_zhanling"));
        }
    } else if (done) {
        Show(GoMy, true);
        // The plain action name is set first and is replaced below when a team is garrisoned here.
        if (BtnTuntian != nullptr) BtnTuntian->SetTextKey(ResPointCFG::GetIDActName(id));
        if (const FtTeamStateVal* team = RFightTeams::GetTeamStateVal(K, FightTeamState::state_resPointTt)) {
            // The two values are read out before the controls are touched; nothing below uses the
            // team pointer.
            const int tIndex = team->tIndex;
            const int64_t garrisonEnd = team->stateEndTime;
            Show(goCdTt, true);
            if (BtnTuntian != nullptr)
                BtnTuntian->SetTextKey(RFightTeams::GetIndexFtTeamStateDoingStr(tIndex));
            if (CD_Tt != nullptr) {
                CD_Tt->Object()->SetActive(true);
                CD_Tt->SetEndTimestamp(garrisonEnd, refreshLater, nullptr);
                Paint(CD_Tt, &TextStyleCFG::Back0<StyleColor>);
            }
        }
    } else {
        Show(goCdAtk, true);
        if (auto* occupy = GetComponentByObjName<CountDownCompStyle0TextControl>("CD_Occupy")) {
            occupy->SetEndTimestamp(end, refreshLater, nullptr);
            Paint(occupy, &TextStyleCFG::Back0<StyleColor>);
        }
        // The group for points that are not mine is shown here too, beside the count-down, with
        // the attack button grayed until the occupation completes.
        Show(GoNotMy, true);
        if (BtnATK != nullptr) {
            BtnATK->SetGray(true);
            BtnATK->SetTextKey(LanguageCFG::GetText("btn_zhanlingzhong"));
        }
    }
    ShowOwner(RCityResPoints::GetOwnerID(rpObj), mine);
}

// An owner of 0 means the point is free. Owner 42 who is not the player gets a top pivot, Y at
// -10, a nick and an icon; owner 0 gets a centred pivot, Y at 0, the free text and no player
// group. Both branches set pivot and Y, because one row can pass from one layout to the other.
void ResInfoItemRightControl::ShowOwner(int64_t owner, bool mine) {
    SceneObject* playerInfo = GetObjByName("PlayerInfoUI");
    if (PreText_Owner != nullptr) {
        auto& rect = platform::RectTransform::Of(*PreText_Owner->Object());
        if (owner != 0) {
            rect.SetPivot({0.5f, 1.0f});
            PreText_Owner->Y.val = -10;
            PreText_Owner->AdjustInfo(true);
            if (mine)
                PreText_Owner->SetText(LanguageCFG::GetText("ResPointListMod_myRes"));
            else
                RoleNickUIControl::On(PreText_Owner->Object(), owner, "");
        } else {
            rect.SetPivot({0.5f, 0.5f});
            PreText_Owner->Y.val = 0;
            PreText_Owner->AdjustInfo(true);
            PreText_Owner->SetText(LanguageCFG::GetText("ResPointListMod_freeRes"));
        }
        Paint(PreText_Owner, mine ? &TextStyleCFG::Back0<StyleColor> : &TextStyleCFG::White0<StyleColor>);
    }
    if (owner != 0) {
        Show(playerInfo, true);
        if (SceneObject* head = GetObjByName("RawPlayerIcon")) {
            auto* icon = head->GetComponent<RoleIconImageUIControl>();
            // The icon control is added on the first owned draw and found again on later ones, so
            // redraws do not stack up components.
            if (icon == nullptr) icon = head->AddComponent<RoleIconImageUIControl>();
            icon->SetRoleID(owner, "");
        }
    } else if (playerInfo != nullptr) {
        playerInfo->SetActive(false);
    }
}

// ---- buttons

void ResInfoItemRightControl::BtnATK_ClickFun(const std::any&, const std::string&) {
    // The record is read again at the click, so the owner passed on is the cache's present one and
    // not that of the last draw.
    const JsonData record = City().GetRpObj(K);
    const int64_t owner = RCityResPoints::GetOwnerID(record);
    if (!City().CanAtk(city, owner, true)) return;
    // When a current fight team exists the preview opens and the attack is not sent from here;
    // otherwise Atk is called directly. A row without a window uses its own NAME as the opener.
    if (RFightTeams::GetCurFightTeamDicCls() != nullptr) {
        const TezModBase* mod = ModBase();
        OpenResPointFightPreview(mod != nullptr ? mod->MODNAME : std::string(NAME), city, id, lv, index,
                                 false);
        return;
    }
    City().Atk(city, id, lv, index, owner, false, false);
}

void ResInfoItemRightControl::BtnTuntian_ClickFun(const std::any&, const std::string&) {
    RResPoints& own = RResPoints::instance();
    // One button serves both ways: a point already being garrisoned is cancelled, another is
    // started. The state is asked at the click, not taken from the button's text.
    if (own.CaseTting(city, id, lv, index))
        own.TryTtCancel(city, id, lv, index, true);
    else
        own.TryTt(city, id, lv, index, false);
}

void ResInfoItemRightControl::BtnDel_ClickFun(const std::any&, const std::string&) {
    City().Del(city, id, lv, index, true);
}

}  // namespace tez
