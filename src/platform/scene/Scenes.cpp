/*
 * Turns requests to load a scene by name into queued work that finishes some frames later.
 * LoadAsync puts a load in the queue, RunLoadPass counts frames for the front entry alone, and
 * Complete swaps the scenes, runs the builder and calls the listeners. All of them work on the one
 * State behind S(). A builder has to be registered before its scene is asked for, since LoadAsync
 * checks the name at once.
 */
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/FaultReport.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

Scenes::State& Scenes::S() {
    static ProgramState<State> state{"Scenes.state"};
    return state;
}

void Scenes::Register(std::string name, Builder builder) {
    if (name.empty()) throw std::invalid_argument("A scene builder needs a name");
    if (FindBuilder(name) != nullptr) {
        throw std::invalid_argument("The scene \"" + name + "\" has a builder already");
    }
    // Copied into this list first, because the next line moves the name away.
    S().builtIn.push_back(name);
    S().builders.emplace_back(std::move(name), std::move(builder));
}

// The pointer goes into the vector, so it holds only until the next Register.
const Scenes::Builder* Scenes::FindBuilder(std::string_view name) {
    const auto& builders = S().builders;
    auto it =
        std::find_if(builders.begin(), builders.end(), [name](const auto& b) { return b.first == name; });
    return it != builders.end() ? &it->second : nullptr;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::string(name);
    load->mode_ = mode;
    load->askedInFrame_ = Engine::FrameCount();
    if (FindBuilder(name) == nullptr) {
        load->error_ =
            "The scene \"" + load->name_ + "\" cannot be loaded: no builder is registered under that name";
        load->done_ = true;
        load->progress_ = 1;
        EngineLog::LogError(load->error_);
        return load;
    }
    S().queue.push_back(load);
    return load;
}

const std::string& Scenes::ActiveSceneName() {
    for (const Loaded& scene : S().loaded)
        if (scene.handle == S().active) return scene.name;
    static const std::string none;
    return none;
}

std::vector<std::string> Scenes::LoadedSceneNames() {
    std::vector<std::string> names;
    for (const Loaded& scene : S().loaded) names.push_back(scene.name);
    return names;
}

void Scenes::RunLoadPass() {
    State& s = S();
    if (s.queue.empty()) return;
    // Held while it completes: listeners may ask for further loads.
    const std::shared_ptr<SceneLoad> load = s.queue.front();
    // Skips the frame of the request: asked in frame 10 with four load frames, a load alone in the
    // queue counts frames 11 to 14 and completes in 14.
    if (load->askedInFrame_ >= Engine::FrameCount()) return;
    ++load->framesDone_;
    if (load->framesDone_ < s.loadFrames) {
        load->progress_ = static_cast<float>(load->framesDone_) / static_cast<float>(s.loadFrames);
        return;
    }
    // Removed before completing, so IsLoading() no longer counts this load while the builder and
    // listeners run.
    s.queue.pop_front();
    Complete(*load);
}

void Scenes::Complete(SceneLoad& load) {
    State& s = S();
    const int handle = ++s.lastHandle;
    // Roots made from here on (by unloaded listeners, by the builder) join the new scene.
    SceneObject::SetSceneForNewRoots(handle);
    if (load.mode_ == LoadSceneMode::Single) {
        // The list is emptied first, so an unloaded listener sees no loaded scenes, and
        // ActiveSceneName() finds no match.
        const std::vector<Loaded> old = std::exchange(s.loaded, {});
        for (const Loaded& scene : old) {
            const auto roots = SceneObject::LoadedRoots();
            for (const auto& root : roots)
                if (root->Scene() == scene.handle) SceneObject::Destroy(root.get());
            s.unloadedListeners.Call(scene.name);
        }
        s.active = handle;
    }
    s.loaded.push_back(Loaded{handle, load.name_});
    if (const Builder* found = FindBuilder(load.name_)) {
        // A copy: the builder may register further scenes, which moves the list.
        const Builder builder = *found;
        FaultReport::Guard("scene builder " + load.name_, builder);
    }
    // Matters after an additive load: with scene 0 active and scene 1 just built, later roots join
    // 0 again.
    SceneObject::SetSceneForNewRoots(s.active);
    load.progress_ = 1;
    load.done_ = true;
    s.loadedListeners.Call(load.name_, load.mode_);
}

void Scenes::ResetForTests() {
    S() = State{};
    SceneObject::SetSceneForNewRoots(0);
}

}  // namespace tez::platform
