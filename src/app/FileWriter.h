// Writers of the length-prefixed byte file, plain text files and the key-to-bytes pack.
// Addressing is folder plus file name, concatenated as given (the folder ends with "/").
// Files are replaced whole through a temporary file; errors reach the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tez {

// How an existing file is treated, in the numbering of the original's file modes.
enum class FileMode : int32_t {
    CreateNew = 1,
    Create = 2,
    Open = 3,
    OpenOrCreate = 4,
    Truncate = 5,
    Append = 6
};

// The key-to-bytes pack as a list of entries in file order; names are unique.
using BytesDic = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

class FileWriter {
  public:
    static void TryCreateDirect(const std::string& dir);
    // A 32-bit little-endian length, then the bytes. `_isJson` has no effect.
    static void WriteBytes(const std::string& dir, const std::string& fName, const std::vector<uint8_t>& bt,
                           FileMode fileMode, bool _isJson = false);
    // The text as UTF-8 without byte-order mark.
    static void WriteString(const std::string& dir, const std::string& fName, std::string_view str,
                            FileMode fileMode);
    // The pack at the full path `_path`: the entry count, then per entry the name (with
    // `_keyPre` in front, non-ASCII characters written as "?") and the value, each after its length.
    static void WriteFile_BytesDic(const std::string& _path, const BytesDic& _dic,
                                   const std::string& _keyPre);
    // The same pack as bytes in memory.
    static std::vector<uint8_t> EncodeBytesDic(const BytesDic& _dic, const std::string& _keyPre);
};

}  // namespace tez
