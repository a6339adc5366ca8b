// Stage scripts: the kinds that create, move, change, animate and remove generals, create and
// switch special objects, and change the battle's own values. Each writes the board's copy and,
// when the engine keeps a copy of its own, the engine's (a general's twin there found by hash),
// so that the engine's later results agree with the board.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/WarGenCon.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "core/json/JsonReads.h"
#include "platform/scene/SceneObject.h"
#include "tools/base/EditStage.h"
#include "tools/base/GenGridFun.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

void Report(const MapLogic::ActionCallback& callback, bool ok) {
    if (callback) callback(ok);
}

// The engine's copy when it is a battle of its own; none when the board and the engine share one
// (then the board's write is the engine's too).
WarData* EngineCopy() {
    const WarDataPtr& engine = ServerLogic::warData;
    return engine && engine != MapLogic::warData ? engine.get() : nullptr;
}

// Null both when there is no battle and when the side does not exist, so callers need one check
// for the two cases.
TeamData* BoardTeam(int teamIndex) {
    return MapLogic::warData ? MapLogic::warData->TeamAt(teamIndex) : nullptr;
}

// Also null when board and engine share one battle. Callers use it for a second write, which must
// not happen then: a value that is added to would be counted twice.
TeamData* EngineTeam(int teamIndex) {
    WarData* engine = EngineCopy();
    return engine != nullptr ? engine->TeamAt(teamIndex) : nullptr;
}

// Matched by hash and not by id, because several generals of a side can carry the same id.
GenDataPtr Twin(const GenData& gen) {
    WarData* engine = EngineCopy();
    return engine != nullptr ? BasicDataLogic::GetGenData(gen.hash, *engine) : nullptr;
}

// Every general of the side with the id, in list order (collected, so the caller may change the
// lists); a side that does not exist has none.
std::vector<GenDataPtr> GensWithId(TeamData* team, const std::string& id) {
    std::vector<GenDataPtr> found;
    if (team != nullptr)
        for (const GenDataPtr& g : team->genList)
            if (g && g->id == id) found.push_back(g);
    return found;
}

// List index of the first general of the side with the id; -1 for none.
int FirstIndex(const TeamData* team, const std::string& id) {
    if (team == nullptr) return -1;
    for (size_t i = 0; i < team->genList.size(); ++i)
        if (team->genList[i] && team->genList[i]->id == id) return static_cast<int>(i);
    return -1;
}

// A general and its engine twin (none when the copies are one).
template <class F>
void WithTwin(const GenDataPtr& gen, F&& write) {
    // The function may run twice, once per copy, so it must not depend on being called once. It
    // must also leave the hash alone, since the twin is looked up by it after the first write.
    write(*gen);
    if (GenDataPtr twin = Twin(*gen)) write(*twin);
}

// The general leaves its side's list and is appended to the new side's.
void MoveToSide(TeamData& from, TeamData& to, const GenDataPtr& gen) {
    // Finds this very object, not one with the same id, and changes neither list if it is missing.
    // The reference passed in must not be an element of the old list, because the erase would
    // shift or destroy it. Indexes held for either list may be out of date afterwards.
    auto it = std::find(from.genList.begin(), from.genList.end(), gen);
    if (it == from.genList.end()) return;
    from.genList.erase(it);
    to.genList.push_back(gen);
}

void SetDest(TeamData* team, const std::string& id, const std::optional<GridCell>& dest) {
    if (team == nullptr) return;
    // The old entry goes first, so an id has at most one destination. Without a new cell this
    // amounts to removing it.
    std::erase_if(team->destPoint, [&id](const auto& entry) { return entry.first == id; });
    if (dest) team->destPoint.emplace_back(id, *dest);
}

bool InList(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    // Empty pieces are dropped and spaces are kept: "a,,b" gives "a" and "b", and an empty text
    // gives no ids. The loop may start at the very end of the text, as after a trailing comma,
    // where the search finds nothing and ends it.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) ids.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// The general has joined the board's copy with its model built, or its model failed to load (it
// is then shown without one: the creation still ends).
bool JoinedAndLoaded(const JsonData& record) {
    if (!record || !record.IsObject() ||
        !JsonReads::IsNumber(record.ContainsKey("hash") ? record["hash"] : JsonData()))
        return true;  // not created by the engine (another round or side): nothing to wait for
    const WarDataPtr war = MapLogic::warData;
    const GenDataPtr gen = war ? BasicDataLogic::GetGenData(record["hash"].ToInt(), *war) : nullptr;
    // Has a hash but is not in the board's copy yet: the caller asks again next frame.
    if (!gen) return false;
    const WarGenCon* model = gen->warGenCon.Get();
    if (model == nullptr) return true;  // shown without a model (headless board)
    // A failed load counts as finished too, otherwise one broken model would hold up the script
    // for good.
    return model->loadDone || model->loadFailed;
}

// A released model answers nothing more: a new one takes its place on the general's object.
void RebuildModel(const GenDataPtr& gen) {
    WarGenCon* model = gen->warGenCon.Get();
    // The object is fetched before the release and kept, since the new component goes onto it. A
    // general shown without a model has nothing to rebuild.
    platform::SceneObject* object = model != nullptr ? model->Object() : nullptr;
    if (object == nullptr) return;
    model->Release();
    object->RemoveComponent(model);
    object->AddComponent<WarGenCon>()->InitGen(gen);
}

}  // namespace

// ---- generals: creation

void MapLogic::CreatGen_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int teamIndex = action["teamIndex"].ToInt();
    const std::string id = action["id"].ToText();
    if (BoardTeam(teamIndex) == nullptr) {
        Logger::Error("CreatGen_WarChessAction 没有这个阵营：{0}", teamIndex);
        Report(callback, false);
        return;
    }
    GenGridFun builder;
    builder.teamIndex = teamIndex;
    builder.genID = id;
    if (action.ContainsKey("showName")) builder.showName = action["showName"].ToText();
    builder.diffCoefficient = action["diff"].ToInt();
    builder.x = action["x"].ToInt();
    builder.y = action["y"].ToInt();
    builder.toward = JsonReads::ToIntIfPresent(action, "toward", 0);
    if (action.ContainsKey("aiType")) builder.aiType = action["aiType"].ToInt();
    // The order of these steps matters. The script's "adapt" is written after the basic info and
    // before the difficulty step, and "moveRound", the skills and "life" after the difficulty
    // step, so that what the script states is written last.
    builder.SetGenBasicInfo();
    if (action.ContainsKey("adapt")) {
        const int adapt = action["adapt"].ToInt();
        // A number outside the table is ignored, and the builder keeps the value it has.
        if (adapt >= 0 && adapt < static_cast<int>(GenGridFun::adaptStrArr.size()))
            builder.adaptStr = GenGridFun::adaptStrArr[adapt];
    }
    builder.SetGenDiff();
    if (action.ContainsKey("moveRound")) builder.moveRound = action["moveRound"].ToInt();
    EditStage::SetGenGridSkill(builder, JsonReads::ToIntIfPresent(action, "extSkillNum", 0), 0);
    if (action.ContainsKey("skillID")) {
        const JsonData skills = action["skillID"];
        // Only the third and fourth skill slots (indexes 2 and 3) can be named here. One given
        // skill fills index 2 alone, and entries after the second are ignored.
        for (int i = 0; i < 2 && i < skills.Count(); ++i) builder.skillIDArr[2 + i] = skills[i].ToText();
    }
    if (action.ContainsKey("life")) builder.life = action["life"].ToInt();

    JsonData gen = builder.GetJson();
    gen.SetInt("flag", teamIndex);
    // These values are written straight into the finished record, so they must come after GetJson.
    if (action.ContainsKey("maxLife")) gen.SetInt("maxLife", action["maxLife"].ToInt());
    if (action.ContainsKey("isNPC")) gen.SetBool("isNPC", action["isNPC"].GetBoolean());
    if (action.ContainsKey("isRun")) {
        const bool isRun = action["isRun"].GetBoolean();
        gen.SetBool("isAtt", isRun);
        gen.SetBool("isRun", isRun);
    }
    if (!creatGenListJson) creatGenListJson = JsonData::NewArray();
    // Generals gather in a static list until an action without "delayCreat" 1 arrives. Two delayed
    // actions followed by a normal one hand the engine three generals in a single call.
    creatGenListJson.AddJsonData(gen);
    if (JsonReads::ToIntIfPresent(action, "delayCreat", 0) == 1) {
        Report(callback, true);
        return;
    }
    const JsonData list = creatGenListJson;
    // These two settings come from the action that closes the batch and hold for the whole of it.
    // Without "noCam", a batch of one goes step by step and a larger one does not.
    const bool stepByStep = action.ContainsKey("noCam") ? action["noCam"].GetBoolean() : list.Count() == 1;
    const bool coincide = JsonReads::ToIntIfPresent(action, "coincide", 1) != 0;
    if (!creatGenReturnDatas) creatGenReturnDatas = JsonData::NewArray();
    const JsonData returnDatas = creatGenReturnDatas;
    // The static slots are emptied before the engine is called, so a creation started from within
    // this one begins a batch of its own and does not add to this list.
    creatGenListJson = nullptr;
    creatGenReturnDatas = nullptr;
    const WarDataPtr engine = ServerLogic::warData;
    if (!engine || !warData) {
        // Nothing can create the batch: it is dropped, and the script hears so.
        Logger::Error("CreatGen_WarChessAction 没有战斗数据，无法创建武将：{0}", Logger::Excerpt(id));
        Report(callback, false);
        return;
    }
    ServerLogic::CaseCreatGen(returnDatas, *engine, list, std::string(), stepByStep, coincide, false);
    // Success is not reported here. The routine gets the results to play and the list of records
    // whose generals must be on the board first.
    UIClass::StartRoutine(CreatGenWaitDoneIE(callback, returnDatas, list)).Detach();
}

platform::Routine MapLogic::CreatGenWaitDoneIE(ActionCallback callback, JsonData returnDatas, JsonData list) {
    const int results = returnDatas && returnDatas.IsArray() ? returnDatas.Count() : 0;
    // The joins are played one after the other, each awaited before the next begins. Results of
    // another kind are passed over.
    for (int i = 0; i < results; ++i) {
        const JsonData result = returnDatas[i];
        if (JsonReads::TextIfText(result, "t") == "joinGen") co_await JoinGen(result);
    }
    for (;;) {
        // The battle was torn down meanwhile: nothing left to wait for.
        if (!warData) {
            Report(callback, false);
            co_return;
        }
        bool all = true;
        // Asks all over again each frame and stops asking at the first general who is not ready.
        // An empty list counts as ready, so the script goes on at once.
        for (const JsonData& record : list.Elements()) all = all && JoinedAndLoaded(record);
        if (all) break;
        co_await platform::NextFrame();
    }
    Report(callback, true);
}

// ---- generals: moving

void MapLogic::MoveGen_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int teamIndex = action["teamIndex"].ToInt();
    TeamData* team = BoardTeam(teamIndex);
    std::string id;
    if (action.ContainsKey("id")) {
        id = action["id"].ToText();
    } else if (action.ContainsKey("genX") && action.ContainsKey("genY")) {
        const GridCell at{action["genX"].ToInt(), action["genY"].ToInt()};
        bool found = false;
        if (team != nullptr)
            for (const GenDataPtr& g : team->genList)
                if (g && g->XY == at) {
                    id = g->id;
                    found = true;
                }
        if (!found) {
            Logger::Error("MoveGen_WarChessAction 根据genX、genY没有能找到武将");
            Report(callback, false);
            return;
        }
    } else {
        Logger::Error("MoveGen_WarChessAction 没有武将信息id或genX、genY节点");
        Report(callback, false);
        return;
    }
    // The player's selection is cleared before the general is looked up, so it is gone even if the
    // id turns out to be wrong.
    ClearSelect(true);
    const int index = FirstIndex(team, id);
    if (index < 0) {
        Logger::Error("MoveGen_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
        Report(callback, false);
        return;
    }
    const GenDataPtr gen = team->genList[index];
    const WarData& w = *warData;
    // A missing start is the general's own cell, and a missing destination coordinate is the
    // start's. For a general on (4,5), "dX" 7 alone means a walk to (7,5).
    const GridCell s{JsonReads::ToIntIfPresent(action, "sX", gen->XY.x),
                     JsonReads::ToIntIfPresent(action, "sY", gen->XY.y)};
    const GridCell d{JsonReads::ToIntIfPresent(action, "dX", s.x),
                     JsonReads::ToIntIfPresent(action, "dY", s.y)};
    if (d == gen->XY) {
        Report(callback, true);
        return;
    }
    // A cell takes fightMoveGridFps / speed / 45 s: a speed of 0 or less would never arrive.
    float speed = JsonReads::ToFloatIfKey(action, "speed", 1);
    // Written as "not greater than 0" so that a value that is not a number is caught as well.
    if (!(speed > 0)) speed = 1;
    const float aniSpeed = JsonReads::ToFloatIfKey(action, "aniSpeed", 1);
    // "imm" changes only when the script hears of the end: the walk still runs, but its end
    // function gets an empty callback and the report is made at the bottom of this method.
    const bool imm = JsonReads::ToIntIfPresent(action, "imm", 0) != 0;
    const int back = JsonReads::ToIntIfPresent(action, "back", 0);
    const bool routing = JsonReads::ToIntIfPresent(action, "routing", 1) != 0;
    const int follow = JsonReads::ToIntIfPresent(action, "follow", 0);
    const std::optional<int> dir =
        action.ContainsKey("dir") ? std::optional<int>(action["dir"].ToInt()) : std::nullopt;

    // No usable cell on the whole board: the requested one.
    const GridCell t = BasicDataLogic::GetCoincideXY(d.x, d.y, w, false).value_or(d);
    const std::vector<GridCell> path = MoveGenPath(teamIndex, s, t, routing);

    // A start other than the present cell places the general there first, without a walk.
    if (s != gen->XY) SetGenPos(*gen, s.x, s.y, 0);
    gen->DisCanSel();
    // Both copies hold the destination before the walk starts: a walk without a model ends at
    // once, and its callback may run the next action.
    gen->XY = t;
    TeamData* engineTeam = EngineTeam(teamIndex);
    const GenDataPtr twin = engineTeam != nullptr && index < static_cast<int>(engineTeam->genList.size())
                                ? engineTeam->genList[index]
                                : nullptr;
    if (twin) twin->XY = t;
    if (dir && twin) twin->toward = *dir;
    if (s != t) {
        Logger::Info("开始移动，不是瞬移");
        // The walk turns the general at every step; at its end it takes "dir" when given, and
        // the engine's copy takes the facing the board ends with (its directional areas use it).
        auto done = [gen, twin, dir, callback = imm ? ActionCallback() : callback](bool ok) {
            if (dir) {
                gen->toward = *dir;
                gen->SetToward();
            }
            if (twin) twin->toward = gen->toward;
            Report(callback, ok);
        };
        UIClass::StartRoutine(MoveGenPreviewIE(gen, path, speed, false, done, follow,
                                               aniSpeed / SkillShowGridFunction::FightPlaySpeed(), back))
            .Detach();
    }
    if (dir) {
        gen->toward = *dir;
        gen->SetToward();
    }
    // Exactly one place reports. Here it is for "imm" or when there is no walk, otherwise the
    // walk's end function does it. No walk happens, for instance, when only "sX" and "sY" are
    // given and that cell can be used: the general is simply put there.
    if (imm || s == t) Report(callback, true);
}

std::vector<GridCell> MapLogic::MoveGenPath(int teamIndex, GridCell s, GridCell t, bool routing) {
    const WarData& w = *warData;
    // Board coordinates become grid indexes by taking off the board's lowest ones: with minX at
    // -3, x 2 is index 5. The returned path is in these indexes, not in board coordinates, and
    // runs from the destination back to the start.
    const GridCell ti{t.x - w.minX, t.y - w.minY};
    const GridCell si{s.x - w.minX, s.y - w.minY};
    std::vector<GridCell> path;
    if (routing) {
        constexpr int steps = 200;
        // The trace below relies on the start holding the value "steps" and on cells farther away
        // holding less. From a destination worth 198 it climbs over 199 to 200, which gives a path
        // of three cells.
        const WorkGrid grid = GetRoutingGrid(teamIndex, steps, s.x, s.y);
        // Outside the grid the answer is -1, which no cell on the path is below, so the climb
        // cannot leave the board and its edges need no check of their own.
        const auto value = [&grid](GridCell c) {
            return c.x >= 0 && c.x < static_cast<int>(grid.size()) && c.y >= 0 &&
                           c.y < static_cast<int>(grid[c.x].size())
                       ? grid[c.x][c.y]
                       : -1;
        };
        if (value(ti) >= 0) {
            GridCell c = ti;
            for (;;) {
                path.push_back(c);
                if (value(c) >= steps) break;
                const GridCell near[4] = {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}};
                const GridCell* next = nullptr;
                // The first neighbour with a higher value is taken, in the order x down, x up, y
                // down, y up; it need not be the highest. As values must rise at each step, the
                // climb can neither turn back nor run for ever.
                for (const GridCell& n : near)
                    if (value(n) > value(c)) {
                        next = &n;
                        break;
                    }
                // A dead end throws away what was traced, so the straight path below is used and
                // half a path is never returned.
                if (next == nullptr) {
                    path.clear();
                    break;
                }
                c = *next;
            }
        }
    }
    if (path.empty()) {
        // Along the destination's row to the start column, then along that column to the start.
        const int stepX = si.x >= ti.x ? 1 : -1;
        for (int x = ti.x;; x += stepX) {
            path.push_back({x, ti.y});
            if (x == si.x) break;
        }
        const int stepY = si.y >= ti.y ? 1 : -1;
        for (int y = ti.y;; y += stepY) {
            path.push_back({si.x, y});
            if (y == si.y) break;
        }
    }
    return path;
}

// ---- generals: changes

void MapLogic::ChangeGen_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int teamIndex = action["teamIndex"].ToInt();
    const std::string id = action["id"].ToText();
    const std::vector<GenDataPtr> gens = GensWithId(BoardTeam(teamIndex), id);
    std::optional<int> newSide;
    if (action.ContainsKey("re_teamIndex")) {
        newSide = action["re_teamIndex"].ToInt();
        // The new side is checked before anything is written, so a wrong one leaves all the
        // generals as they were.
        if (BoardTeam(*newSide) == nullptr) {
            Logger::Error("ChangeGen_WarChessAction 没有这个阵营：{0}", *newSide);
            Report(callback, false);
            return;
        }
    }
    const bool rebuild = action.ContainsKey("re_id") || action.ContainsKey("re_adapt");
    // Runs over the collected copy: the body may change the id that was searched for and take
    // generals out of the side's list, either of which would upset a loop over the list itself.
    for (const GenDataPtr& gen : gens) {
        const GenDataPtr twin = Twin(*gen);
        WithTwin(gen, [&action](GenData& g) {
            if (action.ContainsKey("re_id")) g.id = action["re_id"].ToText();
            if (action.ContainsKey("re_showName")) g.showName = action["re_showName"].ToText();
            if (action.ContainsKey("re_life")) g.life = action["re_life"].ToInt();
            if (action.ContainsKey("re_maxLife")) g.maxLife = action["re_maxLife"].ToInt();
            if (action.ContainsKey("re_adapt")) g.adapt = action["re_adapt"].ToInt();
            if (action.ContainsKey("re_moveRound")) g.moveRound = action["re_moveRound"].ToInt();
            if (action.ContainsKey("re_hideUI")) g.hideUI = action["re_hideUI"].ToInt();
        });
        if (newSide && *newSide != teamIndex) {
            MoveToSide(*BoardTeam(teamIndex), *BoardTeam(*newSide), gen);
            gen->flag = *newSide;
            TeamData* from = EngineTeam(teamIndex);
            TeamData* to = EngineTeam(*newSide);
            // The engine's general changes sides only if both sides exist there. The flag is
            // written together with the move, so that it agrees with the list the general is in.
            if (twin && from != nullptr && to != nullptr) {
                MoveToSide(*from, *to, twin);
                twin->flag = *newSide;
            }
        }
        // Comes after the new id, adapt and side are in place, because the new model is set up
        // from the general as it is now.
        if (rebuild) RebuildModel(gen);
        SkillShowGridFunction::refFightTeamTip(*gen, false);
    }
    if (gens.empty()) Logger::Error("ChangeGen_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
    Report(callback, !gens.empty());
}

void MapLogic::ChangeGenSkill_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int teamIndex = action["teamIndex"].ToInt();
    const std::string id = action["id"].ToText();
    const std::string skill = action["skill"].ToText();
    const int slot = action["skillIndex"].ToInt();
    // A general has four skill slots, 0 to 3; the check must come before the array is written.
    if (slot < 0 || slot >= 4) {
        Logger::Error("ChangeGenSkill_WarChessAction 技能位置错误：{0}", slot);
        Report(callback, false);
        return;
    }
    const std::vector<GenDataPtr> gens = GensWithId(BoardTeam(teamIndex), id);
    for (const GenDataPtr& gen : gens) WithTwin(gen, [&](GenData& g) { g.skillIDArr[slot] = skill; });
    if (gens.empty()) Logger::Error("ChangeGenSkill_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
    Report(callback, !gens.empty());
}

void MapLogic::Toward_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string id = action["id"].ToText();
    const int dir = action["dir"].ToInt();
    TeamData* team = BoardTeam(action["teamIndex"].ToInt());
    const int index = FirstIndex(team, id);
    if (index < 0) {
        Logger::Error("Toward_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
        Report(callback, false);
        return;
    }
    team->genList[index]->toward = dir;
    team->genList[index]->SetToward();
    Report(callback, true);
}

void MapLogic::SelGen_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string id = action["id"].ToText();
    // Without "teamIndex" the player's own side is meant.
    const int teamIndex = action.ContainsKey("teamIndex") ? action["teamIndex"].ToInt()
                                                          : (warData ? warData->userTeamIndex : 0);
    const int index = FirstIndex(BoardTeam(teamIndex), id);
    if (index < 0) {
        Logger::Error("SelGen_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
        Report(callback, false);
        return;
    }
    // The click is passed on by side and list index, so nothing may change the list between the
    // search and this call.
    ClickGen(teamIndex, index, false);
    Report(callback, true);
}

void MapLogic::SetGenDest_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int teamIndex = action["teamIndex"].ToInt();
    const std::string id = action["id"].ToText();
    // Without "dX" there is no destination, and SetDest then removes the one the id had. "dY" is
    // read only together with "dX".
    const std::optional<GridCell> dest =
        action.ContainsKey("dX")
            ? std::optional<GridCell>(GridCell{action["dX"].ToInt(), action["dY"].ToInt()})
            : std::nullopt;
    // The board alone decides whether the id exists. The destination is kept per id, so one entry
    // serves all generals of the side who share it.
    const bool found = FirstIndex(BoardTeam(teamIndex), id) >= 0;
    if (found) {
        SetDest(BoardTeam(teamIndex), id, dest);
        SetDest(EngineTeam(teamIndex), id, dest);
    }
    Report(callback, found);
}

void MapLogic::SetGenCameraFollow_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int val = action["val"].ToInt();
    const std::vector<GenDataPtr> gens =
        GensWithId(BoardTeam(action["teamIndex"].ToInt()), action["id"].ToText());
    // Applies to every general with the id, in both copies. An unknown id reports failure without
    // a log line.
    for (const GenDataPtr& gen : gens) WithTwin(gen, [val](GenData& g) { g.cfol = val; });
    Report(callback, !gens.empty());
}

void MapLogic::SetAI_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int teamIndex = action["teamIndex"].ToInt();
    const std::string id = action["id"].ToText();
    const int ai = action["ai"].ToInt();
    bool any = false;
    // Each copy is searched by id on its own, not through the hash. Finding the general in either
    // one is enough for success.
    for (TeamData* team : {BoardTeam(teamIndex), EngineTeam(teamIndex)})
        for (const GenDataPtr& g : GensWithId(team, id)) {
            g->aiType = ai;
            any = true;
        }
    if (!any) Logger::Error("SetAI_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
    Report(callback, any);
}

void MapLogic::GenDoAct_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string id = action["id"].ToText();
    const std::string act = action["act"].ToText();
    const float speed = JsonReads::ToFloatIfKey(action, "speed", 1);
    const float crossFadeTime = JsonReads::ToFloatIfKey(action, "crossFadeTime", 0);
    const int times = JsonReads::ToIntIfPresent(action, "times", -1);
    const std::vector<GenDataPtr> gens = GensWithId(BoardTeam(action["teamIndex"].ToInt()), id);
    if (gens.empty()) {
        Logger::Error("GenDoAct_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
        Report(callback, false);
        return;
    }
    // The speed is divided by the battle's play speed, so a "speed" of 1 at play speed 2 is passed
    // on as 0.5.
    float wait = 0;
    for (const GenDataPtr& gen : gens)
        wait = SkillShowGridFunction::PlayAni(gen.get(), act, speed / SkillShowGridFunction::FightPlaySpeed(),
                                              crossFadeTime, times);
    // Without "wait" the script waits for what the last general's animation returned, not for the
    // longest of them. A given "wait" replaces that, and 0 is a valid choice.
    if (action.ContainsKey("wait")) wait = action["wait"].ToFloat();
    UIClass::StartRoutine(DelayIE(wait, callback)).Detach();
}

void MapLogic::GenHideWeapon_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string id = action["id"].ToText();
    const bool hide = action["hide"].ToInt() != 0;
    const std::vector<GenDataPtr> gens = GensWithId(BoardTeam(action["teamIndex"].ToInt()), id);
    // Generals without a model are passed over but still count as found, so the action succeeds on
    // a board that shows no models.
    for (const GenDataPtr& gen : gens)
        if (WarGenCon* model = gen->warGenCon.Get()) model->SetWeaponVis(hide);
    if (gens.empty()) Logger::Error("没有找到id为 {0} 的武将，无法隐藏武器。", Logger::Excerpt(id));
    Report(callback, !gens.empty());
}

void MapLogic::GenCanAni_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string id = action["id"].ToText();
    // Only 1 turns this on; any other number turns it off.
    const bool val = action["val"].ToInt() == 1;
    const std::vector<GenDataPtr> gens = GensWithId(BoardTeam(action["teamIndex"].ToInt()), id);
    for (const GenDataPtr& gen : gens) SkillShowGridFunction::SetCanAni(gen.get(), val);
    if (gens.empty()) Logger::Error("GenCanAni_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
    Report(callback, !gens.empty());
}

// ---- generals: removal

void MapLogic::ClearEnemy_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::vector<std::string> whiteList =
        action.ContainsKey("whiteList") ? SplitIds(action["whiteList"].ToText()) : std::vector<std::string>{};
    // "addDieList" 1 puts the removed generals on the side's list of the dead. By default they
    // leave the battle without being entered there.
    const bool keepAlive = JsonReads::ToIntIfPresent(action, "addDieList", 0) != 1;
    // There are two sides, 0 and 1, so one minus the player's is the enemy. The -1 without a
    // battle is never used as an index, since BoardTeam then returns null.
    const int side = warData ? 1 - warData->userTeamIndex : -1;
    std::vector<GenDataPtr> leaving;
    if (TeamData* team = BoardTeam(side))
        for (auto it = team->genList.rbegin(); it != team->genList.rend(); ++it)
            if (*it && !InList(whiteList, (*it)->id)) leaving.push_back(*it);
    WarData* engine = EngineCopy();
    // The generals were collected first because each removal changes the side's list. The engine's
    // copy is told by hash, as it holds objects of its own.
    for (const GenDataPtr& gen : leaving) {
        gen->DisCanSel();
        GenDie(gen, keepAlive);
        if (engine != nullptr) ClearGen(*engine, side, gen->hash, keepAlive);
    }
    Report(callback, true);
}

void MapLogic::ClearGen(WarData& war, int side, int hash, bool keepAlive) {
    TeamData* team = war.TeamAt(side);
    if (team == nullptr) return;
    for (auto it = team->genList.rbegin(); it != team->genList.rend(); ++it) {
        const GenDataPtr gen = *it;
        if (!gen || gen->hash != hash) continue;
        gen->isDie = true;
        if (!keepAlive) team->dieGenList.push_back(gen);
        // A reverse iterator's base lies one element further on, hence the step before the
        // conversion: in a list of three, the iterator at index 2 has its base at the end, and the
        // next one's base is index 2 again. The erase invalidates the iterator, so the method
        // returns at once.
        team->genList.erase(std::next(it).base());
        return;
    }
}

void MapLogic::ClearDieList_WarChessAction(const JsonData&, const ActionCallback& callback) {
    const int side = warData ? 1 - warData->userTeamIndex : -1;
    // The engine's entry is null when both share one battle, so the same list is not visited
    // twice.
    for (TeamData* team : {BoardTeam(side), EngineTeam(side)})
        if (team != nullptr) team->dieGenList.clear();
    Logger::Info("清理完毕。");
    Report(callback, true);
}

// ---- special objects

void MapLogic::SpecialObjectCreat_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string objType = action["objType"].ToText();
    const int x = action["x"].ToInt();
    const int y = action["y"].ToInt();
    // The type becomes part of an asset path below, so only names from the list get that far.
    // Another type is logged but reports success, and the script goes on.
    if (std::find(specialObjectTypes.begin(), specialObjectTypes.end(), objType) ==
        specialObjectTypes.end()) {
        Logger::Error("暂不支持创建此类物体：{0}", Logger::Excerpt(objType));
        Report(callback, true);
        return;
    }
    JsonData data = action;
    data.SetString("path", "StageScenes/SpecialObj/" + objType + ".prefab");
    data.SetString("name", objType);
    if (action.ContainsKey("missId")) data.SetString("caseId", action["missId"].ToText());
    if (!action.ContainsKey("vis")) data.SetInt("vis", 1);
    // Read after the default has been filled in, so an object without "vis" counts as visible.
    const bool visible = data["vis"].ToInt() != 0;
    const int canMove =
        SpecialObjectInfo::SpecialObjectCreat(data, true, JsonReads::ToIntIfPresent(action, "canMove", 0));
    // Generals have to make way only for an object that is visible and cannot be walked on. The
    // value tested is the one the creation returned, which need not be the one the script gave.
    if (visible && canMove == 0 && warData) {
        const WarData& w = *warData;
        std::vector<GenDataPtr> standing;
        for (const TeamDataPtr& team : w.teamList)
            if (team)
                for (const GenDataPtr& g : team->genList)
                    if (g && g->XY == GridCell{x, y}) standing.push_back(g);
        for (const GenDataPtr& gen : standing) {
            std::optional<GridCell> free;
            for (const GridCell& o : BasicDataLogic::nearXYArr) {
                const int nx = x + o.x, ny = y + o.y;
                // A cell will do if no general stands on it, it lies in the area, and neither the
                // board nor a special object blocks it. The first such cell in the order of the
                // offset table wins.
                if (BasicDataLogic::GetXYGenNum(nx, ny, w) == 0 && BasicDataLogic::CaseInArea(nx, ny, w) &&
                    !BasicDataLogic::CaseBlock(w, nx, ny) && !SpecialObjectInfo::CaseBlock(nx, ny)) {
                    free = GridCell{nx, ny};
                    break;
                }
            }
            if (!free) {
                Logger::Error(
                    "创建禁行物体，正好上面有人，找了两圈，周围不是禁行就是有人，没法儿移动武将了啊！");
                // This general stays where it is; the others on the cell are still tried.
                continue;
            }
            // Both copies get the new cell before the next general is handled. With two generals
            // on the spot, the second finds the first one's cell taken and looks further.
            WithTwin(gen, [&free](GenData& g) { g.XY = *free; });
            SetGenPos(*gen, free->x, free->y, 0);
        }
    }
    Report(callback, true);
}

void MapLogic::SpecialObjectRef_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string objType = JsonReads::ToTextIfKey(action, "objType", "");
    const std::string objName = JsonReads::ToTextIfKey(action, "objName", "");
    // With neither a type nor a name the whole list is created afresh; with at least one of them
    // only the visibility of the matching objects is set, where -1 stands for a "visible" that was
    // not given.
    if (objType.empty() && objName.empty()) {
        SpecialObjectInfo::SpecialObjectInfoListRefCreat();
    } else {
        SpecialObjectInfo::SpecialObjectInfoListSetVisible(objType, objName,
                                                           JsonReads::ToIntIfPresent(action, "visible", -1),
                                                           JsonReads::ToTextIfKey(action, "missId", ""));
    }
    Report(callback, true);
}

// ---- battle values

void MapLogic::SetWarVal_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string key = action["key"].ToText();
    const int val = action["val"].ToInt();
    if (key == "win" || key == "fail") {
        // The value is added, not set: with 3 in place, a "val" of 2 gives 5 in each copy. When
        // both share one battle the second entry is null, so the amount is added once.
        for (WarData* war : {warData.get(), EngineCopy()})
            if (war != nullptr) (key == "win" ? war->winVal : war->failVal) += val;
    } else {
        Logger::Error("SetWarVal_WarChessAction 节点错误，key 必须是 win 或者 fail，现在是：{0}",
                      Logger::Excerpt(key));
    }
    // A wrong key is logged but also reports success, so the script goes on. The callback runs
    // before the orders are sent out.
    Report(callback, true);
    // The engine judges the battle's end with the new values at once.
    ServerToClient::DispatchOrders(JsonData::NewArray());
}

void MapLogic::ReTeamName_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string name = action["teamName"].ToText();
    const int teamIndex = action["teamIndex"].ToInt();
    TeamData* team = BoardTeam(teamIndex);
    if (team == nullptr) {
        Logger::Error("ReTeamName_WarChessAction 没有这个阵营：{0}", teamIndex);
        Report(callback, false);
        return;
    }
    team->teamName = name;
    // Both names are written before the refresh below, so the window draws the new one.
    if (TeamData* twin = EngineTeam(teamIndex)) twin->teamName = name;
    BoardWindow::Current().refUI(true);
    Report(callback, true);
}

}  // namespace tez
