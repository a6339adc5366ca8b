// This game's build-wide facts: GameInfoBase with its own values, the language and game-id lists
// of the basic table, the game id that picks the language suffix, and the start-up orientation.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/GameInfoBase.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class GameInfo : public GameInfoBase {
  public:
    static inline ProgramState<int32_t> webGLType{"GameInfo.webGLType", 0};
    static inline ProgramState<float> ObjSpaceX{"GameInfo.ObjSpaceX", 1.5f};
    static inline ProgramState<float> ObjSpaceZ{"GameInfo.ObjSpaceZ", 3};

    GameInfo();

    // "basic" / "public" / "gameLangArr" and "gameIDArr", fetched on first use and kept (fetched
    // again while still none).
    static TezJson::JsonData langList();
    static TezJson::JsonData gameIDLangList();
    // The first index whose text equals the id; -1 when absent or before the table is loaded.
    static int32_t GetGameIDIndex(const std::string& gameID);
    static bool CaseGameIDLegal(const std::string& gameID) { return GetGameIDIndex(gameID) >= 0; }
    // The text at an index that GetGameIDIndex gave; "" outside the list.
    static std::string GetIndexGameID(int32_t langIndex);
    // Sets GameID (stored as "language_gameId") and the suffix: the id without "Velmora3".
    void ReSetGameID(const std::string& gameId);
    // Stops automatic rotation and asks for the stored orientation (portrait on a fresh install).
    void CaseOri() const;

    static void ResetForTests();

  private:
    static inline ProgramState<TezJson::JsonData> _langList{"GameInfo._langList", nullptr};
    static inline ProgramState<TezJson::JsonData> _gameIDLangList{"GameInfo._gameIDLangList", nullptr};
};

}  // namespace tez
