// A fresh audio world for a test: the settings store over a temporary data folder, an asset
// folder of sound files ({"length": seconds}), the "audio" table, a fresh engine at 10 frames per
// second and no audio manager until the test asks for one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/CookieUtils.h"
#include "app/CookieValueKey.h"
#include "app/FileDir.h"
#include "app/ResManager.h"
#include "app/TimeTaskManager.h"
#include "app/audio/AudioManager.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/io/AppPaths.h"
#include "platform/media/AudioSource.h"
#include "tests/support/FileText.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez::test {

// Rebuilds the process-wide audio state around each test, so that no test sees sounds, settings or
// a manager left by another. The constructor points the settings store and the asset catalogue at
// two temporary folders, writes the sound files and installs the table. Reset runs both before and
// after the test, because the services it clears are static. Derived tests then move time on with
// engine steps and read the sources, the log or the stored file.
class AudioTest : public ::testing::Test {
  protected:
    AudioTest() {
        platform::AppPaths::SetPersistentDataPath(data_.Path());
        Reset();
        // "ding.mp3" has no table entry, while "lost" in the table below has no file, so tests can
        // reach both cases.
        for (const auto& [file, length] : {std::pair{"fight0.mp3", 60},
                                           {"fight1.mp3", 60},
                                           {"fight2.mp3", 60},
                                           {"fight3.mp3", 60},
                                           {"map0.mp3", 60},
                                           {"map1.mp3", 60},
                                           {"map2.mp3", 60},
                                           {"login.mp3", 60},
                                           {"song.mp3", 10},
                                           {"click.mp3", 1},
                                           {"ding.mp3", 2}})
            WriteSound(file, length);
        platform::AssetCatalogue::SetRoot(assets_.Path());
        GameCFG::SetConfigForTests("audio", TezJson::JsonMapper::ToObject(R"({
            "fight0": {"res": "fight0.mp3", "volume": 1}, "fight1": {"res": "fight1.mp3", "volume": 1},
            "fight2": {"res": "fight2.mp3", "volume": 1}, "fight3": {"res": "fight3.mp3", "volume": 1},
            "map0": {"res": "map0.mp3", "volume": 1}, "map1": {"res": "map1.mp3", "volume": 1},
            "map2": {"res": "map2.mp3", "volume": 1}, "login": {"res": "login.mp3", "volume": 1},
            "song": {"res": "song.mp3", "volume": 0.5}, "click": {"res": "click.mp3", "volume": 0.8},
            "lost": {"res": "lost.mp3", "volume": 1}})"));
        CookieUtils::ForceInitDataList(nullptr);
    }
    // The body runs before the members are destroyed, so both folders still exist and the log is
    // still captured during the reset.
    ~AudioTest() override { Reset(); }

    static void Reset() {
        // The manager goes first, ahead of the resources, sources and engine it works with.
        AudioManager::ResetForTests();
        ResManager::ResetForTests();
        platform::AudioSource::ResetForTests();
        CookieUtils::ResetForTests();
        CookieValueKey::ResetForTests();
        TimeTaskManager::ResetForTests();
        FileDir::ResetForTests();
        GameCFG::ResetForTests();
        FreshEngine::Reset();
        // Set after the engine reset so that it applies to the fresh engine. One frame is then 0.1
        // s, and Engine::Step(10) is one second.
        platform::Engine::SetTargetFrameRate(10);
    }
    // Sound files are small JSON texts here: ("ding.mp3", 2) writes {"length": 2} to
    // Audio/ding.mp3. The folder has to match AudioPlayer::RES_ROOT.
    void WriteSound(const std::string& file, float length) const {
        std::filesystem::create_directories(std::filesystem::path(assets_.Path()) / "Audio");
        std::ofstream(assets_ / ("Audio/" + file)) << "{\"length\": " << length << "}";
    }
    // Reads the file itself, so a test sees what reached the disk and not what the store holds in
    // memory.
    std::string DeviceFile() const { return ReadFileText(data_.Path() + "/ShareObject00/ShareObject_basic"); }

    TempDir data_;
    TempDir assets_;
    LogCapture log_;
};

}  // namespace tez::test
