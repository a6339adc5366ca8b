/*
 * Static functions run a talk service: a timer looks whether the interval has passed, picks a city
 * that is not the player's, draws a line for its king and announces it by notice through one
 * shared value. The instance methods are the bubble, which shows whatever speaker and text
 * SetDialoguage hands it. The service never calls a bubble directly; notices are the only link out
 * of it. The service's state, such as the last city, the interval and the line cache, is static,
 * so there is one talk service however many bubbles exist.
 */
#include "worldmap/CityDialogueBubbleControl.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "app/TimeTaskManager.h"
#include "battle/engine/WarBasicCfg.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/ListUtils.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/MotionBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/GenCircleIconControl.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

// One value for all announcements, overwritten by each ShowCityDialogue. A receiver that needs it
// later has to take its own copy, for instance with CopyFrom.
ProgramState<CityDialogueBubbleControl::BubbleCityDiaValue>
    CityDialogueBubbleControl::BubbleCityDiaValue::instance{
        "CityDialogueBubbleControl.BubbleCityDiaValue.instance"};

// Copies field by field, so a field added to the value has to be added here too.
void CityDialogueBubbleControl::BubbleCityDiaValue::CopyFrom(const BubbleCityDiaValue& other) {
    msg = other.msg;
    genID = other.genID;
    genName = other.genName;
    city = other.city;
    level = other.level;
    waitSec = other.waitSec;
}

// ---- the talk service

void CityDialogueBubbleControl::StartDialoguage() {
    // The flag keeps a second start from adding another timer, whose id would replace the first
    // and leave that one impossible to delete.
    if (!evtExist) InitMainEvt();
}

void CityDialogueBubbleControl::DisDialoguage() {
    if (evtExist) DisMainEvt();
}

void CityDialogueBubbleControl::InitMainEvt() {
    evtExist = true;
    timeFrameID =
        TimeTaskManager::AddTimer(AUTO_RUN_INTERVAL, AUTO_RUN_INTERVAL, 0, [](uint32_t) { MainFrameFunc(); });
}

void CityDialogueBubbleControl::DisMainEvt() {
    evtExist = false;
    TimeTaskManager::DelTimer(timeFrameID);
    timeFrameID = 0;
    // Back to 0 so that MainFrameFunc draws a new interval after the next start.
    dia_lastTime = 0;
}

void CityDialogueBubbleControl::MainFrameFunc() {
    const float lower = WarBasicCfg::map_dialogue_interval[0];
    const float upper = WarBasicCfg::map_dialogue_interval[1];
    // The interval is drawn only while one of the two is 0 and is then kept from talk to talk.
    // With bounds of 10 and 20 a draw of 0.25 gives 12.5 seconds.
    if (dia_lastTime == 0 || dia_interval == 0) {
        dia_lastTime = lower;
        // Both bounds included: the draw may be exactly 1.
        dia_interval = lower + MathUtils::GetRandomFloat() * (upper - lower);
    }
    const float now = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    if (now - dia_lastTime > dia_interval) {
        // Stamped before the attempt, so one that ends without a talk also waits a whole interval
        // before the next.
        dia_lastTime = now;
        ShowDialoguageNormal();
    }
}

void CityDialogueBubbleControl::ShowDialoguageNormal() {
    const TezModBase* top = UIClass::GetTopUIModBase();
    // Talks only while the map window is on top; under another window the turn is simply lost.
    if (top == nullptr || top->MODNAME != WorldMapPVEMod::kModName) return;
    if (RCurMapInfo::GetMapIndex() == 0) return;
    dia_cacheCityList.clear();
    const JsonData cfg = RCurMapInfo::GetCurMapCFG();
    const JsonData cities =
        cfg.IsObject() && cfg.ContainsKey("cityDict") ? cfg["cityDict"] : JsonData(nullptr);
    if (cities.IsObject())
        for (const auto& key : cities.Keys()) {
            const std::string city(key);
            // The player's own cities do not speak.
            if (!RCurMapInfo::CaseMyCity(city)) dia_cacheCityList.push_back(city);
        }
    if (dia_cacheCityList.empty()) return;
    std::string city = ListUtils::GetRndElement(dia_cacheCityList);
    // Up to four more draws to avoid the city that was drawn last. It can still repeat, and with a
    // single candidate it always does.
    for (int draw = 1; draw < 5 && city == dia_city; ++draw)
        city = ListUtils::GetRndElement(dia_cacheCityList);
    if (city.empty()) {
        Logger::Error("没找到");
        return;
    }
    // Remembered before a line is found, so a city without one also counts as the last drawn.
    dia_city = city;
    // A city without a king gives an empty id, for which GetRandomKingMsg returns no line, and the
    // talk ends below.
    const std::string king = RCurMapInfo::GetCityKingID(city).value_or("");
    const std::string line = GetRandomKingMsg(king, city);
    if (line.empty()) return;
    ShowCityDialogue(0, city, "", line, 0, "");
}

void CityDialogueBubbleControl::ShowCityDialogue(int level, const std::string& city, const std::string& genID,
                                                 const std::string& msg, float waitSec,
                                                 const std::string& genName) {
    BubbleCityDiaValue& value = BubbleCityDiaValue::instance;
    value.level = level;
    value.city = city;
    value.genID = genID;
    value.msg = msg;
    // 0 stands for the configured show time, which is what the service's own talks pass.
    value.waitSec = waitSec == 0 ? WarBasicCfg::map_city_dialogue_show_time : waitSec;
    value.genName = genName;
    // The notice carries its data as std::any, which is read back only by its exact type:
    // receivers have to ask for a pointer to const.
    const BubbleCityDiaValue* shared = &value;
    Notice::DispatchEvent(SHOW, shared);
    // Sent after SHOW and only for level 0; talks of other levels send no such notice.
    if (level == 0) Notice::DispatchEvent(HIDE_IF_NOT, shared);
}

void CityDialogueBubbleControl::HideDialogue(int level) {
    Notice::DispatchEvent(HIDE_LEVEL, level);
}

// Goes from the map's group to the king's entry to its "t_arr", and draws one line from there. An
// empty result means no talk, whichever step found nothing.
std::string CityDialogueBubbleControl::GetRandomKingMsg(const std::string& genID, const std::string& cityID) {
    const JsonData table = GameCFG::GetConfig(ExcelCfgInfo::cityMasterTalk);
    if (!table.IsObject()) return {};
    // For the map root0 the key is "talks_root0".
    const std::string mapGroup = "talks_" + RCurMapInfo::GetMapID();
    // A map's own group replaces the general one.
    const std::string groupKey = table.ContainsKey(mapGroup) ? mapGroup : std::string("talks");
    const JsonData group = table.ContainsKey(groupKey) ? table[groupKey] : JsonData(nullptr);
    if (genID.empty() || !group.IsObject() || !group.ContainsKey(genID)) return {};
    // "near" needs a city linked to one of the player's; without a city the line is an "away" one.
    const std::string side = cityID.empty() || !RCurMapInfo::CaseCityLinkMyCity(cityID) ? "away" : "near";
    const JsonData king = group[genID];
    const JsonData entries = king.IsObject() && king.ContainsKey("t_arr") ? king["t_arr"] : JsonData(nullptr);
    // Only the count is reset, so the strings keep their memory between calls. Slots from
    // cacheMsgListLen on may hold lines of an earlier king and must not be read.
    cacheMsgListLen = 0;
    if (entries.IsArray())
        for (int i = 0; i < entries.Count(); ++i) {
            if (static_cast<size_t>(cacheMsgListLen) >= cacheMsgList.size()) cacheMsgList.emplace_back();
            cacheMsgList[cacheMsgListLen++] = JsonReads::TextIfText(entries[i], side);
        }
    if (cacheMsgListLen == 0) return {};
    // The draw may be exactly 1: the last line then.
    const int at =
        static_cast<int>(std::floor(MathUtils::GetRandomFloat() * static_cast<float>(cacheMsgListLen)));
    // With 4 lines a draw of 0.6 gives index 2, while a draw of 1 gives 4, which is brought back
    // to 3.
    return cacheMsgList[std::clamp(at, 0, cacheMsgListLen - 1)];
}

// ---- the bubble

void CityDialogueBubbleControl::SetDialoguage(const std::string& _genID, const std::string& msg,
                                              const std::string& _cityID, const std::string& _genName) {
    genID = _genID;
    genMsg = msg;
    cityID = _cityID;
    genName = _genName;
    // Comes after the four fields are set, because it reads them, and before the motion, which has
    // to start from the finished layout.
    RefreshUi();
    if (auto* motion = Object()->GetComponent<MotionBase>()) {
        // From its end state: the layout above may have started it, and a restart records the
        // element as it stands as the state to end in.
        motion->MotionClear();
        motion->ResetMotion();
    }
}

void CityDialogueBubbleControl::SetDefault() {
    // Shows the last talk again, if there is one. The fields are passed to their own setter by
    // reference; assigning a string to itself leaves it unchanged.
    if (!genID.empty() && !genMsg.empty()) SetDialoguage(genID, genMsg, cityID, genName);
}

void CityDialogueBubbleControl::IntUiFunc() {
    GenCircleIcon = GetComponentByObjName<GenCircleIconControl>("GenCircleIcon");
    Text_Msg = GetObjByName("Text_Msg");
}

void CityDialogueBubbleControl::DisUiFunc() {
    if (GenCircleIcon != nullptr) GenCircleIcon->DoClearUICtrl();
    GenCircleIcon = nullptr;
    Text_Msg = nullptr;
}

void CityDialogueBubbleControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // With these empty, SetDefault has nothing to bring back.
    genID.clear();
    genMsg.clear();
    cityID.clear();
    genName.clear();
}

void CityDialogueBubbleControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // No mini picture in a talk: the king's full face.
    if (GenCircleIcon != nullptr) GenCircleIcon->SetGenID(genID, false);
    // A name that was handed in wins; otherwise it is looked up by id and kept in the field.
    if (genName.empty() && !genID.empty()) genName = GenCFG::GetGenName(genID, 0, 0);
    // Only the name goes through AddIndexColor; the message is appended after it and keeps the
    // text's own colour.
    const std::string namePart = LanguageCFG::AddIndexColor("    " + genName + "：", 2);
    if (Text_Msg != nullptr) TextDispatch::SetText(Text_Msg, namePart + genMsg);
    // Last, since the size to adjust to depends on the text just set.
    if (auto* ui = Object()->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

}  // namespace tez
