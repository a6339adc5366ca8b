#include "battle/ui/StoredFight.h"

#include <exception>

#include "core/GZlib.h"
#include "net/ByteArray.h"

namespace tez {

TezJson::JsonData StoredFight::Decode(std::string_view text, std::string& why) {
    why.clear();
    // The text comes from the server and from other players: one over the inflate cap is refused
    // unread, as its decoding alone would cost that much memory again.
    if (text.size() > GZlib::InflateLimit()) {
        why = "the stored battle is " + std::to_string(text.size()) + " bytes, over the limit of " +
              std::to_string(GZlib::InflateLimit());
        return TezJson::JsonData(nullptr);
    }
    TezJson::JsonData json(nullptr);
    try {
        json = ByteArray::GetCompressJson(text);
    } catch (const std::exception& e) {
        why = e.what();
        return TezJson::JsonData(nullptr);
    }
    if (json.IsNull() || !json.IsObject()) {
        why = "the stored battle is no JSON object";
        return TezJson::JsonData(nullptr);
    }
    return json;
}

}  // namespace tez
