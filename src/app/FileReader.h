// Readers of the length-prefixed byte file, plain text files and the key-to-bytes pack.
// ReadBytes without `needKeep` hands out one shared buffer that only grows: its content is
// valid up to `nowLen` and only until the next such call. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FileWriter.h"
#include "core/CoreExceptions.h"
#include "core/GZlib.h"  // InvalidDataException
#include "core/state/ProgramState.h"

namespace tez {

class FileReader {
  public:
    using Buffer = std::shared_ptr<std::vector<uint8_t>>;

    static inline ProgramState<Buffer> returnBt{"FileReader.returnBt",
                                                std::make_shared<std::vector<uint8_t>>(200000)};
    static inline ProgramState<int32_t> maxLen{"FileReader.maxLen", 200000};

    // Missing file: `nowLen` = -1 and no buffer. With `readLength` the data length is the
    // file's 32-bit prefix (checked against the bytes that follow), else the file's length.
    static Buffer ReadBytes(const std::string& dir, const std::string& fName, int32_t& nowLen,
                            bool readLength, bool needKeep);
    // The whole text (UTF-8, byte-order mark dropped); none when the file does not exist.
    static std::optional<std::string> ReadString(const std::string& dir, const std::string& fName);
    // Parses a key-to-bytes pack; values stay compressed. Throws InvalidDataException on a
    // truncated pack and ArgumentException on a repeated name.
    static BytesDic ReadFile_BytesDic(const std::vector<uint8_t>& _bytes);

    static void ResetForTests();
};

}  // namespace tez
