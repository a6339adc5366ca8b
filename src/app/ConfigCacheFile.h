// The table files of the configuration cache with their check values: every write records the
// text's length and CRC-32 in the folder's check record ("___cfgChecks.bytes"), every read
// verifies them, so a file that was cut, overwritten or deleted reads as none and is never taken
// for a partial table. A file's length is compared with the recorded one before it is read, so a
// huge stray file costs nothing. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    // record are then as before). A folder standing in the file's place is removed first.
    static void Write(const std::string& dir, const std::string& name, std::string_view text);
    // Writes a group of tables as one: the files flushed together, then the check record written
    // once, so the work is linear in the tables. A failed write throws; then no file of the group
    // and no check value has changed, or (a failure at the renames) the record still holds the
    // old values, so a replaced file reads as damaged, never as another table.
    using Table = std::pair<std::string, std::string>;  // name, text
    static void WriteGroup(const std::string& dir, const std::vector<Table>& tables);
    // The file's text when it matches its recorded check value; none when the file is missing,
    // does not match or has no record.
    static std::optional<std::string> Read(const std::string& dir, const std::string& name);
    // The same test without handing out the text.
    static bool Usable(const std::string& dir, const std::string& name);
    // The recorded names whose file is missing or does not match; with no record, none.
    static std::vector<std::string> Damaged(const std::string& dir);

  private:
    static const Checks* LoadChecks(const std::string& dir);
};

}  // namespace tez
