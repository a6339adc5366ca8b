/*
 * Builds file content in memory and hands it to AtomicFile in one piece. WriteBytes and
 * WriteString share WriteWhole, which makes the folder, lets Compose settle what the file mode
 * means for existing content, resets the attributes and then writes. WriteFile_BytesDic takes no
 * mode and writes what EncodeBytesDic returns. PutInt32 produces the length fields that FileReader
 * decodes.
 */
#include "app/FileWriter.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "app/FileOpUtils.h"
#include "core/CoreExceptions.h"
#include "core/Utf16.h"
#include "platform/io/AtomicFile.h"

namespace tez {

namespace fs = std::filesystem;

namespace {

// Lengths are read back as signed, so the limit is 2147483647 although the field has 32 bits. The
// lowest byte goes first: 513 becomes 01 02 00 00.
void PutInt32(std::string& out, size_t value) {
    if (value > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw ArgumentOutOfRangeException("length does not fit a 32-bit length field");
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The whole new content of `path` after writing `data` with `mode` (the original writes in
// place; here the result is computed and the file replaced whole). Empty when it is `data` itself.
std::optional<std::string> Compose(const std::string& path, std::string_view data, FileMode mode) {
    std::error_code ec;
    bool exists = fs::exists(path, ec);
    auto fail = [&](std::errc err) {
        throw fs::filesystem_error("cannot open file", path, std::make_error_code(err));
    };
    switch (mode) {
        case FileMode::CreateNew:
            if (exists) fail(std::errc::file_exists);
            return std::nullopt;
        case FileMode::Truncate:
            if (!exists) fail(std::errc::no_such_file_or_directory);
            return std::nullopt;
        case FileMode::Create:
            return std::nullopt;
        case FileMode::Append:
            if (!exists) return std::nullopt;
            return FileOpUtils::ReadAll(path).append(data);
        case FileMode::Open:
            if (!exists) fail(std::errc::no_such_file_or_directory);
            [[fallthrough]];
        case FileMode::OpenOrCreate: {
            // Overwrites the start and keeps any longer old tail.
            std::string old = exists ? FileOpUtils::ReadAll(path) : std::string();
            // With old "12345" and data "abc" the tail from index 3 is kept, giving "abc45". Old
            // content no longer than data has no tail left.
            if (old.size() <= data.size()) return std::nullopt;
            return std::string(data).append(old, data.size());
        }
    }
    // Reached only when mode holds a value outside the enumerators.
    throw ArgumentOutOfRangeException("fileMode");
}

void WriteWhole(const std::string& dir, const std::string& fName, std::string_view data, FileMode mode) {
    FileWriter::TryCreateDirect(dir);
    std::string path = dir + fName;
    // Runs before the attributes are touched, so a mode that refuses leaves an existing file as it
    // was. composed has to live until Write returns, because the view passed there may point into
    // it.
    const std::optional<std::string> composed = Compose(path, data, mode);
    FileOpUtils::ResetAttributes(path);
    platform::AtomicFile::Write(path, composed ? std::string_view(*composed) : data);
}

}  // namespace

void FileWriter::TryCreateDirect(const std::string& dir) {
    if (!dir.empty() && !fs::exists(dir)) fs::create_directories(dir);
}

void FileWriter::WriteBytes(const std::string& dir, const std::string& fName, const std::vector<uint8_t>& bt,
                            FileMode fileMode, bool /*_isJson*/) {
    // Length and bytes go out as one string, so the file mode applies to both together.
    std::string data;
    data.reserve(bt.size() + 4);
    PutInt32(data, bt.size());
    data.append(reinterpret_cast<const char*>(bt.data()), bt.size());
    WriteWhole(dir, fName, data, fileMode);
}

void FileWriter::WriteString(const std::string& dir, const std::string& fName, std::string_view str,
                             FileMode fileMode) {
    WriteWhole(dir, fName, str, fileMode);
}

std::vector<uint8_t> FileWriter::EncodeBytesDic(const BytesDic& _dic, const std::string& _keyPre) {
    std::string out;
    PutInt32(out, _dic.size());
    for (const auto& [key, value] : _dic) {
        // ASCII encoding: each UTF-16 unit outside ASCII becomes one "?".
        std::string name;
        for (char16_t c : Utf16::ToUtf16(_keyPre + key))
            name.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        // Measured after the conversion: "名" is three bytes of UTF-8 but counts as 1 here.
        PutInt32(out, name.size());
        out += name;
        PutInt32(out, value.size());
        out.append(reinterpret_cast<const char*>(value.data()), value.size());
    }
    return std::vector<uint8_t>(out.begin(), out.end());
}

void FileWriter::WriteFile_BytesDic(const std::string& _path, const BytesDic& _dic,
                                    const std::string& _keyPre) {
    // Encoded first, so a length that does not fit throws before the file is touched.
    auto bytes = EncodeBytesDic(_dic, _keyPre);
    FileOpUtils::ResetAttributes(_path);
    platform::AtomicFile::Write(_path,
                                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace tez
