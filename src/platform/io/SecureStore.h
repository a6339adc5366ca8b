// Protected storage for secrets such as saved account passwords: the stand-in for the
// platform's keystore. Entry names are not secret, values are; nothing here logs a value.
// FileSecureStore keeps the values encrypted (AES-256-GCM) in a file only the user can read,
// under a per-install key kept beside it; MemorySecureStore is for tests. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tez::platform {

class SecureStore {
  public:
    virtual ~SecureStore() = default;
    // Both return false (and log why) when the store could not be saved.
    virtual bool Put(const std::string& name, const std::string& secret) = 0;
    virtual bool Remove(const std::string& name) = 0;
    virtual std::optional<std::string> Get(const std::string& name) = 0;

    // The store the application uses: a FileSecureStore in "SecureStore/" under the
    // persistent data folder unless another one was set.
    static SecureStore& Current();
    static void SetCurrent(std::shared_ptr<SecureStore> store);
};

class MemorySecureStore final : public SecureStore {
  public:
    bool Put(const std::string& name, const std::string& secret) override;
    bool Remove(const std::string& name) override;
    std::optional<std::string> Get(const std::string& name) override;

  private:
    std::map<std::string, std::string> entries_;
};

class FileSecureStore final : public SecureStore {
  public:
    // `folder` (created with mode 0700 when missing) holds "secrets.bin" and "secrets.key",
    // both mode 0600. A file that cannot be decrypted is moved aside, never overwritten.
    explicit FileSecureStore(std::string folder);
    ~FileSecureStore() override;

    bool Put(const std::string& name, const std::string& secret) override;
    bool Remove(const std::string& name) override;
    std::optional<std::string> Get(const std::string& name) override;

    static constexpr const char* kDataFile = "secrets.bin";
    static constexpr const char* kKeyFile = "secrets.key";

  private:
    void Load();
    bool Save();
    void SetAside(const std::string& file, const char* why);

    std::string folder_;
    bool loaded_ = false;
    std::map<std::string, std::string> entries_;
};

}  // namespace tez::platform
