#include "app/CookieValueKey.h"

#include "app/FileDir.h"
#include "core/TextFormat.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {

bool Plain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string CookieValueKey::GetCookieFileDir() {
    return FileDir::PERSISTENT_DATA_PATH_DIR() + "ShareObject00/";
}

const std::string& CookieValueKey::basicFileFullPath() {
    if (_basicFileFullPath.empty()) _basicFileFullPath = GetCookieFileDir() + BasicFileName;
    return _basicFileFullPath;
}

const std::string& CookieValueKey::cookieFileFullPathOld() {
    if (_basicFileFullPathOld.empty()) _basicFileFullPathOld = GetCookieFileDir() + "ShareObject";
    return _basicFileFullPathOld;
}

std::string CookieValueKey::GetAccFileName(const std::string& accID) {
    return TextFormat::Format("ShareObject_acc_{0}", EscapeId(accID));
}

const std::string& CookieValueKey::GetAccFileFullPath(const std::string& accID) {
    auto it = accPathDict.find(accID);
    if (it == accPathDict.end())
        it = accPathDict.emplace(accID, GetCookieFileDir() + GetAccFileName(accID)).first;
    return it->second;
}

std::string CookieValueKey::EscapeId(const std::string& id) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(id.size());
    for (unsigned char c : id) {
        if (Plain(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

void CookieValueKey::ResetForTests() {
    _basicFileFullPath.clear();
    _basicFileFullPathOld.clear();
    accPathDict.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"CookieValueKey.ResetForTests", [] { CookieValueKey::ResetForTests(); }};
}  // namespace

}  // namespace tez
