/*
 * Writes JSON texts by plain string appending, with values drawn from a seeded Gen. ConfigTable
 * and StageTable add whole records until the text reaches the wanted size, so the result runs a
 * little past it and is still closed properly. BattleRecord has a fixed outline instead, and its
 * length varies just with the drawn values. Each generator starts its own Gen with its own seed,
 * so the texts don't depend on the order in which they are made. ConfigText and StageText keep one
 * finished text each for the whole run.
 */
#include "JsonBenchTables.h"

#include "BenchRandom.h"

#include <cstdint>
#include <string>

namespace tez::bench {

namespace {

// The number of entries is repeated by hand in the Pick calls: 20 here, 6 for kIntros and kIcons.
// A shorter array with an unchanged count would be read past its end, and entries added beyond the
// count would not be picked.
const char* const kNames[] = {"曹操",   "刘备", "孙权", "关羽",   "张飞", "赵云", "诸葛亮",
                              "司马懿", "周瑜", "吕布", "貂蝉",   "黄忠", "马超", "夏侯惇",
                              "典韦",   "许褚", "甘宁", "太史慈", "陆逊", "姜维"};
const char* const kIntros[] = {
    "东汉末年，天下大乱，群雄并起。",         "勇冠三军，威震华夏，所向披靡。",
    "足智多谋，运筹帷幄之中，决胜千里之外。", "忠义无双，单骑救主，名垂青史。",
    "善用奇兵，以少胜多，屡建奇功。",         "治国安邦，屯田积粮，百姓归心。",
};
const char* const kIcons[] = {"icon_a", "icon_b", "icon_c", "gen_01", "gen_02", "btn_x"};

// The two halves are drawn separately and the second is not padded: draws of 12 and 5 give 12.5,
// while 12 and 50 give 12.50. Both sides of the point have at least one digit, as JSON requires.
void AppendDouble(std::string& s, Gen& g) {
    s += std::to_string(g.Below(1000));
    s += '.';
    s += std::to_string(g.Below(100));
}

// Writes n numbers from 0 to range - 1. With n = 0 it writes an empty array, which StageTable
// relies on for generals without buffs. The range must be above 0, since Below divides by it.
void AppendIntArray(std::string& s, Gen& g, int n, int range) {
    s += '[';
    for (int i = 0; i < n; ++i) {
        if (i) s += ',';
        s += std::to_string(g.Below(range));
    }
    s += ']';
}

}  // namespace

// Thousands of records with the same keys: ids, short texts, CJK names and intros, numbers.
std::string ConfigTable(std::size_t bytes) {
    // Changing a seed, or adding or removing a draw, changes the text from that point on, and
    // results measured on the old text no longer compare.
    Gen g(1);
    std::string s = "{";
    // The size is checked between records, so the last one is always complete. A size of 1 or 0
    // gives an empty object.
    for (int id = 1001; s.size() < bytes; ++id) {
        if (id > 1001) s += ',';
        s += "\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id);
        s += ",\"name\":\"" + std::string(g.Pick(kNames, 20)) + "\"";
        s += ",\"type\":" + std::to_string(g.Below(5)) + ",\"quality\":" + std::to_string(1 + g.Below(5));
        s += ",\"level\":" + std::to_string(g.Below(120)) + ",\"country\":" + std::to_string(g.Below(4));
        s += ",\"intro\":\"" + std::string(g.Pick(kIntros, 6)) + "\"";
        s += ",\"genIcon\":\"" + std::string(g.Pick(kIcons, 6)) + "\"";
        s += ",\"att0\":";
        AppendDouble(s, g);
        s += ",\"def0\":";
        AppendDouble(s, g);
        // Drawing from 10 to 99 keeps two digits after the point, so the rates run from 0.10 to
        // 0.99.
        s += ",\"hitRate\":0." + std::to_string(10 + g.Below(90));
        s += ",\"skillIDArr\":";
        AppendIntArray(s, g, 3, 50000);
        s += ",\"rwdIDArr\":";
        AppendIntArray(s, g, 1 + g.Below(4), 900);
        s += ",\"extPar\":{\"numA\":" + std::to_string(g.Below(10)) + ",\"numB\":";
        AppendDouble(s, g);
        s += "},\"isTimeRelated\":" + std::string(g.Below(2) ? "true" : "false") + "}";
    }
    return s + "}";
}

// Stages: nested teams, generals, grid cells and terms, several levels deep.
std::string StageTable(std::size_t bytes) {
    Gen g(2);
    std::string s = "{\"stages\":[";
    for (int stage = 0; s.size() < bytes; ++stage) {
        if (stage) s += ',';
        s += "{\"batId\":" + std::to_string(5000 + stage) + ",\"gridXNum\":8,\"gridYNum\":6,\"teamList\":[";
        for (int t = 0; t < 2; ++t) {
            if (t) s += ',';
            s += "{\"teamIndex\":" + std::to_string(t) + ",\"teamName\":\"" + g.Pick(kNames, 20) +
                 "军\",\"genList\":[";
            for (int k = 0; k < 5; ++k) {
                if (k) s += ',';
                // The shift centres the cells on the origin: Below(16) - 8 gives columns -8 to 7
                // and Below(12) - 6 gives rows -6 to 5, matching gridXNum 8 and gridYNum 6.
                s += "{\"genKey\":" + std::to_string(g.Below(3000)) + ",\"posCell\":[" +
                     std::to_string(g.Below(16) - 8) + "," + std::to_string(g.Below(12) - 6) +
                     "],\"level\":" + std::to_string(g.Below(100)) + ",\"buffIDArr\":";
                AppendIntArray(s, g, g.Below(4), 300);
                s += ",\"extFight\":{\"diffCoefficient\":";
                AppendDouble(s, g);
                s += ",\"startPar0\":[{\"numA\":1,\"numArr\":";
                AppendIntArray(s, g, 2, 10);
                // Closes, in this order, the startPar0 entry, its array, extFight and the general.
                s += "}]}}";
            }
            s += "]}";
        }
        s += "],\"blockGrid\":[";
        for (int b = 0; b < 6; ++b) {
            if (b) s += ',';
            AppendIntArray(s, g, 2, 8);
        }
        s += "],\"termList\":[{\"type\":" + std::to_string(g.Below(9)) + ",\"numArr\":";
        AppendIntArray(s, g, 3, 100);
        s += "}],\"storyListID\":\"story_" + std::to_string(stage) +
             "\",\"endJudgmentInfo\":{\"maxRoundNum_Win\":" + std::to_string(10 + g.Below(20)) +
             ",\"remainingGenNum_Fail\":0}}";
    }
    return s + "]}";
}

// One running battle: two teams of generals with their values and buffs, the cell grid and the log.
std::string BattleRecord() {
    Gen g(3);
    std::string s = "{\"nowRound\":7,\"nowRoundStep\":2,\"gridXNum\":10,\"gridYNum\":8,\"teamList\":[";
    for (int t = 0; t < 2; ++t) {
        if (t) s += ',';
        // The generals of team t have the hashes t * 1000 to t * 1000 + 11, so the 999 of kingSign
        // can't coincide with one of them.
        s += "{\"teamIndex\":" + std::to_string(t) + ",\"kingSign\":" + std::to_string(t * 1000 + 999) +
             ",\"genList\":[";
        for (int k = 0; k < 12; ++k) {
            if (k) s += ',';
            s += "{\"hash\":" + std::to_string(t * 1000 + k) + ",\"name\":\"" + g.Pick(kNames, 20) +
                 "\",\"hp\":" + std::to_string(g.Below(5000)) + ",\"maxLife\":5000,\"att0\":";
            AppendDouble(s, g);
            s += ",\"att1\":";
            AppendDouble(s, g);
            s += ",\"def0\":";
            AppendDouble(s, g);
            s += ",\"def1\":";
            AppendDouble(s, g);
            // Columns -10 to 9 and rows -8 to 7, the same 20 by 16 cells that the grid below is
            // written with.
            s += ",\"x\":" + std::to_string(g.Below(20) - 10) + ",\"y\":" + std::to_string(g.Below(16) - 8);
            s += ",\"canMove\":true,\"skillIDArr\":";
            AppendIntArray(s, g, 4, 90000);
            s += ",\"skillLvArr\":";
            AppendIntArray(s, g, 4, 10);
            s += ",\"buffs\":[";
            // The number of buffs, 0 to 4, is drawn once as the start value. Counting down lets
            // the loop see the last buff as b == 1, which takes no comma after it.
            for (int b = g.Below(5); b > 0; --b) {
                s += "{\"id\":" + std::to_string(g.Below(400)) + ",\"round\":" + std::to_string(g.Below(3)) +
                     ",\"value_float\":";
                AppendDouble(s, g);
                s += b > 1 ? "}," : "}";
            }
            s += "]}";
        }
        s += "]}";
    }
    s += "],\"grid\":[";
    for (int x = 0; x < 20; ++x) {
        if (x) s += ',';
        AppendIntArray(s, g, 16, 3);
    }
    s += "],\"log\":[";
    for (int i = 0; i < 300; ++i) {
        if (i) s += ',';
        s += "{\"t\":\"skill\",\"gen\":" + std::to_string(g.Below(2000)) +
             ",\"skillId\":" + std::to_string(g.Below(90000)) + ",\"tar\":[" + std::to_string(g.Below(2000)) +
             "],\"dmg\":" + std::to_string(g.Below(900)) + "}";
    }
    return s + "]}";
}

// The text is made on the first call, and later calls return the same string. A measured stretch
// that contains the first call also pays for the generation and its allocations. 2u << 20 is
// 2097152 bytes.
const std::string& ConfigText() {
    static const std::string text = ConfigTable(2u << 20);
    return text;
}

// Made on first use like ConfigText; 1u << 20 is 1048576 bytes.
const std::string& StageText() {
    static const std::string text = StageTable(1u << 20);
    return text;
}

}  // namespace tez::bench
