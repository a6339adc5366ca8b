#include "core/json/JsonStringIntern.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "core/json/JsonKeyHash.h"

namespace TezJson {

using tez::core::internal::HashKey;
using tez::core::internal::SameBytes;

namespace {

using Text = JsonStringIntern::Text;

// The well-known game keys, each with one shared instance, recognised by comparison alone.
constexpr std::string_view kWellKnownKeys[] = {
    "runListEffect",
    "numA",
    "numB",
    "type",
    "mode",
    "name",
    "city",
    "rslv",
    "luck",
    "mspd",
    "ints",
    "area",
    "vice",
    "skill",
    "intro",
    "value",
    "state",
    "batId",
    "rwdId",
    "index",
    "terms",
    "actor",
    "color",
    "alpha",
    "payLv",
    "level",
    "extPar",
    "genKey",
    "source",
    "format",
    "weight",
    "floats",
    "payLvE",
    "payLvS",
    "circle",
    "funArr",
    "numArr",
    "active",
    "teamName",
    "gridSize",
    "injuryRate",
    "canMove",
    "mainPar",
    "modePar",
    "package",
    "canSkip",
    "tipText",
    "genIcon",
    "genName",
    "country",
    "posCell",
    "armyLvl",
    "guwuLvl",
    "strings",
    "packType",
    "moveType",
    "shipType",
    "mainType",
    "waitTime",
    "caseArea",
    "day_dur0",
    "day_dur1",
    "day_dur2",
    "stackType",
    "abilitys",
    "buildDes",
    "finish_0",
    "showInfo",
    "yidongLvl",
    "handleData",
    "handleMode",
    "maxLife",
    "genList",
    "dataPosition",
    "dataLength",
    "positionX",
    "positionY",
    "positionZ",
    "maxDisT",
    "maxDisB",
    "maxDisL",
    "maxDisR",
    "effType",
    "hitRate",
    "element",
    "animPar",
    "spaceID",
    "barrierID",
    "showName",
    "teamList",
    "kingSign",
    "minScale",
    "maxScale",
    "rotAngle",
    "camAngle",
    "gridXNum",
    "gridYNum",
    "nowRound",
    "compHide",
    "joinFlag",
    "groupID",
    "animType",
    "delayPar",
    "genLimit",
    "extFight",
    "termList",
    "dataComp",
    "rwdIDArr",
    "MaskBack",
    "roleType",
    "quality",
    "ageType",
    "ruleObj",
    "skillId",
    "modelId",
    "extType",
    "equType",
    "useType",
    "objType",
    "objName",
    "partNum",
    "start_0",
    "start_1",
    "start_2",
    "start_3",
    "start_4",
    "close_0",
    "close_1",
    "close_2",
    "close_3",
    "close_4",
    "btnList",
    "backObj",
    "rwdType",
    "teamIndex",
    "blockGrid",
    "heightObj",
    "minCamDis",
    "maxCamDis",
    "runAreaID",
    "normalPar",
    "buildTime",
    "uniqueID",
    "selAreaID",
    "showTime",
    "tipColor",
    "imageUrl",
    "buffIDArr",
    "buffLvArr",
    "buffVal0",
    "buffVal1",
    "awakeTimes",
    "breakTimes",
    "btnJumpObj",
    "adaptIndex",
    "lIntensity",
    "isEntrance",
    "exShow_Win",
    "caseTarget",
    "alwaysShow",
    "innerCity",
    "moveRound",
    "lStrength",
    "joinRound",
    "delayType",
    "skillIDArr",
    "skillLvArr",
    "action_time",
    "isDemoStage",
    "storyListID",
    "genList_Win",
    "genMove_Win",
    "exShow_Fail",
    "groupIndex",
    "finishType",
    "actionType",
    "actionData",
    "buildLevel",
    "w0TypeList",
    "DialogueBack",
    "winGotoIndex",
    "lostGotoIndex",
    "getClientVer",
    "SpecialObjectCreat",
    "entranceGrid",
    "nowRoundStep",
    "genList_Fail",
    "genMove_Fail",
    "genCondition",
    "preEffValRel",
    "showRunArea",
    "soldierType",
    "effectiveID",
    "effective",
    "hitRateRel",
    "startPar0",
    "startPar1",
    "value_float",
    "defenseBonus",
    "attributeBonus",
    "skillAddIDArr",
    "skillAddLvArr",
    "diffCoefficient",
    "isTimeRelated",
    "curLocalTimeStamp",
    "miss_getStartDay",
    "userTeamIndex",
    "teamIndex_Win",
    "genMoveXY_Win",
    "teamIndex_Fail",
    "genMoveXY_Fail",
    "endJudgmentInfo",
    "maxRoundNum_Win",
    "genMoveList_Win",
    "includedGenList",
    "excludedGenList",
    "maxRoundNum_Fail",
    "genTeamIndex_Win",
    "genMoveList_Fail",
    "genTeamIndex_Fail",
    "remainingGenNum_Win",
    "remainingGenNum_Fail",
};
static_assert(std::size(kWellKnownKeys) == JsonStringIntern::wellKnownKeyCount);

constexpr int kMinKeyLength = 4;
constexpr int kMaxKeyLength = 20;

template <typename T>
using Row = std::array<T, JsonStringIntern::codeMin>;

inline bool SameText(const Text& t, std::string_view s) {
    return t.size() == s.size() && SameBytes(t.data(), s.data(), s.size());
}

// In front of the UTF-16 paths, the last text met at each of a thousand places (16 KB, small
// enough to stay in the nearest cache while a large text streams through): the texts that come
// again and again (names, icons, kinds; a table may use some hundreds) are found here.
struct MemoEntry {
    uint64_t hash = 0;
    Text text;
};
constexpr std::size_t kRecentTexts = 1024;
// How many texts on from a guess are tried.
constexpr int kGuesses = 4;

// Which slots of the four hashed caches are taken: one bit per slot. What a slot holds need not
// be kept, since SharedIndex has every text of the caches: a text that is not there is in none
// of its five probes, and takes the first free one.
class TakenSlots {
  public:
    // Takes the first free slot of the five from `home` of the cache; false when all are taken.
    bool TakeFirstFree(uint32_t cache, uint32_t home) {
        const std::size_t base = std::size_t{cache} * JsonStringIntern::slotSize + home;
        for (std::size_t bit = base; bit < base + JsonStringIntern::probeCount; ++bit) {
            uint64_t& word = bits_[bit / 64];
            const uint64_t mask = uint64_t{1} << (bit % 64);
            if ((word & mask) == 0) {
                word |= mask;
                return true;
            }
        }
        return false;
    }

  private:
    std::vector<uint64_t> bits_ =
        std::vector<uint64_t>((4 * std::size_t{JsonStringIntern::slotSize} + 63) / 64);
};

// Every shared instance of the hashed caches (and of the direct tables, once looked up through
// here), found by the text's UTF-8 bytes: a hit skips the UTF-16 hashing. Open addressing, grown
// to keep at most three quarters in use, so the memory is what the texts need: one word per
// cell, the instance's address (16-aligned) with 4 bits of the hash in its low bits, so that
// most probes of other texts end without reading their text.
class SharedIndex {
  public:
    bool Find(uint64_t h, std::string_view s, Text& out) const {
        const uintptr_t tag = Tag(h);
        for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
            const uintptr_t cell = cells_[i];
            if (cell == 0) return false;
            if ((cell & kTagBits) == tag) {
                Text t = JsonString::OfImmortal(reinterpret_cast<const void*>(cell & ~kTagBits));
                if (SameText(t, s)) {
                    out = std::move(t);
                    return true;
                }
            }
        }
    }
    // `text` (immortal) must not be in the index yet.
    void Add(uint64_t h, const Text& text) {
        if (4 * (used_ + 1) > 3 * cells_.size()) Grow();
        ++used_;
        Place(h, text.Identity());
    }

  private:
    static constexpr uintptr_t kTagBits = 15;
    static uintptr_t Tag(uint64_t h) { return static_cast<uintptr_t>(h >> 60); }
    void Place(uint64_t h, const void* identity) {
        std::size_t i = h & mask_;
        while (cells_[i] != 0) i = (i + 1) & mask_;
        cells_[i] = reinterpret_cast<uintptr_t>(identity) | Tag(h);
    }
    void Grow() {
        std::vector<uintptr_t> cells(2 * cells_.size());
        cells.swap(cells_);
        mask_ = cells_.size() - 1;
        for (uintptr_t cell : cells) {
            if (cell == 0) continue;
            const void* identity = reinterpret_cast<const void*>(cell & ~kTagBits);
            Place(HashKey(JsonString::OfImmortal(identity).View()), identity);
        }
    }

    static constexpr std::size_t kInitialCells = 1024;
    std::vector<uintptr_t> cells_ = std::vector<uintptr_t>(kInitialCells);
    std::size_t mask_ = kInitialCells - 1;
    std::size_t used_ = 0;
};

// The shared instances of the caches, cut one after the other from chunks of zeros: the text
// that follows one in memory is found from its size, and room not cut yet reads as the empty
// text. The last bytes of a chunk are never cut, so the text after the last one is in the chunk.
class TextArena {
  public:
    Text Make(std::string_view s) {
        const std::size_t bytes = JsonString::ImmortalBytes(s.size());
        if (static_cast<std::size_t>(end_ - cut_) < bytes + kKeptBytes) NewChunk(bytes);
        Text t = JsonString::ImmortalAt(cut_, s);
        cut_ += bytes;
        return t;
    }
    // The text made after `t` (one of this arena's), the empty text where none is yet.
    static Text After(const Text& t) {
        return JsonString::OfImmortal(static_cast<const char*>(t.Identity()) +
                                      JsonString::ImmortalBytes(t.size()));
    }

  private:
    static constexpr std::size_t kChunkBytes = 16 * 1024;
    static constexpr std::size_t kKeptBytes = 16;
    void NewChunk(std::size_t bytes) {
        const std::size_t size = std::max(kChunkBytes, bytes + kKeptBytes);
        if (chunks_.size() == chunks_.capacity()) chunks_.reserve(2 * chunks_.size() + 16);
        cut_ = static_cast<char*>(::operator new (size, std::align_val_t{16}));
        std::memset(cut_, 0, size);
        end_ = cut_ + size;
        chunks_.push_back(cut_);
    }
    std::vector<char*> chunks_;  // never freed: the instances live as long as the process
    char* cut_ = nullptr;
    char* end_ = nullptr;
};

struct Tables {
    Text t_Empty = JsonString::Immortal({});
    std::array<Text, JsonStringIntern::wellKnownKeyCount> keys;
    // Key indexes sorted by length and first character, with the range of each pair, so a
    // lookup compares a handful of keys.
    std::array<uint8_t, JsonStringIntern::wellKnownKeyCount> keyOrder{};
    // Per sorted position: the key's first and last 8 bytes (4 for keys under 8 bytes), which
    // decide every key of up to 16 bytes without touching its text.
    std::array<uint64_t, JsonStringIntern::wellKnownKeyCount> keyHead{};
    std::array<uint64_t, JsonStringIntern::wellKnownKeyCount> keyTail{};
    std::array<std::array<uint8_t, 128>, kMaxKeyLength + 1> keyBegin{};
    std::array<std::array<uint8_t, 128>, kMaxKeyLength + 1> keyCount{};
    // strOne in rows of 256 code units, each made on first use (most texts use the first only).
    std::array<std::unique_ptr<Row<Text>>, JsonStringIntern::codeMax / JsonStringIntern::codeMin> strOne;
    std::array<std::unique_ptr<Row<Text>>, JsonStringIntern::codeMin> strTwo;
    std::array<std::unique_ptr<Row<std::unique_ptr<Row<Text>>>>, JsonStringIntern::codeMin> strThree;
    TakenSlots taken;
    TextArena arena;
    SharedIndex shared;
    std::array<MemoEntry, kRecentTexts> recent{};
    // The arena's text after the last one found or made: a table read again, or one like it,
    // meets its texts in the order they were first met, so this one is tried before the index,
    // whose cells are read at random.
    Text next;
    // The text after the last one the index found. That one may be met again out of turn (a
    // kind or an icon that many records share), or the table may go on from there.
    Text other;

    // True when `s` is `guess` or one of the next few after it, taken from there into `out`.
    bool FollowsGuess(const Text& guess, std::string_view s, Text& out) {
        Text g = guess;
        for (int k = 0; k < kGuesses && !g.empty(); ++k, g = TextArena::After(g)) {
            if (SameText(g, s)) {
                next = TextArena::After(g);
                other = Text();
                out = std::move(g);
                return true;
            }
        }
        return false;
    }

    Tables() {
        std::vector<std::pair<std::pair<std::size_t, unsigned char>, int>> sorted;
        for (int i = 0; i < JsonStringIntern::wellKnownKeyCount; ++i) {
            const std::string_view k = kWellKnownKeys[i];
            keys[i] = JsonString::Immortal(k);
            sorted.push_back({{k.size(), static_cast<unsigned char>(k[0])}, i});
        }
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t pos = 0; pos < sorted.size(); ++pos) {
            const auto [length, first] = sorted[pos].first;
            if (keyCount[length][first]++ == 0) keyBegin[length][first] = static_cast<uint8_t>(pos);
            keyOrder[pos] = static_cast<uint8_t>(sorted[pos].second);
            Ends(kWellKnownKeys[sorted[pos].second], keyHead[pos], keyTail[pos]);
        }
    }

    // The first and last 8 bytes of a text of 8 bytes or more, else its first and last 4.
    static void Ends(std::string_view s, uint64_t& head, uint64_t& tail) {
        if (s.size() >= 8) {
            std::memcpy(&head, s.data(), 8);
            std::memcpy(&tail, s.data() + s.size() - 8, 8);
        } else {
            uint32_t h;
            uint32_t t;
            std::memcpy(&h, s.data(), 4);
            std::memcpy(&t, s.data() + s.size() - 4, 4);
            head = h;
            tail = t;
        }
    }

    // `s` is ASCII and 4 to 20 bytes long.
    const Text* FindKey(std::string_view s) const {
        const auto first = static_cast<unsigned char>(s[0]);
        const int begin = keyBegin[s.size()][first];
        const int end = begin + keyCount[s.size()][first];
        if (begin == end) return nullptr;
        uint64_t head;
        uint64_t tail;
        Ends(s, head, tail);
        for (int pos = begin; pos < end; ++pos) {
            const auto p = static_cast<std::size_t>(pos);
            if (keyHead[p] != head || keyTail[p] != tail) continue;
            const int i = keyOrder[p];
            if (s.size() <= 16 || SameBytes(kWellKnownKeys[i].data(), s.data(), s.size())) return &keys[i];
        }
        return nullptr;
    }
};

// Interned instances are immortal: the tables never give them up.
Text NewShared(Tables& t, std::string_view s) {
    return t.arena.Make(s);
}
Text NewUnshared(std::string_view s) {
    return JsonString(s);
}

// Never destroyed: the immortal texts must stay reachable until the process ends.
Tables*& TablesSlot() {
    static Tables* tables = nullptr;  // kept: texts made before are still in use; a test resets it itself
    return tables;
}

Tables& GetTables() {
    Tables*& slot = TablesSlot();
    if (slot == nullptr) slot = new Tables();
    return *slot;
}

// UTF-16 code units of a short, valid UTF-8 text (the lexer checked it).
void DecodeUnits(std::string_view s, char16_t* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        uint32_t cp = *p;
        if (cp < 0x80) {
            ++p;
        } else if (cp < 0xE0) {
            cp = ((cp & 0x1F) << 6) | (p[1] & 0x3F);
            p += 2;
        } else if (cp < 0xF0) {
            cp = ((cp & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            p += 3;
        } else {
            cp = ((cp & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            p += 4;
            cp -= 0x10000;
            *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            cp = 0xDC00 + (cp & 0x3FF);
        }
        *out++ = static_cast<char16_t>(cp);
    }
}

template <typename Unit>
void SumAndHash(const Unit* units, int len, uint32_t& sum, uint32_t& hash) {
    uint32_t s = 0;
    uint32_t h = 3967;
    for (int i = 0; i < len; ++i) {
        const uint32_t u = units[i];
        s += u;
        h = (h ^ u) * 16777619u;
    }
    sum = s;
    hash = h;
}

// A new shared instance of a text that SharedIndex does not have, in the first free slot of its
// five in the hashed caches; null when they are all taken by other texts.
Text* FromCache(Tables& t, std::string_view s, int n, uint32_t sum, uint32_t hash, Text& made) {
    const uint32_t un = static_cast<uint32_t>(n);
    const uint32_t home =
        (un * ((1u << 24) + 1) + sum * ((1u << 27) + 1) + hash) % JsonStringIntern::homeSlots;
    if (!t.taken.TakeFirstFree(sum % 4, home)) return nullptr;
    made = NewShared(t, s);
    return &made;
}

// A short table's slot, created on first use.
Text& DirectSlot(Tables& t, int n, const uint32_t* u) {
    if (n == 1) {
        auto& row = t.strOne[u[0] / JsonStringIntern::codeMin];
        if (!row) row = std::make_unique<Row<Text>>();
        return (*row)[u[0] % JsonStringIntern::codeMin];
    }
    if (n == 2) {
        auto& row = t.strTwo[u[0]];
        if (!row) row = std::make_unique<Row<Text>>();
        return (*row)[u[1]];
    }
    auto& outer = t.strThree[u[0]];
    if (!outer) outer = std::make_unique<Row<std::unique_ptr<Row<Text>>>>();
    auto& row = (*outer)[u[1]];
    if (!row) row = std::make_unique<Row<Text>>();
    return (*row)[u[2]];
}

// The shared instance for a text that is not ASCII (of 1 to 32 units) and not in SharedIndex, or
// null when the text stays unshared; `made` holds an instance made for the hashed caches.
Text* SharedSlot(Tables& t, std::string_view s, int n, Text& made) {
    char16_t wide[JsonStringIntern::maxCachedUnits];
    DecodeUnits(s, wide);
    const uint32_t u[3] = {wide[0], n > 1 ? wide[1] : 0u, n > 2 ? wide[2] : 0u};
    if (n == 1 || (n <= 3 && u[0] < JsonStringIntern::codeMin && u[1] < JsonStringIntern::codeMin &&
                   (n == 2 || u[2] < JsonStringIntern::codeMin))) {
        Text& slot = DirectSlot(t, n, u);
        if (slot.IsNull()) slot = NewShared(t, s);
        return &slot;
    }
    uint32_t sum;
    uint32_t hash;
    SumAndHash(wide, n, sum, hash);
    return FromCache(t, s, n, sum, hash, made);
}

}  // namespace

void JsonStringIntern::Intern(std::string_view s, int n, Text& out) {
    Tables& t = GetTables();
    if (n == 0) {
        out = t.t_Empty;
        return;
    }
    if (n > maxCachedUnits) {
        out = NewUnshared(s);
        return;
    }
    const bool ascii = s.size() == static_cast<std::size_t>(n);
    if (ascii) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
        if (n <= 3) {
            const uint32_t u[3] = {bytes[0], n > 1 ? bytes[1] : 0u, n > 2 ? bytes[2] : 0u};
            Text& slot = DirectSlot(t, n, u);
            if (slot.IsNull()) slot = NewShared(t, s);
            out = slot;
            return;
        }
        if (n <= kMaxKeyLength) {
            if (const Text* key = t.FindKey(s)) {
                out = *key;
                return;
            }
        }
    }
    // The guesses: a text met between (a name that its place held) is passed over.
    if (t.FollowsGuess(t.next, s, out) || (!t.other.IsNull() && t.FollowsGuess(t.other, s, out))) {
        return;
    }
    const uint64_t h = HashKey(s);
    MemoEntry& recent = t.recent[(h >> 32) % kRecentTexts];
    if (recent.hash == h && !recent.text.IsNull() && SameText(recent.text, s)) {
        out = recent.text;
        return;
    }
    if (t.shared.Find(h, s, out)) {
        recent = MemoEntry{h, out};
        t.other = TextArena::After(out);
        return;
    }
    Text made;
    Text* shared;
    if (ascii) {
        uint32_t sum;
        uint32_t hash;
        SumAndHash(reinterpret_cast<const unsigned char*>(s.data()), n, sum, hash);
        shared = FromCache(t, s, n, sum, hash, made);
    } else {
        shared = SharedSlot(t, s, n, made);
    }
    if (shared == nullptr) {
        out = NewUnshared(s);
        return;
    }
    t.shared.Add(h, *shared);
    recent = MemoEntry{h, *shared};
    t.next = TextArena::After(*shared);
    t.other = Text();
    out = *shared;
}

void JsonStringIntern::Passed(const Text& text) {
    Tables* t = TablesSlot();
    if (t != nullptr && text.SameInstance(t->next)) t->next = TextArena::After(text);
}

uint32_t JsonStringIntern::FastHash(const char16_t* buffer, int len) {
    uint32_t sum;
    uint32_t hash;
    SumAndHash(buffer, len < 0 ? 0 : len, sum, hash);
    return hash;
}

uint32_t JsonStringIntern::GetStrLen(const char16_t* buffer, int len) {
    uint32_t sum;
    uint32_t hash;
    SumAndHash(buffer, len < 0 ? 0 : len, sum, hash);
    return sum;
}

const Text& JsonStringIntern::t_Empty() {
    return GetTables().t_Empty;
}

const Text& JsonStringIntern::WellKnownKey(std::string_view key) {
    static const Text none;
    Tables& t = GetTables();
    if (key.size() < kMinKeyLength || key.size() > kMaxKeyLength) return none;
    for (char c : key) {
        if (static_cast<unsigned char>(c) >= 0x80) return none;
    }
    const Text* found = t.FindKey(key);
    return found != nullptr ? *found : none;
}

namespace {

uint32_t& GenerationSlot() {
    static uint32_t generation = 0;  // kept: counts the resets of the tables, for the texts' holders
    return generation;
}

}  // namespace

void JsonStringIntern::ResetForTests() {
    // Kept, not freed: trees built before may still hold their texts.
    static auto* retired = new std::vector<Tables*>();  // kept: old tables, whose texts trees may still hold
    if (TablesSlot() != nullptr) retired->push_back(TablesSlot());
    TablesSlot() = nullptr;
    ++GenerationSlot();
}

uint32_t JsonStringIntern::Generation() {
    return GenerationSlot();
}

}  // namespace TezJson
