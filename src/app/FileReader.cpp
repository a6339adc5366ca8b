/*
 * Loads whole files and decodes the pack of named byte blocks, checking stored lengths against the
 * bytes really present before memory is set aside for them. ReadBytes fills either a fresh buffer
 * or the shared one in returnBt, whose size maxLen mirrors, so the two must change together.
 * ReadFile_BytesDic walks the pack with TakeLength, which moves a position past each length it
 * reads. A missing file is an ordinary result, while damaged data throws.
 */
#include "app/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unordered_set>

#include "app/FileOpUtils.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace fs = std::filesystem;

namespace {

// Call straight after the failing system call, since errno is read here and a later call may
// overwrite it.
[[noreturn]] void FailIo(const char* what, const std::string& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// A single read may return fewer bytes than asked, so the loop advances dst until size reaches
// zero. An interrupted call is retried; end of file before that point is an error.
void ReadExactly(int fd, uint8_t* dst, size_t size, const std::string& path) {
    while (size > 0) {
        ssize_t n = ::read(fd, dst, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FailIo("cannot read file", path);
        if (n == 0) throw InvalidDataException("Unable to read beyond the end of the stream.");
        dst += n;
        size -= static_cast<size_t>(n);
    }
}

// Least significant byte first whatever the host order: 01 02 00 00 gives 513. Working unsigned
// keeps the shift of the top byte by 24 from overflowing.
int32_t LoadInt32(const uint8_t* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads a 32-bit length from the pack at `pos` and checks it against what remains.
size_t TakeLength(const std::vector<uint8_t>& b, size_t& pos, size_t minUnit) {
    if (b.size() - pos < 4) throw InvalidDataException("Unable to read beyond the end of the stream.");
    int32_t n = LoadInt32(b.data() + pos);
    pos += 4;
    // Dividing what remains avoids computing n * minUnit. A count of 1000000 with 11 bytes left
    // and a unit of 8 fails, because 11 / 8 is 1.
    if (n < 0 || static_cast<size_t>(n) > (b.size() - pos) / minUnit)
        throw InvalidDataException("length " + std::to_string(n) + " runs past the end of the data");
    return static_cast<size_t>(n);
}

}  // namespace

FileReader::Buffer FileReader::ReadBytes(const std::string& dir, const std::string& fName, int32_t& nowLen,
                                         bool readLength, bool needKeep) {
    std::string path = dir + fName;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        nowLen = -1;
        return nullptr;
    }
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) FailIo("cannot open file", path);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) FailIo("cannot read file", path);
    auto fileLen = static_cast<uint64_t>(st.st_size);
    uint64_t len = fileLen;
    if (readLength) {
        uint8_t prefix[4];
        // Throws on files under four bytes, so fileLen - 4 below cannot wrap.
        ReadExactly(f.fd, prefix, 4, path);
        int32_t n = LoadInt32(prefix);
        // The prefix comes from disk: a negative or oversized one is damage, not a size to allocate.
        if (n < 0 || static_cast<uint64_t>(n) > fileLen - 4)
            throw InvalidDataException("length prefix " + std::to_string(n) + " of " + path +
                                       " does not match the file");
        len = static_cast<uint64_t>(n);
    } else if (len > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        throw InvalidDataException("file too large: " + path);
    }
    auto n = static_cast<int32_t>(len);
    Buffer out;
    if (needKeep) {
        out = std::make_shared<std::vector<uint8_t>>(len);
    } else {
        // Growing swaps in a new buffer instead of resizing, so a caller holding the previous one
        // keeps its contents.
        if (n > maxLen) {
            returnBt = std::make_shared<std::vector<uint8_t>>(len);
            maxLen = n;
        }
        out = returnBt;
    }
    ReadExactly(f.fd, out->data(), len, path);
    // Set only after the read succeeded; if something throws, nowLen keeps the caller's value.
    nowLen = n;
    return out;
}

std::optional<std::string> FileReader::ReadString(const std::string& dir, const std::string& fName) {
    std::string path = dir + fName;
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    return FileOpUtils::StripBom(FileOpUtils::ReadAll(path));
}

BytesDic FileReader::ReadFile_BytesDic(const std::vector<uint8_t>& _bytes) {
    size_t pos = 0;
    // Each entry takes at least its two lengths, which bounds a believable count.
    size_t count = TakeLength(_bytes, pos, 8);
    BytesDic dic;
    dic.reserve(count);
    // The result is a plain list, so this set is what finds repeated names without a scan per
    // entry.
    std::unordered_set<std::string> seen;
    seen.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        size_t k = TakeLength(_bytes, pos, 1);
        std::string name(reinterpret_cast<const char*>(_bytes.data() + pos), k);
        pos += k;
        size_t v = TakeLength(_bytes, pos, 1);
        if (!seen.insert(name).second)
            throw ArgumentException("An item with the same key has already been added. Key: " + name);
        dic.emplace_back(std::move(name),
                         std::vector<uint8_t>(_bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                                              _bytes.begin() + static_cast<std::ptrdiff_t>(pos + v)));
        pos += v;
    }
    return dic;
}

// Restores both states as a pair; a maxLen above the real buffer size would let a read run past
// its end.
void FileReader::ResetForTests() {
    returnBt = std::make_shared<std::vector<uint8_t>>(200000);
    maxLen = 200000;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"FileReader.ResetForTests", [] { FileReader::ResetForTests(); }};
}  // namespace

}  // namespace tez
