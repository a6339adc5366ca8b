// Text and JSON files addressed as folder plus file name (the folder ends with "/"), folder
// deletion and copying. Files are replaced whole through a temporary file. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class FileManager {
  public:
    // When true, every text written by WriteJsonString is written again as fName + "_json".
    static inline ProgramState<bool> bugly{"FileManager.bugly", false};

    using JsonCallback =
        std::function<void(const std::string& dir, const std::string& fName, TezJson::JsonData data)>;

    static bool IsFileExist(const std::string& dir, const std::string& fName);
    static void TryDeleteDir(const std::string& _dir);
    // Copies a folder tree into a folder that does not exist yet; an existing one is left alone.
    static void CopyFiles(const std::string& sourcePath, const std::string& destPath);
    // One 7-bit-length-prefixed UTF-8 text parsed as JSON; absent when the file is missing.
    static TezJson::JsonData ReadJsonData(const std::string& dir, const std::string& fName);
    static void WriteFile(const std::string& dir, const std::string& fName, const TezJson::JsonData& jsObj);
    static void WriteFile(const std::string& dir, const std::string& fName,
                          const std::vector<uint8_t>& dataBytes);
    static void WriteJson(const std::string& dir, const std::string& fName, const TezJson::JsonData& js);
    static void WriteJsonString(const std::string& dir, const std::string& fName, std::string_view jsonStr);
    // The parsed file, or absent: an empty or missing file calls back with absent, a file that
    // does not parse logs two error lines and does not call back.
    static TezJson::JsonData ReadJson(const std::string& dir, const std::string& fName,
                                      const JsonCallback& callBackJsonFun);
    // The file's text; none when missing, or when reading fails (logged).
    static std::optional<std::string> ReadJsonString(const std::string& dir, const std::string& fName);
    static bool CaseSaveJsonAfterByte() { return bugly; }

    static void ResetForTests() { bugly = false; }
};

}  // namespace tez
