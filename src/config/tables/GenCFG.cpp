/*
 * Parses the table of generals once, on first use, and answers questions about a general by its
 * id. Simple getters go through FieldOr to one record field; names, icon paths and background keys
 * are then composed from such fields and from extra config. The parsed generals and the bonds are
 * cached until ClearCache, after which the next call loads them again. King sign colours have a
 * cache of their own, which ResetForTests empties.
 */
#include "config/tables/GenCFG.h"

#include <atomic>
#include <exception>
#include <optional>

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/ListUtils.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"
#include "core/state/ProgramState.h"
#include "roledata/URLManager.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;
using TezJson::StpKeys;

// ---- GenCfgDic

std::shared_ptr<GenCfgClass> GenCfgDic::Find(std::string_view genID) const {
    // index_ holds the position in entries_, not the record. The shared pointer handed out keeps
    // the record alive even after Clear or a replacement.
    auto it = index_.find(genID);
    return it == index_.end() ? nullptr : entries_[it->second].second;
}

// Spares the reference count, but the pointer is good only while the dictionary keeps this record.
// Read from it at once and do not store it.
const GenCfgClass* GenCfgDic::FindRecord(std::string_view genID) const {
    auto it = index_.find(genID);
    return it == index_.end() ? nullptr : entries_[it->second].second.get();
}

namespace {

// The versions given out so far, over every map of the run.
std::atomic<uint64_t> dicVersions{0};  // kept: only grows, so that no two contents share a number

}  // namespace

void GenCfgDic::Set(std::string genID, std::shared_ptr<GenCfgClass> record) {
    // The number comes from a counter shared by all dictionaries, so a changed content can be told
    // from any earlier one by its version alone.
    version_ = ++dicVersions;
    auto it = index_.find(genID);
    if (it != index_.end()) {
        // A known id keeps its place in the order; just the record is exchanged.
        entries_[it->second].second = std::move(record);
        return;
    }
    // The index entry has to come first: size() is still the position the new entry will get, and
    // genID is copied here before the next line moves it away.
    index_.emplace(genID, entries_.size());
    entries_.emplace_back(std::move(genID), std::move(record));
}

void GenCfgDic::Clear() {
    // Emptying is a change of content too and takes a new version.
    version_ = ++dicVersions;
    entries_.clear();
    index_.clear();
}

// ---- GenCFG

namespace {

// The record's int fields by name (GetGenAttr).
constexpr std::pair<std::string_view, int32_t GenCfgClass::*> kIntFields[] = {
    {"gender", &GenCfgClass::gender},     {"ageType", &GenCfgClass::ageType},
    {"roleType", &GenCfgClass::roleType}, {"kingSign", &GenCfgClass::kingSign},
    {"quality", &GenCfgClass::quality},   {"adaptIndex", &GenCfgClass::adaptIndex},
    {"cmdLmt", &GenCfgClass::cmdLmt},     {"frcLmt", &GenCfgClass::frcLmt},
    {"iqLmt", &GenCfgClass::iqLmt},       {"agiLmt", &GenCfgClass::agiLmt},
    {"polLmt", &GenCfgClass::polLmt},     {"chaLmt", &GenCfgClass::chaLmt},
    {"doctor", &GenCfgClass::doctor},     {"camp", &GenCfgClass::camp},
    {"affair", &GenCfgClass::affair},     {"hColor", &GenCfgClass::hColor},
};

// Text that cannot be parsed throws out of here and is caught in totalGenCFG. A table that is not
// an object gives an empty dictionary.
GenCfgDic ParseGenerals(const std::string& text) {
    const JsonData table = TezJson::JsonMapper::ToObject(text);
    GenCfgDic dic;
    if (table.IsNull() || !table.IsObject()) return dic;
    for (const auto& member : table.Members()) {
        // The table's own version number sits beside the generals.
        if (member.key.View() == "ver" && !member.value.IsObject()) continue;
        auto record = std::make_shared<GenCfgClass>();
        GenCfgClass::Fill(member.value, *record);
        dic.Set(std::string(member.key.View()), std::move(record));
    }
    return dic;
}

// Returns a copy of one field, so the result does not depend on the cached record. An empty id is
// logged as an error, whereas an unknown id quietly gives the default.
template <class F>
auto FieldOr(std::string_view genID, F GenCfgClass::*member, F def) -> F {
    if (genID.empty()) {
        Logger::Error("genId is Null");
        return def;
    }
    const GenCfgClass* record = GenCFG::totalGenCFG().FindRecord(genID);
    return record != nullptr ? record->*member : def;
}

// The default 0 cannot be told from a stored 0. Where the difference matters, use GetGenCFG and
// test for null.
int IntField(std::string_view genID, int32_t GenCfgClass::*member) {
    return FieldOr(genID, member, 0);
}

std::string TextField(std::string_view genID, std::string GenCfgClass::*member) {
    return FieldOr(genID, member, std::string());
}

std::string FullName(const GenCfgClass& g) {
    return g.xing + g.ming;
}

// Colour type 1 and 2 choose between two colourings of the language table; any other number leaves
// the text plain.
std::string QualityColored(std::string text, int quality, int colorType) {
    if (colorType == 2) return LanguageCFG::AddQualityColor1(text, quality);
    if (colorType == 1) return LanguageCFG::AddQualityColor(text, quality, 0);
    return text;
}

std::string ExtConfText(std::string_view k0, std::string_view genID, std::string_view k2) {
    return CFGUtils::GetStpString(ExcelCfgInfo::genExtConf, StpKeys::GetKeys(k0, genID, k2), "");
}

}  // namespace

const GenCfgDic& GenCFG::totalGenCFG() {
    // A filled dictionary is the sign that loading is done. While it is empty, because the text is
    // missing, broken or without generals, each call tries again.
    if (_totalGenCFGDic.Count() > 0) return _totalGenCFGDic;
    const std::optional<std::string> text = GameCFG::GetConfigJson(ExcelCfgInfo::genCon);
    if (!text || text->empty()) return _totalGenCFGDic;
    try {
        // Parsing ends before the assignment starts, so an exception leaves the dictionary as it
        // was, without half a table in it.
        _totalGenCFGDic = ParseGenerals(*text);
    } catch (const std::exception& e) {
        Logger::Error("GenCFGDic 解析出错：{0}", e.what());
    }
    return _totalGenCFGDic;
}

// Hands out the cached record itself. What a caller writes to it is seen by all later readers
// until the cache is cleared.
std::shared_ptr<GenCfgClass> GenCFG::GetGenCFG(std::string_view genID) {
    if (genID.empty()) {
        Logger::Error("genId is Null");
        return nullptr;
    }
    return totalGenCFG().Find(genID);
}

// Compares family and given name joined together, over all generals. With equal names the first
// match wins; without a match the id is empty.
std::string GenCFG::GetGenIDByName(std::string_view genName) {
    for (const auto& [id, record] : totalGenCFG()) {
        if (FullName(*record) == genName) return id;
    }
    return {};
}

int GenCFG::GetQlt(std::string_view genID) {
    return IntField(genID, &GenCfgClass::quality);
}
int GenCFG::GetKingSign(std::string_view genID) {
    return IntField(genID, &GenCfgClass::kingSign);
}
int GenCFG::GetDoctor(std::string_view genID) {
    return IntField(genID, &GenCfgClass::doctor);
}
int GenCFG::GetAffair(std::string_view genID) {
    return IntField(genID, &GenCfgClass::affair);
}
int GenCFG::GetCamp(std::string_view genID) {
    return IntField(genID, &GenCfgClass::camp);
}
int GenCFG::GetAdaptIndex(std::string_view genID) {
    return IntField(genID, &GenCfgClass::adaptIndex);
}
int GenCFG::GetRoleType(std::string_view genID) {
    return IntField(genID, &GenCfgClass::roleType);
}
int GenCFG::GetGender(std::string_view genID) {
    return IntField(genID, &GenCfgClass::gender);
}
int GenCFG::GetGenCmd(std::string_view genID) {
    return IntField(genID, &GenCfgClass::cmdLmt);
}
int GenCFG::GetGenFrc(std::string_view genID) {
    return IntField(genID, &GenCfgClass::frcLmt);
}
int GenCFG::GetGenIq(std::string_view genID) {
    return IntField(genID, &GenCfgClass::iqLmt);
}
int GenCFG::GetGenPol(std::string_view genID) {
    return IntField(genID, &GenCfgClass::polLmt);
}
int GenCFG::GetGenCha(std::string_view genID) {
    return IntField(genID, &GenCfgClass::chaLmt);
}

// Finds a field by its name at run time, limited to the int fields listed in kIntFields. Both an
// unknown general and an unknown name give 0, but the name is logged as an error.
int GenCFG::GetGenAttr(std::string_view genID, std::string_view attr) {
    const auto record = GetGenCFG(genID);
    if (!record) return 0;
    for (const auto& [name, member] : kIntFields) {
        if (name == attr) return (*record).*member;
    }
    Logger::Error("GenCFG.GetGenAttr 方法出错，未标识的属性名：{0}", attr);
    return 0;
}

std::string GenCFG::GetGenIconID(std::string_view genID) {
    return TextField(genID, &GenCfgClass::iconId);
}
std::string GenCFG::GetGenIntro(std::string_view genID) {
    return TextField(genID, &GenCfgClass::intro);
}
std::string GenCFG::GetGenSkillId(std::string_view genID) {
    return TextField(genID, &GenCfgClass::skillId);
}
std::string GenCFG::GetGenModelId(std::string_view genID) {
    return TextField(genID, &GenCfgClass::modelId);
}
std::string GenCFG::GetGenmodelId(std::string_view genID) {
    return TextField(genID, &GenCfgClass::modelId);
}

std::string GenCFG::GetGenName1(std::string_view genID) {
    std::string zi = TextField(genID, &GenCfgClass::zi);
    // "hide" is a marker stored in the table in place of a name and must not reach the screen.
    return zi == "hide" ? std::string() : zi;
}

std::vector<int32_t> GenCFG::GetTypeList(std::string_view genId) {
    return FieldOr(genId, &GenCfgClass::w0TypeList, std::vector<int32_t>());
}

// With xing "A", ming "B" and zi "C", type 1 gives "AB（C）", 2 "C", 3 "A", 4 "B" and 5 "AB" plus
// the word for pieces. Any other type gives "AB".
std::string GenCFG::GetGenName(std::string_view genID, int type, int colorType) {
    const auto record = GetGenCFG(genID);
    if (!record) {
        Logger::Error("获取武将配置出错：{0}", genID);
        return {};
    }
    const GenCfgClass& g = *record;
    // Without this test, type 1 would print empty brackets or the marker "hide".
    const bool ziShown = !g.zi.empty() && g.zi != "hide";
    std::string name;
    switch (type) {
        case 1:
            name = ziShown ? TextFormat::Format("{0}（{1}）", FullName(g), g.zi) : FullName(g);
            break;
        case 2:
            name = g.zi == "hide" ? std::string() : g.zi;
            break;
        case 3:
            name = g.xing;
            break;
        case 4:
            name = g.ming;
            break;
        case 5:
            name = TextFormat::Format("{0}{1}", FullName(g), LanguageCFG::GetText("gen_pieceName"));
            break;
        default:
            name = FullName(g);
            break;
    }
    // Colouring comes last so that it covers the whole name, with brackets and suffix.
    return QualityColored(std::move(name), g.quality, colorType);
}

int GenCFG::GetGenhColor(std::string_view genID, int defColor) {
    // A negative default asks for a random one. The number is drawn before the record is looked
    // at, so it uses up a draw even if the general has a colour already.
    if (defColor < 0) defColor = MathUtils::Range(0, 9);
    const auto record = GetGenCFG(genID);
    if (!record) return defColor;
    // -1 stands for no colour yet. The first call settles it in the shared record: with a default
    // of 4 it stores and returns 4, and a later call with 7 still gets 4, until the table is
    // parsed again.
    if (record->hColor != -1) return record->hColor;
    record->hColor = defColor;
    return defColor;
}

std::string GenCFG::GetGenIconURL(std::string_view genID) {
    return URLManager::GetGenIconURL(GetGenIconID(genID));
}

std::string GenCFG::GetGenIconMiniURL(std::string_view genID) {
    return URLManager::GetGenIconMiniURL(GetGenIconID(genID));
}

std::string GenCFG::GetGenSpineURL(std::string_view genID) {
    return URLManager::GetGenBodySpineURL(GetGenIconID(genID));
}

// Quality 2 to 4 or king sign 1 is enough; the list in the config is read just for the remaining
// generals.
bool GenCFG::IsMiniIcon(std::string_view genId) {
    const int quality = GetQlt(genId);
    if ((quality >= 2 && quality <= 4) || GetKingSign(genId) == 1) return true;
    return CaseInStrListJs(genId, BasicCFG::GetCfgJson("public", "extraMiniIconGens"));
}

std::string GenCFG::GetMiniIconURLIfHave(std::string_view genId) {
    return IsMiniIcon(genId) ? GetGenIconMiniURL(genId) : GetGenIconURL(genId);
}

std::string GenCFG::GetGenBackKeyIDAtlasPath(std::string_view GenID, int style) {
    // Style 0 takes a background that depends on the general's traits. Every other style takes a
    // plain frame by quality, green for qualities outside 1 to 4, which includes the 0 of an
    // unknown general.
    if (style == 0) return URLManager::GetGenBackIMGAtlasPath(GetGenBackAtlasKeyID(GenID));
    std::string_view frame;
    switch (GetQlt(GenID)) {
        case 1:
            frame = "headback_blue";
            break;
        case 2:
            frame = "headback_purple";
            break;
        case 3:
            frame = "headback_gold";
            break;
        case 4:
            frame = "headback_red";
            break;
        default:
            frame = "headback_green";
            break;
    }
    return TextFormat::Format("Image/UI/Public/Common[{0}]", frame);
}

std::string GenCFG::GetGenBackAtlasKeyID(std::string_view GenID) {
    // A key set for this very general in the extra config goes before the one derived from the
    // record.
    std::string custom = GetGenCustomBackAtlasKeyID(GenID);
    if (!custom.empty()) return custom;
    const auto record = GetGenCFG(GenID);
    // The record may be null here; the callee answers that with an empty key.
    return GetGenBackAtlasKeyIDFromGenCFG(record.get());
}

std::string GenCFG::GetGenCustomBackAtlasKeyID(std::string_view GenID) {
    return ExtConfText("GenCustomBackObj", GenID, "backID");
}

// The order of the tests is the order of precedence, since the first match returns. A doctor with
// king sign 1 and quality 4 gets "doctor_quality4", and ageType 0 outranks everything else.
std::string GenCFG::GetGenBackAtlasKeyIDFromGenCFG(const GenCfgClass* genCFG) {
    if (genCFG == nullptr) return {};
    const GenCfgClass& g = *genCFG;
    if (g.ageType == 0) return g.gender != 0 ? "gender1_ageType0" : "gender0_ageType0";
    if (g.doctor == 1) return g.quality > 3 ? "doctor_quality4" : "doctor_qualityN";
    if (g.affair == 1) {
        if (g.gender == 1) return "affair_gender1";
        return g.roleType != 0 ? "affair_gender0_roleType1" : "affair_gender0_roleType0";
    }
    if (g.kingSign == 1) return g.quality > 2 ? "kingSign_quality34" : "kingSign_qualityN";
    if (g.gender == 1) {
        if (g.ageType == 3) return "gender1_ageType3";
        return g.roleType != 0 ? "gender1_roleType1" : "gender1_roleType0";
    }
    // Camps outside 1 to 3 share the group 0: camp 5 with ageType 3 gives "camp0_ageType3".
    const int camp = (g.camp >= 1 && g.camp <= 3) ? g.camp : 0;
    const char* tail = g.ageType == 3 ? "ageType3" : (g.roleType != 0 ? "roleType1" : "roleType0");
    return TextFormat::Format("camp{0}_{1}", camp, tail);
}

std::string GenCFG::GetKingSignFlagImageAtlasPath(std::string_view genID) {
    // Generals without a king sign need no look into the extra config.
    if (GetKingSign(genID) == 0) return {};
    const std::string key = ExtConfText("kingSigns", genID, "flagKey");
    if (key.empty()) return {};
    return TextFormat::Format("Image/UI/Public/Common[{0}]", key);
}

GenCFG::Color GenCFG::GetKingSignFlagColor(std::string_view genID) {
    // Once computed, a colour is answered from the cache, also one that was made from defaults
    // because the config had no entry.
    auto it = kingSignColorDic.find(std::string(genID));
    if (it != kingSignColorDic.end()) return it->second;
    auto channel = [genID](std::string_view c) {
        const int v =
            CFGUtils::GetStpInt(ExcelCfgInfo::genExtConf, StpKeys::GetKeys("kingColor", genID, c), 0);
        // Turns 0 to 255 into 0 to 1, so 51 becomes 0.2. The divisor is a float because an int
        // division would give 0 for everything below 255.
        return static_cast<float>(v) / 255.0f;
    };
    // A channel missing in the config counts as 0, so a general without an entry gets opaque
    // black.
    const Color color{channel("R"), channel("G"), channel("B"), 1.0f};
    kingSignColorDic.emplace(std::string(genID), color);
    return color;
}

std::string GenCFG::GetPosTypeName(int posType) {
    switch (posType) {
        case 0:
            return LanguageCFG::GetText("gen_posName0");
        case 1:
            return LanguageCFG::GetText("gen_posName1");
        case 2:
            return LanguageCFG::GetText("gen_posName2");
        default:
            return LanguageCFG::GetText("gen_posNameOther");
    }
}

std::string GenCFG::GetQltName(int qlt) {
    const JsonData names = BasicCFG::GetCfgJson("gen", "qltNames");
    // A missing list of names gives an empty text, not an error.
    if (names.IsNull() || !names.IsArray()) return {};
    return JsonReads::TextForm(ListUtils::GetIndexVal(names, qlt, false));
}

void GenCFG::AddGenNamesText(std::string& genNamesStr, std::string_view genID, int colorType) {
    const std::string plain = GetGenName(genID, 0, 0);
    // The search uses the uncoloured name, before any colouring is added. An unknown general has
    // an empty name, which is found in any text, so the call ends here and leaves no stray
    // separator.
    if (genNamesStr.find(plain) != std::string::npos) return;
    const std::string name = QualityColored(plain, GetQlt(genID), colorType);
    genNamesStr = genNamesStr.empty() ? name : genNamesStr + "、" + name;
}

JsonData GenCFG::bonds() {
    // Null doubles as the mark for not loaded, so a table without bonds is asked again at the next
    // call.
    if (_bonds.IsNull()) _bonds = CFGUtils::GetStpChild(ExcelCfgInfo::gen_bond, "bonds");
    return _bonds;
}

// The relation has a direction: tarGenID must be in gen1_ids and genID in gen0_ids of the same
// bond. Swapping the arguments can change the answer.
bool GenCFG::CaseBonds(std::string_view genID, std::string_view tarGenID) {
    const JsonData all = bonds();
    if (all.IsNull() || !all.IsObject()) return false;
    for (const auto& bond : all.Members()) {
        if (CaseInStrListJs(tarGenID, JsonObjectUtils::GetChild(bond.value, "gen1_ids")) &&
            CaseInStrListJs(genID, JsonObjectUtils::GetChild(bond.value, "gen0_ids")))
            return true;
    }
    return false;
}

// Compares the text form of each element, so the ids need not be stored as strings. Anything but
// an array contains nothing.
bool GenCFG::CaseInStrListJs(std::string_view s, const JsonData& jsArr) {
    if (jsArr.IsNull() || !jsArr.IsArray()) return false;
    for (const JsonData& element : jsArr.Elements()) {
        if (JsonReads::TextForm(element) == s) return true;
    }
    return false;
}

// Gathers the gen0 side of every bond that has tarGenID on its gen1 side. A general found in
// several bonds is named once, as AddGenNamesText skips names already there.
std::string GenCFG::GetBondGenNames(std::string_view tarGenID, int colorType) {
    std::string names;
    const JsonData all = bonds();
    if (all.IsNull() || !all.IsObject()) return names;
    for (const auto& bond : all.Members()) {
        if (!CaseInStrListJs(tarGenID, JsonObjectUtils::GetChild(bond.value, "gen1_ids"))) continue;
        const JsonData gen0 = JsonObjectUtils::GetChild(bond.value, "gen0_ids");
        if (gen0.IsNull() || !gen0.IsArray()) continue;
        // Runs from the last id to the first, so ids a, b, c are appended as c, b, a. An empty
        // array starts at -1 and adds nothing.
        for (int i = gen0.Count() - 1; i >= 0; --i)
            AddGenNamesText(names, JsonReads::TextForm(gen0[i]), colorType);
    }
    return names;
}

// The next query parses the table anew, which also drops colours that GetGenhColor stored in the
// records. Records still held by callers live on but are no longer the cached ones.
void GenCFG::ClearCache() {
    _totalGenCFGDic.Clear();
    ClearCache_Bonds();
}

void GenCFG::ClearCache_Bonds() {
    _bonds = JsonData(nullptr);
}

// Reads the raw table text past the parsed cache; empty when there is none.
std::string GenCFG::_totalGenCFGJson() {
    return GameCFG::GetConfigJson(ExcelCfgInfo::genCon).value_or("");
}

// Goes further than ClearCache: the king sign colours go as well, so that no test sees those of an
// earlier one.
void GenCFG::ResetForTests() {
    ClearCache();
    kingSignColorDic.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"GenCFG.ResetForTests", [] { GenCFG::ResetForTests(); }};
}  // namespace

}  // namespace tez
