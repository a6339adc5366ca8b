#include "core/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tez {

namespace {
constexpr std::array<std::string_view, 9> kSecretWords = {
    "password", "passwd", "pwd", "token", "appkey", "secret", "ticket", "sessionkey", "privatekey"};

bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

constexpr std::string_view kMasked = "***";
}  // namespace

bool LogMask::IsSecretKey(std::string_view key) {
    std::string k = Lower(key);
    std::erase(k, '_');
    std::erase(k, '-');
    for (auto w : kSecretWords)
        if (k.find(w) != std::string::npos) return true;
    return false;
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
        if (!sep || !IsSecretKey(s.substr(keyStart, keyEnd - keyStart))) {
            // Step into quoted text too: it may hold key=value pairs of its own.
            i = quotedKey ? i + 1 : after;
            continue;
        }
        ++p;
        while (p < s.size() && s[p] == ' ') ++p;
        if (p >= s.size()) break;
        std::size_t vStart, vEnd;
        if (s[p] == '"' || s[p] == '\'') {
            char q = s[p];
            std::size_t j = p + 1;
            while (j < s.size() && s[j] != q) j += (s[j] == '\\') ? 2 : 1;
            vStart = p + 1;
            vEnd = j < s.size() ? j : s.size();
        } else if (s[p] == '{' || s[p] == '[') {
            // Structured values are left to the scan: their own members are checked.
            i = p;
            continue;
        } else {
            std::size_t j = p;
            while (j < s.size() && s[j] != '&' && s[j] != ',' && s[j] != ';' && s[j] != '}' && s[j] != ']' &&
                   s[j] != ' ' && s[j] != '\n' && s[j] != '\r' && s[j] != '\t')
                ++j;
            vStart = p;
            vEnd = j;
        }
        bool quotedValue = vStart > p;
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

}  // namespace tez
