/*
 * Keeps named secrets in a map and, for the file store, writes that map as one encrypted file. A
 * change goes through Load, the map, Serialize, Encrypt and an atomic write; the first use of a
 * store goes the other way through Decrypt and Deserialize. Load must come before any change,
 * because Save replaces the whole file with what the map holds. Files that do not decrypt are
 * renamed by SetAside, and the next Save then creates new ones.
 */
#include "platform/io/SecureStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"

namespace tez::platform {

namespace {

// The file is magic, IV, ciphertext and tag, so everything but the ciphertext takes 5 + 12 + 16 =
// 33 bytes.
constexpr size_t kKeyLen = 32;
constexpr size_t kIvLen = 12;
constexpr size_t kTagLen = 16;
// File header, also bound into the tag so a file of another layout never decrypts.
constexpr char kMagic[5] = {'T', 'Z', 'S', 'S', 1};

std::shared_ptr<SecureStore>& CurrentStore() {
    static ProgramState<std::shared_ptr<SecureStore>> store{"SecureStore.current"};
    return store;
}

// Plain text of the entries, wiped when it goes out of scope.
struct Secret {
    std::string bytes;
    ~Secret() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// Writes the lowest byte first whatever the machine's byte order: 258 becomes 02 01 00 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Needs pos <= in.size(), or the subtraction would wrap; the readers here keep that by advancing
// pos only after a length check.
bool GetU32(const std::string& in, size_t& pos, uint32_t& v) {
    if (in.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += 4;
    return true;
}

bool GetText(const std::string& in, size_t& pos, std::string& out) {
    uint32_t len = 0;
    // The length comes from the file, so it is compared with the bytes left before anything is
    // copied. On failure pos may already stand past the length field; Deserialize gives up then.
    if (!GetU32(in, pos, len) || in.size() - pos < len) return false;
    out.assign(in, pos, len);
    pos += len;
    return true;
}

// Layout: a count, then for each entry the name and the value, both preceded by their length. One
// entry "u" with value "p" takes 4 + 4 + 1 + 4 + 1 = 14 bytes. Lengths instead of separators let
// names and values hold any byte.
void Serialize(const std::map<std::string, std::string>& entries, std::string& out) {
    PutU32(out, static_cast<uint32_t>(entries.size()));
    for (const auto& [name, value] : entries) {
        PutU32(out, static_cast<uint32_t>(name.size()));
        out += name;
        PutU32(out, static_cast<uint32_t>(value.size()));
        out += value;
    }
}

// Fills entries as it goes, so a false result can leave some of them behind; Load clears the map
// in that case. Bytes left over after the last entry count as failure too.
bool Deserialize(const std::string& in, std::map<std::string, std::string>& entries) {
    size_t pos = 0;
    uint32_t count = 0;
    if (!GetU32(in, pos, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::string name, value;
        if (!GetText(in, pos, name) || !GetText(in, pos, value)) return false;
        entries[name] = std::move(value);
        OPENSSL_cleanse(value.data(), value.size());
    }
    return pos == in.size();
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool Encrypt(const std::string& key, const std::string& plain, std::string& out) {
    unsigned char iv[kIvLen];
    // A new IV for each call: the same key serves many saves, and GCM loses its protection when an
    // IV repeats under one key.
    if (RAND_bytes(iv, kIvLen) != 1) return false;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    int len = 0;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, iv) != 1) return false;
    // With a null output the bytes are authenticated but not encrypted. Decrypt must feed the same
    // magic, before the body, or the tag will not match.
    if (EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic),
                          sizeof kMagic) != 1)
        return false;
    out.assign(kMagic, sizeof kMagic);
    out.append(reinterpret_cast<const char*>(iv), kIvLen);
    size_t head = out.size();
    // GCM ciphertext is as long as its plain text, so the final size is known here; dst is taken
    // after the resize because resizing may move the buffer.
    out.resize(head + plain.size() + kTagLen);
    auto* dst = reinterpret_cast<unsigned char*>(out.data() + head);
    if (EVP_EncryptUpdate(ctx.get(), dst, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1)
        return false;
    int tail = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), dst + len, &tail) != 1) return false;
    // The tag exists only after the final step; it goes directly behind the ciphertext.
    return EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLen, dst + plain.size()) == 1;
}

// Expects a key of kKeyLen bytes and does not check that itself. Until it returns true, plain may
// hold bytes that have not been authenticated and must not be used.
bool Decrypt(const std::string& key, const std::string& file, std::string& plain) {
    if (file.size() < sizeof kMagic + kIvLen + kTagLen ||
        file.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return false;
    const auto* iv = reinterpret_cast<const unsigned char*>(file.data() + sizeof kMagic);
    const auto* body = iv + kIvLen;
    // Cannot wrap, since the size test above ensures at least 33 bytes; a file of 47 bytes has a
    // body of 14.
    size_t bodyLen = file.size() - sizeof kMagic - kIvLen - kTagLen;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    int len = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), iv) != 1)
        return false;
    if (EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic),
                          sizeof kMagic) != 1)
        return false;
    plain.resize(bodyLen);
    auto* dst = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptUpdate(ctx.get(), dst, &len, body, static_cast<int>(bodyLen)) != 1) return false;
    std::string tag(file, file.size() - kTagLen);
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLen, tag.data()) != 1) return false;
    int tail = 0;
    // The tag is compared here, so a wrong key or a changed byte shows up as a failure of this
    // call.
    return EVP_DecryptFinal_ex(ctx.get(), dst + len, &tail) == 1;
}

}  // namespace

SecureStore& SecureStore::Current() {
    auto& store = CurrentStore();
    // Created on first use, so the persistent data path must be set before then. Setting a null
    // store makes the next call create a file store again.
    if (!store) store = std::make_shared<FileSecureStore>(AppPaths::PersistentDataPath() + "/SecureStore");
    return *store;
}

void SecureStore::SetCurrent(std::shared_ptr<SecureStore> store) {
    CurrentStore() = std::move(store);
}

bool MemorySecureStore::Put(const std::string& name, const std::string& secret) {
    entries_[name] = secret;
    return true;
}

bool MemorySecureStore::Remove(const std::string& name) {
    entries_.erase(name);
    return true;
}

std::optional<std::string> MemorySecureStore::Get(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

FileSecureStore::FileSecureStore(std::string folder) : folder_(std::move(folder)) {}

FileSecureStore::~FileSecureStore() {
    for (auto& [name, value] : entries_) OPENSSL_cleanse(value.data(), value.size());
}

void FileSecureStore::SetAside(const std::string& file, const char* why) {
    std::string from = folder_ + "/" + file;
    std::string to = from + ".unreadable-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    // The error_code overload keeps a failed rename from throwing out of Load.
    std::filesystem::rename(from, to, ec);
    EngineLog::LogError("SecureStore: " + file + " " + why + "; kept as " + to);
}

void FileSecureStore::Load() {
    if (loaded_) return;
    // Set before reading, so the files are read once per object and later changes on disk are not
    // seen. Without a data file the store starts empty.
    loaded_ = true;
    auto data = ReadFile(folder_ + "/" + kDataFile);
    if (!data) return;
    Secret key, plain;
    // A missing key or one of the wrong size leaves key.bytes empty, and the test below then stops
    // before Decrypt.
    if (auto k = ReadFile(folder_ + "/" + kKeyFile); k && k->size() == kKeyLen) key.bytes = std::move(*k);
    if (key.bytes.empty() || !Decrypt(key.bytes, *data, plain.bytes) || !Deserialize(plain.bytes, entries_)) {
        entries_.clear();
        // The secrets cannot be read with this key; keep both for a person to look at and start afresh.
        SetAside(kDataFile, "cannot be decrypted");
        if (std::filesystem::exists(folder_ + "/" + kKeyFile))
            SetAside(kKeyFile, "does not open the secrets");
    }
}

// Turns every standard exception into a log line and false. After a failure the map in memory
// still has the change, so a later successful Save writes it.
bool FileSecureStore::Save() {
    try {
        std::filesystem::create_directories(folder_);
        ::chmod(folder_.c_str(), 0700);
        std::string keyPath = folder_ + "/" + kKeyFile;
        Secret key;
        // An existing key is reused. One of the wrong size is set aside and replaced, just as a
        // missing one is created.
        if (auto k = ReadFile(keyPath)) {
            key.bytes = std::move(*k);
            if (key.bytes.size() != kKeyLen) {
                SetAside(kKeyFile, "has a wrong size");
                key.bytes.clear();
            }
        }
        if (key.bytes.empty()) {
            key.bytes.resize(kKeyLen);
            if (RAND_bytes(reinterpret_cast<unsigned char*>(key.bytes.data()), kKeyLen) != 1)
                throw std::runtime_error("no random bytes for a key");
            // The key is stored before the data, so no data file is written under a key that was
            // not saved first.
            AtomicFile::Write(keyPath, key.bytes, 0600);
        }
        Secret plain;
        Serialize(entries_, plain.bytes);
        std::string file;
        if (!Encrypt(key.bytes, plain.bytes, file)) throw std::runtime_error("encryption failed");
        AtomicFile::Write(folder_ + "/" + kDataFile, file, 0600);
        return true;
    } catch (const std::exception& e) {
        EngineLog::LogError(std::string("SecureStore: cannot save secrets: ") + e.what());
        return false;
    }
}

bool FileSecureStore::Put(const std::string& name, const std::string& secret) {
    Load();
    entries_[name] = secret;
    return Save();
}

bool FileSecureStore::Remove(const std::string& name) {
    Load();
    // Removing an unknown name succeeds without touching the disk.
    if (entries_.erase(name) == 0) return true;
    return Save();
}

std::optional<std::string> FileSecureStore::Get(const std::string& name) {
    Load();
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

}  // namespace tez::platform
