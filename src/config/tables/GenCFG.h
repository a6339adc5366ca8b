// The generals of the tables "genCon", "genExtConf", "gen_bond" and "basic": typed records read
// once from the general table, and the names, icons, head backgrounds, attributes, king-sign
// flags and bonds derived from them. The record cache and the bonds stay until ClearCache (the
// facade calls it at every login), so a refreshed "genCon" reaches the records only then.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/TextStyleCFG.h"
#include "config/tables/GenCfgClass.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

// The general records by id, in the table's member order.
class GenCfgDic {
  public:
    using Entry = std::pair<std::string, std::shared_ptr<GenCfgClass>>;

    // The record, or null.
    std::shared_ptr<GenCfgClass> Find(std::string_view genID) const;
    // The same without sharing it, for the readers of one field (the roster walks every general
    // at every count).
    const GenCfgClass* FindRecord(std::string_view genID) const;
    // A repeated id replaces the record in its place.
    void Set(std::string genID, std::shared_ptr<GenCfgClass> record);
    int Count() const { return static_cast<int>(entries_.size()); }
    // Another number after every Set and Clear, never one an earlier content had: a reader that
    // keeps what it read of the map knows when to read again.
    uint64_t Version() const { return version_; }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    void Clear();

  private:
    std::vector<Entry> entries_;
    uint64_t version_ = 0;
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::size_t, IdHash, std::equal_to<>> index_;
};

class GenCFG {
  public:
    using JsonData = TezJson::JsonData;
    using Color = TextStyleCFG::Color;

    // ---- records
    // The one map for the run: a reference kept across ClearCache reads as empty, then refilled.
    static const GenCfgDic& totalGenCFG();
    // Null for an unknown general; an empty id logs "genId is Null".
    static std::shared_ptr<GenCfgClass> GetGenCFG(std::string_view genID);
    // The first id, in table order, whose family and given name together are genName; "" for none.
    static std::string GetGenIDByName(std::string_view genName);

    // ---- fields (0 or "" for an unknown general)
    static int GetQlt(std::string_view genID);
    static int GetKingSign(std::string_view genID);
    static int GetDoctor(std::string_view genID);
    static int GetAffair(std::string_view genID);
    static int GetCamp(std::string_view genID);
    static int GetAdaptIndex(std::string_view genID);
    static int GetRoleType(std::string_view genID);
    static int GetGender(std::string_view genID);
    static int GetGenCmd(std::string_view genID);
    static int GetGenFrc(std::string_view genID);
    static int GetGenIq(std::string_view genID);
    static int GetGenPol(std::string_view genID);
    static int GetGenCha(std::string_view genID);
    // One of the 16 int fields by name; another name logs an error and gives 0.
    static int GetGenAttr(std::string_view genID, std::string_view attr);
    static std::string GetGenIconID(std::string_view genID);
    static std::string GetGenIntro(std::string_view genID);
    static std::string GetGenSkillId(std::string_view genID);
    static std::string GetGenModelId(std::string_view genID);
    static std::string GetGenmodelId(std::string_view genID);
    // The courtesy name, or "" when it is "hide".
    static std::string GetGenName1(std::string_view genID);
    static std::vector<int32_t> GetTypeList(std::string_view genId);

    // ---- names, colours and images
    // type 0 full name, 1 with the courtesy name, 2 courtesy name, 3 family, 4 given, 5 the
    // piece's name; colorType 1 and 2 add the quality colour. An unknown general logs an error.
    static std::string GetGenName(std::string_view genID, int type = 0, int colorType = 0);
    // The head colour 0-8; a negative defColor is first replaced by a random pick, which the
    // cached record then keeps.
    static int GetGenhColor(std::string_view genID, int defColor);
    static std::string GetGenIconURL(std::string_view genID);
    static std::string GetGenIconMiniURL(std::string_view genID);
    static std::string GetGenSpineURL(std::string_view genID);
    static bool IsMiniIcon(std::string_view genId);
    static std::string GetMiniIconURLIfHave(std::string_view genId);
    // style 0: the head background; any other style: the quality frame.
    static std::string GetGenBackKeyIDAtlasPath(std::string_view GenID, int style);
    static std::string GetGenBackAtlasKeyID(std::string_view GenID);
    static std::string GetGenCustomBackAtlasKeyID(std::string_view GenID);
    // "" for a null record.
    static std::string GetGenBackAtlasKeyIDFromGenCFG(const GenCfgClass* genCFG);
    // "" unless the general is a king with a flag key.
    static std::string GetKingSignFlagImageAtlasPath(std::string_view genID);
    // Read once per general and kept for the run.
    static Color GetKingSignFlagColor(std::string_view genID);

    // ---- texts and lists
    static std::string GetPosTypeName(int posType);
    static std::string GetQltName(int qlt);
    // Appends the general's name after "、" unless the list already holds it.
    static void AddGenNamesText(std::string& genNamesStr, std::string_view genID, int colorType);
    // "gen_bond"."bonds", cached; null while the table is absent.
    static JsonData bonds();
    static bool CaseBonds(std::string_view genID, std::string_view tarGenID);
    static bool CaseInStrListJs(std::string_view s, const JsonData& jsArr);
    static std::string GetBondGenNames(std::string_view tarGenID, int colorType);

    // ---- caches
    static void ClearCache();
    static void ClearCache_Bonds();
    // The text of "genCon", or "" when there is none.
    static std::string _totalGenCFGJson();

    static void ResetForTests();

  private:
    static inline ProgramState<GenCfgDic> _totalGenCFGDic{"GenCFG._totalGenCFGDic"};
    static inline ProgramState<std::unordered_map<std::string, Color>> kingSignColorDic{
        "GenCFG.kingSignColorDic"};
    static inline ProgramState<JsonData> _bonds{"GenCFG._bonds", nullptr};
};

}  // namespace tez
