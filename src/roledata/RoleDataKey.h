// The role data's root keys: one constant per key (its value is the key), the list of all 46 in
// the order the synchronisation and its key sets follow, and the stamp of the local cache format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

// Holds only static members, so the constants are read straight from the class and no object is
// needed. The key constants are views of string literals, usable at compile time and valid for the
// whole run, while RID_ROOT_KEY_LIST holds owning copies made from them at start-up. A new key
// therefore takes two edits, a constant and a list entry. The compiler does not notice when the
// second is left out, and code that walks the list would then pass over the key.
class RoleDataKey {
  public:
    // Stands apart from the keys and has no entry in RID_ROOT_KEY_LIST. The 64-bit type lets it
    // meet other int64_t stamps without narrowing.
    static constexpr int64_t localDataVer = 1754986040;

    // The quoted text is what has to match the JSON, character for character; the constant's name
    // matters to C++ code alone. Renaming the constant leaves the data as it is, while changing
    // the text makes it a different key.
    static constexpr std::string_view RID_DATA_BASIC = "basic";
    // This branch carries maps of its own: login times sit under login, then ints, as in
    // {"login":{"ints":{"login_timestamp":{"value":5}}}}. They are separate from the root key
    // ints.
    static constexpr std::string_view RID_DATA_LOGIN = "login";
    static constexpr std::string_view RID_DATA_MATERIALS = "materials";
    static constexpr std::string_view RID_DATA_AUTHORITY = "authority";
    static constexpr std::string_view RID_DATA_MAP_INFO = "map_info";
    static constexpr std::string_view RID_DATA_GENS = "gens";
    static constexpr std::string_view RID_DATA_PVE_GENS = "pve_gens";
    static constexpr std::string_view RID_DATA_WORK_GENS = "work_gens";
    static constexpr std::string_view RID_DATA_GEN_AFFAIRS = "gen_affairs";
    static constexpr std::string_view RID_DATA_BUILDS = "builds";
    static constexpr std::string_view RID_DATA_WORK_BUILDS = "work_builds";
    static constexpr std::string_view RID_DATA_EQUIPS = "equips";
    static constexpr std::string_view RID_DATA_WORK_EQUIPS = "work_equips";
    static constexpr std::string_view RID_DATA_PROPS = "props";
    static constexpr std::string_view RID_DATA_SKILLS = "skills";
    static constexpr std::string_view RID_DATA_STARS = "stars";
    static constexpr std::string_view RID_DATA_PAYS = "pays";
    // Counters by name that need no stamp: with {"any":{"k":{"value":7}}}, RAny::GetNormalAny
    // gives 7 for k and 0 for an absent name.
    static constexpr std::string_view RID_DATA_ANY = "any";
    // A day counter stays in its map after the day has ended; the reader answers 0 once the
    // matching stamp under timestamps is not from today. Code that reads the map directly would
    // get yesterday's count.
    static constexpr std::string_view RID_DATA_DAY_ANY = "day_any";
    static constexpr std::string_view RID_DATA_DAY_ANY1 = "day_any1";
    // Week and month counters follow the same stamp rule, but their readers take a default from
    // the caller and return it when the stamp lies outside the current period.
    static constexpr std::string_view RID_DATA_WEEK_ANY = "week_any";
    static constexpr std::string_view RID_DATA_MONTH_ANY = "month_any";
    static constexpr std::string_view RID_DATA_IMS = "ims";
    // Values here can exceed 32 bits, for example allPower at 12345678901, so they have to be
    // carried as int64_t.
    static constexpr std::string_view RID_DATA_INTS = "ints";
    static constexpr std::string_view RID_DATA_FLOATS = "floats";
    // A value may itself be JSON text, which RDicValues::GetJsonDataFromString parses when it is
    // read; malformed or empty text comes back as a null node.
    static constexpr std::string_view RID_DATA_STRINGS = "strings";
    static constexpr std::string_view RID_DATA_JSON_STRINGS = "json_strings";
    static constexpr std::string_view RID_DATA_COPY_STRINGS = "copy_strings";
    static constexpr std::string_view RID_DATA_MAILS = "mails";
    static constexpr std::string_view RID_DATA_MAIL_FLAGS = "mail_flags";
    // Besides ordinary named times this map holds the stamps of the day, week and month counters.
    // A counter updated without a current stamp here still reads as expired.
    static constexpr std::string_view RID_DATA_TIMESTAMPS = "timestamps";
    static constexpr std::string_view RID_DATA_PLAYER_GAIN = "player_gain";
    static constexpr std::string_view RID_DATA_GEN_GAIN = "gen_gain";
    static constexpr std::string_view RID_DATA_GEN_POOL = "gen_pool";
    static constexpr std::string_view RID_DATA_PVE_MISS = "pve_miss";
    static constexpr std::string_view RID_DATA_NOR_MISS = "nor_miss";
    static constexpr std::string_view RID_DATA_ATV_MISS = "atv_miss";
    static constexpr std::string_view RID_DATA_SKILL_SHOPS = "skill_shops";
    static constexpr std::string_view RID_DATA_ARMYS = "armys";
    static constexpr std::string_view RID_DATA_REDIFS = "redifs";
    // This key and resPoints are camel case, unlike the snake case of their neighbours. Key text
    // is compared case-sensitively, so evening out the spelling would break the match.
    static constexpr std::string_view RID_DATA_REDIFSFACTORY = "redifsFactory";
    static constexpr std::string_view RID_DATA_RESPOINTS = "resPoints";
    static constexpr std::string_view RID_DATA_PVP_TEAMS = "pvp_teams";
    // Another branch with inner maps: ints, strings and day_ints, with day_ints_t beside them as
    // the one stamp for the whole day_ints map.
    static constexpr std::string_view RID_DATA_COMMON_DATA = "common_data";
    static constexpr std::string_view RID_DATA_COMMON_ATV_DATA = "common_atv_data";
    static constexpr std::string_view RID_DATA_COMMON_MISS = "common_miss";

    // The entries stand in the same order as the constants above, so basic is index 0, any is 17
    // and common_miss is 45. Moving an entry changes the order for whatever follows the list, so
    // an edit has to respect it. The explicit std::string is needed because a string_view does not
    // convert to a string by itself. Being inline, the vector exists once in the program however
    // many sources include this header.
    static inline const std::vector<std::string> RID_ROOT_KEY_LIST{std::string(RID_DATA_BASIC),
                                                                   std::string(RID_DATA_LOGIN),
                                                                   std::string(RID_DATA_MATERIALS),
                                                                   std::string(RID_DATA_AUTHORITY),
                                                                   std::string(RID_DATA_MAP_INFO),
                                                                   std::string(RID_DATA_GENS),
                                                                   std::string(RID_DATA_PVE_GENS),
                                                                   std::string(RID_DATA_WORK_GENS),
                                                                   std::string(RID_DATA_GEN_AFFAIRS),
                                                                   std::string(RID_DATA_BUILDS),
                                                                   std::string(RID_DATA_WORK_BUILDS),
                                                                   std::string(RID_DATA_EQUIPS),
                                                                   std::string(RID_DATA_WORK_EQUIPS),
                                                                   std::string(RID_DATA_PROPS),
                                                                   std::string(RID_DATA_SKILLS),
                                                                   std::string(RID_DATA_STARS),
                                                                   std::string(RID_DATA_PAYS),
                                                                   std::string(RID_DATA_ANY),
                                                                   std::string(RID_DATA_DAY_ANY),
                                                                   std::string(RID_DATA_DAY_ANY1),
                                                                   std::string(RID_DATA_WEEK_ANY),
                                                                   std::string(RID_DATA_MONTH_ANY),
                                                                   std::string(RID_DATA_IMS),
                                                                   std::string(RID_DATA_INTS),
                                                                   std::string(RID_DATA_FLOATS),
                                                                   std::string(RID_DATA_STRINGS),
                                                                   std::string(RID_DATA_JSON_STRINGS),
                                                                   std::string(RID_DATA_COPY_STRINGS),
                                                                   std::string(RID_DATA_MAILS),
                                                                   std::string(RID_DATA_MAIL_FLAGS),
                                                                   std::string(RID_DATA_TIMESTAMPS),
                                                                   std::string(RID_DATA_PLAYER_GAIN),
                                                                   std::string(RID_DATA_GEN_GAIN),
                                                                   std::string(RID_DATA_GEN_POOL),
                                                                   std::string(RID_DATA_PVE_MISS),
                                                                   std::string(RID_DATA_NOR_MISS),
                                                                   std::string(RID_DATA_ATV_MISS),
                                                                   std::string(RID_DATA_SKILL_SHOPS),
                                                                   std::string(RID_DATA_ARMYS),
                                                                   std::string(RID_DATA_REDIFS),
                                                                   std::string(RID_DATA_REDIFSFACTORY),
                                                                   std::string(RID_DATA_RESPOINTS),
                                                                   std::string(RID_DATA_PVP_TEAMS),
                                                                   std::string(RID_DATA_COMMON_DATA),
                                                                   std::string(RID_DATA_COMMON_ATV_DATA),
                                                                   std::string(RID_DATA_COMMON_MISS)};
};

}  // namespace tez
