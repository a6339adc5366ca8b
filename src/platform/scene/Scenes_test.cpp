/*
 * Drives the scene loader through the engine's own frames and checks what is left afterwards:
 * roots, active scene, loaded names, events and the state of each load. The tests start from a
 * FreshEngine, register builders that create a root or two, ask for loads and then step the
 * engine. Expected results depend on the frame count, since a load takes four frames unless
 * SetLoadFrames changes it and queued loads run one after another.
 */
#include "platform/scene/Scenes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

using test::FreshEngine;
using Log = std::vector<std::string>;

// Counts into an integer owned by the test, so the number can be read without reaching the
// component.
class UpdateCounter : public Component {
  public:
    explicit UpdateCounter(int* updates) : updates_(updates) {}
    void Update() override { ++*updates_; }

  private:
    int* updates_;
};

// The events of the loader, in the order raised.
struct EventLog {
    // Declared before the hooks, so it exists before a listener can write to it and is destroyed
    // after them.
    Log events;
    // Both listeners capture this, so an EventLog has to stay where it was made and must not be
    // copied or moved.
    Hook loaded = Scenes::AddLoadedListener([this](const std::string& name, LoadSceneMode mode) {
        events.push_back("loaded " + name + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    // The start scene has an empty name, so its entry is "unloaded " with the space at the end.
    Hook unloaded = Scenes::AddUnloadedListener(
        [this](const std::string& name) { events.push_back("unloaded " + name); });
};

// Lists kept roots as well as those of loaded scenes, but no children: UICache appears only once
// it has lost its parent.
Log RootNames() {
    Log names;
    for (const auto& root : SceneObject::LoadedRoots()) names.push_back(root->Name());
    return names;
}

// A start scene with a kept root (and a child of it) and one of its own.
void BuildStartScene() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject::Create("UICache", canvas);
    SceneObject::DontDestroyOnLoad(canvas);
    SceneObject::Create("StartRoot");
}

TEST(Scenes, ASwitchReportsItsProgressFrameByFrame) {
    FreshEngine fresh;
    EventLog log;
    int updates = 0;
    Scenes::Register("Login",
                     [&updates] { SceneObject::Create("LoginRoot")->AddComponent<UpdateCounter>(&updates); });
    BuildStartScene();
    // A weak pointer tells whether the object is really gone; missing from the root list would not
    // prove that.
    const std::weak_ptr<SceneObject> startRoot = SceneObject::Find("StartRoot")->Handle();

    // Polled from a routine, as the scene switch polls it, once per frame.
    std::vector<float> progress;
    // The coroutine reaches progress through the closure, so poll must outlive the routine.
    // Starting a temporary lambda here would leave the capture dangling after the first
    // suspension.
    auto poll = [&progress]() -> Routine {
        const auto load = Scenes::LoadAsync("Login");
        progress.push_back(load->Progress());
        while (!load->IsDone()) {
            co_await NextFrame();
            progress.push_back(load->Progress());
        }
    };
    // Start runs the routine up to its first NextFrame, which is why a load is already under way
    // on the next line, before any step.
    RoutineHandle switching = RoutineHost::Persistent().Start(poll());
    EXPECT_TRUE(Scenes::IsLoading());
    // Four frames finish the load; two more let the new objects run on and show that the routine
    // has ended.
    Engine::Step(6);

    // One reading when asked, then one per frame. The values are 1/4, 2/4 and 3/4, which a float
    // holds exactly, so comparing for equality works.
    EXPECT_EQ(progress, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FALSE(switching.IsRunning());
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_TRUE(startRoot.expired());
    EXPECT_EQ(RootNames(), (Log{"Canvas", "LoginRoot"}));
    ASSERT_NE(SceneObject::Find("Canvas"), nullptr);
    EXPECT_NE(SceneObject::Find("Canvas")->FindChild("UICache"), nullptr);
    EXPECT_EQ(Scenes::ActiveSceneName(), "Login");
    EXPECT_EQ(SceneObject::Find("LoginRoot")->Scene(), Scenes::ActiveScene());
    EXPECT_EQ(log.events, (Log{"unloaded ", "loaded Login single"}));
    // Built at the start of frame 4: its objects run from that frame.
    EXPECT_EQ(updates, 3);
}

TEST(Scenes, LoadsSingleAdditiveAndUnknown) {
    using Load = std::pair<const char*, LoadSceneMode>;
    constexpr LoadSceneMode single = LoadSceneMode::Single;
    constexpr LoadSceneMode additive = LoadSceneMode::Additive;
    struct Case {
        const char* name;
        std::vector<Load> loads;  // asked together, before the first frame
        // At four frames per load, 4 finishes one load and 8 finishes two.
        int frames;
        Log roots;
        std::string active;
        Log loaded;
        Log events;
        // A failed load counts too, so the unknown name expects 1.
        size_t done;  // loads done after the frames
    };
    const Case cases[] = {
        {"single: the old scene's roots go, kept roots stay",
         {{"Login", single}},
         4,
         {"Canvas", "LoginRoot"},
         "Login",
         {"Login"},
         {"unloaded ", "loaded Login single"},
         1},
        {"additive: the old scene stays, and stays active",
         {{"Login", additive}},
         4,
         {"Canvas", "StartRoot", "LoginRoot"},
         "",
         {"", "Login"},
         {"loaded Login additive"},
         1},
        {"additive then single: both old scenes go",
         {{"Login", additive}, {"WorldMapPVE", single}},
         8,
         {"Canvas", "MapRoot"},
         "WorldMapPVE",
         {"WorldMapPVE"},
         {"loaded Login additive", "unloaded ", "unloaded Login", "loaded WorldMapPVE single"},
         2},
        {"a second load waits for the first",
         {{"Login", single}, {"WorldMapPVE", single}},
         4,
         {"Canvas", "LoginRoot"},
         "Login",
         {"Login"},
         {"unloaded ", "loaded Login single"},
         1},
        {"the same scene again is built anew",
         {{"Login", single}, {"Login", single}},
         8,
         {"Canvas", "LoginRoot"},
         "Login",
         {"Login"},
         {"unloaded ", "loaded Login single", "unloaded Login", "loaded Login single"},
         2},
        {"an unknown name fails at once and changes nothing",
         {{"Nowhere", single}},
         4,
         {"Canvas", "StartRoot"},
         "",
         {""},
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case: Register throws on a name it already has, so the second case
        // could not register "Login" on the state left by the first.
        FreshEngine fresh;
        test::LogCapture capture;
        EventLog log;
        Scenes::Register("Login", [] { SceneObject::Create("LoginRoot"); });
        Scenes::Register("WorldMapPVE", [] { SceneObject::Create("MapRoot"); });
        BuildStartScene();
        std::vector<std::shared_ptr<const SceneLoad>> loads;
        // Everything is asked in the same frame, so the queue order is the order in the table.
        // With two loads and 4 frames, the second has not counted a frame yet.
        for (const auto& [scene, mode] : c.loads) loads.push_back(Scenes::LoadAsync(scene, mode));
        Engine::Step(c.frames);

        EXPECT_EQ(RootNames(), c.roots);
        EXPECT_EQ(Scenes::ActiveSceneName(), c.active);
        EXPECT_EQ(Scenes::LoadedSceneNames(), c.loaded);
        EXPECT_EQ(log.events, c.events);
        size_t done = 0;
        for (const auto& load : loads) done += load->IsDone() ? 1 : 0;
        EXPECT_EQ(done, c.done);
        // Loads that are not done are exactly those still queued, so the two sides must agree.
        EXPECT_EQ(Scenes::IsLoading(), done < loads.size());
    }
}

TEST(Scenes, AnObjectBelongsToTheSceneOfItsRoot) {
    FreshEngine fresh;
    // The inner Create runs first, as its result is an argument of the outer one: LoginRoot
    // becomes the root and Panel its child.
    Scenes::Register("Login", [] { SceneObject::Create("Panel", SceneObject::Create("LoginRoot")); });
    BuildStartScene();
    // With one frame per load, each single Step below completes the load asked just before it.
    Scenes::SetLoadFrames(1);
    const auto login = Scenes::LoadAsync("Login", LoadSceneMode::Additive);
    Engine::Step();
    ASSERT_TRUE(login->IsDone());
    SceneObject* canvas = SceneObject::Find("Canvas");
    SceneObject* startRoot = SceneObject::Find("StartRoot");
    SceneObject* panel = SceneObject::Find("Panel");
    ASSERT_TRUE(canvas != nullptr && startRoot != nullptr && panel != nullptr);
    // The additive load gave Login a handle of its own beside the start scene's 0.
    EXPECT_NE(panel->Scene(), startRoot->Scene());

    startRoot->SetParent(canvas);                      // under a kept root: kept with it
    canvas->FindChild("UICache")->SetParent(nullptr);  // a root of its own: still kept
    panel->SetParent(nullptr);                         // a root of its own: still in Login
    EXPECT_TRUE(SceneObject::Find("UICache")->KeptAcrossLoads());
    EXPECT_FALSE(panel->KeptAcrossLoads());
    EXPECT_EQ(panel->Scene(), SceneObject::Find("LoginRoot")->Scene());

    // The builder creates nothing, so the roots listed after this load are purely the ones that
    // survived it.
    Scenes::Register("WorldMapPVE", [] {});
    const auto map = Scenes::LoadAsync("WorldMapPVE");
    Engine::Step();
    ASSERT_TRUE(map->IsDone());
    // LoginRoot and the detached Panel go because Login was still loaded when the single load
    // came. StartRoot lives on as a child of Canvas, so it is looked up there and not among the
    // roots.
    EXPECT_EQ(RootNames(), (Log{"Canvas", "UICache"}));
    EXPECT_NE(canvas->FindChild("StartRoot"), nullptr);
}

TEST(Scenes, AnUnknownNameIsAFinishedFailedLoad) {
    FreshEngine fresh;
    test::LogCapture capture;
    // No frame is stepped in this test: the load has to be finished when LoadAsync returns.
    const auto load = Scenes::LoadAsync("Nowhere");
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(load->Error(),
              "The scene \"Nowhere\" cannot be loaded: no builder is registered under that name");
    EXPECT_EQ(capture.Count(LogType::Error, "The scene \"Nowhere\" cannot be loaded"), 1);
    EXPECT_FALSE(Scenes::IsLoading());
}

TEST(Scenes, BuildersAreStrictAndFormTheBuiltInList) {
    FreshEngine fresh;
    test::LogCapture capture;
    // Creates its root before throwing, so the test can tell that work done before the exception
    // is kept.
    Scenes::Register("GameStart", [] {
        SceneObject::Create("StartRoot");
        throw std::runtime_error("start scene broken");
    });
    // Grows the builder list while this builder runs. It suits one load only, since a second run
    // would register "Late" again and throw.
    Scenes::Register("Login", [] { Scenes::Register("Late", [] {}); });
    EXPECT_THROW(Scenes::Register("Login", [] {}), std::invalid_argument);
    EXPECT_THROW(Scenes::Register("", [] {}), std::invalid_argument);
    // The rejected calls left no entry, because Register checks the name before it adds anything.
    EXPECT_EQ(Scenes::BuiltInList(), (Log{"GameStart", "Login"}));

    // A builder that throws is reported; the scene loads with what it built. A builder may
    // register further scenes.
    Scenes::SetLoadFrames(1);
    const auto start = Scenes::LoadAsync("GameStart");
    Engine::Step();
    EXPECT_TRUE(start->IsDone());
    // Only a missing builder sets the error; an exception from the builder goes to the log and
    // leaves it empty.
    EXPECT_FALSE(start->Failed());
    EXPECT_EQ(capture.Count(LogType::Exception, "scene builder GameStart: start scene broken"), 1);
    EXPECT_EQ(RootNames(), (Log{"StartRoot"}));
    // Additive, so GameStart is still the active scene at the end.
    const auto login = Scenes::LoadAsync("Login", LoadSceneMode::Additive);
    Engine::Step();
    EXPECT_TRUE(login->IsDone());
    EXPECT_EQ(Scenes::BuiltInList(), (Log{"GameStart", "Login", "Late"}));
    EXPECT_EQ(Scenes::ActiveSceneName(), "GameStart");
}

}  // namespace
}  // namespace tez::platform
