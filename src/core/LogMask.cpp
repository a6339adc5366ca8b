#include "core/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tez {

namespace {
// Names that hold one of these anywhere are secrets.
constexpr std::array<std::string_view, 12> kSecretParts = {
    "password", "passwd", "pwd",           "token",      "secret",    "ticket",
    "session",  "cookie", "authorization", "credential", "signature", "privatekey"};
// Short names that are secrets only on their own ("kingSign", "passCount" and "err_code" are
// not); the SMS code ("code") and device identifiers among them.
constexpr std::array<std::string_view, 15> kSecretNames = {"sign", "sid",  "auth",     "idpi",      "pass",
                                                           "otp",  "code", "deviceid", "imei",      "meid",
                                                           "oaid", "idfa", "idfv",     "androidid", "udid"};
// A name ending in "key" is key material (appKey, aesKey, loginKey, signKey ...) unless it is one
// of the game's own data keys, which name a record, a table row or a setting. "key" alone names
// a role-data root key or an asset key.
constexpr std::array<std::string_view, 46> kDataKeys = {
    "key",         "childkey",   "repkey",      "accountkey",  "actionkey",       "anykey",
    "chkmsgkey",   "chksavekey", "citykey",     "costkey",     "countdownrepkey", "countendkey",
    "datakey",     "delkey",     "equipkey",    "errtermkey",  "flagkey",         "forcestringkey",
    "genindexkey", "genkey",     "globalkey",   "hotkey",      "isallkey",        "itemkey",
    "languagekey", "mailkey",    "mailwarkey",  "monkey",      "nowgenkey",       "nowkey",
    "poskey",      "propkey",    "realtermkey", "rootkey",     "scenekey",        "selectequipkey",
    "sortkey",     "specialkey", "sprepkey",    "storypubkey", "syskey",          "termkey",
    "textkey",     "trickkey",   "warkey",      "rtrickkey"};
// Authorisation schemes: the credential after one belongs to the same value.
constexpr std::array<std::string_view, 4> kSchemes = {"bearer", "basic", "digest", "token"};

bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EndsPlainValue(char c) {
    return c == '&' || c == ',' || c == ';' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' ||
           c == '\t';
}

// The end of the quoted text opened at s[p] (the closing quote, or the text's end).
std::size_t QuoteEnd(std::string_view s, std::size_t p) {
    const char q = s[p];
    std::size_t j = p + 1;
    while (j < s.size() && s[j] != q) j += (s[j] == '\\') ? 2 : 1;
    return std::min(j, s.size());
}

// One past the bracket that closes the array or object opened at s[p] (quoted text skipped),
// or the text's end.
std::size_t StructureEnd(std::string_view s, std::size_t p) {
    int depth = 0;
    for (std::size_t j = p; j < s.size(); ++j) {
        const char c = s[j];
        if (c == '"' || c == '\'') {
            j = QuoteEnd(s, j);
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return j + 1;
        }
    }
    return s.size();
}

// A quoted key as it reads once its escapes are undone ("pass\u0077ord" is "password"); code
// points past ASCII stay out, as no secret name has them.
std::string Unescaped(std::string_view key) {
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] != '\\' || i + 1 >= key.size()) {
            out.push_back(key[i]);
            continue;
        }
        const char e = key[++i];
        if (e == 'u' && i + 4 < key.size()) {
            unsigned value = 0;
            std::size_t j = 1;
            for (; j <= 4 && std::isxdigit(static_cast<unsigned char>(key[i + j])); ++j) {
                const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(key[i + j])));
                value = value * 16 + static_cast<unsigned>(h <= '9' ? h - '0' : h - 'a' + 10);
            }
            if (j > 4) {
                if (value < 0x80) out.push_back(static_cast<char>(value));
                i += 4;
                continue;
            }
        }
        out.push_back(e);
    }
    return out;
}

// The key begins its line: "Cookie: a=1; b=2" is a header whose value is the rest of the line.
bool StartsLine(std::string_view s, std::size_t keyStart) {
    std::size_t i = keyStart;
    while (i > 0 && (s[i - 1] == ' ' || s[i - 1] == '\t')) --i;
    return i == 0 || s[i - 1] == '\n' || s[i - 1] == '\r';
}

constexpr std::string_view kMasked = "***";
}  // namespace

bool LogMask::IsSecretKey(std::string_view key) {
    std::string k = Lower(key);
    std::erase(k, '_');
    std::erase(k, '-');
    std::erase(k, '.');
    for (auto w : kSecretParts)
        if (k.find(w) != std::string::npos) return true;
    if (std::find(kSecretNames.begin(), kSecretNames.end(), k) != kSecretNames.end()) return true;
    return k.ends_with("key") && std::find(kDataKeys.begin(), kDataKeys.end(), k) == kDataKeys.end();
}

std::string LogMask::Mask(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    std::size_t copied = 0;  // s[copied..i) is still to be copied
    auto flushTo = [&](std::size_t end) {
        out.append(s.substr(copied, end - copied));
        copied = end;
    };
    while (i < s.size()) {
        char c = s[i];
        // A quoted key followed by ':' (JSON member), or a bare key followed by '=' or ':'.
        std::size_t keyStart, keyEnd, after;
        bool quotedKey = false;
        if (c == '"' || c == '\'') {
            std::size_t close = s.find(c, i + 1);
            if (close == std::string_view::npos) {
                ++i;
                continue;
            }
            quotedKey = true;
            keyStart = i + 1;
            keyEnd = close;
            after = close + 1;
        } else if (IsKeyChar(c) && (i == 0 || !IsKeyChar(s[i - 1]))) {
            std::size_t j = i;
            while (j < s.size() && IsKeyChar(s[j])) ++j;
            keyStart = i;
            keyEnd = j;
            after = j;
        } else {
            ++i;
            continue;
        }
        std::size_t p = after;
        while (p < s.size() && s[p] == ' ') ++p;
        bool sep = p < s.size() && (s[p] == ':' || (s[p] == '=' && !quotedKey));
        const std::string_view keyText = s.substr(keyStart, keyEnd - keyStart);
        const bool secret = sep && (quotedKey && keyText.find('\\') != std::string_view::npos
                                        ? IsSecretKey(Unescaped(keyText))
                                        : IsSecretKey(keyText));
        if (!secret) {
            // Step into quoted text too: it may hold key=value pairs of its own.
            i = quotedKey ? i + 1 : after;
            continue;
        }
        const bool header = !quotedKey && s[p] == ':' && StartsLine(s, keyStart);
        ++p;
        while (p < s.size() && s[p] == ' ') ++p;
        if (p >= s.size()) break;
        std::size_t vStart = p, vEnd = p;
        bool quotedValue = false;
        if (s[p] == '"' || s[p] == '\'') {
            vStart = p + 1;
            vEnd = QuoteEnd(s, p);
            quotedValue = true;
        } else if (s[p] == '{' || s[p] == '[') {
            vEnd = StructureEnd(s, p);
        } else if (header) {
            vEnd = s.find_first_of("\r\n", p);
            if (vEnd == std::string_view::npos) vEnd = s.size();
            while (vEnd > p && (s[vEnd - 1] == ' ' || s[vEnd - 1] == '\t')) --vEnd;
        } else {
            while (vEnd < s.size() && !EndsPlainValue(s[vEnd])) ++vEnd;
            const std::string word = Lower(s.substr(p, vEnd - p));
            const bool scheme = std::find(kSchemes.begin(), kSchemes.end(), word) != kSchemes.end();
            if (scheme && vEnd + 1 < s.size() && s[vEnd] == ' ' && !EndsPlainValue(s[vEnd + 1])) {
                for (++vEnd; vEnd < s.size() && !EndsPlainValue(s[vEnd]);) ++vEnd;
            }
        }
        if (vEnd > vStart) {
            flushTo(vStart);
            out.append(kMasked);
            copied = vEnd;
        }
        i = (quotedValue && vEnd < s.size()) ? vEnd + 1 : std::max(vEnd, p + 1);
    }
    flushTo(s.size());
    return out;
}

MaskedLineBuf::~MaskedLineBuf() {
    sync();
    stream_.rdbuf(target_);
    stream_.flags(flags_);
}

void MaskedLineBuf::Emit() {
    if (line_.empty()) return;
    const std::string masked = LogMask::Mask(line_);
    target_->sputn(masked.data(), static_cast<std::streamsize>(masked.size()));
    line_.clear();
}

MaskedLineBuf::int_type MaskedLineBuf::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    line_.push_back(c);
    if (c == '\n' || c == '\r') Emit();
    return ch;
}

std::streamsize MaskedLineBuf::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i) overflow(traits_type::to_int_type(s[i]));
    return n;
}

int MaskedLineBuf::sync() {
    Emit();
    return target_->pubsync();
}

}  // namespace tez
