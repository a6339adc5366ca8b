// The replay file that tez-client battle --replay-out writes and --replay plays: outside input,
// so bounded in size and read as that format before anything plays it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

class ReplayFile {
  public:
    // Larger files are refused unread.
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;

    // The file's record (its "replay" an object with the arrays "teamList" and "actionList" and
    // "isRePlay" 1); nullopt with the reason in `why` for a file that is missing, too large, not
    // JSON or not such a record.
    static std::optional<TezJson::JsonData> Read(const std::string& path, std::string& why);
};

}  // namespace tez
