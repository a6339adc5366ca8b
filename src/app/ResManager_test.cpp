/*
 * Drives the asset facade against real files: the fixture writes small templates and texts into a
 * temporary folder, points the catalogue at it and moves frames on by hand. Loads of these files
 * by key complete at the next Engine::Step(), so an expectation placed before the step tests for
 * an answer in the same call. Use counts from the catalogue show what is still held, and captured
 * error lines show which path answered. The facade, its caches and the game information are static
 * state, so the fixture empties them around each test.
 */
#include "app/ResManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/ResCacheManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Renderer.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

using platform::AssetCatalogue;
using platform::AssetType;
using platform::Engine;
using platform::LogType;
using platform::SceneObject;

// The plain key. With game id "G" it becomes "Prefab_G/UI/Main.prefab", which the fixture also
// writes.
constexpr const char* kMain = "Prefab/UI/Main.prefab";

// The members are built before the constructor body and destroyed after the destructor body, so
// both calls of Reset() run while the folder, the engine and the log capture exist.
class ResManagerTest : public ::testing::Test {
  protected:
    // The two Main files carry different names inside, "Main" and "MainOfG", so a test can tell
    // from the loaded asset which key was really used.
    ResManagerTest() {
        Reset();
        Write("Prefab/UI/Main.prefab", R"({"name": "Main"})");
        Write("Prefab_G/UI/Main.prefab", R"({"name": "MainOfG"})");
        Write("Prefab/UI/Other.prefab", R"({"name": "Other"})");
        Write("Text/a.txt", "a");
        Write("Text/b.txt", "b");
        AssetCatalogue::SetRoot(root_.Path());
    }
    ~ResManagerTest() override { Reset(); }

    // Drops remembered loads and the game id, which would otherwise carry over into the next test
    // of the same process.
    static void Reset() {
        ResManager::ResetForTests();
        GameInfoBase::ResetForTests();
    }
    // Creates the missing parent folders first, since a file stream does not. The temporary stream
    // closes at the end of its statement, so the file is complete on return.
    void Write(const std::string& key, const std::string& text) const {
        const std::filesystem::path path = root_ / key;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Installs a new information object, so nothing but the id differs from the defaults.
    static void SetGameId(std::string id) {
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameInfoBase::gameInfo->GameID = std::move(id);
    }
    // Counts are kept per key and type: a text asked for without its type would be counted as a
    // template.
    static int Uses(const std::string& key, AssetType type = AssetType::Template) {
        return AssetCatalogue::UseCount(key, type);
    }

    // Declared first and so destroyed last: the files outlive the engine and the log capture.
    test::TempDir root_;
    test::FreshEngine engine_;
    test::LogCapture log_;
};

TEST_F(ResManagerTest, RewritesPrefabKeysForTheGameVariant) {
    struct Case {
        const char* name;
        const char* gameId;  // null: no game information
        const char* key;
        const char* rewritten;
    };
    // A null id leaves the game information absent, while an empty one makes the object with no id
    // in it. Both must leave the key alone, though they reach that answer from different states.
    const Case cases[] = {
        {"no game information", nullptr, "Prefab/UI/Main.prefab", "Prefab/UI/Main.prefab"},
        {"an empty game id", "", "Prefab/UI/Main.prefab", "Prefab/UI/Main.prefab"},
        {"a game id", "G", "Prefab/UI/Main.prefab", "Prefab_G/UI/Main.prefab"},
        {"every occurrence", "G", "Prefab/a/Prefab/b", "Prefab_G/a/Prefab_G/b"},
        {"no Prefab/ in the key", "G", "Image/Prefab.png", "Image/Prefab.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the id of the case before; without this a case with a null id would depend on
        // its place in the table.
        GameInfoBase::ResetForTests();
        if (c.gameId != nullptr) SetGameId(c.gameId);
        EXPECT_EQ(ResManager::RepPrefabGameID(c.key), c.rewritten);
    }

    // The load goes to the rewritten key.
    std::string loaded;
    // The last case of the table left the id "G" set, and this load relies on it.
    ResManager::LoadAssetAsync(kMain, AssetType::Template,
                               [&loaded](const ResManager::Asset& a) { loaded = a ? a->Name() : "none"; });
    Engine::Step();
    EXPECT_EQ(loaded, "MainOfG");
    EXPECT_EQ(Uses("Prefab_G/UI/Main.prefab"), 1);
    // Nothing was taken under the plain key, so the release below can only work by rewriting it.
    EXPECT_EQ(Uses(kMain), 0);
    // Release by the plain key gives it back.
    ResManager::Release(kMain);
    EXPECT_EQ(Uses("Prefab_G/UI/Main.prefab"), 0);
}

// Follows the use count through the ways a template can be asked for twice: after the first load
// has completed, and while it is still running.
TEST_F(ResManagerTest, ATemplateIsTakenFromTheCatalogueOnce) {
    std::vector<std::string> heard;
    auto record = [&heard](const ResManager::Asset& a) { heard.push_back(a ? a->Name() : "none"); };

    // One load after the other: the second is answered in the same call.
    ResManager::LoadAssetAsync(kMain, AssetType::Template, record);
    Engine::Step();
    ResManager::LoadAssetAsync(kMain, AssetType::Template, record);
    // The second answer is already here although no frame passed since the second load.
    EXPECT_EQ(heard, (std::vector<std::string>{"Main", "Main"}));
    EXPECT_EQ(log_.Count(LogType::Error, std::string("已经有啦：") + kMain), 1);
    EXPECT_EQ(Uses(kMain), 1);
    // Asked as another type: the remembered template is not one.
    ResManager::LoadAssetAsync(kMain, AssetType::Text, record);
    // The memory goes by key alone, so the text request meets the remembered template, fails the
    // type check and is answered with null in the same call.
    EXPECT_EQ(heard.back(), "none");
    // Emptying the caches leaves the remembered template alone.
    ResCacheManager::instance()->ClearAll();
    EXPECT_EQ(Uses(kMain), 1);
    ResManager::Release(kMain);
    EXPECT_EQ(Uses(kMain), 0);
    // A second release finds nothing remembered and must do no harm.
    ResManager::Release(kMain);

    // Two loads started before either completes share one load, so one release gives back all.
    heard.clear();
    ResManager::LoadAssetAsync("Prefab/UI/Other.prefab", AssetType::Template, record);
    ResManager::LoadAssetAsync("Prefab/UI/Other.prefab", AssetType::Template, record);
    // The use is counted when the load starts, before the step, and the second caller joined that
    // load instead of adding one: 1, not 2.
    EXPECT_EQ(Uses("Prefab/UI/Other.prefab"), 1);
    Engine::Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Other", "Other"}));
    ResManager::Release("Prefab/UI/Other.prefab");
    EXPECT_EQ(Uses("Prefab/UI/Other.prefab"), 0);

    // Other assets are never remembered: each load takes a use the caller gives back.
    std::vector<ResManager::Asset> texts;
    // Both loads start before a frame passes, as with the templates above, yet they are not
    // merged: two loads, two uses.
    for (int i = 0; i < 2; ++i)
        ResManager::LoadAssetAsync("Text/a.txt", AssetType::Text,
                                   [&texts](const ResManager::Asset& a) { texts.push_back(a); });
    Engine::Step();
    EXPECT_EQ(Uses("Text/a.txt", AssetType::Text), 2);
    // One release per callback received, even if both callbacks were given the same asset: 2 uses
    // go down to 0.
    for (const auto& text : texts) ResManager::Release(text);
    EXPECT_EQ(Uses("Text/a.txt", AssetType::Text), 0);
}

TEST_F(ResManagerTest, EmptyKeysAndFailedLoadsAnswerNone) {
    int nones = 0;
    auto count = [&nones](const ResManager::Asset& a) { nones += a == nullptr ? 1 : 0; };
    ResManager::LoadAssetAsync("", AssetType::Template, count);
    // An empty key is answered in the same call, with no frame in between.
    EXPECT_EQ(nones, 1);
    EXPECT_EQ(log_.Count(LogType::Error, "加载资源路径不能为空"), 1);
    ResManager::LoadAssetAsync("Prefab/UI/Missing.prefab", AssetType::Template, count);
    ResManager::LoadAssetAsync("Prefab/UI/Missing.prefab", AssetType::Template, count);
    ResManager::LoadAssetAsync("../outside.prefab", AssetType::Template, count);
    Engine::Step();
    // One null from the empty key, two from the callers sharing the missing key and one from the
    // refused key: 4.
    EXPECT_EQ(nones, 4);
    // The missing key once for both callers, and the refused key (the log mask hides what
    // follows "key: ").
    EXPECT_EQ(log_.Count(LogType::Error, "Load assets failed by key: "), 2);
    // Nothing is remembered or held: the file may come later.
    EXPECT_TRUE(ResManager::asyncOperationHandleDic.empty());
    EXPECT_EQ(Uses("Prefab/UI/Missing.prefab"), 0);
}

// Walks one template through its two sources in turn. The distinct log lines tell them apart, as
// both hand over the same asset.
TEST_F(ResManagerTest, PreloadedAssetsAreCachedUnderTheRewrittenKeyAndTakenOnce) {
    SetGameId("G");
    bool done = false;
    ResManager::PreLoadAssetsAsync(kMain, AssetType::Template, [&done](bool ok) { done = ok; });
    Engine::Step();
    ASSERT_TRUE(done);
    EXPECT_EQ(ResCacheManager::instance()->CachedAssetCount(), 1);
    // The next load of the plain key finds it in the cache, in the same call.
    std::string first, second;
    ResManager::LoadAssetAsync(kMain, AssetType::Template,
                               [&first](const ResManager::Asset& a) { first = a->Name(); });
    EXPECT_EQ(first, "MainOfG");
    EXPECT_EQ(log_.Count(LogType::Error, "缓存中创建：Prefab_G/UI/Main.prefab"), 1);
    // Taking the asset out empties the cache, so the load after this one cannot be answered from
    // there.
    EXPECT_EQ(ResCacheManager::instance()->CachedAssetCount(), 0);
    // Then the remembered template answers.
    ResManager::LoadAssetAsync(kMain, AssetType::Template,
                               [&second](const ResManager::Asset& a) { second = a->Name(); });
    EXPECT_EQ(second, "MainOfG");
    EXPECT_EQ(log_.Count(LogType::Error, "已经有啦：Prefab_G/UI/Main.prefab"), 1);
}

// A cached asset brings its use with it: the cache either keeps that use or gives it back, so the
// caller must not release the asset as well.
TEST_F(ResManagerTest, TheAssetCacheKeepsTheFirstAssetOfAKey) {
    std::vector<ResManager::Asset> texts;
    for (const char* key : {"Text/a.txt", "Text/b.txt"})
        ResManager::LoadAssetAsync(key, AssetType::Text,
                                   [&texts](const ResManager::Asset& a) { texts.push_back(a); });
    Engine::Step();
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(texts.size(), 2u);
    ResManager::CacheAsset("k", texts[0]);
    ResManager::CacheAsset("k", texts[1]);
    // The second is given back at once.
    EXPECT_EQ(Uses("Text/b.txt", AssetType::Text), 0);
    EXPECT_EQ(Uses("Text/a.txt", AssetType::Text), 1);
    ResManager::CacheAsset("n", nullptr);
    EXPECT_EQ(log_.Count(LogType::Error, "Can't cache asset null:n"), 1);
    EXPECT_EQ(ResManager::GetAssetFromCache("k"), texts[0]);
    // The first call removed the entry, so the same key now answers null.
    EXPECT_EQ(ResManager::GetAssetFromCache("k"), nullptr);

    // The asset goes back in with the one use it still has, and ClearAll() takes the count from 1
    // to 0.
    ResManager::CacheAsset("k", texts[0]);
    ResCacheManager::instance()->ClearAll();
    EXPECT_EQ(Uses("Text/a.txt", AssetType::Text), 0);
    EXPECT_EQ(ResManager::GetAssetFromCache("k"), nullptr);
}

// The three preloads give a pool of made[0], made[1] and made[2] in that order; the rest of the
// test takes them out and checks what each leaves behind.
TEST_F(ResManagerTest, PoolsHandOutInstancesFirstInFirstOut) {
    std::vector<SceneObject*> made;
    for (int i = 0; i < 3; ++i) ResManager::PreLoadInstantiateAsync(kMain, [](bool ok) { EXPECT_TRUE(ok); });
    Engine::Step();
    ResCacheManager* cache = ResCacheManager::instance();
    ASSERT_EQ(cache->PooledCount(kMain), 3);
    // The pool holds weak handles, so it does not keep its instances alive. Pooled instances wait
    // inactive under the cache's own object.
    for (const auto& weak : cache->instanceCache[kMain]) {
        const auto go = weak.lock();
        EXPECT_FALSE(go->ActiveSelf());
        EXPECT_EQ(go->Parent(), cache->Object());
        made.push_back(go.get());
    }
    // An instance destroyed while pooled is skipped.
    SceneObject::Destroy(made[1]);
    SceneObject* first = ResManager::GetInstanceFromCache(kMain);
    EXPECT_EQ(first, made[0]);
    EXPECT_TRUE(first->ActiveSelf());
    // made[1] was destroyed while waiting, so the entry after it comes out, and the pool is then
    // exhausted.
    EXPECT_EQ(cache->GetInstance(kMain), made[2]);
    EXPECT_EQ(cache->GetInstance(kMain), nullptr);
    ResManager::CacheInstance("x", nullptr);
    EXPECT_EQ(log_.Count(LogType::Error, "Can't cache instance null:x"), 1);

    // ClearAll destroys pooled instances and gives back their template; the pool stays, empty.
    ResManager::CacheInstance(kMain, first);
    // Each of the three instances took a use of the template. Destroying made[1] directly did not
    // give its use back, so the count is still 3.
    EXPECT_EQ(Uses(kMain), 3);
    // Taken before ClearAll(), as the raw pointer may not be used once the instance is gone.
    const std::weak_ptr<SceneObject> pooled = first->Handle();
    cache->ClearAll();
    EXPECT_TRUE(pooled.expired() || pooled.lock()->IsDestroyed());
    // Only the one pooled instance gave its use back, 3 to 2; made[1] and made[2] still account
    // for the others.
    EXPECT_EQ(Uses(kMain), 2);
    EXPECT_TRUE(cache->instanceCache.contains(kMain));
}

// Each round pools one instance, takes it through one overload and releases it, so the next round
// starts with an empty pool.
TEST_F(ResManagerTest, PooledInstancesComeInTheSameCallOrOneFrameLater) {
    SceneObject* parent = SceneObject::Create("Parent");
    struct Case {
        const char* name;
        int form;  // 0: key only; 1: with a parent; 2: with position, rotation and parent
        bool sameCall;
    };
    const Case cases[] = {{"key only", 0, true}, {"with a parent", 1, false}, {"placed", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A preload accepts a null callback.
        ResManager::PreLoadInstantiateAsync(kMain, nullptr);
        Engine::Step();
        SceneObject* got = nullptr;
        auto take = [&got](SceneObject* go) { got = go; };
        if (c.form == 0) ResManager::InstantiateAsync(kMain, take);
        if (c.form == 1) ResManager::InstantiateAsync(kMain, parent, take);
        if (c.form == 2)
            ResManager::InstantiateAsync(kMain, platform::Vector3{5, 0, 0}, platform::Quaternion{}, parent,
                                         take);
        // Checked before the step: only the overload without a parent has answered by now.
        EXPECT_EQ(got != nullptr, c.sameCall);
        Engine::Step();
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(got->ActiveSelf());
        // The overload without a parent leaves the instance where the pool kept it, under the
        // cache's object.
        EXPECT_EQ(got->Parent(), c.form == 0 ? ResCacheManager::instance()->Object() : parent);
        if (c.form == 2) EXPECT_NEAR(got->GetTransform().Position().x, 5, 1e-4f);
        const std::weak_ptr<SceneObject> released = got->Handle();
        ResManager::ReleaseInstance(got);
        EXPECT_TRUE(released.expired() || released.lock()->IsDestroyed());
    }
    // Three rounds each took and gave back one use.
    EXPECT_EQ(Uses(kMain), 0);

    // Without a pool the catalogue makes the instance when the template arrives.
    SceneObject* fresh = nullptr;
    // The rounds above emptied the pool, so this call has to go through the catalogue.
    ResManager::InstantiateAsync(kMain, parent, [&fresh](SceneObject* go) { fresh = go; });
    EXPECT_EQ(fresh, nullptr);
    Engine::Step();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Parent(), parent);
    // A failed one answers none and holds nothing.
    bool called = false;
    ResManager::InstantiateAsync("Prefab/UI/Missing.prefab", [&called](SceneObject* go) {
        called = true;
        EXPECT_EQ(go, nullptr);
    });
    Engine::Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(Uses("Prefab/UI/Missing.prefab"), 0);
}

TEST_F(ResManagerTest, EditorSimulateGivesRenderersTheRegisteredShaderOfTheirName) {
    // The bundled shader has the same name as the registered one but is a separate object, so the
    // comparisons below show whether a material's shader was really replaced.
    const auto registered =
        platform::Shader::Register("Game/Model", {{"_Alpha", platform::ShaderPropertyType::Float}});
    const auto bundled =
        std::make_shared<platform::Shader>("Game/Model", std::vector<platform::ShaderProperty>{}, 1);
    const auto unknown =
        std::make_shared<platform::Shader>("Game/Unknown", std::vector<platform::ShaderProperty>{}, 1);
    SceneObject* root = SceneObject::Create("Model");
    SceneObject* child = SceneObject::Create("Part", root);
    child->SetActive(false);
    auto* top = root->AddComponent<platform::MeshRenderer>();
    auto* inner = child->AddComponent<platform::MeshRenderer>();
    auto* stray = SceneObject::Create("Stray", root)->AddComponent<platform::MeshRenderer>();
    top->SetSharedMaterial(std::make_shared<platform::Material>(bundled));
    inner->SetSharedMaterial(std::make_shared<platform::Material>(bundled));
    stray->SetSharedMaterial(std::make_shared<platform::Material>(unknown));
    // A renderer with no material has no shader name to look up and must be passed over.
    SceneObject::Create("Bare", root)->AddComponent<platform::MeshRenderer>();
    // A null object is accepted and does nothing.
    ResManager::EditorSimulate(nullptr);
    ResManager::EditorSimulate(root);
    EXPECT_EQ(top->sharedMaterial()->shader(), registered);
    // Inactive children too.
    EXPECT_EQ(inner->sharedMaterial()->shader(), registered);
    // A name the platform does not know keeps its shader.
    EXPECT_EQ(stray->sharedMaterial()->shader(), unknown);
}

TEST_F(ResManagerTest, LabelAndMultiKeyLoadsRewriteTheirKeysInPlace) {
    Write("labels.json", R"({"ui": ["Prefab_G/UI/Main.prefab", "Prefab/UI/Other.prefab"]})");
    std::vector<std::string> names;
    const ResManager::Handle label = ResManager::LoadAssetsAsync(
        "ui", AssetType::Template, [&names](const std::vector<ResManager::Asset>& assets) {
            for (const auto& a : assets) names.push_back(a->Name());
        });
    Engine::Step();
    // Sorted so that the test does not depend on the order in which a label's assets arrive.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"MainOfG", "Other"}));
    // The caller holds the assets through the handle, so they are given back through it and not
    // one by one.
    AssetCatalogue::Release(label);

    SetGameId("G");
    std::vector<std::string> keys = {"ui", kMain};
    std::vector<std::string> heard;
    // The label stands for Main of G and Other, the second key for Main of G alone. Their
    // intersection is that one asset, so the callback runs once.
    const ResManager::Handle both = ResManager::LoadAssetsAsync(
        keys, AssetType::Template, [&heard](const ResManager::Asset& a) { heard.push_back(a->Name()); },
        platform::MergeMode::Intersection);
    // Checked before the step: the caller's own vector is changed during the call. "ui" has no
    // "Prefab/" in it and stays.
    EXPECT_EQ(keys, (std::vector<std::string>{"ui", "Prefab_G/UI/Main.prefab"}));
    Engine::Step();
    EXPECT_EQ(heard, std::vector<std::string>{"MainOfG"});
    AssetCatalogue::Release(both);

    // A label of nothing: the callback hears an empty list.
    bool called = false;
    const ResManager::Handle none = ResManager::LoadAssetsAsync(
        "nothing", AssetType::Template, [&called](const std::vector<ResManager::Asset>& assets) {
            called = true;
            EXPECT_TRUE(assets.empty());
        });
    // No step came before this: with nothing to load, the callback runs inside the call.
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace tez
