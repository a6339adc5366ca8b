// The reader's string interning: every string token, names and values alike, maps to one
// shared text instance, so a text seen before is not allocated again. Lengths, code units and
// hashes are counted in UTF-16, as the data was authored. Used only under the parse lock; the
// tables grow with the texts they hold and are never emptied (except by ResetForTests).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonString.h"

namespace TezJson {

class JsonStringIntern {
  public:
    using Text = JsonString;

    struct CacheEntry {
        uint32_t CompHash = 0;
        Text Value;  // null while the slot is free
    };

    static constexpr int codeMax = 65536;
    static constexpr int codeMin = 256;
    static constexpr int slotSize = 65547;  // 65543 home slots and 4 overflow slots
    static constexpr uint32_t homeSlots = 65543;
    static constexpr int probeCount = 5;
    static constexpr int maxCachedUnits = 32;
    static constexpr int wellKnownKeyCount = 222;

    // Sets `out` to the shared instance for `utf8`, a valid UTF-8 text of `units` UTF-16 code
    // units (a new, unshared instance beyond the limits).
    static void Intern(std::string_view utf8, int units, Text& out);

    // A shared instance the reader met without interning it (a name its place held): the
    // guess of the next text moves past it, as it would have after interning it.
    static void Passed(const Text& text);

    // 32-bit hashes over UTF-16 code units, as the hashed caches use them.
    static uint32_t FastHash(const char16_t* buffer, int len);
    static uint32_t GetStrLen(const char16_t* buffer, int len);

    // The shared empty text and the shared instance of a well-known key (null when `key` is
    // not one). Under the parse lock, like Intern.
    static const Text& t_Empty();
    static const Text& WellKnownKey(std::string_view key);

    // Forgets every interned text and cached slot, so a test starts from empty tables. The old
    // instances stay alive: trees built before may still hold them.
    static void ResetForTests();
    // Changes with every ResetForTests: until it does, a text keeps the shared instance it was
    // given, so a caller may remember that instance.
    static uint32_t Generation();
};

}  // namespace TezJson
