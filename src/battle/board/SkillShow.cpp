/*
 * Plays one skill result on the board: the records of each cell are written into the war's data
 * and shown as animations, effects and deaths. SkillShowIE checks the round, looks up the generals
 * by hash, and gives each cell a SkillShowGrid. A grid goes over the same records twice,
 * SkillShowGrid_Data writing them and SkillShowGrid_AniIE showing them, and the "mode" of a record
 * decides which pass acts on it. Normally all data is written before the animations start side by
 * side; in fast mode the cells follow one another and only deaths are shown. The result ends when
 * each grid is done or its animation routine has stopped.
 */
#include "battle/board/SkillShow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/board/MapLogic.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/internal/JsonKinds.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/GenDataFields.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using board::internal::IsArr;
using board::internal::IsObj;
using board::internal::IsStr;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// Anything but an object with an array under "runList" gives a null JsonData, which callers must
// test before they ask for Elements().
JsonData RunList(const JsonData& gridData) {
    return IsObj(gridData) && gridData.ContainsKey("runList") && IsArr(gridData["runList"])
               ? gridData["runList"]
               : JsonData(nullptr);
}

// Passes on each element unchecked, so f has to cope with records that are not objects or lack
// members.
template <class F>
void ForEachRecord(const JsonData& gridData, F&& f) {
    const JsonData list = RunList(gridData);
    if (!list) return;
    for (const JsonData& r : list.Elements()) f(r);
}

// Tells a missing or non-numeric member from a real one, which the fallback value of IntIfNumber
// alone could not do.
bool HasInt(const JsonData& r, std::string_view key) {
    return IsObj(r) && r.ContainsKey(key) && JsonReads::IsNumber(r[key]);
}

// Null stands for a missing key as well as for a parent that is not an object, so reads can be
// nested without a check at each level.
JsonData Member(const JsonData& obj, std::string_view key) {
    return IsObj(obj) && obj.ContainsKey(key) ? obj[key] : JsonData(nullptr);
}

JsonData Sequence(const std::string& name) {
    return Member(BasicDataLogic::aniCfg, name);
}

JsonData SkillRecord(const std::string& id) {
    return Member(BasicDataLogic::skillCfg, id);
}

}  // namespace

// Writes a number into the field of the general that the record names. The field table decides
// how: single numbers are set directly, arrays need a valid index. The unnamed parameter is the
// raw value, which plays no part in the write.
void SkillShowGrid::CaseRunListModifyVal(GenData& _genData, const std::string& _key, float _val, float,
                                         int _index) {
    if (_key.empty()) return;
    const GenDataFields::Field* field = GenDataFields::Find(_key);
    if (!field) {
        Logger::Error("GenData中没有找到节点：{0}，请检查逻辑！", _key);
        return;
    }
    using Kind = GenDataFields::Kind;
    if (field->kind == Kind::Int || field->kind == Kind::Float) {
        GenDataFields::Set(_genData, *field, _val);
        return;
    }
    if (field->kind == Kind::IntArray || field->kind == Kind::FloatArray) {
        const size_t size = field->kind == Kind::IntArray ? field->intArray(_genData).size()
                                                          : field->floatArray(_genData).size();
        // The engine's index is checked: an element outside the array is never written.
        if (_index < 0 || static_cast<size_t>(_index) >= size) {
            Logger::Error("SkillShowGrid: index {0} outside {1}", _index, _key);
            return;
        }
        // An int array drops the fraction toward zero: 2.9 is stored as 2 and -2.9 as -2.
        if (field->kind == Kind::IntArray)
            field->intArray(_genData)[_index] = static_cast<int>(std::trunc(_val));
        else
            field->floatArray(_genData)[_index] = _val;
        return;
    }
    // Reached for the text kinds, which the string overload handles.
    Logger::Error("节点类型有问题，目前仅支持调整int、float数据：{0}", _key);
}

// The text twin of the overload above, with the same order of checks: an empty key is passed over
// in silence, an unknown one is logged, and a numeric field is refused.
void SkillShowGrid::CaseRunListModifyVal(GenData& _genData, const std::string& _key, const std::string& _val,
                                         const std::string&, int _index) {
    if (_key.empty()) return;
    const GenDataFields::Field* field = GenDataFields::Find(_key);
    if (!field) {
        Logger::Error("GenData中没有找到节点：{0}，请检查逻辑！", _key);
        return;
    }
    using Kind = GenDataFields::Kind;
    if (field->kind == Kind::String) {
        *field->text(_genData) = _val;
        return;
    }
    if (field->kind == Kind::StringArray) {
        // The span views the general's own array, so the assignment below changes the general and
        // not a copy.
        const std::span<std::string> arr = field->textArray(_genData);
        if (_index < 0 || static_cast<size_t>(_index) >= arr.size()) {
            Logger::Error("SkillShowGrid: index {0} outside {1}", _index, _key);
            return;
        }
        arr[_index] = _val;
        return;
    }
    Logger::Error("节点类型有问题，目前仅支持调整string数据：{0}", _key);
}

// The data pass for one record. It runs without waiting, and a record that fails a check is logged
// and dropped before it changes anything, so the records after it still apply.
void SkillShowGrid::CaseRunList(const JsonData& _runData) {
    if (!HasInt(_runData, "mode")) {
        Logger::Error("SkillShowGrid: record without mode {0}",
                      _runData.IsNull() ? "null" : _runData.ToJson());
        return;
    }
    const int mode = JsonReads::IntIfNumber(_runData, "mode", -1);
    // These modes change no data here; CaseRunListAni handles them in the animation pass, a death
    // (4) included.
    if (mode == 0 || mode == 4 || (mode >= 13 && mode <= 16)) return;
    const WarDataPtr war = MapLogic::warData;
    const int hash = JsonReads::IntIfNumber(_runData, "hash", INT_MIN);
    const GenDataPtr gen = war && HasInt(_runData, "hash") ? BasicDataLogic::GetGenData(hash, *war) : nullptr;
    // Also reached when there is no war or the record has no numeric hash; the message then says
    // "none" instead of a number.
    if (!gen) {
        Logger::Error("err hash: {0}, mode: {1}", HasInt(_runData, "hash") ? std::to_string(hash) : "none",
                      mode);
        return;
    }
    // A missing index becomes -1, which the array writers refuse, so it can never fall on element
    // 0 by accident.
    const int index = JsonReads::IntIfNumber(_runData, "index", -1);
    const bool needsKey = mode == 1 || mode == 2 || mode == 5 || mode == 6;
    if (needsKey && !IsStr(Member(_runData, "key"))) {
        Logger::Error("SkillShowGrid: record without key {0}", _runData.ToJson());
        return;
    }
    const std::string key = JsonReads::TextIfText(_runData, "key");
    switch (mode) {
        case 1:
        case 2: {
            const JsonData val = Member(_runData, "val");
            if (!JsonReads::IsNumber(val)) {
                Logger::Error("节点类型有问题，目前仅支持调整int、float数据：{0}", key);
                return;
            }
            // An unknown key gives null here and is let through on purpose of the checks below:
            // CaseRunListModifyVal looks it up again and logs it.
            const GenDataFields::Field* field = GenDataFields::Find(key);
            using Kind = GenDataFields::Kind;
            // Mode 1 writes a single number, mode 2 an element of an array.
            if (field && mode == 1 && (field->kind == Kind::IntArray || field->kind == Kind::FloatArray)) {
                Logger::Error("节点类型有问题，目前仅支持调整int、float数据：{0}", key);
                return;
            }
            // The reverse case: an element write aimed at a single number is refused, even if the
            // record has an index.
            if (field && mode == 2 && (field->kind == Kind::Int || field->kind == Kind::Float)) {
                Logger::Error("节点类型有问题，目前仅支持调整int、float数据：{0}", key);
                return;
            }
            CaseRunListModifyVal(*gen, key, JsonReads::FloatIfNumber(val, 0),
                                 JsonReads::FloatIfNumber(Member(_runData, "valRaw"), 0), index);
            // Asked after each number written, since any of them may decide the battle; a false
            // answer marks it as lost.
            if (!BoardWindow::Current().checkWarData()) MapLogic::isLose = true;
            break;
        }
        case 5:
        case 6: {
            const GenDataFields::Field* field = GenDataFields::Find(key);
            using Kind = GenDataFields::Kind;
            // Mode 5 writes a single text and mode 6 an element of a text array; the crossed pairs
            // are refused.
            if (field && ((mode == 5 && field->kind == Kind::StringArray) ||
                          (mode == 6 && field->kind == Kind::String))) {
                Logger::Error("节点类型有问题，目前仅支持调整string数据：{0}", key);
                return;
            }
            CaseRunListModifyVal(*gen, key, JsonReads::TextForm(_runData, "val"),
                                 JsonReads::TextForm(_runData, "valRaw"), index);
            break;
        }
        // Turns the general toward the target cell. The cell's y becomes the z of the vector, and
        // a missing coordinate falls back to his own: from (3,5) with attX 4 and no attY the
        // target is (4, 0, 5).
        case 3: {
            const int attX = JsonReads::IntIfNumber(_runData, "attX", gen->XY.x);
            const int attY = JsonReads::IntIfNumber(_runData, "attY", gen->XY.y);
            gen->CaseToward(
                platform::Vector3{static_cast<float>(gen->XY.x), 0, static_cast<float>(gen->XY.y)},
                platform::Vector3{static_cast<float>(attX), 0, static_cast<float>(attY)});
            gen->SetToward();
            break;
        }
        case 7:
            gen->ClearValTmp();
            break;
        // Works on the whole war, yet the record still needs the hash of a known general, because
        // the lookup above returns first.
        case 8:
            war->ClearValTmp();
            break;
        case 9:
            gen->BackupTmpValue();
            break;
        case 10:
            gen->RestoreTmpValue();
            break;
        case 11: {
            if (!HasInt(_runData, "jumpX") || !HasInt(_runData, "jumpY")) {
                Logger::Error("SkillShowGrid: jump without a cell {0}", _runData.ToJson());
                return;
            }
            const int x = JsonReads::IntIfNumber(_runData, "jumpX", 0),
                      y = JsonReads::IntIfNumber(_runData, "jumpY", 0);
            // The old cell has to be saved before XY is overwritten. For a jump from (3,5) to
            // (6,5) the backup receives 3 and 5.
            gen->SetXYBackup(gen->XY.x, gen->XY.y);
            gen->XY = GridCell{x, y};
            MapLogic::SetGenPos(*gen, x, y, 0);
            break;
        }
        case 12:
            // The darkening is lifted only if one of the flags was set, so a general who has
            // neither run nor attacked is left as he is.
            if (gen->isRun || gen->isAtt) {
                gen->isRun = false;
                gen->isAtt = false;
                MapLogic::CaseGenDarken(false);
            }
            // A pending round-over is withdrawn when this general has aiType 0; for other values
            // it stands.
            if (MapLogic::needRoundOver && gen->aiType == 0) MapLogic::needRoundOver = false;
            break;
        default:
            Logger::Error("SkillShowGrid.CaseRunList 发现未支持mode类型{0}", mode);
            break;
    }
}

// Runs to its end within the call. done becomes true here only if the animation pass has already
// finished; otherwise that pass sets it.
void SkillShowGrid::SkillShowGrid_Data(const JsonData& _gridData) {
    ForEachRecord(_gridData, [](const JsonData& r) { CaseRunList(r); });
    doneData = true;
    done = doneAni;
}

// Only shows the change. The general is const because the data pass has already written the value,
// so he carries the new one by now and _valRaw has to come from the record.
void SkillShowGrid::CaseRunListModifyValAni(const GenData& _genData, const std::string& _key, float _val,
                                            float _valRaw) {
    SkillShowGridFunction::ShowModifyValAni(&_genData, _key, _val, _valRaw);
}

void SkillShowGrid::CaseRunListModifyValAni(const GenData& _genData, const std::string& _key,
                                            const std::string& _val, const std::string& _valRaw) {
    SkillShowGridFunction::ShowModifyValAni(&_genData, _key, _val, _valRaw);
}

// Fast mode shows nothing but deaths and never waits. A death still has to run here, as the data
// pass skips mode 4 and the general would otherwise stay on the board.
void SkillShowGrid::CaseRunListAniFast(const JsonData& _runData, int _mode, const SkillGenMap& _allGen) {
    if (_mode != 4) return;
    const int hash = JsonReads::IntIfNumber(_runData, "hash", INT_MIN);
    const auto it = _allGen.find(hash);
    if (it == _allGen.end() || !it->second) {
        Logger::Error("err hash: {0}", hash);
        return;
    }
    Logger::Warning("武将死亡");
    MapLogic::GenDie(it->second, false);
}

// Shows one record and returns when its waits are over. _attGens and _allGen are references, so
// they must outlive the routine; SkillShowGrid_AniIE awaits it directly and keeps both in its own
// frame.
platform::Routine SkillShowGrid::CaseRunListAni(JsonData _runData, std::vector<GenDataPtr>& _attGens,
                                                int _mode, std::string _key, const SkillGenMap& _allGen) {
    const int hash = JsonReads::IntIfNumber(_runData, "hash", INT_MIN);
    const auto it = _allGen.find(hash);
    if (it == _allGen.end() || !it->second) {
        Logger::Error("err hash: {0}", hash);
        co_return;
    }
    const GenDataPtr gen = it->second;
    switch (_mode) {
        case 0: {
            // Each attacker is listed once, however many records he has, and returns to his
            // default action once at the end.
            if (std::find(_attGens.begin(), _attGens.end(), gen) == _attGens.end()) _attGens.push_back(gen);
            co_await CaseRunListAni(gen, _key, JsonReads::IntIfNumber(_runData, "attX", gen->XY.x),
                                    JsonReads::IntIfNumber(_runData, "attY", gen->XY.y));
            break;
        }
        case 1:
        case 2:
            CaseRunListModifyValAni(*gen, _key, JsonReads::FloatIfNumber(Member(_runData, "val"), 0),
                                    JsonReads::FloatIfNumber(Member(_runData, "valRaw"), 0));
            break;
        case 4:
            Logger::Warning("武将死亡");
            MapLogic::GenDie(gen, false);
            break;
        case 5:
        case 6:
            CaseRunListModifyValAni(*gen, _key, JsonReads::TextForm(_runData, "val"),
                                    JsonReads::TextForm(_runData, "valRaw"));
            break;
        case 13:
            if (BoardWindow::Current().exists())
                BoardWindow::Current().creatShowActiveSkill(gen, _key, _allGen);
            break;
        case 14:
            if (!BoardWindow::Current().exists()) break;
            // Waits only if the last such wait began more than five delays ago. With a delay of
            // 0.2 s, a record at 10.0 waits, one at 10.6 goes straight on, and one at 11.1 waits
            // again.
            if (platform::Engine::UnscaledTime() - fightDarkDelayStartTime >
                5 * WarBasicCfg::fightDarkDelay) {
                fightDarkDelayStartTime = platform::Engine::UnscaledTime();
                co_await platform::WaitSeconds(WarBasicCfg::fightDarkDelay);
            }
            // Asked again because the window may have closed during the wait.
            if (BoardWindow::Current().exists()) BoardWindow::Current().clearLightChange(gen, _key, _allGen);
            break;
        case 15:
            if (BoardWindow::Current().exists()) BoardWindow::Current().lifeHighlight(gen, _key);
            break;
        case 16:
            // Unlike mode 14, this one waits each time, and before it asks for the window.
            co_await platform::WaitSeconds(WarBasicCfg::fightLifeDarkDelay);
            if (BoardWindow::Current().exists()) BoardWindow::Current().clearLifeHighlight(gen, _key);
            break;
        default:
            break;
    }
}

// Plays a named sequence from the animation table step by step; a name without a sequence ends at
// once. Each step starts something, may yield a duration, and then holds the sequence for as long
// as its delay settings say.
platform::Routine SkillShowGrid::CaseRunListAni(GenDataPtr _attGen, std::string _aniName, int _attX,
                                                int _attY) {
    const JsonData steps = Sequence(_aniName);
    if (!IsArr(steps) || !_attGen) co_return;
    for (const JsonData& step : steps.Elements()) {
        if (!IsObj(step)) continue;
        const int animType = JsonReads::IntIfNumber(step, "animType", -1);
        const std::string animPar = JsonReads::TextIfText(step, "animPar");
        // Minus one marks a missing fxMode, which lets each kind of step choose its own default.
        const float fxModeNum = JsonReads::FloatIfNumber(Member(step, "fxMode"), -1);
        float duration = 0;
        bool holds = true;
        platform::SceneObject* fx = nullptr;
        switch (animType) {
            case 0:
                if (animPar == "CameraFocus") MapLogic::CaseCameraFocus(_attGen, true);
                break;
            case 1:
                duration = SkillShowGridFunction::PlayAni(_attGen.get(), animPar, 1, 0, -1);
                break;
            case 2:
            case 5: {
                // fxMode carries two things: from 10 up the sequence does not wait for the effect,
                // and the last digit goes to PlayEff. So 12 means no waiting and the value 2.
                const int p = fxModeNum < 0 ? 0 : static_cast<int>(fxModeNum);
                if (p >= 10) holds = false;
                const float dx = static_cast<float>(_attX - _attGen->XY.x),
                            dz = static_cast<float>(_attY - _attGen->XY.y);
                // The angle is in degrees, 0 toward growing y and 90 toward growing x: a target
                // one cell along x gives dx 1, dz 0 and 90. A target on the general's own cell
                // gives 0.
                const float angle = std::atan2(dx, dz) * 180.0f / static_cast<float>(M_PI);
                if (const auto known = fxAniTimeDic.find(animPar); known != fxAniTimeDic.end()) {
                    duration = known->second;
                } else {
                    if (TezModBase::renderQualityNow > 0) {
                        fx = SkillShowGridFunction::PlayEff(_attGen.get(), animPar, angle, _attX, _attY,
                                                            p % 10);
                        duration = SkillShowGridFunction::GetParticleDuration(fx);
                    } else {
                        // Nothing is shown at the lowest quality; the template is only fetched.
                        (void)UIClass::TryGetUICompAsset("FX/" + animPar + ".prefab");
                    }
                    fxAniTimeDic[animPar] = duration;
                }
                break;
            }
            case 3:
                // The named sequence runs to its end before this step's own delay. duration stays
                // 0, so only a fixed delay (delayType 2) adds a wait afterwards.
                co_await CaseRunListAni(_attGen, animPar, _attX, _attY);
                break;
            case 4:
                duration = SkillShowGridFunction::MoveSprint(_attGen.get());
                break;
            case 6:
                // For the name displays fxMode is a plain number passed on as it is, with 1 for a
                // missing or negative one.
                SkillShowGridFunction::ShowNegativeName(animPar, _attGen->XY, _attGen->hash,
                                                        fxModeNum < 0 ? 1.0f : fxModeNum);
                break;
            case 7:
                SkillShowGridFunction::ShowGainName(animPar, _attGen->XY, _attGen->hash,
                                                    fxModeNum < 0 ? 1.0f : fxModeNum);
                break;
            // animPar holds the time and, after a comma, the amplitude: "0.5,2" gives 0.5 and 2,
            // and "0.5" keeps the amplitude at 1. std::stof throws on text it cannot read, so each
            // part falls back alone: "x,2" gives 0.2 and 2.
            case 8: {
                float time = 0.2f, amplitude = 1;
                const size_t comma = animPar.find(',');
                try {
                    time = std::stof(animPar.substr(0, comma));
                } catch (...) {
                    time = 0.2f;
                }
                if (comma != std::string::npos) {
                    try {
                        amplitude = std::stof(animPar.substr(comma + 1));
                    } catch (...) {
                        amplitude = 1;
                    }
                }
                BoardWindow::Current().lensJitter(time, amplitude);
                break;
            }
            default:
                break;
        }
        const int delayType = JsonReads::IntIfNumber(step, "delayType", 0);
        const float delayPar = JsonReads::FloatIfNumber(Member(step, "delayPar"), 0);
        // Type 2 takes delayPar as seconds, type 1 as a share of the duration: an animation of 2 s
        // with 0.5 holds for 1 s. Any other type does not wait.
        const float wait = delayType == 2 ? delayPar : delayType == 1 ? duration * delayPar : 0;
        // Started before the wait and detached, so it runs beside the sequence. It receives the
        // full wait even when holds is false. It is given a handle and not the pointer, since the
        // object may be gone by the time it runs.
        if (fx) UIClass::StartRoutine(MapLogic::DelayDisFX(fx->Handle(), wait)).Detach();
        if (wait > 0 && holds) co_await platform::WaitSeconds(wait);
    }
}

// Shows the records of one cell in order, each finished before the next begins. Both parameters
// are copies, so the routine does not depend on its starter's variables.
platform::Routine SkillShowGrid::SkillShowGrid_AniIE(JsonData _gridData, SkillGenMap _allGen) {
    std::vector<GenDataPtr> attGens;
    const JsonData list = RunList(_gridData);
    if (list) {
        for (const JsonData& r : list.Elements()) {
            if (!HasInt(r, "mode")) continue;
            const int mode = JsonReads::IntIfNumber(r, "mode", -1);
            const std::string key = JsonReads::TextIfText(r, "key");
            // Of the plain data changes only life and buffIDArr have something to show; other keys
            // are left to the data pass.
            const bool shown = mode == 0 || mode == 4 || (mode >= 13 && mode <= 16) ||
                               ((mode == 1 || mode == 2) && key == "life") ||
                               ((mode == 5 || mode == 6) && key == "buffIDArr");
            if (!shown) continue;
            // Read anew for each record, so a change to fast mode during a skill takes effect from
            // the next record on.
            const bool fast = MapLogic::IsFastMode();
            if (mode == 0 && !fast) {
                const JsonData skill = SkillRecord(key);
                // "key" may name an effect rather than a skill: no record, no camera turn.
                if (TezModBase::renderQualityNow > 1 && IsObj(skill) &&
                    JsonReads::IntIfNumber(skill, "type", -1) == 0 &&
                    JsonReads::IntIfNumber(skill, "quality", -1) == 4)
                    BoardWindow::Current().rotAngle(MathUtils::GetRandomFloat() < 0.5f ? -4.0f : 4.0f, 0.2f);
                // Without a sequence there is nothing to play, and the general does not join
                // attGens, so his action is not reset at the end either.
                if (!IsArr(Sequence(key))) continue;
            }
            if (!fast)
                co_await CaseRunListAni(r, attGens, mode, key, _allGen);
            else
                CaseRunListAniFast(r, mode, _allGen);
        }
    }
    // Comes after the last record, so that an attacker is not set back between two of his own
    // animations.
    for (const GenDataPtr& g : attGens) g->ShowDefAction();
    // The counterpart of the end of SkillShowGrid_Data: whichever pass finishes second turns done
    // true.
    doneAni = true;
    done = doneData;
}

platform::Routine SkillShow::SkillShowIE(JsonData _jsonData) {
    const WarDataPtr war = MapLogic::warData;
    if (!war) co_return;
    // A result of another round must not touch the data, so it ends before any record is read. A
    // missing nowRound becomes INT_MIN and fails in the same way.
    if (JsonReads::IntIfNumber(_jsonData, "nowRound", INT_MIN) != war->nowRound) {
        MapLogic::DataError();
        co_return;
    }
    const JsonData cells = Member(_jsonData, "skillGridList");
    std::vector<JsonData> grids;
    if (IsArr(cells))
        for (const JsonData& c : cells.Elements()) grids.push_back(c);
    // Filled before any pass runs. The animations look generals up here and not in the war, so
    // records that follow a death still find the general.
    SkillGenMap allGen;
    for (const JsonData& c : grids)
        ForEachRecord(c, [&](const JsonData& r) {
            if (!HasInt(r, "hash")) return;
            const int hash = JsonReads::IntIfNumber(r, "hash", 0);
            if (allGen.contains(hash)) return;
            // An unknown hash is left out without a message; the passes log it when they reach the
            // record.
            if (GenDataPtr g = BasicDataLogic::GetGenData(hash, *war)) allGen[hash] = g;
        });
    // Shared ownership: each animation routine holds its own reference, so its grid stays alive
    // even if this routine is stopped first.
    std::vector<std::shared_ptr<SkillShowGrid>> shows;
    std::vector<platform::RoutineHandle> anis;
    if (!MapLogic::IsFastMode()) {
        // Every cell's data first, then every cell's animation in the same frame: an animation
        // runs up to its first wait at once, and a death it reaches there would otherwise take
        // the general off the board before the data pass could write its last records.
        for (size_t i = 0; i < grids.size(); ++i) {
            shows.push_back(std::make_shared<SkillShowGrid>());
            shows.back()->SkillShowGrid_Data(grids[i]);
        }
        // The lambda captures nothing and takes all it needs by value. Parameters are copied into
        // the coroutine's frame, whereas captures would vanish with the temporary lambda at the
        // first wait.
        for (size_t i = 0; i < grids.size(); ++i)
            anis.push_back(platform::RoutineHost::Persistent().Start(
                [](std::shared_ptr<SkillShowGrid> s, JsonData g, SkillGenMap all) -> platform::Routine {
                    co_await s->SkillShowGrid_AniIE(std::move(g), std::move(all));
                }(shows[i], grids[i], allGen)));
    } else {
        // Each cell is written and shown before the next one is touched. The pass is awaited
        // directly, so anis stays empty.
        for (const JsonData& g : grids) {
            shows.push_back(std::make_shared<SkillShowGrid>());
            shows.back()->SkillShowGrid_Data(g);
            co_await shows.back()->SkillShowGrid_AniIE(g, allGen);
        }
    }
    // An animation routine stopped from outside never sets its flag: it counts as ended.
    const auto allDone = [&] {
        // A grid holds up the end only while it is not done and its routine still runs. In fast
        // mode there are no handles and done alone decides; with no cells at all the result ends
        // without waiting a frame.
        for (size_t i = 0; i < shows.size(); ++i)
            if (!shows[i]->done && (i >= anis.size() || anis[i].IsRunning())) return false;
        return true;
    };
    while (!allDone()) co_await platform::NextFrame();
}

}  // namespace tez
