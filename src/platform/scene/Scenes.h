// Scenes by name. A scene is built by a builder registered under its name; the builders, in the
// order of registration, are the built-in scene list. The program starts in an unnamed scene
// (handle 0) that holds what is created before the first load.
// A load runs over LoadFrames() frames, in the frame pass that Engine.h names, from the frame
// after it was asked; its handle reports the progress, polled per frame. Loads run one after
// another. When one completes: a single load destroys the roots of every loaded scene (the roots
// kept across loads stay) and raises the unloaded event for each of those scenes, then builds
// the new scene (the roots its builder creates belong to it) and makes it the active one; an
// additive load builds it beside the others and keeps the active scene. Then the loaded event,
// once. A name without a builder is an error: the load is finished and failed at once.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame/HookList.h"

namespace tez::platform {

enum class LoadSceneMode { Single, Additive };

// What a load reports; the loader writes it, the caller reads it.
class SceneLoad {
  public:
    const std::string& SceneName() const { return name_; }
    LoadSceneMode Mode() const { return mode_; }
    // 0 to 1: the share of the load's frames gone by; 1 once done (also when failed).
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

  private:
    friend class Scenes;
    std::string name_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
    int64_t askedInFrame_ = 0;
    int framesDone_ = 0;
};

class Scenes {
  public:
    // Builds the scene's objects, once per load of the scene; an exception it throws is reported
    // and the load completes with what was built.
    using Builder = std::function<void()>;
    using LoadedListener = std::function<void(const std::string& name, LoadSceneMode mode)>;
    using UnloadedListener = std::function<void(const std::string& name)>;

    // Strict: an empty name or one registered before raises std::invalid_argument.
    static void Register(std::string name, Builder builder);
    static const std::vector<std::string>& BuiltInList() { return S().builtIn; }

    static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name,
                                                      LoadSceneMode mode = LoadSceneMode::Single);
    // True while a load is asked for and not done.
    static bool IsLoading() { return !S().queue.empty(); }
    // Frames a load takes, at least 1.
    static int LoadFrames() { return S().loadFrames; }
    static void SetLoadFrames(int frames) { S().loadFrames = frames < 1 ? 1 : frames; }
    static constexpr int kDefaultLoadFrames = 4;

    // "" for the start scene.
    static const std::string& ActiveSceneName();
    static int ActiveScene() { return S().active; }
    // The loaded scenes in the order they were loaded.
    static std::vector<std::string> LoadedSceneNames();

    static Hook AddLoadedListener(LoadedListener listener) {
        return S().loadedListeners.Add(std::move(listener));
    }
    static Hook AddUnloadedListener(UnloadedListener listener) {
        return S().unloadedListeners.Add(std::move(listener));
    }

    // The engine's pass: the load under way advances by one frame.
    static void RunLoadPass();
    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();

  private:
    struct Loaded {
        int handle;
        std::string name;
    };
    struct State {
        std::vector<std::pair<std::string, Builder>> builders;
        std::vector<std::string> builtIn;
        std::vector<Loaded> loaded{{0, ""}};
        int active = 0;
        int lastHandle = 0;
        std::deque<std::shared_ptr<SceneLoad>> queue;
        int loadFrames = kDefaultLoadFrames;
        HookList<const std::string&, LoadSceneMode> loadedListeners{"scene loaded listener"};
        HookList<const std::string&> unloadedListeners{"scene unloaded listener"};
    };
    static State& S();
    static void Complete(SceneLoad& load);
    static const Builder* FindBuilder(std::string_view name);
};

}  // namespace tez::platform
