// A stored battle as the server and other players hand it over: base64 of zlib-compressed
// battle JSON. Decoding it is one call with one refusal path, shared by the fully automatic
// battle and the replay of a stored battle. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class StoredFight {
  public:
    // The battle JSON, or null with `why` set: text longer than the inflate limit is refused
    // before decoding; base64, zlib and JSON faults, and a value that is not an object, say so.
    static TezJson::JsonData Decode(std::string_view text, std::string& why);
};

}  // namespace tez
