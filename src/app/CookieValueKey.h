// File paths of the settings store, built once and cached. Account ids become file names
// through a reversible escape ("%XX" for every byte outside [A-Za-z0-9_-]), so two ids never
// share a file and no id can name a file outside the store's folder.
#pragma once

#include <string>
#include <unordered_map>

#include "core/state/ProgramState.h"

namespace tez {

class CookieValueKey {
  public:
    static inline const std::string BasicFileName = "ShareObject_basic";

    // Persistent folder + "ShareObject00/".
    static std::string GetCookieFileDir();
    static const std::string& basicFileFullPath();
    static const std::string& cookieFileFullPathOld();
    // "ShareObject_acc_" + the escaped id.
    static std::string GetAccFileName(const std::string& accID);
    static const std::string& GetAccFileFullPath(const std::string& accID);

    // The escape used for ids in file names.
    static std::string EscapeId(const std::string& id);

    static void ResetForTests();

  private:
    static inline ProgramState<std::string> _basicFileFullPath{"CookieValueKey._basicFileFullPath"};
    static inline ProgramState<std::string> _basicFileFullPathOld{"CookieValueKey._basicFileFullPathOld"};
    static inline ProgramState<std::unordered_map<std::string, std::string>> accPathDict{
        "CookieValueKey.accPathDict"};
};

}  // namespace tez
