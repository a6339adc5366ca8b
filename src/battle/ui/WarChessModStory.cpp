// The battle window's battle plays (scripted events at the playback's pause points), the round
// banner, the skill spotlight, the life highlight, the speech bubbles over generals and the
// tutorial's cell target.
#include <algorithm>
#include <charconv>
#include <optional>

#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/EndJudgment.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/ShowActiveSkill.h"
#include "battle/ui/VSRoundPlayUIControl.h"
#include "battle/ui/WarChessFtTeamTipControl.h"
#include "battle/ui/WarChessMod.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MissionCFG.h"
#include "core/Logger.h"
#include "core/TextFormat.h"
#include "missions/base/MissionCondition.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "story/base/StoryBattleHooks.h"
#include "ui/framework/CompUtils.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Reads "mission {0} {1} does not exist and was skipped automatically". RunMid fills {0} with the
// mission area and {1} with the mission id, both for the on-screen message and for the log.
constexpr const char* kMissingMission = "任务不存在 {0} {1} 已经自动跳过";

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part. The
// result therefore has at least one element, which lets callers read index 0 without a check.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The whole text must be a number. "12" gives 12 and "-1" gives -1, while "12a", " 12", "+12", an
// empty text or a value beyond int give nullopt.
std::optional<int> ToInt(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// A condition value of the type the rule needs; a wrong type is a configuration error.
struct BadValue {
    // The entry member that failed its check, kept for the log line in CaseStory.
    std::string key;
};

// A missing key, a null and a wrong type all throw the same BadValue, so a rule never compares
// against a made-up default. CaseStory catches it per entry.
int IntPar(const JsonData& entry, const char* key) {
    const JsonData v = entry.ContainsKey(key) ? entry[key] : JsonData(nullptr);
    if (v.IsNull() || (!v.IsInt() && !v.IsLong())) throw BadValue{key};
    return v.ToInt();
}

std::string StrPar(const JsonData& entry, const char* key) {
    const JsonData v = entry.ContainsKey(key) ? entry[key] : JsonData(nullptr);
    if (v.IsNull() || !v.IsString()) throw BadValue{key};
    return v.ToString();
}

bool IsObj(const JsonData& v) {
    return !v.IsNull() && v.IsObject();
}

// The prefix picks the table member in CaseStory as well as the mission area and completion name
// in RunMid, so both must go through this same test.
bool IsNor(const std::string& storyListID) {
    return storyListID.starts_with("nor_");
}

// Generals without data, without a board object or with a destroyed one are passed over, so the
// map may hold units that have already left the board.
void SetModelsLayer(const std::map<int, GenDataPtr>& allGen, int layer) {
    for (const auto& [hash, gen] : allGen) {
        if (gen == nullptr) continue;
        // the general's board object with its model and every child
        if (const auto obj = gen->itemObj.lock(); obj != nullptr && !obj->IsDestroyed())
            CompUtils::SetLayer(obj.get(), layer, -1);
    }
}

// The map id of the battle's plays: the current map, or in test-demo mode the story list's
// "root" part.
std::string PlayMapID(const std::string& storyListID) {
    // In test-demo mode "root3_a_1" gives "root3". An id without an underscore is taken whole, and
    // one that does not start with "root" falls back to "root0".
    if (!WorldMapPVESceneBase::isTestDemo) return RCurMapInfo::GetMapID();
    const std::string head = storyListID.substr(0, storyListID.find('_'));
    return head.starts_with("root") ? head : std::string("root0");
}

}  // namespace

// Picks the first entry of the battle's list whose rule matches type and holds, then runs its
// mission. The meaning of parInt and par depends on type. True means a story was started and its
// end callback will end the pause. On every false return the pause has already been ended, so the
// caller must not wait for a callback.
bool WarChessMod::CaseStory(int type, int parInt, const std::any& par) {
    if (warData == nullptr) {
        BatPlayPauseEnd();
        return false;
    }
    WarData& war = *warData;
    // Holds the mission ids already fired in this battle. It is created on the first call, so the
    // dereference below is valid.
    if (!war.findMidList) war.findMidList.emplace();
    const std::string& listID = war.storyListID;
    const JsonData table = GameCFG::GetConfig("battlePlay");
    // "nor_" lists share the member "battlePlays"; the others sit under a member per map, such as
    // "battlePlays_root3".
    const std::string member =
        IsNor(listID) ? std::string("battlePlays") : "battlePlays_" + PlayMapID(listID);
    JsonData list(nullptr);
    if (!listID.empty() && IsObj(table) && table.ContainsKey(member) && IsObj(table[member]) &&
        table[member].ContainsKey(listID))
        list = table[member][listID];
    if (list.IsNull() || !list.IsArray()) {
        BatPlayPauseEnd();
        return false;
    }
    // The pointer form of any_cast gives null instead of throwing when par holds another type.
    // Rules that need par test for null first, so a call with the wrong payload simply does not
    // match.
    const std::string* parStr = std::any_cast<std::string>(&par);
    const int* parNum = std::any_cast<int>(&par);
    std::vector<std::string>& fired = *war.findMidList;
    const auto wasFired = [&fired](const std::string& id) {
        return std::find(fired.begin(), fired.end(), id) != fired.end();
    };
    std::string findMID;
    // Table order is priority: the scan ends at the first entry that holds and has not fired yet.
    for (int i = 0; i < list.Count(); ++i) {
        const JsonData entry = list[i];
        if (!IsObj(entry) || !entry.ContainsKey("startRule") || entry["startRule"].IsNull() ||
            !entry["startRule"].IsInt() || entry["startRule"].ToInt() != type)
            continue;
        bool holds = false;
        try {
            switch (type) {
                // These two types have no further condition; matching startRule is enough.
                case 7:
                case 2:
                    holds = true;
                    break;
                // Both the round and the step within it must be equal, so the entry can hold at
                // just one point of the battle's sequence.
                case 1:
                case 0:
                    holds = war.nowRound == IntPar(entry, "startPar0") &&
                            war.nowRoundStep == IntPar(entry, "startPar1");
                    break;
                // The value is tested with >=, so a jump past the threshold still triggers the
                // entry. The fired list is what stops it from repeating at later pauses.
                case 10:
                case 9:
                    holds = war.winVal >= IntPar(entry, "startPar0") &&
                            war.nowRoundStep == IntPar(entry, "startPar1");
                    break;
                // Matches a cell key passed in par. A hashID such as "p_3_5" is compared as it
                // stands and yields the cell (3, 5).
                case -1: {
                    if (!entry.ContainsKey("hashID")) break;
                    std::string key = StrPar(entry, "hashID");
                    const std::vector<std::string> parts = Split(key, '_');
                    if (parts.size() >= 3) {
                        // The cell of a special object is looked up, and the key is rebuilt in the
                        // plain form: "p_so_a_b" with the object at (4, 7) becomes "p_4_7" before
                        // the comparison.
                        if (parts[1] == "so") {
                            if (parts.size() < 4) throw BadValue{"hashID"};
                            const GridCell cell = SpecialObjectInfo::GetSpecialObjectInfo(parts[2], parts[3]);
                            // Remembered for ShowFtTeamXYDialogue, which uses this cell when it is
                            // called with -1000, -1000. It is written before the key is compared,
                            // so each examined entry that names a cell replaces the previous one.
                            nearHashXY = {cell.x, cell.y};
                            key = parts[0] + "_" + std::to_string(cell.x) + "_" + std::to_string(cell.y);
                        } else {
                            const auto x = ToInt(parts[parts.size() - 2]);
                            const auto y = ToInt(parts[parts.size() - 1]);
                            if (x && y) nearHashXY = {*x, *y};
                        }
                    }
                    holds = parStr != nullptr && key == *parStr;
                    break;
                }
                // startPar0 is converted with GetIndexSorted before it is compared with parInt, so
                // the table's number and the caller's index are not interchangeable. Type 5 does
                // the same but compares a text in par.
                case 6:
                    holds = parNum != nullptr && war.GetIndexSorted(IntPar(entry, "startPar0")) == parInt &&
                            IntPar(entry, "startPar1") == *parNum;
                    break;
                case 5:
                    holds = parStr != nullptr && war.GetIndexSorted(IntPar(entry, "startPar0")) == parInt &&
                            StrPar(entry, "startPar1") == *parStr;
                    break;
                // parInt packs two numbers: the team in the thousands and a value from 0 to 999
                // below it. With startPar0 "50" and startPar1 "g,2", a parInt of 2045 holds for
                // par "g" (team 2, 45 < 50), while 2050 does not.
                case 8: {
                    const std::vector<std::string> who = Split(StrPar(entry, "startPar1"), ',');
                    const std::optional<int> below = ToInt(StrPar(entry, "startPar0"));
                    if (!below) throw BadValue{"startPar0"};
                    // Without a second part the team stays -1, which accepts every team. A part
                    // that is present but not a number, as in "g,", is treated as a table error.
                    std::optional<int> team = -1;
                    if (who.size() > 1) team = ToInt(who[1]);
                    if (!team) throw BadValue{"startPar1"};
                    holds = parStr != nullptr && who[0] == *parStr &&
                            (*team == -1 || *team == parInt / 1000) && parInt % 1000 < *below;
                    break;
                }
                case 3:
                case 4:
                    // (a relation or round of the wrong type is the table's fault: logged below)
                    if (entry.ContainsKey("startPar0") && entry.ContainsKey("startPar1")) {
                        // The results are dropped on purpose; the calls are made for their
                        // exception. CaseNowRound catches BadValue itself and returns false, so
                        // without them a wrong type would go unlogged.
                        StrPar(entry, "startPar0");
                        IntPar(entry, "startPar1");
                    }
                    holds = CaseNowRound(entry);
                    break;
                default:
                    break;
            }
        } catch (const BadValue& bad) {
            // The catch sits inside the loop, so one bad entry does not keep later entries from
            // being tried.
            Logger::Error("battlePlay {0} entry {1}: \"{2}\" is not of the rule's type; the entry is skipped",
                          listID, i, bad.key);
            continue;
        }
        if (!holds) continue;
        if (!entry.ContainsKey("missID") || entry["missID"].IsNull() || !entry["missID"].IsString()) {
            Logger::Error("battlePlay {0} entry {1}: no \"missID\"; the entry is skipped", listID, i);
            continue;
        }
        const std::string mid = entry["missID"].ToString();
        // Going on instead of stopping lets several entries share a rule: the first call runs the
        // first one, the next call runs the second.
        if (wasFired(mid)) continue;
        if (mid == "justRun") {
            // Never recorded: it runs again whenever its rule applies.
            if (entry.ContainsKey("jsonData")) MapLogic::WarChessAction(entry["jsonData"], nullptr);
            // findMID stays empty, so the code after the loop ends the pause at once; an immediate
            // action has no story whose end could do it.
            break;
        }
        findMID = mid;
        break;
    }
    if (findMID.empty()) {
        BatPlayPauseEnd();
        return false;
    }
    // "noMark_" is 7 characters, so the length test asks for at least one more: "noMark_a" can
    // repeat, a bare "noMark_" is recorded. Recording comes before RunMid, so a mission that is
    // refused or skipped there is not tried again.
    if (!(findMID.size() >= 8 && findMID.starts_with("noMark_"))) fired.push_back(findMID);
    return RunMid(findMID);
}

bool WarChessMod::CaseNowRound(const JsonData& entry) const {
    // The round condition is optional: an entry lacking either parameter holds in any round.
    if (!entry.ContainsKey("startPar0") || !entry.ContainsKey("startPar1")) return true;
    try {
        const std::string relation = StrPar(entry, "startPar0");
        const int round = IntPar(entry, "startPar1");
        // The current round is the left operand and the table's round the right one; without
        // battle data the current round counts as 0.
        return MissionCondition::DataCompNumValCase(warData != nullptr ? warData->nowRound : 0, relation,
                                                    round);
    } catch (const BadValue&) {
        return false;
    }
}

// Starts the mission's story and keeps CaseStory's contract: true leaves ending the pause to the
// story's callback, and each false path calls BatPlayPauseEnd first. A new early return must do
// the same, or the battle stays paused.
bool WarChessMod::RunMid(const std::string& findMID) {
    const std::string listID = warData != nullptr ? warData->storyListID : std::string();
    const bool nor = IsNor(listID);
    const std::string area = nor ? std::string("P_Nor_Miss") : "storyCfg_" + PlayMapID(listID);
    const JsonData cfg = MissionCFG::GetMissCFG(area, findMID);
    if (cfg.IsNull()) {
        if (WorldMapPVESceneBase::isTestDemo)
            MessageManager::ShowMsg(kModName, TextFormat::Format(kMissingMission, area, findMID));
        else
            Logger::Error(kMissingMission, area, findMID);
        BatPlayPauseEnd();
        return false;
    }
    if (!WorldMapPVESceneBase::isTestDemo) {
        // Completion is tracked under its own name, which equals the area for "nor_" lists only.
        // The completion check and the story start use this name, while the closing check uses the
        // area.
        const std::string completion = nor ? std::string("P_Nor_Miss") : std::string("AREA_P_Pve");
        if (BattleServices::isMissComplete(completion, findMID) ||
            BattleServices::canMissClose(area, findMID)) {
            BatPlayPauseEnd();
            return false;
        }
        RunMissExtPm pm;
        pm.endCallAction = &WarChessMod::BatPlayPauseEnd;
        if (StoryBattleHooks::tryRunMissionNormal(kModName, completion, findMID, pm)) return true;
        // The story system refused: nothing else would end the pause.
        Logger::Warning("[WarChessMod] the story of {0} {1} did not start; the battle goes on", completion,
                        findMID);
        BatPlayPauseEnd();
        return false;
    }
    const std::string storyId = IsObj(cfg) && cfg.ContainsKey("actionData") && !cfg["actionData"].IsNull()
                                    ? cfg["actionData"].ToString()
                                    : std::string();
    // A story still listed here is logged, but the new one runs anyway.
    if (!playMids.empty())
        Logger::Error("playMids.Count = " + std::to_string(playMids.size()) + " run " + findMID + " " +
                      storyId);
    playMids.push_back(storyId);
    // Captures the id by value and fetches the window again when it runs, because the window may
    // be gone by the time the story ends. One matching entry is removed per call, so two runs of
    // the same id need two endings.
    const auto done = [storyId] {
        if (WarChessMod* mod = WarChessMod::warChessMod) {
            const auto at = std::find(mod->playMids.begin(), mod->playMids.end(), storyId);
            if (at != mod->playMids.end()) mod->playMids.erase(at);
        }
        BatPlayPauseEnd();
    };
    RunMissExtPm pm;
    pm.storyId = storyId;
    pm.endCallAction = done;
    if (StoryBattleHooks::tryRunMissionNormalDirect("SkillTest", area, StoryBattleHooks::getDebugCommonID(),
                                                    pm))
        return true;
    Logger::Warning("[WarChessMod] the story {0} did not start; the battle goes on", storyId);
    // Called by hand because the refused story will not call it; this also takes the id back out
    // of playMids.
    done();
    return false;
}

// Ends the pause itself when there is no banner or no battle data. Otherwise the banner's callback
// does so, after hiding the banner.
void WarChessMod::CasePlayRound(int, int, const std::any&) {
    VSRoundPlayUIBaseControl* banner =
        VSRoundPlay != nullptr ? VSRoundPlay->GetComponentInChildren<VSRoundPlayUIBaseControl>(true)
                               : nullptr;
    if (banner == nullptr || warData == nullptr) {
        BatPlayPauseEnd();
        return;
    }
    VSRoundPlay->SetActive(true);
    // -1 is passed on when the battle has no end judgment and so no round limit to read.
    const int maxRound =
        warData->endJudgmentInfo != nullptr ? warData->endJudgmentInfo->maxRoundNum_Fail : -1;
    banner->SetRound(warData->GetIndexSorted(warData->nowRoundStep), warData->nowRound, maxRound, [] {
        if (WarChessMod* mod = WarChessMod::warChessMod; mod != nullptr && mod->VSRoundPlay != nullptr)
            mod->VSRoundPlay->SetActive(false);
        BatPlayPauseEnd();
    });
}

// The common exit of every battle play. Order taking resumes even when the window no longer
// exists; the buttons come back only if it does.
void WarChessMod::BatPlayPauseEnd() {
    ServerToClient::takeOrderPauseBol = true;
    if (warChessMod != nullptr) warChessMod->StartGameCase(true);
}

// False hides all four controls. True shows each one subject to its own condition, so a replay, a
// battle with hidden buttons or an entrance battle keeps its control hidden after a play ends.
// Without battle data no condition applies.
void WarChessMod::StartGameCase(bool val) {
    const bool replay = warData != nullptr && warData->isRePlay;
    const bool hideBut = warData != nullptr && warData->hideBut;
    const bool deployed = warData != nullptr && warData->isEntrance == 1;
    if (skillButCanvasExObj != nullptr) skillButCanvasExObj->SetActive(val && !replay);
    if (rightUpClickObj != nullptr) rightUpClickObj->SetActive(val && !hideBut);
    if (btnRestraintObj != nullptr) btnRestraintObj->SetActive(val && !deployed);
    if (downClickObj != nullptr) downClickObj->SetActive(val);
    if (val && rightUpClickObj != nullptr)
        if (auto* ui = rightUpClickObj->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

// ---- skill spotlight

void WarChessMod::CreatShowActiveSkill(const GenDataPtr& skillGen, const std::string& skillID,
                                       const std::map<int, GenDataPtr>& allGen) {
    // A second call while the stage is dark skips the spotlight and the darkening and goes
    // straight to the layer change below.
    if (!isDark) {
        ShowActiveSkill::CreatShowActiveSkill(skillGen, skillID);
        // A brightening still running keeps the stage lit: no new darkening starts over it.
        if (!SpaceLightIntensityCor.IsRunning())
            SpaceLightIntensityCor = platform::RoutineHost::OnObject(Object()).Start(SpaceDarkIE(true));
        isDark = true;
    }
    // Done on every call, so generals that join while the stage is already dark are moved too.
    // ClearLightChange puts back just the generals it is given, so its map should cover the same
    // ones.
    SetModelsLayer(allGen, 11);
}

void WarChessMod::ClearLightChange(const GenDataPtr&, const std::string&,
                                   const std::map<int, GenDataPtr>& allGen) {
    if (isDark) {
        // A darkening still in progress must stop first, or two routines would write the light and
        // the camera in the same frames.
        SpaceLightIntensityCor.Stop();
        SpaceLightIntensityCor = platform::RoutineHost::OnObject(Object()).Start(SpaceDarkIE(false));
        isDark = false;
    }
    SetModelsLayer(allGen, 0);
}

// Fades the light and moves the camera together over 0.1 seconds. Here a is the brightness, 1 for
// lit and 0 for dark. When darkening, 0.025 seconds in gives p = 0.25 and a = 0.75, so the camera
// has covered a quarter of its way in.
platform::Routine WarChessMod::SpaceDarkIE(bool needDec) {
    constexpr double kTime = 0.1;
    // Looked up again at each use, since the map or its camera may disappear between frames.
    const auto rig = [this]() -> CameraFollow* {
        return mapMoveAndScale != nullptr ? mapMoveAndScale->cameraFollow.Get() : nullptr;
    };
    if (needDec) {
        if (CameraFollow* r = rig()) {
            // The distance is saved at every darkening, the angle only while its backup is
            // negative, so later darkenings reuse the first saved angle.
            camDisBK = r->camDis;
            if (camAngleBK < 0) camAngleBK = r->camAngle;
        }
    }
    // Unscaled time keeps the fade's length independent of the game's speed setting.
    const double start = platform::Engine::UnscaledTime();
    while (true) {
        co_await platform::NextFrame();
        const double elapsed = platform::Engine::UnscaledTime() - start;
        if (elapsed >= kTime) break;
        const float p = static_cast<float>(elapsed / kTime);
        const float a = needDec ? 1 - p : p;
        if (CameraFollow* r = rig()) {
            r->camDis = camDisBK - (1 - a) * WarBasicCfg::fightCamDisNearVal;
            r->camAngle = camAngleBK - (1 - a) * WarBasicCfg::fightCamAngleNearVal;
        }
        MapLogic::SetLightIntensity(a);
    }
    // The loop breaks before applying the end value, so the final light is set here. Brightening
    // also writes the saved camera values back exactly, which leaves no remainder from the last
    // step.
    if (needDec) {
        MapLogic::SetLightIntensity(0);
    } else {
        if (CameraFollow* r = rig()) {
            r->camDis = camDisBK;
            r->camAngle = camAngleBK;
        }
        MapLogic::SetLightIntensity(1);
    }
    SpaceLightIntensityCor.Detach();
}

// ---- life highlight

void WarChessMod::LifeHighlight(const GenDataPtr& skillGen, const std::string&) {
    // Dims the click canvas, then moves this general's rect under a separate parent. A missing
    // general still leaves the canvas dimmed until ClearLifeHighlight.
    if (cityClickCanvasCG != nullptr) cityClickCanvasCG->SetAlpha(0.15f);
    if (skillGen == nullptr || cityClickCanvasBackupTr == nullptr) return;
    if (platform::SceneObject* rect = genClickRect(*skillGen)) rect->SetParent(cityClickCanvasBackupTr, true);
}

void WarChessMod::ClearLifeHighlight(const GenDataPtr&, const std::string&) {
    if (cityClickCanvasCG != nullptr) cityClickCanvasCG->SetAlpha(1);
    if (cityClickCanvasBackupTr == nullptr || cityClickCanvasTr == nullptr) return;
    // Each SetParent takes the child out of this parent, so index 0 is the next one every time;
    // counting upwards would skip children. All moved rects return, whichever general the call
    // names.
    while (cityClickCanvasBackupTr->ChildCount() > 0)
        cityClickCanvasBackupTr->GetChild(0)->SetParent(cityClickCanvasTr, true);
}

// ---- speech bubbles

void WarChessMod::ShowFtTeamDialogue(const std::string& genID, const std::string& msg, float showTime,
                                     int findTeamIndex, std::function<void(bool)> action, bool follow,
                                     bool skipIfNoGen) {
    // A general that is not found is passed on as null, and the overload below reports it through
    // action(false).
    const GenDataPtr gen =
        warData != nullptr ? warData->GetGenData(genID, findTeamIndex, !skipIfNoGen) : nullptr;
    ShowFtTeamDialogue(gen, msg, showTime, std::move(action), follow);
}

// action tells the caller how it went: false at once when the general has no bubble control, true
// when the bubble's own callback runs. Callers that wait on it are thus released in both cases.
void WarChessMod::ShowFtTeamDialogue(const GenDataPtr& genData, const std::string& msg, float showTime,
                                     std::function<void(bool)> action, bool follow) {
    platform::SceneObject* tip = genData != nullptr ? genTipObj(*genData) : nullptr;
    auto* ctrl = tip != nullptr ? tip->GetComponent<WarChessFtTeamTipControl>() : nullptr;
    if (ctrl == nullptr) {
        if (action) action(false);
        return;
    }
    // Zero is replaced only in auto mode; otherwise it reaches the bubble unchanged.
    if (showTime == 0 && MapLogic::isAuto) showTime = WarBasicCfg::fight_gen_dialogue_def_show_time;
    std::string text = msg;
    static constexpr std::string_view kPlaceholder = "[genName]";
    // Show names may come from other players: markup in them stays text.
    const std::string name = LanguageCFG::EscapeMarkup(GenCFG::GetGenName(genData->id, 0));
    // The search resumes behind the inserted name, so a name that itself contains "[genName]" is
    // not expanded again and cannot make the loop endless.
    for (size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + name.size()))
        text.replace(at, kPlaceholder.size(), name);
    ctrl->ShowDialoguage(
        text, showTime,
        [action = std::move(action)] {
            if (action) action(true);
        },
        follow);
}

void WarChessMod::ShowFtTeamXYDialogue(int X, int Y, const std::string& msg, float showTime,
                                       std::function<void(bool)> action, bool follow) {
    // The pair -1000, -1000 stands for the cell last stored by CaseStory's hashID rule. Both
    // values must match; one alone is used as a coordinate.
    if (X == -1000 && Y == -1000) {
        X = nearHashXY.x;
        Y = nearHashXY.y;
    }
    const GenDataPtr gen = warData != nullptr ? warData->GetXYGenData(X, Y) : nullptr;
    ShowFtTeamDialogue(gen, msg, showTime, std::move(action), follow);
}

// ---- tutorial cell target

void WarChessMod::CorrectGridClickXY(const std::string& objName) {
    // The name is kept even when no cell can be read from it. "btn|3,5" gives the cell (3, 5), and
    // parts after the second are ignored.
    nearGridClickObjName = objName;
    const size_t bar = objName.find('|');
    if (bar == std::string::npos) return;
    const std::vector<std::string> xy = Split(objName.substr(bar + 1), ',');
    if (xy.size() < 2) return;
    const std::optional<int> x = ToInt(xy[0]), y = ToInt(xy[1]);
    if (!x || !y) {
        Logger::Warning("[WarChessMod] CorrectGridClickXY: no cell in {0}", objName);
        return;
    }
    // The cell is stored before the grid object is checked, so it is up to date even when there is
    // nothing to position.
    nearGridClickX = *x;
    nearGridClickY = *y;
    platform::Vector2 size;
    // size is filled in by this call and must be read after it.
    const platform::Vector3 pos = MapLogic::GetWizardGridClickPos(*x, *y, size);
    if (gridClickObj == nullptr) return;
    if (auto* rect = gridClickObj->GetComponent<platform::RectTransform>()) {
        rect->SetAnchoredPosition({pos.x, pos.y});
        rect->SetSizeDelta(size);
    }
}

void WarChessMod::HideWizardGrid() {
    MapLogic::HideWizardGrid();
}

}  // namespace tez
