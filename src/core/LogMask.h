// Masks secrets in texts that leave the process (log file, console, error messages): the value
// of a JSON member, a key=value or key: value pair, or a header line whose key names a secret
// becomes "***", whole (a text, a number, an array or an object, a header's rest of line, an
// authorisation scheme with its credential). Logger applies it to every message; the program
// applies it to the engine log and to its error stream.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace tez {

class LogMask {
  public:
    static std::string Mask(std::string_view text);
    // True when the key names a secret (case-insensitive, "_", "-" and "." ignored; a quoted key
    // read with its JSON escapes undone): it holds password, passwd, pwd, token, secret, ticket,
    // session, cookie, authorization, credential, signature or privatekey; or it is sign, sid,
    // auth, id_pi (the real-name id), pass, otp, code (an SMS code) or a device identifier (deviceId, imei,
    // oaid, idfa ...); or it ends in "key" (appKey, aesKey, loginKey) and is none of the game's data keys
    // ("key" itself, genKey, propKey, rootKey ...).
    static bool IsSecretKey(std::string_view key);
};

// Put in front of a stream's buffer for its lifetime: masks each line (ended by "\n" or "\r",
// or by an explicit flush) before passing it on, so every message printed there is masked. The
// stream's unitbuf flag is off meanwhile: a flush after each insertion would cut a line between
// a key and its value.
class MaskedLineBuf : public std::streambuf {
  public:
    explicit MaskedLineBuf(std::ostream& stream)
        : stream_(stream), flags_(stream.flags()), target_(stream.rdbuf(this)) {
        stream.unsetf(std::ios::unitbuf);
    }
    ~MaskedLineBuf() override;
    MaskedLineBuf(const MaskedLineBuf&) = delete;
    MaskedLineBuf& operator=(const MaskedLineBuf&) = delete;

  protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    void Emit();

    std::ostream& stream_;
    std::ios::fmtflags flags_;
    std::streambuf* target_;
    std::string line_;
};

}  // namespace tez
