/*
 * Starts mission stories and keeps at most one player for each pair of area and mission. A request
 * passes the login check, has its story id resolved, clears the pair's old player and those of
 * missions no longer running, and then hands a new player to InitPlay. GlobalResult builds a
 * player when a result comes in for a running mission that has none, and the story list plays its
 * stories one after another through the same direct start. The player dictionary, the running flag
 * and the list routine are shared by all callers.
 */
#include "story/RunMissionManager.h"

#include <cstdlib>
#include <utility>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/StoryCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonReads.h"
#include "missions/AreaMissions.h"
#include "missions/Mission.h"
#include "net/LongCmdDispatchValue.h"
#include "story/StoryPlayer.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

using TezJson::IsArr;
using TezJson::IsObj;
using TezJson::JsonData;
using TezJson::JsonReads;

const std::string& RunMissExtPm::cfgMissId() {
    // Looked up on first use and then kept. Empty stands for not yet known, so a lookup that finds
    // nothing is repeated on the next call. area and missId must be filled in before the first
    // call.
    if (cfgMissId_.empty()) cfgMissId_ = AreaMissions::GetMissCFGMissID(area, missId);
    return cfgMissId_;
}

const std::string& RunMissExtPm::city() {
    // Kept in the same way; a mission without a city yields an empty text and is looked up again
    // each time.
    if (city_.empty()) city_ = AreaMissions::GetMissCity(area, missId, nullptr).value_or("");
    return city_;
}

bool RunMissionManager::TryRunMission(const std::string& opener, const std::string& area,
                                      const std::string& missId, int defStoryIndex, int parIndex,
                                      bool forcePlay) {
    // storyId is left empty here, which makes the direct start resolve the story from
    // defStoryIndex.
    auto pm = std::make_shared<RunMissExtPm>();
    pm->storyIndex = defStoryIndex;
    pm->parIndex = parIndex;
    pm->force = forcePlay;
    return TryRunMissionNormal(opener, area, missId, std::move(pm));
}

bool RunMissionManager::TryRunMissionNormal(const std::string& opener, const std::string& area,
                                            const std::string& missId, std::shared_ptr<RunMissExtPm> extPm) {
    Init();
    // Init returns nothing, so its refusal shows only in running still being false.
    if (!running) return false;
    return TryRunMissionNormalDirect(opener, area, missId, std::move(extPm));
}

// Starts without the login check of TryRunMissionNormal. On false no player has been made, and a
// player the mission already had is left alone, because the old one is dropped only after every
// check has passed.
bool RunMissionManager::TryRunMissionNormalDirect(const std::string& opener, const std::string& area,
                                                  const std::string& missId,
                                                  std::shared_ptr<RunMissExtPm> extPm) {
    std::string story;
    if (StoryPlayer::CaseDebugCommonID(missId) && extPm && !extPm->storyId.empty()) {
        // The shared debug mission takes its story from the caller, so its configuration is
        // created for that story before anything below relies on it.
        MissionCFGRep::CreateCommonStoryMissCFG(area, missId, extPm->storyId);
        if (StoryCFG::GetStoryCFG(area, extPm->storyId).IsNull()) {
            MessageManager::ShowMsg(NAME,
                                    TextFormat::Format("story配置为null {0} {1}", area, extPm->storyId));
            return false;
        }
        extPm->ResetMainParam(area, missId);
        story = extPm->storyId;
    } else {
        if (!extPm) extPm = std::make_shared<RunMissExtPm>();
        extPm->ResetMainParam(area, missId);
        Mission* mission = AreaMissions::GetMission(area, missId, false);
        if (mission != nullptr) {
            // A finished mission plays again only when forced or when played as a copy.
            if (!extPm->force && !extPm->copy_play && mission->IsComplete()) {
                extPm->Clear();
                Logger::Error("非强制执行也非跳转，不执行任务剧情播放！！！！任务已经完成了！！！！area = " +
                              area + " missId = " + missId);
                return false;
            }
            // A story id given by the caller wins. Otherwise the mission's action picks one by
            // storyIndex, and without a mission object the area's lookup is asked. An absent id
            // becomes empty and is refused below.
            story = !extPm->storyId.empty()
                        ? extPm->storyId
                        : mission->action()->GetRealStoryId(extPm->storyIndex).value_or("");
        } else {
            story = !extPm->storyId.empty() ? extPm->storyId
                                            : AreaMissions::GetMissStoryID(area, missId, 0, -1).value_or("");
        }
        if (story.empty()) {
            // Copied out because Clear comes before the log line that still needs the index.
            const int storyIndex = extPm->storyIndex;
            extPm->Clear();
            Logger::Error(TextFormat::Format(
                "尝试播放剧情realStoryId = null    area = {0} missId = {1} storyIndex = {2}", area, missId,
                storyIndex));
            return false;
        }
    }
    DisPlayer(area, missId);
    CheckClearIllegalPlayerExcept(area, missId);
    std::shared_ptr<StoryPlayer> player = GetNextPlayer(area, missId);
    // Has to come before InitPlay, as extPm is moved away in that call.
    SetPlayerExtParam(*player, extPm.get());
    player->InitPlay(opener, area, missId, story, std::move(extPm));
    return true;
}

// Expects par as a key, a $ and the mission id, with anything after a second $ ignored. For a$12$x
// the separators are at 1 and 4, which gives key a and mission 12; a$12 gives the same. True means
// that par names a configured mission, whatever TryRunMission answers.
bool RunMissionManager::TryRunMissionJson(const JsonData& json) {
    const std::string par = JsonReads::TextIfText(json, "par");
    const size_t bar = par.find('$');
    if (par.empty() || bar == std::string::npos) return false;
    const size_t next = par.find('$', bar + 1);
    const std::string k = par.substr(0, bar);
    const std::string missId =
        par.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    const std::optional<std::string> area = MissionCFGInfo::GetAreaFromK(k);
    if (!area || MissionCFG::GetMissCFG(*area, missId).IsNull()) return false;
    TryRunMission(std::string(NAME), *area, missId, 0, 0, false);
    return true;
}

std::shared_ptr<StoryPlayer> RunMissionManager::GetRunningPlayer(const std::string& area,
                                                                 const std::string& missId) {
    // Uses find rather than the index operator, so asking about an unknown area or mission adds no
    // empty entries.
    const auto a = cachePlayerDict.find(area);
    if (a == cachePlayerDict.end()) return nullptr;
    const auto m = a->second.find(missId);
    return m == a->second.end() ? nullptr : m->second;
}

namespace {

// Players still held when the process ends go before the statics they give their records back
// to (the pools, the listeners): those were made before the first player, so they go after this.
void ReleasePlayersAtExit() {
    // The local keeps the players until the function ends, so their destructors meet a dictionary
    // that is already empty.
    auto players = std::move(RunMissionManager::cachePlayerDict.Get());
    RunMissionManager::cachePlayerDict.clear();
}

}  // namespace

std::shared_ptr<StoryPlayer> RunMissionManager::GetNextPlayer(const std::string& area,
                                                              const std::string& missId) {
    // A function's static is initialised once, so the exit handler is registered with the first
    // player and not again.
    static const bool releasedAtExit = std::atexit(&ReleasePlayersAtExit) == 0;
    (void)releasedAtExit;
    auto player = std::make_shared<StoryPlayer>();
    player->Clear();
    player->Init();
    std::shared_ptr<StoryPlayer>& slot = cachePlayerDict[area][missId];
    // A player replaced here goes only when the step that replaced it ends.
    std::shared_ptr<StoryPlayer> old = std::move(slot);
    // The slot is empty while the old player is cleared, so a lookup of this mission made from
    // inside Clear finds no player rather than one half cleared.
    if (old) old->Clear();
    slot = player;
    return player;
}

void RunMissionManager::DisPlayer(const std::string& area, const std::string& missId) {
    const auto a = cachePlayerDict.find(area);
    if (a == cachePlayerDict.end()) return;
    const auto m = a->second.find(missId);
    if (m == a->second.end()) return;
    // Taken out and erased before Clear, so code reached from there no longer finds the entry. The
    // local keeps the player alive until the function returns.
    std::shared_ptr<StoryPlayer> player = std::move(m->second);
    a->second.erase(m);
    if (player) player->Clear();
}

void RunMissionManager::CheckClearIllegalPlayerExcept(const std::string& exceptArea,
                                                      const std::string& exceptMissID) {
    // DisPlayer erases from the dictionary being walked, which would invalidate the loop, so the
    // keys are copied first.
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& [area, players] : cachePlayerDict)
        for (const auto& [missId, player] : players) keys.emplace_back(area, missId);
    for (const auto& [area, missId] : keys) {
        // The excepted pair keeps its player even when its mission is not running.
        if (area == exceptArea && missId == exceptMissID) continue;
        if (!AreaMissions::IsMissRunning(area, missId)) DisPlayer(area, missId);
    }
}

void RunMissionManager::SetPlayerExtParam(StoryPlayer& player, const RunMissExtPm* extPm) {
    if (extPm != nullptr) player.copy_play = extPm->copy_play;
}

void RunMissionManager::DispatchParResult(const std::string& area, const std::string& missId,
                                          const std::string& storyId, int parIndex, int result) {
    // Gives a result produced in the program the same fields that GlobalResult reads from a
    // record, so listeners handle both alike.
    LongCmdDispatchValue record;
    record.cmd = std::string(StoryPlayer::EVT_RESULT);
    record.value = JsonData::NewObject();
    record.value.SetString("area", area);
    record.value.SetString("missId", missId);
    record.value.SetString("storyId", storyId);
    record.value.SetInt("parIndex", parIndex);
    record.value.SetInt("result", result);
    Notice::DispatchEvent(StoryPlayer::EVT_RESULT, record);
}

void RunMissionManager::GlobalResult(const std::string&, const std::any& data) {
    const JsonData* found = StoryPlayer::ResultValue(data);
    if (found == nullptr) return;
    const JsonData value = *found;
    const std::string area = value["area"].ToText(), missId = value["missId"].ToText();
    // Only a mission without a player needs one made here. With a player present the record is
    // left alone.
    if (GetRunningPlayer(area, missId)) return;
    Logger::Info("s2c_rid_mission_story_dispatch_par_result = " + value.ToJson());
    if (!AreaMissions::IsMissRunning(area, missId)) {
        Logger::Info("s2c_rid_mission_story_dispatch_par_result notRunning " + value.ToJson());
        return;
    }
    CheckClearIllegalPlayerExcept(area, missId);
    std::shared_ptr<StoryPlayer> player = GetNextPlayer(area, missId);
    // Set ahead of InitPlay; the place to go on from is taken from the record below.
    player->autoRun = false;
    auto pm = std::make_shared<RunMissExtPm>();
    pm->ResetMainParam(area, missId);
    pm->storyId = value["storyId"].ToText();
    pm->parIndex = value["parIndex"].ToInt();
    // pm is copied rather than moved, as its parIndex is read again afterwards.
    player->InitPlay(std::string(NAME), area, missId, pm->storyId, pm);
    // The step is set first so that the result applies to the right one. Only the number 1 counts
    // as success; a value that is not a number reads as 0. A record with neither key leaves the
    // player as InitPlay set it up.
    if (value.ContainsKey("result")) {
        player->SetCurPlayStpIndex(pm->parIndex);
        player->DefaultCallResult(JsonReads::IntIfNumber(value, "result", 0) == 1);
    } else if (value.ContainsKey("exceptError")) {
        player->SetNextFrameJumpIndex(-1);
    }
}

void RunMissionManager::RunAreaStoryList(const std::string& opener, const std::string& area,
                                         std::vector<std::string> storyIDs, std::function<void()> compFunc) {
    // Only one list runs at a time. A list cut off here does not reach its compFunc.
    areaStoryListCor.Stop();
    areaStoryListCor =
        UIClass::StartRoutine(IERunAreaStoryList(opener, area, std::move(storyIDs), std::move(compFunc)));
}

// The parameters are taken by value because they live on in the routine across its waits, when
// references to the caller's texts could be gone.
platform::Routine RunMissionManager::IERunAreaStoryList(std::string opener, std::string area,
                                                        std::vector<std::string> storyIDs,
                                                        std::function<void()> compFunc) {
    // Shared with the end-call actions, which may run after this routine was stopped.
    struct State {
        size_t index = 0;
        bool playing = false;
        bool ended = false;  // the next story starts only in a frame after this end
    };
    auto state = std::make_shared<State>();
    while (state->index < storyIDs.size()) {
        // With two stories, the first holds the loop here frame by frame. Its end raises ended and
        // moves index to 1; the next pass lowers ended and waits one more frame, and only then
        // does the second start.
        if (state->playing || state->ended) {
            state->ended = false;
            co_await platform::NextFrame();
            continue;
        }
        // Raised before the start because the story may end within that very call. Raised
        // afterwards, it would overwrite the end and the list would wait for good.
        state->playing = true;
        auto pm = std::make_shared<RunMissExtPm>();
        pm->storyId = storyIDs[state->index];
        // Captures the shared state and nothing of the routine itself, whose locals are gone once
        // it is stopped.
        pm->endCallAction = [state] {
            state->playing = false;
            state->ended = true;
            ++state->index;
        };
        if (!TryRunMissionNormalDirect(opener, area, StoryPlayer::GetDebugCommonID(), pm)) {
            // A story that cannot start counts as ended, so the list goes on.
            Logger::Error("the story " + storyIDs[state->index] + " of the story list of " + area +
                          " cannot start: counted as ended");
            // ended stays down, so the next story is tried at once, without a frame in between.
            state->playing = false;
            ++state->index;
        }
    }
    // Reached once the last story has ended or failed to start, and straight away for an empty
    // list.
    if (compFunc) compFunc();
    co_await platform::NextFrame();
}

void RunMissionManager::Init() {
    // The test demo may play stories without a login.
    if (!ApplicationState::CaseLoginedGameSrv() && !WorldMapPVESceneBase::isTestDemo) {
        Logger::Error("非登录状态禁止执行剧情 ！！！！！！");
        return;
    }
    // Every start comes through here, so the logout listener is added only on the first call after
    // a Dispose.
    if (running) return;
    running = true;
    // Static handlers here, taken away by identity in Dispose and StopGlobal.
    Notice::AddListener(NAME, ApplicationEvent::LOGOUT, NoticeCallback::Of<&RunMissionManager::Logout>(), 0)
        .Keep();
}

void RunMissionManager::Logout(const std::string&, const std::any&) {
    Dispose();
}

void RunMissionManager::Dispose() {
    if (!running) return;
    // Lowered before the players are cleared, so a Dispose reached from one of their Clear calls
    // returns at once.
    running = false;
    Notice::RemoveListener(NAME, ApplicationEvent::LOGOUT, NoticeCallback::Of<&RunMissionManager::Logout>());
    // Moved out first: clearing a player may reach the manager again.
    auto players = std::move(cachePlayerDict.Get());
    cachePlayerDict.clear();
    for (auto& [area, byMission] : players)
        for (auto& [missId, player] : byMission)
            if (player) player->Clear();
}

// Independent of Init and running: once this listener is in place, GlobalResult can build a player
// before any mission was started by hand.
void RunMissionManager::StartGlobal() {
    Notice::AddListener(NAME, StoryPlayer::EVT_RESULT, NoticeCallback::Of<&RunMissionManager::GlobalResult>(),
                        0)
        .Keep();
}

void RunMissionManager::StopGlobal() {
    Notice::RemoveListener(NAME, StoryPlayer::EVT_RESULT,
                           NoticeCallback::Of<&RunMissionManager::GlobalResult>());
    // Ends the list itself; a story it has already started keeps its player.
    areaStoryListCor.Stop();
}

}  // namespace tez
