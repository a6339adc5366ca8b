/*
 * Runs the stratagem window of one city: a start page, a list of proposals and the playback of an
 * outcome. curPar holds the city and its JSON; Sort loads that JSON, GetState derives the page
 * from it and RefreshUi draws the page. Pushes arrive in OnTrick, which reloads, starts the draw
 * animation or starts ResultIE. The longer sequences are coroutines that check after a wait
 * whether the window still lives. Redraws asked for by a push or by the result window go through
 * rfNextFrame, which FixedUpdate turns into a RefreshUi.
 */
#include "battle/ui/FightPreviewTrickMod.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/GameTime.h"
#include "app/audio/RU3Sou.h"
#include "battle/ui/FightPreviewTrickGenItemUIControl.h"
#include "battle/ui/FightPreviewTrickItemUIControl.h"
#include "battle/ui/FightPreviewTrickResultMod.h"
#include "battle/ui/RTrick.h"
#include "battle/ui/TrickStoryHooks.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/StoryCFG.h"
#include "config/tables/TrickCFG.h"
#include "core/Notice.h"
#include "core/NumberUtils.h"
#include "core/Utf16.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "net/LongCmdDispatchValue.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Tween.h"
#include "roledata/readers/RBasic.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/controls/TopBarUISimpleControl.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

void Show(SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

void Put(SceneObject* obj, const std::string& text) {
    if (obj != nullptr) TezModBase::SetText(obj, text);
}

// Adds the CanvasGroup on first use, so an object need not come with one.
void SetAlpha(SceneObject* obj, float alpha) {
    if (obj == nullptr) return;
    auto* group = obj->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = obj->AddComponent<platform::CanvasGroup>();
    group->SetAlpha(alpha);
}

// An object that was freed and one that is only marked destroyed both count as gone. Coroutines
// ask this after a wait, before they touch members again.
bool Gone(const std::weak_ptr<SceneObject>& life) {
    const auto obj = life.lock();
    return obj == nullptr || obj->IsDestroyed();
}

bool IsObj(const JsonData& js) {
    return !js.IsNull() && js.IsObject();
}

// A pick by the server time: the lists take a non-negative int.
int TimePick(int64_t mod) {
    // With mod 1000 a timestamp of 1234567 gives 567. With mod 0 the remainder by the largest int
    // keeps the value in range for the cast.
    const int64_t t = GameTime::GetTimestamp();
    return static_cast<int>(std::llabs(mod > 0 ? t % mod : t % 2147483647));
}

JsonData NameAt(const JsonData& names, int i) {
    // An empty list must leave here, because the clamp below would get -1 as its upper bound.
    // Otherwise an index outside the list takes the nearest entry: of four names, 7 gives the last
    // and -1 the first.
    if (names.IsNull() || !names.IsArray() || names.Count() == 0) return JsonData(nullptr);
    return names[std::clamp(i, 0, names.Count() - 1)];
}

}  // namespace

// The rows and the window's top both read the alert through this method, so their percentages
// start from the same level.
int FightPreviewTrickMod::Alert(const JsonData& cityTrickJs) {
    return std::max(0, NumberUtils::TruncToInt(RTrick::NumberOf(RTrick::EffValues(cityTrickJs), "val0")));
}

int FightPreviewTrickMod::Rand(const JsonData& cityTrickJs) {
    // Used as a pick for message lists, so a negative number becomes 0.
    return std::max(0, NumberUtils::TruncToInt(RTrick::NumberOf(cityTrickJs, "rand")));
}

std::string FightPreviewTrickMod::ValName(int i) {
    const JsonData other = TrickCFG::other();
    const JsonData names =
        IsObj(other) && other.ContainsKey("valNames") ? other["valNames"] : JsonData(nullptr);
    // Unlike WarnName, an index outside the list gives no name instead of the nearest one, so a
    // value is not labelled with the name of another.
    if (names.IsNull() || !names.IsArray() || i < 0 || i >= names.Count()) return "";
    return JsonReads::TextForm(names[i]);
}

std::string FightPreviewTrickMod::WarnName(int alert) {
    const JsonData other = TrickCFG::other();
    const JsonData name = NameAt(
        IsObj(other) && other.ContainsKey("warnNames") ? other["warnNames"] : JsonData(nullptr), alert);
    return name.IsNull() ? std::string() : JsonReads::TextForm(name);
}

std::string FightPreviewTrickMod::NumText(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    // Whole numbers print without decimals and others with one: 15 gives 15, and 12.34 gives 12.3.
    // The bound keeps the cast to long long in range.
    const bool whole = v == std::trunc(v) && std::fabs(v) < 1e15;
    const auto r = whole ? std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v))
                         : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return std::string(buf, r.ptr);
}

std::array<FightPreviewTrickGenItemUIControl*, 3> FightPreviewTrickMod::genCardist() {
    std::array<FightPreviewTrickGenItemUIControl*, 3> cards{};
    TezModBase* open = ModManage::GetModBaseByName(kModName);
    // The cards are searched in the open window that ModManage finds by name, and without one the
    // result is three nulls. A missing card leaves a null in its own place, so an index still
    // matches the card's number.
    if (open == nullptr) return cards;
    for (int i = 0; i < 3; ++i) {
        SceneObject* obj = open->GetObjByName("GenCard" + std::to_string(i));
        cards[static_cast<size_t>(i)] =
            obj != nullptr ? obj->GetComponent<FightPreviewTrickGenItemUIControl>() : nullptr;
    }
    return cards;
}

void FightPreviewTrickMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    // Parameters of another type leave curPar as it was. Sort(false) loads the city's JSON only if
    // the opener did not supply it.
    if (auto mine = std::dynamic_pointer_cast<ModPar_FightPreviewTrickMod>(par)) {
        curPar = std::move(mine);
        Sort(false);
    }
}

void FightPreviewTrickMod::Sort(bool force) {
    if (!curPar) return;
    if (!force && !curPar->cityTrickJs.IsNull()) return;
    JsonData js = RTrick::GetCityTrickObj(curPar->city);
    // With no JSON for the city, an object with state 0 takes its place, so GetState gives the
    // start page and Sort(false) does not load again.
    if (js.IsNull()) {
        js = JsonData::NewObject();
        js.SetInt("state", 0);
    }
    curPar->cityTrickJs = js;
}

int FightPreviewTrickMod::GetState() const {
    if (!curPar) return 0;
    // -1 means no override. OnTrick sets 1 to show the list page before the JSON is reloaded, and
    // RefreshUi puts -1 back after drawing.
    if (curPar->state_force != -1) return curPar->state_force;
    return NumberUtils::TruncToInt(RTrick::NumberOf(curPar->cityTrickJs, "state"));
}

void FightPreviewTrickMod::Start() {
    TezModExtend::Start();
    startCor_ = StartRoutine(StartIE());
}

platform::Routine FightPreviewTrickMod::StartIE() {
    // Taken before the first wait, because afterwards the window itself may be gone and only the
    // handle can still be asked.
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    TopBarUISimpleControl::ShowUI(MODNAME, Object(), "autoFindHelpID", -1, nullptr);
    RefreshUi();
}

std::vector<std::string> FightPreviewTrickMod::GetResPathList(const std::string&) {
    return {TopBarUISimpleControl::prefabUrl};
}

void FightPreviewTrickMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    if (curPar && curPar->trickCompFunc) {
        // Once: dropped before it runs, so a close from inside it does not call it again.
        auto done = std::move(curPar->trickCompFunc);
        curPar->trickCompFunc = nullptr;
        // Tells the opener whether a push with a result and a type arrived while the window was
        // open. It must run before curPar is reset below, since the flag lives there.
        done(curPar->trickValueChanged);
    }
    TezModExtend::Dispose();
    curPar.reset();
}

void FightPreviewTrickMod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    State0 = GetObjByName("State0");
    State1 = GetObjByName("State1");
    for (size_t i = 0; i < trickItemList.size(); ++i) {
        SceneObject* row = GetObjByName("TrickItem|" + std::to_string(i));
        // A missing row stays null and keeps its place in the list, so code that walks the rows
        // has to skip nulls.
        trickItemList[i] = row != nullptr ? row->GetComponent<FightPreviewTrickItemUIControl>() : nullptr;
    }
    TrickListUI0 = GetObjByName("TrickListUI0");
    TrickListUI1 = GetObjByName("TrickListUI1");
    PreText_SuccessRateAdd = GetObjByName("PreText_SuccessRateAdd");
    PreText_CityName = GetObjByName("PreText_CityName");
    PreText_Times = GetObjByName("PreText_Times");
    for (size_t i = 0; i < statusList.size(); ++i)
        statusList[i] = GetObjByName("PreText_CityStatus|" + std::to_string(i));
    VideoUI = GetObjByName("VideoUI");
    SceneObject* state = GetObjByName("ImG_State");
    ImG_State = state != nullptr ? state->GetComponent<ImageGroupControl>() : nullptr;
    Text_Consider = GetObjByName("Text_Consider");
}

void FightPreviewTrickMod::DisUiFunc() {
    // The lines are emptied while their pointers are still held; they are dropped a few steps
    // below.
    for (SceneObject* line : statusList) Put(line, "");
    TezModExtend::DisUiFunc();
    State0 = State1 = TrickListUI0 = TrickListUI1 = nullptr;
    trickItemList.fill(nullptr);
    statusList.fill(nullptr);
    PreText_SuccessRateAdd = PreText_CityName = PreText_Times = VideoUI = Text_Consider = nullptr;
    ImG_State = nullptr;
}

void FightPreviewTrickMod::IntEvtFunc() {
    TezModExtend::IntEvtFunc();
    // A second call must not register the listener twice. DisEvtFunc clears the flag, so the
    // window can listen again later.
    if (listening_) return;
    listening_ = true;
    trickSub_ = Notice::AddListener(kPush, NoticeCallback::Of<&FightPreviewTrickMod::OnTrick>(this), 0);
}

void FightPreviewTrickMod::DisEvtFunc() {
    if (listening_) {
        listening_ = false;
        trickSub_.Reset();
    }
    // Each routine this window starts keeps its handle in this list. A new routine needs its
    // handle added here, or it would go on running after the window stops listening.
    for (platform::RoutineHandle* cor :
         {&startCor_, &drawCor_, &listCor_, &typingCor_, &fadeCor_, &resultCor_, &againCor_})
        cor->Stop();
    TezModExtend::DisEvtFunc();
}

void FightPreviewTrickMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (!curPar) return;
    RefreshTop();
    // Both pages are hidden first, so that just the one chosen by the state is visible afterwards.
    Show(State0, false);
    Show(State1, false);
    if (GetState() != 0) {
        Show(State1, true);
        Show(TrickListUI0, false);
        Show(TrickListUI1, false);
        if (ani_state0_to_state1) {
            // Used up at once, so the next redraw goes straight to the list instead of playing the
            // draw animation again.
            ani_state0_to_state1 = false;
            drawCor_ = StartRoutine(DrawIE());
        } else {
            RefreshTrickListUI(false);
        }
    } else {
        Show(State0, true);
    }
    // Reset only after RefreshTop and the choice of page have read the override. From here
    // GetState reads the JSON again, which DrawIE needs to tell whether proposals came.
    curPar->state_force = -1;
}

void FightPreviewTrickMod::RefreshTop() {
    const JsonData& js = curPar->cityTrickJs;
    const int alert = Alert(js);
    int addMap = 0, addWarn = 0, effAdd = 0;
    TrickCFG::CalcTrickPercent(RCurMapInfo::GetMapIndex(), alert, addMap, addWarn, effAdd);
    const std::string warnName = WarnName(alert);
    // The sign chooses the text and the number is shown without it: an addWarn of -15 gives the
    // "down" text with 15.
    Put(PreText_SuccessRateAdd,
        LanguageCFG::GetText(addWarn < 0 ? "trick_warn_percent_down" : "trick_warn_percent_up",
                             Rep::GetRep("warnName", warnName, "percent", std::abs(addWarn))));
    Put(PreText_CityName, RCurMapInfo::GetCityName(curPar->city));
    const int lmt = TrickCFG::GetCityTimesLmt();
    const int times = NumberUtils::TruncToInt(RTrick::NumberOf(js, "times"));
    // leftNum is what remains of the limit: with a limit of 5 and times at 2 it is 3.
    Put(PreText_Times,
        LanguageCFG::GetText("trick_city_times_mh", Rep::GetRep("leftNum", lmt - times, "maxNum", lmt)));
    if (PreText_Times != nullptr && PreText_Times->Parent() != nullptr)
        if (auto* ui = PreText_Times->Parent()->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    const JsonData eff = RTrick::EffValues(js);
    for (size_t i = 0; i < statusList.size(); ++i) {
        if (statusList[i] == nullptr) continue;
        const int n = static_cast<int>(i);
        if (n == 0) {
            Put(statusList[i], ValName(0) + ":" + warnName);
        } else {
            Put(statusList[i],
                ValName(n) + ":" + NumText(100 - RTrick::NumberOf(eff, "val" + std::to_string(n))) + "%");
        }
    }
    TrickStoryHooks::setVideo(VideoUI, TrickCFG::GetVideoUrl(alert, false), true);
    if (ImG_State != nullptr) ImG_State->SetImageIndex(GetState(), false, false);
}

void FightPreviewTrickMod::FixedUpdate() {
    TezModExtend::FixedUpdate();
    if (!rfNextFrame) return;
    // Cleared before drawing, so a redraw requested during RefreshUi is kept for the next step.
    // Several requests before one step lead to a single redraw.
    rfNextFrame = false;
    RefreshUi();
}

void FightPreviewTrickMod::BtnTrickStart_ClickFun(const std::any&, const std::string&) {
    // Nothing is redrawn here; the page changes when a push reaches OnTrick.
    if (curPar) RTrick::StartTrickSelect(curPar->city);
}

void FightPreviewTrickMod::Btn_TimesReset_ClickFun(const std::any&, const std::string&) {
    if (curPar) RTrick::TryResetCityTrick(curPar->city, true, true);
}

void FightPreviewTrickMod::OnTrick(const std::string&, const std::any& data) {
    const JsonData* found = LongCmdDispatchValue::ValueOf(data);
    // A push without both fields is ignored entirely and does not count as a change for the
    // opener.
    if (found == nullptr || !IsObj(*found) || !found->ContainsKey("result") || !found->ContainsKey("type"))
        return;
    if (!curPar) return;
    const JsonData& value = *found;
    curPar->trickValueChanged = true;
    const int result = JsonReads::IntIfNumber(value, "result", 0);
    // The fallback -1 matches no branch below, so with a result of 0 or more such a push only sets
    // the changed flag.
    const int type = JsonReads::IntIfNumber(value, "type", -1);
    // A negative result wins over the type: it reloads and redraws, as type 2 does. Type 1 plays
    // an outcome, and type 0 opens the list with the draw animation.
    if (result < 0 || type == 2) {
        Sort(true);
        rfNextFrame = true;
    } else if (type == 1) {
        // ResultIE reads the value over many frames, so it gets its own copy instead of the
        // dispatched data.
        resultCor_ = StartRoutine(ResultIE(TezJson::JsonObjectUtils::Clone(value)));
    } else if (type == 0) {
        // The JSON is not reloaded here. DrawIE does that at its start, and until then the forced
        // state selects the list page.
        curPar->state_force = 1;
        ani_state0_to_state1 = true;
        rfNextFrame = true;
    }
}

platform::Routine FightPreviewTrickMod::DrawIE() {
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    Sort(true);
    const std::vector<JsonData> gens = RTrick::GenList(curPar->cityTrickJs);
    const auto cards = genCardist();
    for (size_t i = 0; i < cards.size(); ++i) {
        FightPreviewTrickGenItemUIControl* card = cards[i];
        if (card == nullptr) continue;
        if (i < gens.size()) {
            // Must come before SetGenINFO, which draws at once only on an active card. The alpha
            // of 0 set afterwards keeps the card invisible.
            card->Object()->SetActive(true);
            card->SetGenINFO(gens[i]);
            SetAlpha(card->Object(), 0);
        } else {
            SetAlpha(card->Object(), 0);
            card->Object()->SetActive(false);
        }
    }
    co_await AdviserDialogueIE(0, true);
    if (Gone(life)) co_return;
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    Show(TrickListUI0, true);
    SetAlpha(TrickListUI0, 1);
    // The reloaded state already chooses the advisers' line; the same state decides below between
    // the list and the empty message.
    const std::string line =
        TrickCFG::GetRandMSG(GetState() != 0 ? "considering1" : "considering0", TimePick(1000));
    // Started beside this coroutine and not awaited, so the pause below lasts the same for a short
    // line and a long one.
    typingCor_ = StartRoutine(WordByWordIE(
        Text_Consider != nullptr ? Text_Consider->Handle() : std::weak_ptr<SceneObject>(), line, true));
    co_await platform::WaitRealSeconds(kConsiderSeconds);
    if (Gone(life) || !curPar) co_return;
    if (GetState() != 0) {
        if (TrickListUI0 != nullptr)
            fadeCor_ =
                StartRoutine(platform::Tween::FadeCanvasGroup(TrickListUI0->Handle(), 1, 0, kFadeSeconds));
        // The fade runs on its own, so this waits for its length before the panel is hidden;
        // hiding it earlier would cut the fade off.
        co_await platform::WaitRealSeconds(kFadeSeconds);
        if (Gone(life)) co_return;
        Show(TrickListUI0, false);
        RefreshTrickListUI(true);
    } else {
        // State 0 after the reload means there are no proposals to list. The player is told, and
        // the redraw returns to the start page.
        MessageManager::ShowMsg(MODNAME, LanguageCFG::GetText("trick_request_Trick_Empty"));
        rfNextFrame = true;
    }
}

void FightPreviewTrickMod::RefreshTrickListUI(bool doAni) {
    Show(TrickListUI1, false);
    listCor_ = StartRoutine(TrickListIE(doAni));
}

platform::Routine FightPreviewTrickMod::TrickListIE(bool doAni) {
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    // Hidden first, so rows of an earlier list are not visible when the panel is switched on
    // again.
    for (FightPreviewTrickItemUIControl* row : trickItemList)
        if (row != nullptr) row->Object()->SetActive(false);
    co_await AdviserDialogueIE(1, doAni);
    if (Gone(life)) co_return;
    co_await platform::WaitRealSeconds(1);
    if (Gone(life) || !curPar) co_return;
    Show(TrickListUI1, true);
    const std::vector<JsonData> gens = RTrick::GenList(curPar->cityTrickJs);
    for (size_t i = 0; i < trickItemList.size(); ++i) {
        FightPreviewTrickItemUIControl* row = trickItemList[i];
        if (row == nullptr) continue;
        // With two proposals, rows 0 and 1 are filled and the others stay hidden. Proposals beyond
        // the number of rows are not shown.
        row->Object()->SetActive(i < gens.size());
        if (i < gens.size()) row->SetTrickJs(curPar->city, static_cast<int>(i), gens[i], curPar->cityTrickJs);
    }
}

platform::Routine FightPreviewTrickMod::AdviserDialogueIE(int index, bool doAni) {
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    if (SceneObject* head = GetObjByName("Raw_Head"))
        if (auto* image = head->GetComponent<ImageBase>()) image->SetImageName(RBasic::GetIconURL());
    Put(GetObjByName("PreText_Nick"), RBasic::GetNick());
    SceneObject* ask = GetObjByName("Text_AskMSG");
    Put(ask, "");
    const std::string line = TrickCFG::GetRandMSG(index != 0 ? "ask_trick_1" : "ask_trick_0", TimePick(0));
    // Awaited, so the caller goes on only when the line is fully typed. Without animation the line
    // is set in one go below.
    if (doAni && ask != nullptr) co_await WordByWordIE(ask->Handle(), line, true);
    if (Gone(life)) co_return;
    // Searched again, because typing takes many frames and the pointer from before may no longer
    // be valid.
    Put(GetObjByName("Text_AskMSG"), line);
    co_await platform::NextFrame();
}

// The handle and the line are taken by value: the coroutine runs on after the call, when
// references to the caller's arguments could dangle.
platform::Routine FightPreviewTrickMod::WordByWordIE(std::weak_ptr<SceneObject> text, std::string line,
                                                     bool doAni) {
    auto put = [&text](const std::string& s) {
        if (!Gone(text)) TezModBase::SetText(text.lock().get(), s);
    };
    if (!doAni) {
        put(line);
        co_return;
    }
    put("");
    const int length = Utf16::Length(line);
    // Counts UTF-16 units from the empty text up to the full one, with two frames per step: 20
    // units take 21 steps, or 42 frames.
    for (int k = 0; k <= length; ++k) {
        if (Gone(text)) co_return;
        put(Utf16::Substring(line, 0, k));
        co_await platform::NextFrame();
        co_await platform::NextFrame();
    }
    put(line);
}

// Plays an outcome in a fixed order: the story, the general's line, an extra event if the push has
// one, then the result window. Each of the first three stages sets a flag in its callback, and the
// coroutine looks at that flag once a frame before going on.
platform::Routine FightPreviewTrickMod::ResultIE(JsonData value) {
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    LockLoading(0, "加载中...");
    co_await platform::NextFrame();
    if (Gone(life) || !curPar) co_return;
    const bool success = JsonReads::IntIfNumber(value, "success", 0) == 1;
    const int warnOld = JsonReads::IntIfNumber(value, "warn_old", 0);
    const std::string genId = JsonReads::TextIfText(value, "gen_id");
    const std::string trickId = JsonReads::TextIfText(value, "trick_id");
    const bool extEvent = JsonReads::IntIfNumber(value, "ext_event", 0) != 0;
    const JsonData rwdArr = value.ContainsKey("ext_rwdArr") ? value["ext_rwdArr"] : JsonData(nullptr);
    // Read once, so the general's line and the extra event's line use the same pick even if
    // another push reloads the JSON in between.
    const int rand = Rand(curPar->cityTrickJs);

    JsonData ids = JsonData::NewArray();
    ids.AddString(kStoryID);
    // The replacements must exist before the story runs. Its end callback removes them, so this
    // general and city do not carry over into a later run. The video goes by the alert in the
    // push, not the city's present one.
    StoryCFGRep::CreateRepStoryCFGList(
        kStoryArea, ids,
        Rep::GetRep("gen0", genId, "cityName", RCurMapInfo::GetCityName(curPar->city), "trickVideoUrl",
                    TrickCFG::GetVideoUrl(warnOld, true)));
    // Shared ownership, because the callback may still run after this coroutine and its locals are
    // gone.
    auto ended = std::make_shared<bool>(false);
    TrickStoryHooks::runAreaStoryList(MODNAME, kStoryArea, {kStoryID}, [ended] {
        StoryCFGRep::ClearRepStoryCFG(kStoryArea, kStoryID);
        *ended = true;
    });
    while (!*ended) {
        co_await platform::NextFrame();
        if (Gone(life)) co_return;
    }
    UnLockLoading();
    RU3Sou::PlayUI(success ? "laugh_wen" : "tanqi_wu");

    auto accepted = std::make_shared<bool>(false);
    TrickDialogue line;
    line.opener = MODNAME;
    line.genId = genId;
    line.msg = TrickCFG::GetTrickRandMSG(trickId, success ? 1 : 2, rand);
    line.onButton = [accepted](const std::string& element) {
        // Just these two elements count as accepting the line; for others the flag stays unset and
        // the coroutine keeps waiting.
        if (element != "MaskBack" && element != "DialogueBack") return false;
        *accepted = true;
        return true;
    };
    TrickStoryHooks::openDialogue(line);
    while (!*accepted) {
        co_await platform::NextFrame();
        if (Gone(life)) co_return;
    }
    if (extEvent) {
        auto shown = std::make_shared<bool>(false);
        TrickDialogue ext;
        ext.opener = MODNAME;
        ext.genId = genId;
        ext.msg = TrickCFG::GetRandMSG(std::string("ext_evt_msg_") + (success ? "1" : "0"), rand);
        ext.rwdArr = rwdArr;
        const std::string opener = MODNAME;
        // Captures copies and not the window, so showing the rewards does not depend on the window
        // still being open when the click comes.
        ext.onButton = [shown, rwdArr, opener](const std::string& element) {
            if (element != "MaskBack" && element != "DialogueBack") return false;
            RwdShowPm pm;
            pm.rwdDataArr = TezJson::JsonObjectUtils::Clone(rwdArr);
            RunRwdListWindow::Show(opener, pm);
            *shown = true;
            return true;
        };
        TrickStoryHooks::openDialogue(ext);
        while (!*shown) {
            co_await platform::NextFrame();
            if (Gone(life)) co_return;
        }
    }
    auto par = std::make_shared<ModPar_FightPreviewTrickResultMod>();
    par->success = success ? 1 : 0;
    par->resultJs = TezJson::JsonObjectUtils::Clone(value);
    // The window is looked up again through its handle, because it may have closed before the
    // result window calls back. In that case the callback just returns true.
    par->completeFunc = [life](int button) {
        const auto obj = life.lock();
        auto* mod =
            obj != nullptr && !obj->IsDestroyed() ? obj->GetComponent<FightPreviewTrickMod>() : nullptr;
        return mod != nullptr ? mod->ResultComplete(button) : true;
    };
    UIClass::OpenUIMod(kResultModName, par, MODNAME, true, false, -1, true, false);
}

bool FightPreviewTrickMod::ResultComplete(int button) {
    // Button 1 closes the window, 0 reloads and starts another selection, and other values reload
    // and redraw the page.
    if (button == 1) {
        ReleaseMeDelay(true);
    } else if (button == 0) {
        Sort(true);
        againCor_ = StartRoutine(AgainIE());
    } else {
        Sort(true);
        rfNextFrame = true;
    }
    return true;
}

platform::Routine FightPreviewTrickMod::AgainIE() {
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    // The new selection is requested three frames later and not from inside the result window's
    // callback. The window may close in between, so it is checked after each frame.
    for (int i = 0; i < 3; ++i) {
        co_await platform::NextFrame();
        if (Gone(life)) co_return;
    }
    if (curPar) RTrick::StartTrickSelect(curPar->city);
}

void FightPreviewTrickMod::BindClickFuns(ClickFunBinder<FightPreviewTrickMod>& t) {
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("BtnTrickStart_ClickFun", &FightPreviewTrickMod::BtnTrickStart_ClickFun)
        .Fun("Btn_TimesReset_ClickFun", &FightPreviewTrickMod::Btn_TimesReset_ClickFun);
}

}  // namespace tez
