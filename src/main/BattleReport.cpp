/*
 * Turns a battle's replay JSON into readable lines, the text of its last round and the starting
 * places. A Reader does this in one pass inside its constructor: it fills the names and each
 * side's list of generals from teamList, then walks actionList in order. Skill records gather in
 * one pending use, which Flush writes as a single line before a result of another kind is handled.
 * Lines go out through Emit, which puts a waiting round banner in front. The public calls that
 * take a replay each build their own Reader and give an empty result for anything but an object.
 */
#include "main/BattleReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "battle/engine/SkillRunMode.h"
#include "config/tables/GenCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

// The replay may come from a file: every read takes any value, a missing or mistyped member
// giving the default instead of an exception.
std::span<const JsonData> List(const JsonData& obj, std::string_view key) {
    const JsonData v = JsonObjectUtils::GetChild(obj, key);
    return !v.IsNull() && v.IsArray() ? v.Elements() : std::span<const JsonData>();
}

// A record's kind; a missing or unknown number matches no named kind.
SkillRunMode Mode(const JsonData& record) {
    return static_cast<SkillRunMode>(JsonReads::IntIfNumber(record, "mode", -1));
}

// A life change: "-43", "+120", "-12.5".
std::string Signed(double amount) {
    // Amounts are doubles, so one within 0.0001 of a whole number prints without decimals:
    // -43.00001 gives "-43", while -12.5 takes the other branch and keeps its decimal.
    const double r = std::round(amount);
    char buf[32];
    if (std::fabs(amount - r) < 1e-4) {
        std::snprintf(buf, sizeof buf, "%+lld", static_cast<long long>(r));
    } else {
        std::snprintf(buf, sizeof buf, "%+.1f", amount);
    }
    return buf;
}

// The state the lines need: who is who by hash, each side's living generals in list order
// (moves name a general by its index there), and the skill use being read.
class Reader {
  public:
    explicit Reader(const JsonData& replay) {
        userTeam_ = JsonReads::IntIfNumber(replay, "userTeamIndex", 0);
        round_ = JsonReads::IntIfNumber(replay, "nowRound", 0);
        step_ = JsonReads::IntIfNumber(replay, "nowRoundStep", 0);
        shownRound_ = round_;
        int team = 0;
        for (const JsonData& side : List(replay, "teamList")) {
            teamNames_.push_back(JsonReads::TextIfText(side, "teamName"));
            order_.emplace_back();
            for (const JsonData& gen : List(side, "genList")) AddGen(gen, team, true);
            // Doctors and king signs act through skills but stand on no cell.
            for (const char* key : {"doctor", "doctor1", "kingSign", "kingSign1"}) {
                const JsonData gen = JsonObjectUtils::GetChild(side, key);
                if (!gen.IsNull() && gen.IsObject()) AddGen(gen, team, false);
            }
            ++team;
        }
        for (const JsonData& result : List(replay, "actionList")) Read(result);
        // A replay may stop inside an active use, with no end record and no later result to close
        // it; without this call that line and its waiting deaths would be lost.
        Flush();
    }

    std::vector<std::string> TakeLines() { return std::move(lines_); }
    const std::string& EndRound() const { return endRound_; }
    const std::vector<BattleReport::Placed>& Start() const { return startPlaces_; }

  private:
    // One change to one general within a use. hash is the general affected, not necessarily the
    // one acting; life decides whether amount or text is printed. Effects are initialised by
    // position, so member order matters.
    struct Effect {
        int hash;
        bool life;
        double amount;
        std::string text;
        // Life that a rule moved from the reserve (on a kill), not the skill's own.
        bool reserve = false;
    };
    struct Use {
        bool open = false;
        bool active = false;
        int hash = 0;
        std::string skill;
        int attX = 0, attY = 0;
        std::vector<Effect> effects;
    };

    // Registers the name and, with onBoard, the place in the side's list and the start cell. The
    // others must stay out of order_: there they would count in the indexes that moves use and
    // keep a beaten side from looking empty. The side's list has to exist before this is called.
    void AddGen(const JsonData& gen, int team, bool onBoard) {
        const int hash = JsonReads::IntIfNumber(gen, "hash", -1);
        names_[hash] = BattleReport::GenName(JsonReads::TextIfText(gen, "id"));
        if (onBoard && team >= 0 && team < static_cast<int>(order_.size())) {
            order_[team].push_back(hash);
            const JsonData xy = JsonObjectUtils::GetChild(gen, "XY");
            if (!xy.IsNull() && xy.IsArray() && xy.Count() >= 2 && JsonReads::IsNumber(xy[0]) &&
                JsonReads::IsNumber(xy[1]))
                startCells_[hash] = {xy[0].ToInt(), xy[1].ToInt()};
        }
    }

    // The cells a side stands on when the battle begins, for a side that deployed nothing: the
    // stage places it ("-999" marks a general still to be placed).
    // Every general on a cell when the battle begins (the deployment done), side by side.
    std::vector<BattleReport::Placed> StartPlaces() const {
        std::vector<BattleReport::Placed> placed;
        for (int team = 0; team < static_cast<int>(order_.size()); ++team) {
            for (int hash : order_[team]) {
                const auto it = startCells_.find(hash);
                if (it == startCells_.end() || it->second.first == -999 || it->second.second == -999)
                    continue;
                placed.push_back({team, it->second.first, it->second.second, Name(hash)});
            }
        }
        return placed;
    }

    // Lists the starting cells of each side without a deployment line. It relies on entranceDone
    // results standing before initGame, since Deployment fills deployed_; otherwise a side's cells
    // would be told twice.
    void StartCells() {
        for (int team = 0; team < static_cast<int>(order_.size()); ++team) {
            if (std::find(deployed_.begin(), deployed_.end(), team) != deployed_.end()) continue;
            std::vector<std::string> cells;
            for (int hash : order_[team]) {
                const auto it = startCells_.find(hash);
                if (it == startCells_.end() || it->second.first == -999 || it->second.second == -999)
                    continue;
                cells.push_back(Name(hash) + " at " +
                                BattleReport::Cell(it->second.first, it->second.second));
            }
            if (!cells.empty()) Emit(TeamName(team) + " starts: " + BattleReport::Join(cells));
        }
    }

    std::string Name(int hash) const {
        const auto it = names_.find(hash);
        return it != names_.end() ? it->second : "#" + std::to_string(hash);
    }

    std::string TeamName(int team) const {
        if (team >= 0 && team < static_cast<int>(teamNames_.size()) && !teamNames_[team].empty())
            return teamNames_[team];
        return "side " + std::to_string(team);
    }

    int OtherTeam(int team) const {
        for (int t = 0; t < static_cast<int>(order_.size()); ++t) {
            if (t != team) return t;
        }
        return team == 0 ? 1 : 0;
    }

    // A step's banner goes out with its first event, so the step that a decision at the step
    // end never plays gets none.
    void Emit(std::string line) {
        if (bannerDue_) {
            bannerDue_ = false;
            // round_ counts from 0 and the banner from 1, so round_ 2 prints "Round 3". After
            // construction shownRound_ changes only here, so it stays at the last round with an
            // event when round_ has moved on.
            shownRound_ = round_;
            lines_.push_back("== Round " + std::to_string(round_ + 1) + ": " + TeamName(step_) + " ==");
        }
        lines_.push_back(std::move(line));
    }

    void Read(const JsonData& result) {
        const std::string t = JsonReads::TextIfText(result, "t");
        if (t == "skill") {
            for (const JsonData& grid : List(result, "skillGridList")) {
                // Starts afresh for each grid, so pairs such as turn and presentation, or life and
                // lifeBK, are recognised only between neighbours in the same runList.
                JsonData prev(nullptr);
                for (const JsonData& record : List(grid, "runList")) {
                    Record(record, prev);
                    prev = record;
                }
            }
            // A passive's records stand in one result; an active use can end in a later one.
            if (use_.open && !use_.active) Flush();
            return;
        }
        // Must come before the branches below: they change round_ and step_, and the pending line
        // belongs under the banner of the step it happened in.
        Flush();
        if (t == "initGame") {
            StartCells();
            // Taken at this moment because later deaths remove generals from order_ and joiners
            // add to it. A further initGame does not replace places already found.
            if (startPlaces_.empty()) startPlaces_ = StartPlaces();
            Emit("The battle begins");
            bannerDue_ = true;
        } else if (t == "entranceDone") {
            Deployment(result);
        } else if (t == "round") {
            round_ = JsonReads::IntIfNumber(result, "nowRound", 0);
            step_ = JsonReads::IntIfNumber(result, "nowRoundStep", 0);
            bannerDue_ = true;
        } else if (t == "move") {
            Move(result);
        } else if (t == "joinGen") {
            for (const JsonData& gen : List(result, "genList")) Joined(gen);
        } else if (t == "gameOver") {
            GameOver(result);
        }
    }

    // Pairs the cells of XYData with the user's generals in list order and overwrites their start
    // cells, so that StartPlaces sees the deployed positions. Surplus cells are ignored, and
    // surplus generals keep their cell from teamList. Generals A and B with cells [2, 3] and [4,
    // 5] give "A at (2, 3)" and "B at (4, 5)".
    void Deployment(const JsonData& order) {
        const std::vector<int>* gens = Team(userTeam_);
        std::vector<std::string> cells;
        int i = 0;
        for (const JsonData& xy : List(order, "XYData")) {
            if (gens == nullptr || i >= static_cast<int>(gens->size())) break;
            if (!xy.IsArray() || xy.Count() < 2 || !JsonReads::IsNumber(xy[0]) || !JsonReads::IsNumber(xy[1]))
                continue;
            startCells_[(*gens)[i]] = {xy[0].ToInt(), xy[1].ToInt()};
            cells.push_back(Name((*gens)[i++]) + " at " + BattleReport::Cell(xy[0].ToInt(), xy[1].ToInt()));
        }
        if (!cells.empty()) {
            Emit(TeamName(userTeam_) + " deploys: " + BattleReport::Join(cells));
            deployed_.push_back(userTeam_);
        }
    }

    const std::vector<int>* Team(int team) const {
        return team >= 0 && team < static_cast<int>(order_.size()) ? &order_[team] : nullptr;
    }

    // genIndex counts among the generals still alive: with the list [10, 11, 12], once 11 has
    // died, index 1 means 12. An index outside the list still gives a line, such as "side 0
    // general 5" for an unnamed side. The route's first entry is reported as the destination.
    void Move(const JsonData& order) {
        const int team = JsonReads::IntIfNumber(order, "teamIndex", -1);
        const int index = JsonReads::IntIfNumber(order, "genIndex", -1);
        const std::vector<int>* gens = Team(team);
        const std::string who = gens != nullptr && index >= 0 && index < static_cast<int>(gens->size())
                                    ? Name((*gens)[index])
                                    : TeamName(team) + " general " + std::to_string(index);
        const std::span<const JsonData> route = List(order, "moveRouteList");
        if (route.empty()) {
            Emit(who + " holds its ground");
        } else {
            Emit(who + " moves to " +
                 BattleReport::Cell(JsonReads::IntIfNumber(route[0], "x", 0),
                                    JsonReads::IntIfNumber(route[0], "y", 0)));
        }
    }

    void Joined(const JsonData& gen) {
        const int team = JsonReads::IntIfNumber(gen, "flag", 0);
        // A joiner may belong to a side not listed so far. The bound of 64 keeps a wild flag in a
        // file from growing the lists without limit; beyond it the general gets a name but no
        // place in a list. Both vectors grow together because they share the side's index.
        if (team >= 0 && team < 64 && team >= static_cast<int>(order_.size())) {
            order_.resize(team + 1);
            teamNames_.resize(team + 1);
        }
        AddGen(gen, team, true);
        std::string line = Name(JsonReads::IntIfNumber(gen, "hash", -1)) + " joins " + TeamName(team);
        const JsonData xy = JsonObjectUtils::GetChild(gen, "XY");
        if (!xy.IsNull() && xy.IsArray() && xy.Count() >= 2 && JsonReads::IsNumber(xy[0]) &&
            JsonReads::IsNumber(xy[1]))
            line += " at " + BattleReport::Cell(xy[0].ToInt(), xy[1].ToInt());
        Emit(line);
    }

    void GameOver(const JsonData& over) {
        const int index = JsonReads::IntIfNumber(over, "index", 0);
        bannerDue_ = false;
        // The last round anything happened in, and the result record's "rounds" (the round index
        // at the end: a round-limit end has already stepped into the next round).
        endRound_ = BattleReport::RoundText(shownRound_ + 1, round_);
        const std::string in = " in " + endRound_;
        if (index == 0) {
            Emit("Battle over" + in + ": no winner");
            return;
        }
        // An index of 1 is a win for the user's side, another non-zero value a win for the
        // opponent. With userTeam_ 1 and index 2, side 0 wins and side 1 loses.
        const int winner = index == 1 ? userTeam_ : OtherTeam(userTeam_);
        const int loser = OtherTeam(winner);
        std::string reason;
        const std::vector<int>* left = Team(loser);
        // The round limit is tested first, so such an end is told as one whatever is left of the
        // loser. The second test works because Died has already taken the fallen out of order_.
        if (JsonReads::IntIfNumber(over, "endType", 0) == 1) {
            reason = "the round limit was reached";
        } else if (left != nullptr && left->empty()) {
            reason = "every general of " + TeamName(loser) + " fell";
        } else {
            reason = "a goal of the stage was reached";
        }
        Emit("Battle over" + in + ": " + TeamName(winner) + " wins (" + reason + ")");
    }

    // One record of a skill result; `prev` is the record before it in the same grid.
    void Record(const JsonData& r, const JsonData& prev) {
        const SkillRunMode mode = Mode(r);
        const std::string key = JsonReads::TextIfText(r, "key");
        const int hash = JsonReads::IntIfNumber(r, "hash", -1);
        switch (mode) {
            case SkillRunMode::Presentation: {
                // A use begins with its user turning to the target, then its presentation.
                const bool start = !prev.IsNull() && Mode(prev) == SkillRunMode::TurnToward &&
                                   JsonReads::TextIfText(prev, "key") == key &&
                                   JsonReads::IntIfNumber(prev, "hash", -1) == hash;
                if (start) {
                    Flush();
                    use_ = {true,
                            true,
                            hash,
                            key,
                            JsonReads::IntIfNumber(r, "attX", 0),
                            JsonReads::IntIfNumber(r, "attY", 0),
                            {}};
                } else if (!use_.open && !WarChessSkillCFG::GetSkillCFG(key).IsNull()) {
                    // Without a matching turn before it, a presentation counts as a passive, and
                    // opens a use only when none is open and its key is a known skill. Inside an
                    // open use it changes nothing, and later effects still join that use.
                    use_ = {true, false, hash, key, 0, 0, {}};
                }
                break;
            }
            case SkillRunMode::FieldChange:
                if (key == "life") {
                    Life(hash, Change(r));
                } else if (key == "lifeBK" && IsReserveReturn(prev, r)) {
                    Reserve(hash, -Change(r));
                }
                break;
            case SkillRunMode::Die:
                Died(hash);
                break;
            case SkillRunMode::TextArrayChange:
                if (key == "buffIDArr")
                    Buff(hash, JsonReads::TextIfText(r, "val"), JsonReads::TextIfText(r, "valRaw"));
                break;
            case SkillRunMode::Jump:
                Note(hash, "is moved to " + BattleReport::Cell(JsonReads::IntIfNumber(r, "jumpX", 0),
                                                               JsonReads::IntIfNumber(r, "jumpY", 0)));
                break;
            case SkillRunMode::TakeActionAgain:
                Note(hash, "may act again");
                break;
            case SkillRunMode::ActiveSkillEnd:
                if (use_.open && use_.hash == hash && use_.skill == key) Flush();
                break;
            default:
                break;
        }
    }

    static double Change(const JsonData& r) {
        return JsonReads::DoubleIfNumber(r, "val", 0) - JsonReads::DoubleIfNumber(r, "valRaw", 0);
    }

    // The rule that returns reserve life on a kill writes the life gain, then the same amount
    // taken from the reserve ("lifeBK") of the same general.
    static bool IsReserveReturn(const JsonData& prev, const JsonData& r) {
        if (prev.IsNull() || Mode(prev) != SkillRunMode::FieldChange ||
            JsonReads::TextIfText(prev, "key") != "life")
            return false;
        const double gained = Change(prev);
        // The defaults -1 and -2 differ so that two records without a hash do not match. For
        // example, life going from 100 to 130 is +30 and lifeBK from 50 to 20 is -30; they cancel
        // out, so it is a return.
        return JsonReads::IntIfNumber(prev, "hash", -1) == JsonReads::IntIfNumber(r, "hash", -2) &&
               gained > 0 && std::fabs(gained + Change(r)) < 1e-4;
    }

    static std::string LifeText(const Effect& e) {
        return Signed(e.amount) + (e.reserve ? " (reserve life)" : "");
    }

    // Outside a use the change becomes a line at once. Within one, changes to the same general are
    // summed, so -20 and -23 read as a single -43; reserve life keeps an entry of its own.
    void Life(int hash, double amount, bool reserve = false) {
        if (amount == 0) return;
        if (!use_.open) {
            Emit(Name(hash) + " " + LifeText({hash, true, amount, {}, reserve}));
            return;
        }
        for (Effect& e : use_.effects) {
            if (e.life && e.hash == hash && e.reserve == reserve) {
                e.amount += amount;
                return;
            }
        }
        use_.effects.push_back({hash, true, amount, {}, reserve});
    }

    // Moves an amount just shown as the general's life change to its reserve-life change.
    void Reserve(int hash, double amount) {
        if (!use_.open) {
            // The life record came directly before this one, so the last line is that same gain;
            // it is replaced by one marked as reserve life. A banner written above it stays.
            if (!lines_.empty()) lines_.pop_back();
            Emit(Name(hash) + " " + LifeText({hash, true, amount, {}, true}));
            return;
        }
        for (auto it = use_.effects.begin(); it != use_.effects.end(); ++it) {
            if (it->life && it->hash == hash && !it->reserve) {
                // Life has already summed this gain into the skill's own entry, so it is taken out
                // again: +80 with 30 from the reserve becomes +50 and a separate +30. An entry
                // left at nothing is erased, and the break then matters because erase invalidates
                // the iterator.
                it->amount -= amount;
                if (std::fabs(it->amount) < 1e-4) use_.effects.erase(it);
                break;
            }
        }
        Life(hash, amount, true);
    }

    void Buff(int hash, const std::string& now, const std::string& before) {
        if (!now.empty()) {
            Note(hash, "gains " + BattleReport::SkillName(now));
        } else if (!before.empty()) {
            Note(hash, "loses " + BattleReport::SkillName(before));
        }
    }

    void Note(int hash, const std::string& text) {
        if (!use_.open) {
            Emit(Name(hash) + " " + text);
            return;
        }
        use_.effects.push_back({hash, false, 0, text});
    }

    void Died(int hash) {
        // Removed at once, even while the "falls" line waits for the use to end, because later
        // moves index the living and GameOver looks for an empty side.
        for (std::vector<int>& team : order_) std::erase(team, hash);
        if (use_.open) {
            deaths_.push_back(hash);
        } else {
            Emit(Name(hash) + " falls");
        }
    }

    // Closes the pending use and writes its line, then the deaths held back during it, so the
    // cause stands above the result: "A uses S on (3, 4): B -43", then "B falls". With nothing
    // open it writes nothing, so callers need not check.
    void Flush() {
        if (use_.open) {
            std::string line = Name(use_.hash);
            const std::string skill = BattleReport::SkillName(use_.skill);
            line += use_.active ? " uses " + skill + " on " + BattleReport::Cell(use_.attX, use_.attY)
                                : ": " + skill + " takes effect";
            std::vector<std::string> parts;
            for (const Effect& e : use_.effects)
                parts.push_back(Name(e.hash) + " " + (e.life ? LifeText(e) : e.text));
            if (!parts.empty()) line += ": " + BattleReport::Join(parts);
            Emit(line);
        }
        use_ = Use{};
        for (int hash : deaths_) Emit(Name(hash) + " falls");
        deaths_.clear();
    }

    std::unordered_map<int, std::string> names_;
    std::unordered_map<int, std::pair<int, int>> startCells_;
    std::vector<int> deployed_;
    // Hashes of the living by side, in the order genIndex counts; kept as long as teamNames_.
    std::vector<std::vector<int>> order_;
    std::vector<std::string> teamNames_;
    int userTeam_ = 0;
    int round_ = 0;
    int step_ = 0;
    int shownRound_ = 0;
    bool bannerDue_ = false;
    Use use_;
    std::vector<int> deaths_;
    std::vector<std::string> lines_;
    std::string endRound_;
    std::vector<BattleReport::Placed> startPlaces_;
};

}  // namespace

std::vector<std::string> BattleReport::Lines(const JsonData& replay) {
    if (replay.IsNull() || !replay.IsObject()) return {};
    return Reader(replay).TakeLines();
}

// Also empty when the replay holds no gameOver result, since that alone sets the text.
std::string BattleReport::EndRound(const JsonData& replay) {
    if (replay.IsNull() || !replay.IsObject()) return {};
    Reader reader(replay);
    return reader.EndRound();
}

std::vector<BattleReport::Placed> BattleReport::StartPlaces(const JsonData& replay) {
    if (replay.IsNull() || !replay.IsObject()) return {};
    Reader reader(replay);
    return reader.Start();
}

// The two numbers can differ. GameOver passes shownRound_ + 1 and round_: last event at index 9
// with round_ at 10 gives "round 10 (10 rounds played)", while an end within index 2 gives "round
// 3 (2 rounds played)".
std::string BattleReport::RoundText(int round, int played) {
    return "round " + std::to_string(round) + " (" + std::to_string(played) +
           (played == 1 ? " round" : " rounds") + " played)";
}

// The table is asked first whether it holds the id, so an unknown general appears under its raw id
// and a line still says who acted.
std::string BattleReport::GenName(const std::string& genID) {
    if (genID.empty()) return "?";
    return GenCFG::totalGenCFG().Find(genID) ? GenCFG::GetGenName(genID, 0, 0) : genID;
}

std::string BattleReport::SkillName(const std::string& skillID) {
    const std::string name = WarChessSkillCFG::GetSkillName(skillID);
    return name.empty() ? skillID : name;
}

std::string BattleReport::Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
    return out;
}

std::string BattleReport::Cell(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace tez
