// The table files of the configuration cache with their check values: every write records the
// text's length and CRC-32 in the folder's check record ("___cfgChecks.bytes"), every read
// verifies them, so a file that was cut, overwritten or deleted reads as none and is never taken
// for a partial table. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

class ConfigCacheFile {
  public:
    static inline const std::string checksName = "___cfgChecks";

    struct Check {
        int64_t length = 0;
        uint32_t crc = 0;
        friend bool operator==(const Check&, const Check&) = default;
    };
    // Table name -> check value of its file.
    using Checks = std::map<std::string, Check>;

    static Check CheckOf(std::string_view text);
    // The folder's check record; none when it is missing or does not read.
    static std::optional<Checks> ReadChecks(const std::string& dir);
    static void WriteChecks(const std::string& dir, const Checks& checks);

    // Writes `<name>.bytes` and records its check value. A failed write throws (the file and the
    // record are then as before).
    static void Write(const std::string& dir, const std::string& name, std::string_view text);
    // The file's text when it matches its recorded check value; none when the file is missing,
    // does not match or has no record.
    static std::optional<std::string> Read(const std::string& dir, const std::string& name);
    // The same test without handing out the text.
    static bool Usable(const std::string& dir, const std::string& name);
    // The recorded names whose file is missing or does not match; with no record, none.
    static std::vector<std::string> Damaged(const std::string& dir);
};

}  // namespace tez
