/*
 * Serves two lists from the basic table, maps a game id to its index and back, and derives the
 * language suffix from the id. Both lookups go through gameIDLangList, so they share one cached
 * list. The constructor sets neither the id nor the suffix; ReSetGameID sets the two together and
 * stores the id.
 */
#include "app/launch/GameInfo.h"

#include "app/CookieUtils.h"
#include "config/CFGUtils.h"
#include "core/Logger.h"
#include "core/json/StpKeys.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;

namespace {

JsonData BasicPublic(std::string_view key) {
    return CFGUtils::GetStpChild("basic", TezJson::StpKeys::GetKeys("public", key));
}

}  // namespace

GameInfo::GameInfo() {
    needCaseResolutionChange = true;
    fontList.push_back("Fonts/SIMLI SDF.asset");
    LoadSceneType = 1;
}

JsonData GameInfo::langList() {
    if (_langList.IsNull()) _langList = BasicPublic("gameLangArr");
    return _langList;
}

JsonData GameInfo::gameIDLangList() {
    // A value that is not null is kept even if it is not an array, which is why both lookups check
    // the type again.
    if (_gameIDLangList.IsNull()) _gameIDLangList = BasicPublic("gameIDArr");
    return _gameIDLangList;
}

int32_t GameInfo::GetGameIDIndex(const std::string& gameID) {
    const JsonData list = gameIDLangList();
    if (list.IsNull() || !list.IsArray()) return -1;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const JsonData entry = list[i];
        if (!entry.IsNull() && entry.IsString() && entry.ToString() == gameID) return i;
    }
    return -1;
}

std::string GameInfo::GetIndexGameID(int32_t langIndex) {
    const JsonData list = gameIDLangList();
    // With three ids, 2 is the last index that yields text and 3 already gives an empty string.
    if (list.IsNull() || !list.IsArray() || langIndex < 0 || langIndex >= list.Count()) return {};
    const JsonData entry = list[langIndex];
    return entry.IsNull() ? std::string() : entry.ToString();
}

void GameInfo::ReSetGameID(const std::string& gameId) {
    GameID = gameId;
    Logger::Info("ReSetGameID GameID = " + gameId);
    Logger::Info("Final GameID = " + GameID);
    CookieUtils::SetBaseVal("language_gameId", JsonData(GameID));
    std::string suffix = GameID;
    constexpr std::string_view kGameName = "Velmora3";
    // The search resumes at the cut itself, because the text behind it has moved down:
    // "xVelmora3yVelmora3" is cut at 1 to "xyVelmora3", then at 2 to "xy".
    for (size_t at = suffix.find(kGameName); at != std::string::npos; at = suffix.find(kGameName, at)) {
        suffix.erase(at, kGameName.size());
    }
    LanguageSuffix = suffix;
}

void GameInfo::CaseOri() const {
    stopAutoRotation();
    requestOrientation(OriOfStored(GetCookieOri()));
}

void GameInfo::ResetForTests() {
    // Null is the mark for not fetched yet, so the next call reads the table again.
    _langList = nullptr;
    _gameIDLangList = nullptr;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"GameInfo.ResetForTests", [] { GameInfo::ResetForTests(); }};
}  // namespace

}  // namespace tez
