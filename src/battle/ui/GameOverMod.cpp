/*
 * Ends a battle: opens the result window or its replay variant, or reports the result and returns
 * to the map when the battle never got past deployment. In the window, Start looks up the widgets,
 * draws what the battle record already tells, sends the result and then listens for the server's
 * reply. HandleResult takes that reply, or the one a mop-up brings in its record, and fills the
 * general lists, the experience list and the buttons. The replay window draws from the battle
 * record alone and sends nothing.
 */
#include "battle/ui/GameOverMod.h"

#include <algorithm>

#include "app/launch/RU3CommonFunc.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/ui/BattleResultGenControl.h"
#include "battle/ui/TeamPlayerLifeControl.h"
#include "battle/ui/WarChessMod.h"
#include "config/LanguageCFG.h"
#include "config/PrefabInfoCFG.h"
#include "config/PrefabSizeCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MoneyFoodEtcCFG.h"
#include "config/tables/PostWarCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "net/ByteArray.h"
#include "net/requests/ReqFightTeam.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "pvp/base/CityRankMod.h"
#include "pvp/base/YwtRwdGetMod.h"
#include "roledata/RDicValues.h"
#include "roledata/URLManager.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RProps.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The member when obj is an object that has it; none otherwise (the reply is the server's).
JsonData Member(const JsonData& obj, std::string_view key) {
    // A missing key, a null and a parent that is no object all come out as null, so calls can be
    // nested without checks between them.
    return !obj.IsNull() && obj.IsObject() && obj.ContainsKey(key) ? obj[key] : JsonData(nullptr);
}

JsonData ArrayMember(const JsonData& obj, std::string_view key) {
    JsonData v = Member(obj, key);
    return !v.IsNull() && v.IsArray() ? v : JsonData(nullptr);
}

bool BoolMember(const JsonData& obj, std::string_view key) {
    const JsonData v = Member(obj, key);
    return !v.IsNull() && v.IsBoolean() && v.GetBoolean();
}

// Null entries and entries that are no objects are dropped, so an index into the result may differ
// from the index in the server's array.
std::vector<JsonData> Elements(const JsonData& arr) {
    std::vector<JsonData> out;
    if (arr.IsNull() || !arr.IsArray()) return out;
    for (const JsonData& e : arr.Elements())
        if (!e.IsNull() && e.IsObject()) out.push_back(e);
    return out;
}

void ShowObj(SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

template <class T>
T* ComponentOf(const TezModBase& mod, const std::string& name) {
    SceneObject* obj = mod.GetObjByName(name);
    return obj != nullptr ? obj->GetComponent<T>() : nullptr;
}

platform::Vector2 ContentSize(ScrollViewControl* list) {
    platform::RectTransform* rect = list != nullptr ? list->GetContentRtf() : nullptr;
    if (rect == nullptr) return {0, 0};
    const platform::Rect r = rect->GetRect();
    return {r.width, r.height};
}

// A list that is too short and an empty pointer both give null, which spares the callers a
// separate size check.
const TeamData* TeamAt(const std::vector<TeamDataPtr>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// ---- the record

void ModPar_GameOverMod::Dispose() {
    ModPar::Dispose();
    if (!battleResultJs.IsNull()) battleResultJs.Clear();
    if (!localReplayJs.IsNull()) localReplayJs.Clear();
    battleResultJs = JsonData(nullptr);
    localReplayJs = JsonData(nullptr);
}

void ModPar_GameOverMod::CalcResultLogoIndexOrAtlasPath(int& index, std::string& atlasPath) const {
    // A result of 1 wins over endType: result 1 with endType 3 gives 1, result 0 with endType 3
    // gives 2, and result 0 with endType 0 gives 0.
    index = result == 1 ? 1 : endType != 0 ? 2 : 0;
    atlasPath.clear();
    const JsonData logos =
        ArrayMember(Member(Member(battleResultJs, "additional"), "extParObj"), "resultLogos");
    // Leaves the path empty, which makes RefreshUI fall back to the built-in picture at this
    // index. Index 2 therefore needs at least three logos in the reply.
    if (logos.IsNull() || logos.Count() <= index) return;
    const JsonData entry = logos[index];
    const std::string name = entry.IsNull() ? std::string() : JsonReads::TextForm(entry);
    atlasPath = "Image/UI/Other/Game[" + name + "_140]";
}

// ---- opening

void GameOverMod::OpenUI(int result, int endType, WarDataPtr warData, bool withdraw, bool takeOrderPause,
                         const std::string& opener, JsonData localReplayJs) {
    // Let go of the handle without stopping the routine: it waits for the battle's end plays first.
    UIClass::StartRoutine(IEOpenOverMod(result, endType, std::move(warData), withdraw, takeOrderPause, opener,
                                        std::move(localReplayJs)))
        .Detach();
}

// The parameters are taken by value because the routine is detached and runs on after OpenUI has
// returned; references would dangle after the first wait.
platform::Routine GameOverMod::IEOpenOverMod(int result, int endType, WarDataPtr warData, bool withdraw,
                                             bool takeOrderPause, std::string opener,
                                             JsonData localReplayJs) {
    // The end plays run one after the other, 3 or 2 by the outcome and then 4, before anything
    // opens. A withdrawal skips them.
    if (takeOrderPause && !withdraw) {
        co_await ServerToClient::TakeOrderPause(CaseWinner(result) ? 3 : 2, -1, std::any());
        co_await ServerToClient::TakeOrderPause(4, -1, std::any());
    }
    if (warData == nullptr) {
        Logger::Error("[GameOverMod] a battle end without its battle record: back to the map");
        RFightTeams::BackToMainMapMod(false);
        co_return;
    }
    // With the deployment done, the result isn't sent here: the window's Start sends it from these
    // same fields.
    if (warData->isEntrance != 0) {
        auto par = std::make_shared<ModPar_GameOverMod>();
        par->result = result;
        par->endType = endType;
        par->warData = warData;
        par->withdraw = withdraw;
        par->localReplayJs = localReplayJs;
        UIClass::OpenUIMod(MapLogic::isRePlay ? kRePlayModName : kModName, par, opener, true, false, -1, true,
                           false);
        co_return;
    }
    // Before the deployment no window opens. The request carries the withdrawal once, the same in
    // both places (its record was built with it).
    ReqFightTeam::SetFightResult(result, warData->GetWarResult(result, endType, withdraw), withdraw);
    // Looks at the flag once a frame, timed by the realtime clock, and goes on when it reaches 0
    // or the time is up. Either way the board is closed and the map opened below.
    const double start = platform::Engine::RealtimeSinceStartup();
    while (RDicValues::GetInt("isFight", 0) != 0) {
        if (platform::Engine::RealtimeSinceStartup() - start > kIsFightTimeOut) {
            // A server that never clears the flag must not keep the player in the battle.
            Logger::Warning("[GameOverMod] \"isFight\" still set after 10 s: back to the map anyway");
            break;
        }
        co_await platform::NextFrame();
    }
    if (WarChessMod::warChessMod != nullptr) TezModBase::closeUIModByObj(*WarChessMod::warChessMod, 2, true);
    RFightTeams::BackToMainMapMod(false);
}

std::vector<std::string> GameOverMod::GetResPathList(const std::string&) {
    return {"Prefab/Main/Game/Comp/genExpItem0.prefab", "Prefab/Main/Game/Comp/genExpItem1.prefab",
            "Prefab/Main/Game/Comp/genNameExpItem.prefab"};
}

// ---- framework answers

void GameOverMod::SetPar(std::shared_ptr<ModPar> par) {
    // A record of another type makes modPar null, which is why the methods below test it before
    // use.
    modPar = std::dynamic_pointer_cast<ModPar_GameOverMod>(par);
    TezModBase::SetPar(par);
}

void GameOverMod::Start() {
    TezModBase::Start();
    teamA = ComponentOf<TeamPlayerLifeControl>(*this, "Control_PlayerA");
    teamB = ComponentOf<TeamPlayerLifeControl>(*this, "Control_PlayerB");
    PreText_Title = GetObjByName("PreText_Title");
    ImG_Win = GetObjByName("ImG_Win");
    ImG_WinImage = GetObjByName("ImG_WinImage");
    // The order is side times 2 plus 0 for the king or 1 for the doctor, as RefreshUI computes it:
    // the doctor of side 1 is slot 3.
    const char* slots[] = {"Control_King0", "Control_Doctor0", "Control_King1", "Control_Doctor1"};
    for (size_t i = 0; i < kingDoctor.size(); ++i)
        kingDoctor[i] = ComponentOf<KingDoctorIconControl>(*this, slots[i]);
    scrollViewList.clear();
    scrollContentList.clear();
    for (const char* name : {"ScrollView_TeamA", "ScrollView_TeamB"}) {
        auto* list = ComponentOf<ScrollViewControl>(*this, name);
        // Pushed even when null, so that the index stays the side: without it, a missing list A
        // would put list B at index 0.
        scrollViewList.push_back(list);
        scrollContentList.push_back(list != nullptr ? list->GetContentTf() : nullptr);
    }
    expList = ComponentOf<ScrollViewControl>(*this, "ScrollView_ExpList");
    CanvasC1 = GetObjByName("CanvasC1");
    CanvasC2 = GetObjByName("CanvasC2");
    ShowObj(GetObjByName("Btn_Replay"), modPar != nullptr && !modPar->localReplayJs.IsNull());
    // Needs the widgets looked up above. It draws what the battle record gives; HandleResult calls
    // it again once the reply is there.
    RefreshUI();
    // A mop-up already carries its result and a test demo reports none, so neither sends anything
    // to the server.
    if (modPar != nullptr && modPar->warData != nullptr && !WorldMapPVESceneBase::isTestDemo &&
        !modPar->isMopUp) {
        WarData& war = *modPar->warData;
        ReqFightTeam::SetFightResult(modPar->result,
                                     war.GetWarResult(modPar->result, modPar->endType, modPar->withdraw),
                                     modPar->withdraw);
    }
    resultSub_ =
        Notice::AddListener(kResultEvent, NoticeCallback::Of<&GameOverMod::BattleResultHandler>(this), 0);
    modChangeSub_ = Notice::AddListener(kModChange, NoticeCallback::Of<&GameOverMod::OnModChange>(this), 0);
    listening_ = true;
    if (modPar != nullptr && modPar->isMopUp) {
        // No reply is awaited for a mop-up: its result goes through the same handler as a server
        // reply would. The handler leaves the buttons of a mop-up alone, so the ones set below
        // stay.
        if (modPar->resultData != nullptr) HandleResult(modPar->resultData->value);
        ShowButtons(false, true, true, false);
        const JsonData propCfg = BasicCFG::GetCfgJson("public", "mopUpPropId");
        const std::string propId = propCfg.IsNull() ? std::string() : JsonReads::TextForm(propCfg);
        const int64_t owned = RProps::GetPropNum(propId);
        std::string count = std::to_string(owned);
        // The number owned turns red below 1, while the "/1" after it keeps its colour: owning 3
        // reads "3/1", owning none reads "0/1" with a red 0.
        if (owned < 1) count = LanguageCFG::AddColorStr(count, "FF0000");
        SceneObject* line = GetObjByName("PreText_MopUpProp");
        ShowObj(line, true);
        if (line != nullptr) SetText(line, MoneyFoodEtcCFG::GetMaterialsIcon(propId) + count + "/1");
    } else {
        // The starting set until the reply arrives; HandleResult may swap it for return and fight
        // again.
        ShowButtons(true, false, false, false);
        ShowObj(GetObjByName("PreText_MopUpProp"), false);
    }
}

void GameOverMod::ShowButtons(bool sure, bool ret, bool mopUp, bool fightAgain) {
    ShowObj(GetObjByName("Btn_Sure"), sure);
    ShowObj(GetObjByName("Btn_Return"), ret);
    ShowObj(GetObjByName("Btn_MopUp"), mopUp);
    ShowObj(GetObjByName("Btn_FightAgain"), fightAgain);
}

void GameOverMod::StopListening() {
    // Both OnDestroy and Dispose come here, in whichever order they run; the flag turns the second
    // call into a no-op.
    if (!listening_) return;
    modChangeSub_.Reset();
    resultSub_.Reset();
    listening_ = false;
}

void GameOverMod::OnDestroy() {
    StopListening();
    TezModBase::OnDestroy();
}

void GameOverMod::Dispose() {
    // Stopped first, because the waiting routine would otherwise lay out CanvasC1 through a window
    // that is being taken down.
    relayoutCor_.Stop();
    StopListening();
    scrollViewList.clear();
    scrollContentList.clear();
    for (auto& list : itemParListList) {
        // The rows are disposed before the list's pointer is dropped, since the list is what still
        // leads to them here.
        TezUIParBase::DisposeItemList(list.get());
        list.reset();
    }
    TezUIParBase::DisposeItemList(itemParList.get());
    itemParList.reset();
    // Last: the base may free the window.
    TezModBase::Dispose();
}

// The escape key counts as a confirmation when the custom action is wanted. The answer is 1 in
// both cases.
int GameOverMod::TryEscapeAndStop(bool doCustAction) {
    if (doCustAction) Confirm();
    return 1;
}

// ---- buttons

void GameOverMod::Confirm() {
    // Read before the release, which may free the window.
    const bool mopUp = modPar != nullptr && modPar->isMopUp;
    ReleaseMe(true, false);
    // A mop-up only closes its window. Otherwise the way back to the map is taken just while a
    // battle board exists.
    if (mopUp) return;
    if (WarChessMod::warChessMod != nullptr) RFightTeams::BackToMainMapMod(false);
}

void GameOverMod::Btn_Sure_ClickFun(const std::any&, const std::string&) {
    Confirm();
}
void GameOverMod::Btn_Return_ClickFun(const std::any&, const std::string&) {
    Confirm();
}

void GameOverMod::Btn_MopUp_ClickFun(const std::any&, const std::string&) {
    // This button starts no new mop-up itself: it leaves the flag for CityRankMod and closes the
    // window.
    CityRankMod::isMopupAgain = true;
    ReleaseMe(true, false);
}

void GameOverMod::Btn_FightAgain_ClickFun(const std::any&, const std::string&) {
    // Carries the current auto mode over, and is set before the attack so that it is in place when
    // the next battle starts. cityId was filled by the same branch of HandleResult that shows this
    // button.
    WarChessMod::keepIsAuto = MapLogic::isAuto;
    tryAttackCity(cityId);
}

void GameOverMod::Btn_Replay_ClickFun(const std::any&, const std::string&) {
    // The replay is packed before the release, because disposing the record clears localReplayJs.
    // Without a replay the button just closes the window.
    if (modPar != nullptr && !modPar->localReplayJs.IsNull()) {
        rePlayFight(ByteArray::GetCompressString(modPar->localReplayJs));
        recordModState({kModName});
    }
    ReleaseMe(true, false);
}

void GameOverMod::BindClickFuns(ClickFunBinder<GameOverMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("Btn_Sure_ClickFun", &GameOverMod::Btn_Sure_ClickFun)
        .Fun("Btn_Return_ClickFun", &GameOverMod::Btn_Return_ClickFun)
        .Fun("Btn_MopUp_ClickFun", &GameOverMod::Btn_MopUp_ClickFun)
        .Fun("Btn_FightAgain_ClickFun", &GameOverMod::Btn_FightAgain_ClickFun)
        .Fun("Btn_Replay_ClickFun", &GameOverMod::Btn_Replay_ClickFun);
}

// ---- the reply

void GameOverMod::BattleResultHandler(const std::string&, const std::any& data) {
    const JsonData* value = LongCmdDispatchValue::ValueOf(data);
    // An event whose data holds no such value is ignored, and the window stays as Start left it.
    if (value == nullptr) return;
    HandleResult(*value);
}

// NPCs come first, then higher quality before lower. The stable sort keeps the server's order
// among equals: A of quality 5, B of 3, C of 5 and an NPC come out as NPC, A, C, B.
void GameOverMod::SortGens(std::vector<JsonData>& gens) {
    std::stable_sort(gens.begin(), gens.end(), [](const JsonData& a, const JsonData& b) {
        const bool npcA = BoolMember(a, "isNPC"), npcB = BoolMember(b, "isNPC");
        if (npcA != npcB) return npcA;
        return GenCFG::GetQlt(JsonReads::TextIfText(a, "id")) >
               GenCFG::GetQlt(JsonReads::TextIfText(b, "id"));
    });
}

// Runs from the event and, for a mop-up, straight from Start. Each early return leaves the parts
// below it as they were, including the buttons Start has set.
void GameOverMod::HandleResult(const JsonData& value) {
    if (modPar == nullptr) return;
    // Stored before the checks, because RefreshUI reads the logos of the reply from the record.
    modPar->battleResultJs = value;
    Logger::Warning("[GameOverMod] " + std::string(kResultEvent) + ": " +
                    (value.IsNull() ? std::string("null") : value.ToJson()));
    if (value.IsNull() || !value.IsObject()) {
        Logger::Error("[GameOverMod] a battle result that is no object: the lists stay empty");
        return;
    }
    // Such a reply closes the window at once. Nothing may be touched after the release, which can
    // free the window.
    if (value.ContainsKey("test")) {
        ReleaseMe(true, false);
        return;
    }
    if (const JsonData extra = Member(value, "extra_list_obj"); !extra.IsNull() && extra.IsObject()) {
        // The window is hidden while the extra one is up, but the filling goes on below, so it is
        // complete when OnModChange brings it back.
        if (GameOverExtraList::CaseExtraListDone(extra)) HideForExtraList();
    }
    const JsonData teamList = ArrayMember(value, "teamDataList");
    if (teamList.IsNull() || teamList.Count() < 2) return;
    teamJsonA = teamList[0];
    teamJsonB = teamList[1];

    // Side A: NPCs only when the side has nothing else.
    const std::vector<JsonData> genA = Elements(ArrayMember(teamJsonA, "genList"));
    // With an NPC and a general A, just A is shown; with two NPCs both are. An empty list counts
    // as all NPC too, which changes nothing as there is nothing to loop over.
    const bool allNpc =
        std::all_of(genA.begin(), genA.end(), [](const JsonData& g) { return BoolMember(g, "isNPC"); });
    std::vector<JsonData> shownA;
    // Judged on the shown generals alone, and a missing "life" counts as 0. A side with no
    // generals stays "all dead".
    bool allDead = true;
    for (const JsonData& g : genA) {
        if (!allNpc && BoolMember(g, "isNPC")) continue;
        shownA.push_back(g);
        if (JsonReads::IntIfNumber(g, "life", 0) >= 1) allDead = false;
    }
    SortGens(shownA);
    ShowGenList(0, shownA);
    // Side B keeps its NPCs beside its other generals, unlike side A.
    std::vector<JsonData> genB = Elements(ArrayMember(teamJsonB, "genList"));
    SortGens(genB);
    ShowGenList(1, genB);

    bool showExp = true;
    const std::string fightType = JsonReads::TextIfText(value, "fightType");
    // A reply without "fightType" shows the experience. With one, the table's flag decides, and 0
    // hides it.
    if (value.ContainsKey("fightType")) {
        const JsonData flag = PostWarCFG::GetPostWarJson(fightType, "showGenExp");
        showExp = JsonReads::IntIfNumber(flag, 0) != 0;
    }
    if (auto* c1 = CanvasC1 != nullptr ? CanvasC1->GetComponent<TezUIBase>() : nullptr) {
        // The upper part grows from about 54 to 79 percent to take up the room that the hidden
        // experience part leaves.
        c1->Height.val = showExp ? 54.26574f : 79.0f;
        c1->Height.unit = SetType::Percent;
    }
    ShowObj(CanvasC2, showExp);
    Relayout(CanvasC1);
    if (showExp) ShowGenExpList(teamJsonA);
    // Drawn a second time because the reply may name its own logos, which Start could not know
    // yet.
    RefreshUI();
    // The defeat story needs both a map index of at most 1 and no shown general of side A with
    // life left.
    if (RCurMapInfo::GetMapIndex() <= 1 && allDead)
        RU3CommonFunc::tryRunMission(MODNAME, "P_Nor_Miss", "defeatXZ", 0, 0, false);
    // Only an "i1" fight over the player's own city can be fought again, and never from a mop-up.
    // cityId is kept for the fight again button.
    if (BoolMember(value, "isMyCity") && !modPar->isMopUp && fightType == "i1") {
        ShowButtons(false, true, false, true);
        cityId = JsonReads::TextForm(value, "cityId");
    }
}

void GameOverMod::Relayout(SceneObject* obj) const {
    if (auto* ui = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr) ui->AdjustInfo(true);
}

platform::Routine GameOverMod::RelayoutLater() {
    // A second layout pass, after the freshly set lists have had a moment to settle in the scroll
    // views.
    co_await platform::WaitSeconds(0.1);
    Relayout(CanvasC1);
}

// Lays the generals of one side out as a grid of equal cells and hands the rows to that side's
// scroll view. A side other than 0 or 1 is refused, as it indexes the arrays below.
void GameOverMod::ShowGenList(int side, const std::vector<JsonData>& genList) {
    if (side < 0 || side > 1) return;
    ScrollViewControl* list = side < static_cast<int>(scrollViewList.size()) ? scrollViewList[side] : nullptr;
    ItemSetting& s = itemSettingList[side];
    // The cell size is worked out at the first call for a side and reused afterwards, so a later
    // change of the view's size has no effect on it.
    if (!s.done) {
        s.done = true;
        const platform::Vector2 content = ContentSize(list);
        int colNum = 0;
        const int gap = static_cast<int>(UiConfig::dpc() * 0.12f);
        if (const SizeValue* size = PrefabSizeCFG::GetPrefabSizeValueMinMax(
                "genExpItem" + std::to_string(side), content, gap, colNum, 0)) {
            s.width = size->widthValue.val;
            s.height = size->heightValue.val;
        }
        // At least one column, because the gap and the cell positions below are computed with
        // colNum as a divisor.
        s.colNum = std::max(colNum, 1);
        // The space left over is split evenly around the columns: a width of 1000 with three cells
        // of 300 leaves 100, so four gaps of 25 and columns at 25, 350 and 675.
        s.gapX = (content.x - s.width * s.colNum) / (s.colNum + 1);
        s.gapY = std::max(10.0f, UiConfig::TranslateCmToPx(0.15f));
    }
    auto& rows = itemParListList[side];
    // The rows of an earlier result are disposed before new ones go in; the list object itself is
    // reused.
    if (rows != nullptr)
        TezUIParBase::DisposeItemList(rows.get());
    else
        rows = std::make_shared<ScrollItemList>();
    const std::string path =
        PrefabInfoCFG::GetPrefabPath(side == 0 ? "genExpItem0" : "genExpItem1").value_or("");
    for (size_t i = 0; i < genList.size(); ++i) {
        auto row = std::make_shared<TezUIPar_BattleResultGen>(path);
        row->genData = genList[i];
        row->objName = "GenIcon|" + std::to_string(side) + "_" + std::to_string(i);
        row->needRefresh = true;
        const int col = static_cast<int>(i) % s.colNum, line = static_cast<int>(i) / s.colNum;
        row->X = ValType{s.gapX + (s.gapX + s.width) * col, SetType::Pixel};
        row->Y = ValType{-(s.gapY + s.height) * line, SetType::Pixel};
        row->Width = ValType{s.width, SetType::Pixel};
        row->Height = ValType{s.height, SetType::Pixel};
        rows->push_back(row);
    }
    if (list != nullptr) list->SetTezUIList(rows, true, true, false);
    // Both sides come here in turn. Stopping the earlier routine leaves a single late pass,
    // counted from the last list set.
    relayoutCor_.Stop();
    relayoutCor_ = StartRoutine(RelayoutLater());
}

// Puts the generals, their vices and then the king and doctor with theirs into one continuous
// two-column list.
void GameOverMod::ShowGenExpList(const JsonData& teamJson) {
    if (!expSettingDone) {
        expSettingDone = true;
        const platform::Vector2 content = ContentSize(expList);
        // Two columns of 48 percent and a gap of 4 percent fill the width exactly: at 1000 the
        // cells are 480 wide and about 37.6 high, and the second column starts at 520.
        itemWidth = content.x * 0.48f;
        itemHeight = itemWidth * 0.07843138f;
        gapX = content.x * 0.04f;
        gapY = UiConfig::TranslateCmToPx(0.15f);
    }
    std::vector<JsonData> gens = Elements(ArrayMember(teamJson, "genList"));
    SortGens(gens);
    const int topLv = RCurMapInfo::GetMapTopGenLv(-1);
    const auto expOf = [topLv](const JsonData& e) {
        // A general at or above the map's top level shows 0: with a top level of 60, level 60 with
        // 500 experience gives 0 and level 59 gives 500. Without a numeric level the experience is
        // shown as sent.
        if (JsonReads::IsNumber(Member(e, "lv")) && JsonReads::IntIfNumber(e, "lv", 0) >= topLv) return 0;
        return JsonReads::IntIfNumber(e, "exp", 0);
    };
    if (itemParList != nullptr)
        TezUIParBase::DisposeItemList(itemParList.get());
    else
        itemParList = std::make_shared<ScrollItemList>();
    const std::string path = PrefabInfoCFG::GetPrefabPath("genNameExpItem").value_or("");
    int c = 0;
    const auto add = [&](const JsonData& entry, int type, const std::string& prefix) {
        auto row = std::make_shared<TezUIPar_NameExp>(path);
        row->genId = JsonReads::TextIfText(entry, "id");
        row->exp = expOf(entry);
        row->type = type;
        row->objName = prefix + "NameExp|" + row->genId;
        row->needRefresh = true;
        row->X = ValType{(gapX + itemWidth) * (c % 2), SetType::Pixel};
        row->Y = ValType{-(gapY + itemHeight) * (c / 2), SetType::Pixel};
        row->Width = ValType{itemWidth, SetType::Pixel};
        row->Height = ValType{itemHeight, SetType::Pixel};
        itemParList->push_back(row);
        ++c;
    };
    const auto addVices = [&](const JsonData& owner,
                              const std::function<std::string(size_t, const JsonData&)>& prefix) {
        const std::vector<JsonData> vices = Elements(ArrayMember(owner, "viceList"));
        for (size_t k = 0; k < vices.size(); ++k) {
            // Skipped without closing the gap in k, so the object names keep the position in the
            // filtered vice list.
            if (JsonReads::TextIfText(vices[k], "id").empty()) continue;
            // Vices have types from 10 up, clear of 0 for a general, 1 for the king and 2 for the
            // doctor: a vice with index 2 gets type 12.
            add(vices[k], 10 + JsonReads::IntIfNumber(vices[k], "index", 0), prefix(k, vices[k]));
        }
    };
    for (size_t j = 0; j < gens.size(); ++j) {
        // Skipping a general skips its vices as well. NPCs are left out here even when ShowGenList
        // has shown them because the side had nothing else.
        if (JsonReads::TextIfText(gens[j], "id").empty() || BoolMember(gens[j], "isNPC")) continue;
        add(gens[j], 0, std::to_string(j));
        addVices(gens[j],
                 [j](size_t k, const JsonData&) { return std::to_string(j) + "_" + std::to_string(k); });
    }
    const JsonData kingDoctorJs = Member(teamJson, "kingDoctor");
    const struct {
        const char* key;
        int type;
    } slots[] = {{"king", 1}, {"doctor", 2}};
    for (const auto& slot : slots) {
        const JsonData entry = Member(kingDoctorJs, slot.key);
        if (entry.IsNull() || !entry.IsObject() || JsonReads::TextIfText(entry, "id").empty()) continue;
        add(entry, slot.type, slot.key);
        // Vices of the king and doctor are named by id, not by position, with the slot's key in
        // front, so they differ from the "0_1" names of the generals' vices.
        const std::string vicePrefix = std::string(slot.key) + "vice_";
        addVices(entry, [&vicePrefix](size_t, const JsonData& v) {
            return vicePrefix + JsonReads::TextIfText(v, "id");
        });
    }
    if (expList != nullptr) expList->SetTezUIList(itemParList, true, true, false);
}

void GameOverMod::RefreshUI() {
    if (modPar == nullptr) return;
    int index = 0;
    std::string atlas;
    modPar->CalcResultLogoIndexOrAtlasPath(index, atlas);
    // Both pictures go off first, so a second call can change from the built-in one to the reply's
    // own logo without leaving the two on top of each other.
    ShowObj(ImG_WinImage, false);
    ShowObj(ImG_Win, false);
    if (!atlas.empty()) {
        ShowObj(ImG_WinImage, true);
        if (auto* image = ImG_WinImage != nullptr ? ImG_WinImage->GetComponent<ImageBase>() : nullptr)
            image->SetImageName(atlas);
    } else {
        ShowObj(ImG_Win, true);
        if (auto* group = ImG_Win != nullptr ? ImG_Win->GetComponent<ImageGroupBase>() : nullptr)
            group->SetImageIndex(index, false, true);
    }
    if (auto* top = ComponentOf<TezUIBase>(*this, "RawImg_TopBk")) top->SetGray(modPar->result != 1);
    const WarData* war = modPar->warData.get();
    // Everything below reads the battle record. Without one, the logo and the grey backdrop are
    // still right, as they come from the window's own record.
    if (war == nullptr) return;
    TeamPlayerLifeControl* sides[] = {teamA, teamB};
    for (size_t i = 0; i < 2; ++i) {
        const TeamData* start = TeamAt(war->teamStartList, i);
        const TeamData* now = TeamAt(war->teamList, i);
        // The display compares the team at the start with the team now, so a side missing in
        // either list is left as it is.
        if (sides[i] != nullptr && start != nullptr && now != nullptr) sides[i]->ShowInfo(*start, *now);
    }
    if (PreText_Title != nullptr) SetText(PreText_Title, JsonReads::TextIfText(war->additional, "title"));
    for (size_t i = 0; i < 2; ++i) {
        const TeamData* start = TeamAt(war->teamStartList, i);
        const GenDataPtr king = start != nullptr ? start->kingSign : nullptr;
        const GenDataPtr doctor = start != nullptr ? start->doctor : nullptr;
        const GenDataPtr gens[] = {king, doctor};
        for (size_t k = 0; k < 2; ++k) {
            KingDoctorIconControl* slot = kingDoctor[i * 2 + k];
            if (slot == nullptr) continue;
            // An absent king or doctor is still passed on, with an empty id, so that the slot
            // doesn't keep what it showed before.
            if (gens[k] != nullptr)
                slot->ShowInfo(gens[k]->id, gens[k]->lv, nullptr);
            else
                slot->ShowInfo("", 0, nullptr);
        }
    }
}

// ---- extra results

void GameOverMod::HideForExtraList() {
    // The window stays active and keeps listening: only its alpha goes to 0. The flag tells
    // OnModChange that there is something to bring back.
    extraListHide = true;
    auto* group = Object()->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = Object()->AddComponent<platform::CanvasGroup>();
    group->SetAlpha(0);
}

void GameOverMod::OnModChange(const std::string&, const std::any&) {
    // Window changes are ignored until this window is on top again, which is when the extra one
    // has gone.
    if (!extraListHide || UIClass::GetTopUIModBase() != this) return;
    extraListHide = false;
    if (auto* group = Object()->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
}

bool GameOverExtraList::CaseExtraListDone(const JsonData& extraListObj) {
    const JsonData ywt = Member(extraListObj, "ywt_result_obj");
    // The key's presence decides, not its value: a null value still opens the reward window and
    // answers true, which makes HandleResult hide the result window.
    if (!extraListObj.IsNull() && extraListObj.IsObject() && extraListObj.ContainsKey("ywt_result_obj")) {
        YwtRwdGetMod::Show(NAME, ywt);
        return true;
    }
    return false;
}

// ---- the replay's result

void GameOverRePlayMod::SetPar(std::shared_ptr<ModPar> par) {
    modPar = std::dynamic_pointer_cast<ModPar_GameOverMod>(par);
    TezModBase::SetPar(par);
}

void GameOverRePlayMod::Start() {
    TezModBase::Start();
    if (modPar == nullptr || modPar->warData == nullptr) return;
    const WarData& war = *modPar->warData;
    const bool won = modPar->result == 1;
    const JsonData tar = Member(Member(war.additional, "extParObj"), "tar_role_id");
    // Without "tar_role_id" in the battle record the replay counts as not the player's own.
    const bool mine = !tar.IsNull() && JsonReads::TextForm(tar) == RBasic::role_id_str();
    // The picture depends on both facts: the player's own role gives 3 for a win and 2 otherwise,
    // any other role 0 for a win and 1 otherwise.
    const int index = mine ? (won ? 3 : 2) : (won ? 0 : 1);
    if (auto* group = ComponentOf<ImageGroupBase>(*this, "ImG_WinOrLose"))
        group->SetImageIndex(index, false, true);
    for (size_t i = 0; i < 2; ++i) {
        auto* head = ComponentOf<PlayerIconNameControl>(*this, "ControlHead" + std::to_string(i));
        if (head == nullptr) continue;
        const TeamData* start = TeamAt(war.teamStartList, i);
        const TeamData* now = TeamAt(war.teamList, i);
        std::string icon;
        // The team's own icon comes first, then the picture of its first general at the start,
        // else an empty address. The name is taken from the current team list instead.
        if (start != nullptr && !start->iconID.empty())
            icon = URLManager::GetPlayerIconURL(start->iconID);
        else if (start != nullptr && !start->genList.empty() && start->genList[0] != nullptr)
            icon = GenCFG::GetGenIconURL(start->genList[0]->id);
        head->ShowInfo(icon, now != nullptr ? now->teamName : std::string());
    }
    // The reward list is looked up and left as the template has it.
    (void)GetObjByName("RwdList");
}

void GameOverRePlayMod::Dispose() {
    TezModBase::Dispose();
}

void GameOverRePlayMod::Btn_Sure_ClickFun(const std::any&, const std::string&) {
    GameOverMod::goNowMod();
}

void GameOverRePlayMod::BindClickFuns(ClickFunBinder<GameOverRePlayMod>& t) {
    t.Class(kModName).Inherit<TezModBase>().Fun("Btn_Sure_ClickFun", &GameOverRePlayMod::Btn_Sure_ClickFun);
}

}  // namespace tez
