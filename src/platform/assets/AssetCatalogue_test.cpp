/*
 * Checks the asset catalogue against a folder of small fixture files and against broken files
 * written on the spot. A test asks for loads, steps the engine frame by frame, and then compares
 * the handle's status, result and error, the use counts and the log. Nothing completes without a
 * step except a load that is refused at once, so the number of steps is itself a result under
 * test. The catalogue's root, delays, failures and batch order are static state shared by all
 * loads, so a test sets a control before it asks for the load it should affect. The fixture builds
 * a fresh engine and registers components and shaders before the test body runs.
 */
#include "platform/assets/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/TemplateComponentsTestFixture.h"
#include "platform/assets/UITemplate.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Scenes.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez::platform {
namespace {

// Two adjacent string literals joined by the compiler, so TEZ_ASSET_FIXTURES has to be defined by
// the build as a quoted string.
const std::string kFixtures = TEZ_ASSET_FIXTURES "/catalogue";

// GoogleTest constructs a new object of this class for each test, so the setup below runs again
// before each body and no test relies on another having run first.
class AssetCatalogueTest : public ::testing::Test {
  protected:
    // The members are constructed before this body runs, so the engine is already fresh when the
    // root and the shaders are set. "UI/Outline" has to be registered here because a material load
    // looks its shader up by name and fails when there is none. "_Alpha" is declared with a
    // default of 1 while the material file is expected to give 0.5, which lets a test tell a value
    // read from the file from the default.
    AssetCatalogueTest() {
        test::RegisterTestComponents();
        AssetCatalogue::SetRoot(kFixtures);
        GameShaders::Register();
        Shader::Register("UI/Outline", {{"_MainTex", ShaderPropertyType::Texture},
                                        {"_Width", ShaderPropertyType::Float},
                                        {"_Alpha", ShaderPropertyType::Float, 1.0f},
                                        {"_Steps", ShaderPropertyType::Int}});
    }

    // Frames stepped until the load is done; -1 when it is not done within `limit`.
    static int FramesUntilDone(const AssetLoadHandle& load, int limit = 20) {
        // Steps first and asks afterwards, so the smallest answer is 1, even for a load that was
        // done before the call. The count starts at this call, not where the load was asked: a
        // load with a delay of 3 that has already seen one step gives 2.
        for (int frames = 1; frames <= limit; ++frames) {
            Engine::Step();
            if (load->IsDone()) return frames;
        }
        return -1;
    }

    // Declared before the log capture, so it is constructed first and destroyed last; the capture
    // lives wholly within the engine's lifetime.
    test::FreshEngine engine_;
    test::LogCapture log_;
};

// One load of each listed type, with and without a delay, followed from the request to the
// release.
TEST_F(AssetCatalogueTest, LoadsCompleteOnTheFrameTheirDelaySays) {
    struct Case {
        const char* key;
        AssetType type;
        int delay;  // 0: no control
        int frames;
    };
    // A delay of 0 here means that SetLoadDelay is not called, and the load takes the ordinary
    // single frame. The last row asks for -4 frames and still expects 1, because a delay below 1
    // counts as 1: no load may finish in the frame it was asked in.
    const Case cases[] = {
        {"Prefab/UI/TestWindowMod.prefab", AssetType::Template, 0, 1},
        {"Image/SinglePic/bg_zhaomu1.png", AssetType::Texture, 3, 3},
        {"Image/UI/Public/Common[bar_bl_0]", AssetType::Sprite, 2, 2},
        {"Material/UI/Outline.mat", AssetType::Material, 1, 1},
        {"Text/notes.txt", AssetType::Text, 5, 5},
        {"Spine/Hero/Hero_SkeletonData.asset", AssetType::SkeletonData, -4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Has to come before LoadAsync, since a control applies to reads that start after it is
        // set; a read under way keeps the timing it began with.
        if (c.delay != 0) AssetCatalogue::SetLoadDelay(c.key, c.delay);
        bool heard = false;
        AssetLoadHandle load = AssetCatalogue::LoadAsync(c.key, c.type);
        load->OnCompleted([&heard](AssetLoad& l) { heard = l.IsDone(); });
        // No frame has been stepped yet, so even the plain one-frame load must still be undone,
        // with the neutral status None rather than a failure.
        EXPECT_FALSE(load->IsDone());
        EXPECT_EQ(load->Status(), AssetLoadStatus::None);
        EXPECT_EQ(FramesUntilDone(load), c.frames);
        EXPECT_TRUE(heard);
        EXPECT_EQ(load->Status(), AssetLoadStatus::Succeeded) << load->Error();
        ASSERT_NE(load->Result(), nullptr);
        EXPECT_EQ(load->Result()->Type(), c.type);
        EXPECT_EQ(load->Result()->Key(), c.key);
        // Gives the catalogue's use back in each round. The handle itself goes at the end of the
        // loop body, and with it the last reference to the result.
        AssetCatalogue::Release(load);
    }
    // Counts the asset objects still alive. It reaches 0 when neither the catalogue nor a handle
    // holds one, so an asset kept by mistake for any row above shows up here.
    EXPECT_EQ(AssetObject::LiveCount(), 0);
}

TEST_F(AssetCatalogueTest, EachTypeReadsWhatItsFileHolds) {
    // Loads one key in a single step, which is enough as this test sets no delay. It uses EXPECT
    // rather than ASSERT because GoogleTest's ASSERT returns without a value and does not compile
    // in a lambda that returns one; the callers check for null instead. The handle is dropped
    // without a release, and the returned shared pointer keeps the asset alive for the checks.
    auto load = [](const char* key, AssetType type) {
        AssetLoadHandle l = AssetCatalogue::LoadAsync(key, type);
        Engine::Step();
        EXPECT_EQ(l->Status(), AssetLoadStatus::Succeeded) << l->Error();
        return l->Result();
    };
    // Pictures are decoded: the pixels are there to read.
    const auto texture = AssetAs<TextureAsset>(load("Image/SinglePic/bg_zhaomu1.png", AssetType::Texture));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "bg_zhaomu1");
    ASSERT_NE(texture->texture, nullptr);
    EXPECT_EQ(texture->texture->width(), 4);
    EXPECT_EQ(texture->texture->height(), 2);
    EXPECT_TRUE(texture->texture->isReadable());
    EXPECT_EQ(texture->texture->name(), "bg_zhaomu1");

    // A sprite of an atlas sits on the atlas's texture, with the description's rectangle and
    // border; a whole picture is a sprite of its own.
    const auto inAtlas = AssetAs<SpriteObject>(load("Image/UI/Public/Common[bar_bl_0]", AssetType::Sprite));
    ASSERT_NE(inAtlas, nullptr);
    ASSERT_NE(inAtlas->sprite, nullptr);
    EXPECT_EQ(inAtlas->Name(), "bar_bl_0");
    EXPECT_EQ(inAtlas->sprite->name(), "bar_bl_0");
    EXPECT_EQ(inAtlas->textureKey, "Image/UI/Public/Common");
    // The sheet is 8 by 8 pixels, so this sprite spans its full width and 2 of its rows. The
    // texture width checked below is the sheet's 8: the sprite shares the sheet and is not cut out
    // into a picture of its own.
    EXPECT_EQ(inAtlas->sprite->rect(), (TextureRect{0, 0, 8, 2}));
    EXPECT_EQ(inAtlas->sprite->border(), (Vector4{2, 0, 2, 0}));
    EXPECT_EQ(inAtlas->sprite->texture()->width(), 8);
    const auto whole = AssetAs<SpriteObject>(load("Image/UI/Public/Common.png", AssetType::Sprite));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->sprite->rect(), (TextureRect{0, 0, 8, 8}));
    EXPECT_EQ(whole->sprite->name(), "Common");
    // The same picture: the atlas sprite reads the pixels of its place on the sheet.
    const auto gold = AssetAs<SpriteObject>(load("Image/UI/Public/Common[icon_gold]", AssetType::Sprite));
    ASSERT_NE(gold, nullptr);
    // A sprite's pixel position counts from its own corner. (0, 0) in icon_gold is the same pixel
    // as (4, 4) in the whole picture, so the sprite's place on the sheet starts at (4, 4).
    EXPECT_EQ(gold->sprite->AlphaAt({0, 0}), whole->sprite->AlphaAt({4, 4}));
    // GetPixel goes through the texture, not the sprite, so both sides use sheet coordinates and
    // the same pair (5, 6) has to give the same colour.
    EXPECT_EQ(gold->sprite->texture()->GetPixel(5, 6), whole->sprite->texture()->GetPixel(5, 6));

    // A material is made from its registered shader with the file's values.
    const auto material = AssetAs<MaterialAsset>(load("Material/UI/Outline.mat", AssetType::Material));
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->material, nullptr);
    EXPECT_EQ(material->material->shader()->name(), "UI/Outline");
    EXPECT_EQ(material->material->name(), "Outline");
    EXPECT_EQ(material->material->GetFloat("_Width"), 2.0f);
    // The shader declares a default of 1 for this property, so 0.5 can only have come from the
    // file.
    EXPECT_EQ(material->material->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(material->material->GetInt("_Steps"), 3);
    EXPECT_EQ(material->textures.at("_MainTex"), "Image/UI/Public/Common.png");
    // Changes go to a clone.
    const auto clone = material->Clone();
    // Setting 5 on the clone must leave the loaded material at 2. The loaded one is shared by all
    // loads of the key, so a change made to it directly would reach all of them.
    clone->material->SetFloat("_Width", 5);
    EXPECT_EQ(material->material->GetFloat("_Width"), 2.0f);
    EXPECT_EQ(clone->textures, material->textures);

    const auto text = AssetAs<TextAsset>(load("Text/notes.txt", AssetType::Text));
    ASSERT_NE(text, nullptr);
    // The text arrives as it stands in the file: the UTF-8 characters and the final line break are
    // kept.
    EXPECT_EQ(text->text, "first line\n第二行\n");

    const auto skeleton =
        AssetAs<SkeletonDataAsset>(load("Spine/Hero/Hero_SkeletonData.asset", AssetType::SkeletonData));
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->width, 320.0f);
    EXPECT_EQ(skeleton->y, -20.0f);
    EXPECT_TRUE(skeleton->HasAnimation("attack"));
    EXPECT_FALSE(skeleton->HasAnimation("run"));
    EXPECT_EQ(skeleton->Duration("attack"), 0.8f);
    // An unknown animation has a duration of 0 rather than an error, so a caller who must tell a
    // missing animation from an empty one has to ask HasAnimation.
    EXPECT_EQ(skeleton->Duration("run"), 0.0f);

    const auto controller = AssetAs<AnimatorControllerAsset>(
        load("Prefab/Control/Component/Anim/LoadMod.controller", AssetType::AnimatorController));
    ASSERT_NE(controller, nullptr);
    const AnimatorState* show = controller->FindState("LoadMod3");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->length, 1.0f);
    EXPECT_FALSE(show->loop);
    ASSERT_EQ(show->curves.size(), 3u);
    EXPECT_EQ(show->curves[0].property, AnimatedProperty::SizeDeltaX);
    EXPECT_EQ(show->curves[2].property, AnimatedProperty::Alpha);
    EXPECT_EQ(show->curves[2].Evaluate(0.5f), 1.0f);
    EXPECT_EQ(show->curves[0].Evaluate(0.25f), 60.0f);
    ASSERT_NE(controller->FindState("Idle"), nullptr);
    EXPECT_TRUE(controller->FindState("Idle")->loop);

    const auto font = AssetAs<FontData>(load("Font/kai.ttf", AssetType::Font));
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->bytes.empty());
    EXPECT_EQ(font->material, "kai Material");
    // A font list asks for font assets as fonts: either way the record names its family.
    for (AssetType asked : {AssetType::Font, AssetType::FontAsset}) {
        const auto sdf = AssetAs<FontData>(load("Font/kai SDF.asset", asked));
        ASSERT_NE(sdf, nullptr);
        // The result says what the file holds, not what was asked: a request for Font can return
        // an asset whose type is FontAsset. Code that switches on the type should use the
        // result's.
        EXPECT_EQ(sdf->Type(), AssetType::FontAsset);
        EXPECT_EQ(sdf->Name(), "kai SDF");
        EXPECT_EQ(sdf->family, "WenQuanYi Micro Hei");
    }

    // Sprites by name and by code point; a sprite past the code points, or with 0, stands for none.
    const auto sheet = AssetAs<SpriteSheetAsset>(load("Font/emoji.asset", AssetType::SpriteAsset));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetSpriteIndexFromName("icon_gold"), 1);
    EXPECT_EQ(sheet->GetSpriteIndexFromName("2764-fe0f"), 2);
    // Names are compared whole. "2764" is only the beginning of the listed "2764-fe0f", so it
    // finds nothing and gives -1.
    EXPECT_EQ(sheet->GetSpriteIndexFromName("2764"), -1);
    EXPECT_EQ(sheet->GetSpriteIndexFromUnicode(0x1F600), 0);
    EXPECT_TRUE(sheet->HasGlyph(0x1F600));
    EXPECT_FALSE(sheet->HasGlyph(0));
    EXPECT_FALSE(sheet->HasGlyph(0x2764));

    const auto window = AssetAs<TemplateAsset>(load("Prefab/UI/TestWindowMod.prefab", AssetType::Template));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name(), "TestWindowMod");
    EXPECT_EQ(window->ElementCount(), 5);
}

// Writes one small file for each way a load can go wrong, then runs them all through the same
// checks. A row passes when the error names both the key and the precise reason.
TEST_F(AssetCatalogueTest, FailedLoadsNameTheKeyAndNeverThrow) {
    test::TempDir dir;
    // Creates the parent folders first, since opening an ofstream does not make them. The stream
    // is a temporary that closes at the end of its statement, so the content is on disk before a
    // load can read it. Binary mode keeps line breaks as written.
    auto write = [&dir](const std::string& key, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(dir / key).parent_path());
        std::ofstream(dir / key, std::ios::binary) << content;
    };
    // Cut off in the middle of the object, so the parser itself fails. The next file is valid JSON
    // of the wrong shape, which has to give a different message.
    write("Prefab/Broken.prefab", "{\"name\": \"Broken\", ");
    write("Prefab/List.prefab", "[1, 2]");
    write("Image/fake.png", "GIF89a not a png at all");
    write("Material/bad.mat", "{\"shader\": 3}");
    write("Atlas", "texture sheet.png\nsprite a 0 0 1\nsprite c 0 0 1 1\n");
    write("Sheet", "texture none.png\nsprite a 0 0 1 1\n");
    write("NoSheet", "texture missing.png\nsprite a 0 0 1 1\n");
    write("Material/unknown.mat", "{\"shader\": \"UI/Nothing\"}");
    write("Material/undeclared.mat", "{\"shader\": \"UI/Gray\", \"floats\": {\"_Glow\": 1}}");
    write("Material/texture.mat", "{\"shader\": \"UI/Gray\", \"floats\": {\"_MainTex\": 1}}");
    write("Spine/S_SkeletonData.asset", "{\"width\": 1}");
    // One animation but no duration. The two lists are matched by position, so they must have the
    // same length.
    write("Spine/D_SkeletonData.asset",
          "{\"width\": 1, \"height\": 1, \"animations\": [\"a\"], \"durations\": []}");
    write("Anim/Prop.controller",
          "{\"states\": [{\"name\": \"s\", \"length\": 1, \"curves\": {\"scale\": []}}]}");
    // The key at time 1 stands before the key at time 0. Curve keys must be in time order.
    write("Anim/Order.controller",
          "{\"states\": [{\"name\": \"s\", \"length\": 1, \"curves\": {\"alpha\": [[1, 0], [0, 1]]}}]}");
    write("Anim/Twice.controller",
          "{\"states\": [{\"name\": \"s\", \"length\": 1}, {\"name\": \"s\", \"length\": 2}]}");
    write("Anim/Key.controller",
          "{\"states\": [{\"name\": \"s\", \"length\": 1, \"curves\": {\"alpha\": [[1]]}}]}");
    write("Text/fine.txt", "fine");
    // Two code points for one sprite. A list shorter than the sprites is allowed and leaves the
    // rest without a code point, but an extra code point would have no sprite to stand for.
    write("Font/long.asset", "{\"texture\": \"t\", \"sprites\": [\"a\"], \"unicodes\": [65, 66]}");
    write("Font/negative.asset", "{\"texture\": \"t\", \"sprites\": [\"a\"], \"unicodes\": [-1]}");
    write("Font/nofamily SDF.asset", "{}");
    // Replaces the fixture folder set by the constructor; from here on keys resolve against the
    // temporary folder.
    AssetCatalogue::SetRoot(dir.Path());
    // The file exists and is readable, so a failure on this key shows that the control wins over
    // the content on disk.
    AssetCatalogue::SetLoadFailure("Text/fine.txt", "the disk is on fire");

    struct Case {
        const char* key;
        AssetType type;
        const char* error;  // part of the error
    };
    // Several rows read one file as different types to show which check answers. Broken.prefab
    // fails as a Template for its JSON but as a Texture for its extension. Font/long.asset fails
    // as a sprite sheet for its lengths, and as a FontAsset for a member that type does not know.
    // "Prefab" is a folder, which counts as no readable file.
    const Case cases[] = {
        {"Prefab/Missing.prefab", AssetType::Template, "no readable file"},
        {"Prefab/Broken.prefab", AssetType::Template, "not valid JSON"},
        {"Prefab/List.prefab", AssetType::Template, "holds an array, not an object"},
        {"Image/fake.png", AssetType::Texture, "not a whole PNG or JPG picture"},
        {"Image/fake.png", AssetType::Sprite, "not a whole PNG or JPG picture"},
        {"Prefab/Broken.prefab", AssetType::Texture, "extension is none of a Texture's"},
        {"Material/bad.mat", AssetType::Material, "\"shader\" must be a text, found an integer"},
        {"Atlas[a]", AssetType::Sprite, "line 2"},
        {"Atlas[c]", AssetType::Sprite, "line 2"},
        {"Sheet[b]", AssetType::Sprite, "lists no sprite \"b\""},
        {"NoSheet[a]", AssetType::Sprite, "no readable texture missing.png"},
        {"Material/unknown.mat", AssetType::Material, "no shader is registered as \"UI/Nothing\""},
        {"Material/undeclared.mat", AssetType::Material, "has no such property \"_Glow\""},
        {"Material/texture.mat", AssetType::Material, "has no such property \"_MainTex\""},
        {"Spine/S_SkeletonData.asset", AssetType::SkeletonData, "\"height\" is missing"},
        {"Spine/D_SkeletonData.asset", AssetType::SkeletonData, "one for each animation"},
        {"Anim/Prop.controller", AssetType::AnimatorController, "no animated property \"scale\""},
        {"Anim/Order.controller", AssetType::AnimatorController, "alpha: keys out of time order"},
        {"Anim/Twice.controller", AssetType::AnimatorController, "the state \"s\" is there twice"},
        {"Anim/Key.controller", AssetType::AnimatorController, "an array of pairs of numbers"},
        {"Text/fine.txt", AssetType::Text, "the disk is on fire"},
        {"Font/long.asset", AssetType::SpriteAsset, "more entries than sprites"},
        {"Font/negative.asset", AssetType::SpriteAsset, "not a code point"},
        {"Font/nofamily SDF.asset", AssetType::Font, "\"family\" is missing"},
        {"Font/long.asset", AssetType::FontAsset, "unknown member \"texture\""},
        {"Prefab", AssetType::Text, "no readable file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Some rows share a message, such as "no readable file". Without clearing the log, the
        // count of exactly one error below would include those of earlier rows.
        log_.Clear();
        AssetLoadHandle load = AssetCatalogue::LoadAsync(c.key, c.type);
        // These keys are well formed, so the failure comes a frame later like any other result,
        // even when the file does not exist. Only a refused key fails within the call.
        EXPECT_EQ(FramesUntilDone(load), 1);
        EXPECT_EQ(load->Status(), AssetLoadStatus::Failed);
        EXPECT_EQ(load->Result(), nullptr);
        EXPECT_NE(load->Error().find(std::string("\"") + c.key + "\""), std::string::npos) << load->Error();
        EXPECT_NE(load->Error().find(c.error), std::string::npos) << load->Error();
        EXPECT_EQ(log_.Count(LogType::Error, c.error), 1);
        AssetCatalogue::Release(load);
        EXPECT_EQ(AssetCatalogue::UseCount(c.key, c.type), 0);
    }

    // A failure is not kept: the key is read again once the file is there.
    AssetLoadHandle missing = AssetCatalogue::LoadAsync("Text/late.txt", AssetType::Text);
    Engine::Step();
    EXPECT_EQ(missing->Status(), AssetLoadStatus::Failed);
    write("Text/late.txt", "here now");
    // The failed load has not been released and still names the key, but a new request reads the
    // file afresh instead of taking over the old failure.
    AssetLoadHandle again = AssetCatalogue::LoadAsync("Text/late.txt", AssetType::Text);
    Engine::Step();
    ASSERT_EQ(again->Status(), AssetLoadStatus::Succeeded);
    EXPECT_EQ(again->ResultAs<TextAsset>()->text, "here now");
    // A finished handle does not change: the later success belongs to the new load only.
    EXPECT_EQ(missing->Status(), AssetLoadStatus::Failed);
}

TEST_F(AssetCatalogueTest, RefusedKeysFailAtOnceAndExistForNoType) {
    // The keys include steps to a parent folder, a path from the file system's root, a backslash,
    // and a sprite key whose atlas path climbs out. "a/../../b" starts inside a folder but goes up
    // twice after going down once, so it ends above the root.
    const char* keys[] = {"../x", "/etc/passwd", "a/../../b", "a\\b", "", "Image/../../Common[bar_bl_0]"};
    const AssetType types[] = {AssetType::Template, AssetType::Texture, AssetType::Sprite, AssetType::Text};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        for (AssetType type : types) {
            log_.Clear();
            AssetLoadHandle load = AssetCatalogue::LoadAsync(key, type);
            // No step comes before this check: a refusal is decided inside the call, unlike a
            // missing file, which takes a frame.
            EXPECT_TRUE(load->IsDone());
            EXPECT_EQ(load->Status(), AssetLoadStatus::Failed);
            EXPECT_NE(load->Error().find("the key is refused"), std::string::npos) << load->Error();
            EXPECT_EQ(log_.Count(LogType::Error, "the key is refused"), 1);
            EXPECT_FALSE(AssetCatalogue::Exists(key, type));
            bool heard = false;
            // Added after the load was done, the callback runs inside OnCompleted itself. A caller
            // can therefore register without asking first whether the load has finished, but must
            // be ready to be called straight away.
            load->OnCompleted([&heard](AssetLoad&) { heard = true; });
            EXPECT_TRUE(heard);
            EXPECT_TRUE(AssetCatalogue::Release(load));
        }
        EXPECT_FALSE(AssetCatalogue::Exists(key, AssetType::Scene));
        // A scene key goes through the same check, and its handle has failed by the time the call
        // returns.
        EXPECT_EQ(AssetCatalogue::LoadSceneAsync(key)->Status(), AssetLoadStatus::Failed);
    }
    // The atlas part of a sprite's key is checked as well.
    EXPECT_NE(AssetCatalogue::LoadAsync("..[x]", AssetType::Sprite)->Error().find("the key is refused"),
              std::string::npos);
    EXPECT_FALSE(AssetCatalogue::Exists("..[x]", AssetType::Sprite));

    // One refused key fails the whole batch, and the others hold no use.
    AssetLoadHandle batch = AssetCatalogue::LoadAllAsync({"Text/notes.txt", "../x"}, AssetType::Text);
    // Checked without a step or a release: the refusal fails the batch at once and leaves no use
    // on the good key, so nothing has to be undone.
    EXPECT_EQ(batch->Status(), AssetLoadStatus::Failed);
    EXPECT_EQ(AssetCatalogue::UseCount("Text/notes.txt", AssetType::Text), 0);
}

TEST_F(AssetCatalogueTest, AKeyStaysInsideTheRootThroughLinks) {
    test::TempDir outside;
    std::ofstream(outside / "secret.txt") << "secret";
    test::TempDir root;
    // The key "linked/secret.txt" has no parent step and looks like any other relative path. Only
    // following the link shows that the file lies in another folder, so a check on the key's text
    // alone would let it through.
    std::filesystem::create_directory_symlink(outside.Path(), root / "linked");
    AssetCatalogue::SetRoot(root.Path());
    EXPECT_FALSE(AssetCatalogue::Exists("linked/secret.txt", AssetType::Text));
    AssetLoadHandle load = AssetCatalogue::LoadAsync("linked/secret.txt", AssetType::Text);
    Engine::Step();
    EXPECT_EQ(load->Status(), AssetLoadStatus::Failed);
    // The message differs from that of a refused key, so a log tells a badly formed key from a
    // path that leaves the root through a link.
    EXPECT_NE(load->Error().find("outside the folder"), std::string::npos) << load->Error();
}

TEST_F(AssetCatalogueTest, ALoadThatNeverCompletesStaysUndoneUntilReleased) {
    const char* key = "Text/notes.txt";
    AssetCatalogue::SetLoadNeverCompletes(key);
    int heard = 0;
    AssetLoadHandle load = AssetCatalogue::LoadAsync(key, AssetType::Text);
    load->OnCompleted([&heard](AssetLoad&) { ++heard; });
    // A hundred frames without completion stand for never; -1 is the helper's answer for a load
    // that is still undone at its limit.
    EXPECT_EQ(FramesUntilDone(load, 100), -1);
    EXPECT_EQ(load->Status(), AssetLoadStatus::None);
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Text), 1);

    // Releasing settles the handle without a frame: it is done and failed as soon as the call
    // returns, so code that waits for IsDone does not hang.
    EXPECT_TRUE(AssetCatalogue::Release(load));
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Status(), AssetLoadStatus::Failed);
    // Gives a late callback five frames in which to show itself. A release silences the load for
    // good, so the count stays at 0.
    Engine::Step(5);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Text), 0);

    // The control stays until cleared; then the key loads.
    AssetCatalogue::ClearLoadControls();
    AssetLoadHandle later = AssetCatalogue::LoadAsync(key, AssetType::Text);
    // One frame is enough, so the abandoned endless read does not hold up a new load of the same
    // key.
    EXPECT_EQ(FramesUntilDone(later), 1);
}

TEST_F(AssetCatalogueTest, UseCountsShareOneReadAndTheLastReleaseForgets) {
    const char* key = "Prefab/UI/TestWindowMod.prefab";
    AssetCatalogue::SetLoadDelay(key, 3);
    AssetLoadHandle first = AssetCatalogue::LoadAsync(key, AssetType::Template);
    Engine::Step();
    // Joins the read under way: both complete together, with one object.
    AssetLoadHandle second = AssetCatalogue::LoadAsync(key, AssetType::Template);
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Template), 2);
    // The read takes 3 frames and one was stepped before the second load joined, which leaves 2.
    // If joining had started the read again, this would be 3.
    EXPECT_EQ(FramesUntilDone(first), 2);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(first->Result(), second->Result());

    // A loaded key is not read again, but the load still completes on a later frame.
    AssetLoadHandle third = AssetCatalogue::LoadAsync(key, AssetType::Template);
    EXPECT_FALSE(third->IsDone());
    // The delay of 3 is still set for this key but applies to reads. The asset is already loaded,
    // so the third load needs no read and takes only the single frame that any load takes.
    EXPECT_EQ(FramesUntilDone(third), 1);
    EXPECT_EQ(third->Result(), first->Result());
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Template), 3);

    // Another type of the same key is another entry.
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Text), 0);

    // Watches the object without keeping it alive, so the end of the test can tell when the last
    // strong reference has gone.
    std::weak_ptr<AssetObject> kept = first->Result();
    EXPECT_TRUE(AssetCatalogue::Release(first));
    // A release by asset goes to the oldest unreleased load that holds it. The first load has been
    // released already, so this settles the second and leaves one use, the third's.
    EXPECT_TRUE(AssetCatalogue::Release(second->Result()));  // by asset
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Template), 1);
    EXPECT_TRUE(AssetCatalogue::IsLoaded(key, AssetType::Template));
    EXPECT_TRUE(AssetCatalogue::Release(third));
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Template), 0);
    EXPECT_FALSE(AssetCatalogue::IsLoaded(key, AssetType::Template));

    // Releasing again gives nothing back and says so.
    log_.Clear();
    // A second release must not take a use that belongs to another load, so it is refused, returns
    // false and logs an error.
    EXPECT_FALSE(AssetCatalogue::Release(third));
    EXPECT_EQ(log_.Count(LogType::Error, "released twice"), 1);
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Template), 0);

    // The handles still hold what they loaded; once they go, nothing keeps it.
    EXPECT_FALSE(kept.expired());
    first.reset();
    second.reset();
    third.reset();
    EXPECT_TRUE(kept.expired());
}

// The request to unload unused assets keeps every asset a load still uses (the last release
// forgets one already); it and the collection requests are counted.
TEST_F(AssetCatalogueTest, UnloadingUnusedAssetsKeepsWhatIsUsed) {
    const char* kept = "Prefab/UI/TestWindowMod.prefab";
    const char* gone = "Image/SinglePic/bg_zhaomu1.png";
    AssetLoadHandle used = AssetCatalogue::LoadAsync(kept, AssetType::Template);
    AssetLoadHandle released = AssetCatalogue::LoadAsync(gone, AssetType::Texture);
    // One under way when the request comes: it still arrives.
    AssetCatalogue::SetLoadDelay("Text/notes.txt", 3);
    AssetLoadHandle reading = AssetCatalogue::LoadAsync("Text/notes.txt", AssetType::Text);
    // After two frames the first two loads are done, and the text, with its delay of 3, has one
    // frame to go.
    Engine::Step(2);
    AssetCatalogue::Release(released);
    // Nothing is left to unload: the texture was forgotten by its release just above, the template
    // is in use and the text is still being read. The call is counted all the same, even though it
    // returns 0.
    EXPECT_EQ(AssetCatalogue::UnloadUnusedAssets(), 0);
    AssetCatalogue::CollectGarbage();
    EXPECT_TRUE(AssetCatalogue::IsLoaded(kept, AssetType::Template));
    EXPECT_FALSE(AssetCatalogue::IsLoaded(gone, AssetType::Texture));
    EXPECT_EQ(FramesUntilDone(reading), 1);
    EXPECT_EQ(reading->Status(), AssetLoadStatus::Succeeded);
    EXPECT_EQ(AssetCatalogue::UnloadRequests(), 1);
    EXPECT_EQ(AssetCatalogue::CollectGarbageRequests(), 1);
}

TEST_F(AssetCatalogueTest, AnAssetArrivingAfterItsLastReleaseIsHandedBack) {
    const char* key = "Image/SinglePic/bg_zhaomu1.png";
    AssetCatalogue::SetLoadDelay(key, 2);
    int heard = 0;
    AssetLoadHandle load = AssetCatalogue::LoadAsync(key, AssetType::Texture);
    load->OnCompleted([&heard](AssetLoad&) { ++heard; });
    Engine::Step();
    // Released after the first of the read's 2 frames, so the texture arrives during the steps
    // below with no use left.
    EXPECT_TRUE(AssetCatalogue::Release(load));
    Engine::Step(3);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(load->Result(), nullptr);
    EXPECT_EQ(AssetCatalogue::HandedBackCount(), 1);
    EXPECT_FALSE(AssetCatalogue::IsLoaded(key, AssetType::Texture));
    // The handle is still in scope here, yet no asset object is alive: the late arrival was given
    // neither to the handle nor to the catalogue.
    EXPECT_EQ(AssetObject::LiveCount(), 0);

    // A load asked while the released read was under way joins it and keeps the asset.
    AssetCatalogue::SetLoadDelay(key, 3);
    AssetLoadHandle dropped = AssetCatalogue::LoadAsync(key, AssetType::Texture);
    AssetCatalogue::Release(dropped);
    Engine::Step();
    AssetLoadHandle wanted = AssetCatalogue::LoadAsync(key, AssetType::Texture);
    EXPECT_EQ(FramesUntilDone(wanted), 2);
    EXPECT_EQ(wanted->Status(), AssetLoadStatus::Succeeded);
    EXPECT_EQ(AssetCatalogue::HandedBackCount(), 1);
}

// Asks for the same batch four times under a shuffling hook and checks that the set of assets
// stays the same while their order may change.
TEST_F(AssetCatalogueTest, BatchesLoadTheUnionOfTheirKeysInAnyOrder) {
    // Five entries with one key twice, so the batch holds 4 keys and the repeated one counts as a
    // single use.
    const std::vector<std::string> keys = {"Image/UI/Public/Common[bar_bl_0]",
                                           "Image/SinglePic/bg_zhaomu1.png",
                                           "Image/UI/Public/Common[icon_gold]",
                                           "Image/UI/Public/Common[bar_bl_0]", "Image/UI/Public/Common.png"};
    // A fixed seed makes a run repeatable. The hook captures the generator by reference, so each
    // batch carries on from where the last one stopped instead of drawing the same numbers again.
    std::mt19937 random(7);
    std::vector<std::string> orders;
    AssetCatalogue::SetBatchOrder([&random](std::vector<std::shared_ptr<AssetObject>>& results) {
        std::shuffle(results.begin(), results.end(), random);
    });
    AssetCatalogue::SetLoadDelay("Image/SinglePic/bg_zhaomu1.png", 4);
    for (int round = 0; round < 4; ++round) {
        AssetLoadHandle batch = AssetCatalogue::LoadAllAsync(keys, AssetType::Sprite);
        EXPECT_TRUE(batch->IsBatch());
        EXPECT_EQ(batch->Keys().size(), 4u);
        // The first round's batch stays unreleased: its use keeps the keys loaded.
        EXPECT_EQ(AssetCatalogue::UseCount("Image/UI/Public/Common[bar_bl_0]", AssetType::Sprite),
                  round == 0 ? 1 : 2);
        // The slowest key holds the batch back (the first round reads it; then it is loaded).
        EXPECT_EQ(FramesUntilDone(batch), round == 0 ? 4 : 1);
        ASSERT_EQ(batch->Status(), AssetLoadStatus::Succeeded) << batch->Error();
        std::vector<std::string> names;
        for (const auto& r : batch->Results()) names.push_back(r->Name());
        std::string order;
        // Records the order before the sort below destroys it. The sorted names are compared by
        // character code, which puts the capital of "Common" first.
        for (const auto& n : names) order += n + ",";
        orders.push_back(order);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, std::vector<std::string>({"Common", "bar_bl_0", "bg_zhaomu1", "icon_gold"}));
        // Round 0 is left out on purpose. Its handle goes out of scope here, but dropping a handle
        // is not a release: the use stays, which is why later rounds count 2 and complete in 1
        // frame instead of 4.
        if (round > 0) AssetCatalogue::Release(batch);
    }
    // Looks for two neighbouring rounds whose orders differ; reaching the end would mean that all
    // four were the same. The test asks for no particular order, since std::shuffle may give
    // different results with another standard library.
    EXPECT_NE(std::adjacent_find(orders.begin(), orders.end(), std::not_equal_to<>()), orders.end())
        << "the shuffle never changed the order";

    // A key that fails fails the batch, naming the key; the others keep their uses until release.
    AssetLoadHandle broken = AssetCatalogue::LoadAllAsync(
        {"Image/UI/Public/Common[bar_bl_0]", "Image/UI/Public/Common[nope]"}, AssetType::Sprite);
    EXPECT_EQ(FramesUntilDone(broken), 1);
    EXPECT_EQ(broken->Status(), AssetLoadStatus::Failed);
    // A failed batch hands out no partial results, even for the key that did load.
    EXPECT_TRUE(broken->Results().empty());
    EXPECT_NE(broken->Error().find("Common[nope]"), std::string::npos) << broken->Error();
    EXPECT_EQ(broken->Error().find("Common[bar_bl_0]"), std::string::npos) << broken->Error();
    // One use from the unreleased first round and one from this failed batch. Failure does not
    // give uses back, so a caller has to release a failed batch too.
    EXPECT_EQ(AssetCatalogue::UseCount("Image/UI/Public/Common[bar_bl_0]", AssetType::Sprite), 2);
    AssetCatalogue::Release(broken);
    EXPECT_EQ(AssetCatalogue::UseCount("Image/UI/Public/Common[bar_bl_0]", AssetType::Sprite), 1);

    // With no keys there is nothing to wait for, but the batch still completes on a later frame,
    // and as a success. A label or a merge that finds no asset fails instead.
    AssetLoadHandle empty = AssetCatalogue::LoadAllAsync({}, AssetType::Template);
    EXPECT_EQ(FramesUntilDone(empty), 1);
    EXPECT_EQ(empty->Status(), AssetLoadStatus::Succeeded);
}

TEST_F(AssetCatalogueTest, ExistsAsksTheLocatorForTheType) {
    // A scene exists by its registered builder, not by a file, so the Scene rows below depend on
    // this line.
    Scenes::Register("Login", [] {});
    struct Case {
        const char* key;
        AssetType type;
        bool exists;
    };
    // The same file can exist for several types. A picture serves as Texture and as Sprite, and a
    // prefab can also be read as Text, but a folder cannot. A key with a sprite in brackets exists
    // only for Sprite, and only when its atlas lists that name. "Font/kai SDF.asset" counts as
    // both font types, while the .ttf counts as Font alone.
    const Case cases[] = {
        {"Prefab/UI/TestWindowMod.prefab", AssetType::Template, true},
        {"Prefab/UI/TestWindowMod.prefab", AssetType::Texture, false},
        {"Prefab/UI/TestWindowMod.prefab", AssetType::Text, true},
        {"Prefab/UI/Missing.prefab", AssetType::Template, false},
        {"Prefab/UI", AssetType::Text, false},
        {"Image/SinglePic/bg_zhaomu1.png", AssetType::Texture, true},
        {"Image/SinglePic/bg_zhaomu1.png", AssetType::Sprite, true},
        {"Image/UI/Public/Common[bar_bl_0]", AssetType::Sprite, true},
        {"Image/UI/Public/Common[missing]", AssetType::Sprite, false},
        {"Image/UI/Public/Common[bar_bl_0]", AssetType::Texture, false},
        {"Image/UI/Missing[bar_bl_0]", AssetType::Sprite, false},
        {"Material/UI/Outline.mat", AssetType::Material, true},
        {"Spine/Hero/Hero_SkeletonData.asset", AssetType::SkeletonData, true},
        {"Font/kai.ttf", AssetType::Font, true},
        {"Font/kai.ttf", AssetType::FontAsset, false},
        {"Font/kai SDF.asset", AssetType::Font, true},
        {"Font/kai SDF.asset", AssetType::FontAsset, true},
        {"Scenes/Login.scene", AssetType::Scene, true},
        {"Scenes/WorldMapPVE.scene", AssetType::Scene, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + AssetTypeName(c.type));
        EXPECT_EQ(AssetCatalogue::Exists(c.key, c.type), c.exists);
    }
}

TEST_F(AssetCatalogueTest, ScenesLoadByKeyThroughTheirBuilders) {
    int built = 0;
    // The builder captures the counter by reference, so the test can see that one scene load runs
    // it exactly once.
    Scenes::Register("Login", [&built] {
        ++built;
        SceneObject::Create("LoginRoot");
    });
    AssetLoadHandle load = AssetCatalogue::LoadSceneAsync("Scenes/Login.scene");
    ASSERT_NE(load->SceneLoading(), nullptr);
    // The handle follows the scene system's own number of frames, not the catalogue's single
    // frame, so the expected value is asked for rather than written as a number.
    EXPECT_EQ(FramesUntilDone(load), Scenes::LoadFrames());
    EXPECT_EQ(load->Status(), AssetLoadStatus::Succeeded);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Scenes::ActiveSceneName(), "Login");
    EXPECT_NE(SceneObject::Find("LoginRoot"), nullptr);
    EXPECT_TRUE(AssetCatalogue::Release(load));

    log_.Clear();
    AssetLoadHandle unknown = AssetCatalogue::LoadSceneAsync("Scenes/Nowhere.scene");
    // An unknown scene fails within the call. The name in the log, "Nowhere", is the key's last
    // segment without its extension.
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_EQ(unknown->Status(), AssetLoadStatus::Failed);
    EXPECT_EQ(log_.Count(LogType::Error, "no scene builder is registered as \"Nowhere\""), 1);
    // The builder for Login is registered, yet LoadAsync fails for the type Scene without a step:
    // scenes have to go through LoadSceneAsync.
    EXPECT_EQ(AssetCatalogue::LoadAsync("Scenes/Login.scene", AssetType::Scene)->Status(),
              AssetLoadStatus::Failed);
}

TEST_F(AssetCatalogueTest, CallbacksAreGuardedAndMayLoadOrRelease) {
    AssetLoadHandle load = AssetCatalogue::LoadAsync("Text/notes.txt", AssetType::Text);
    AssetLoadHandle chained;
    std::vector<std::string> heard;
    // An exception from a callback is caught and logged, and the callbacks after it still run, so
    // one broken listener neither stops the others nor reaches the engine's step.
    load->OnCompleted([](AssetLoad&) { throw std::runtime_error("a broken listener"); });
    load->OnCompleted([&](AssetLoad& l) {
        heard.push_back("second");
        chained = AssetCatalogue::LoadAsync("Material/UI/Outline.mat", AssetType::Material);
        // Releases the load from within its own completion. The release takes effect at once, so
        // the third callback, though registered before the step, is never called.
        AssetCatalogue::Release(load);
        EXPECT_TRUE(l.Released());
    });
    load->OnCompleted([&heard](AssetLoad&) { heard.push_back("third, after the release"); });
    Engine::Step();
    EXPECT_EQ(heard, std::vector<std::string>({"second"}));
    EXPECT_EQ(log_.Count(LogType::Exception, "a broken listener"), 1);
    // Asked during the pass: completes on the next frame.
    ASSERT_NE(chained, nullptr);
    EXPECT_FALSE(chained->IsDone());
    EXPECT_EQ(FramesUntilDone(chained), 1);
}

// Loads complete in the catalogue's frame hook. If a reset of the engine dropped the hook for
// good, this load would stay undone and the helper would give -1.
TEST_F(AssetCatalogueTest, LoadsGoOnAfterTheEngineIsReset) {
    test::FreshEngine::Reset();
    AssetLoadHandle load = AssetCatalogue::LoadAsync("Text/notes.txt", AssetType::Text);
    EXPECT_EQ(FramesUntilDone(load), 1);
}

TEST_F(AssetCatalogueTest, SoundFilesGiveTheirClipAndLength) {
    AssetLoadHandle click = AssetCatalogue::LoadAsync("Audio/click.mp3", AssetType::AudioClip);
    AssetLoadHandle bgm = AssetCatalogue::LoadAsync("Audio/bgm.ogg", AssetType::AudioClip);
    AssetLoadHandle broken = AssetCatalogue::LoadAsync("Audio/broken.wav", AssetType::AudioClip);
    // All three loads were asked in the same frame with no delay, so once this one is done the two
    // others are done as well.
    EXPECT_EQ(FramesUntilDone(broken), 1);
    ASSERT_NE(click->ResultAs<AudioClipAsset>(), nullptr);
    EXPECT_EQ(click->ResultAs<AudioClipAsset>()->clip->name, "click");
    EXPECT_EQ(click->ResultAs<AudioClipAsset>()->clip->length, 0.5f);
    EXPECT_EQ(bgm->ResultAs<AudioClipAsset>()->clip->length, 60.0f);
    EXPECT_EQ(broken->Status(), AssetLoadStatus::Failed);
    EXPECT_NE(broken->Error().find("Audio/broken.wav"), std::string::npos) << broken->Error();
    // The file exists, but a sound is recognised by its extension, so a text file does not count
    // as one.
    EXPECT_FALSE(AssetCatalogue::Exists("Text/notes.txt", AssetType::AudioClip));
}

// Runs merged loads from a table of entries, then tries a label on its own. As templates,
// "windows" gives Box and TestWindowMod, and "plain" gives Box.
TEST_F(AssetCatalogueTest, LabelsAndMergedKeysPickTheirAssets) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        MergeMode mode;
        std::vector<std::string> names;  // sorted; empty: the load fails
    };
    // Traced through: the union of "plain" and the window's key is Box and TestWindowMod; the
    // intersection of "windows" and "plain" is Box alone; the intersection of "plain" and the
    // window's key is empty. An empty selection is an error rather than a success without results.
    const Case cases[] = {
        {"a label's templates, missing files left out",
         {"windows"},
         MergeMode::Union,
         {"Box", "TestWindowMod"}},
        {"labels and keys, union",
         {"plain", "Prefab/UI/TestWindowMod.prefab"},
         MergeMode::Union,
         {"Box", "TestWindowMod"}},
        {"intersection of two labels", {"windows", "plain"}, MergeMode::Intersection, {"Box"}},
        {"intersection of a label and a key",
         {"windows", "Prefab/UI/TestWindowMod.prefab"},
         MergeMode::Intersection,
         {"TestWindowMod"}},
        {"intersection with nothing in common",
         {"plain", "Prefab/UI/TestWindowMod.prefab"},
         MergeMode::Intersection,
         {}},
        {"an unknown label", {"nope"}, MergeMode::Union, {}},
        {"a refused key", {"../labels.json"}, MergeMode::Union, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> heard;
        AssetLoadHandle load =
            AssetCatalogue::LoadMergedAsync(c.entries, AssetType::Template, c.mode,
                                            [&heard](const auto& asset) { heard.push_back(asset->Name()); });
        if (c.names.empty()) {
            // No frame has been stepped: the entries are resolved to keys inside the call, so a
            // selection that comes out empty fails before any read starts.
            EXPECT_TRUE(load->IsDone());
            EXPECT_EQ(load->Status(), AssetLoadStatus::Failed);
            EXPECT_TRUE(heard.empty());
            continue;
        }
        std::vector<std::string> atCompletion;
        // Copies what eachAsset has reported by the time completion is announced. If completion
        // came first, the copy would be empty and the size check below would fail.
        load->OnCompleted([&heard, &atCompletion](AssetLoad&) { atCompletion = heard; });
        EXPECT_EQ(FramesUntilDone(load), 1);
        ASSERT_EQ(load->Status(), AssetLoadStatus::Succeeded) << load->Error();
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, c.names);
        // Each asset is heard of before the completion callbacks run.
        EXPECT_EQ(atCompletion.size(), c.names.size());
        AssetCatalogue::Release(load);
    }
    AssetLoadHandle sounds = AssetCatalogue::LoadLabelAsync("sounds", AssetType::AudioClip);
    EXPECT_EQ(FramesUntilDone(sounds), 1);
    EXPECT_EQ(sounds->Results().size(), 2u);
    // Asking for the label's keys of a type it does not list gives an empty list and no error; it
    // is a load of such a selection that fails.
    EXPECT_EQ(AssetCatalogue::LabelKeys("sounds", AssetType::Template), std::vector<std::string>{});
}

// Progress is the share of keys that are settled, not of bytes read. After one frame the click is
// in and the music is not, so 1 of 2 gives 0.5; the music's remaining 2 frames take it to 1.
TEST_F(AssetCatalogueTest, PercentCountsTheSettledKeys) {
    AssetCatalogue::SetLoadDelay("Audio/bgm.ogg", 3);
    AssetLoadHandle batch =
        AssetCatalogue::LoadAllAsync({"Audio/click.mp3", "Audio/bgm.ogg"}, AssetType::AudioClip);
    EXPECT_EQ(batch->PercentComplete(), 0.0f);
    Engine::Step();
    EXPECT_EQ(batch->PercentComplete(), 0.5f);
    EXPECT_EQ(FramesUntilDone(batch), 2);
    EXPECT_EQ(batch->PercentComplete(), 1.0f);
}

TEST_F(AssetCatalogueTest, InstancesArePlacedAndReleaseTheirTemplate) {
    const std::string key = "Prefab/Plain/Box.prefab";
    SceneObject* parent = SceneObject::Create("Parent");
    // Moves the parent away from the origin so that local and world positions differ. The plain
    // copy keeps its local x of 0 under the parent, while the placed one must end up at world x 1
    // although its parent stands at 10.
    parent->GetTransform().SetLocalPosition({10, 0, 0});

    AssetLoadHandle under = AssetCatalogue::InstantiateAsync(key, parent);
    AssetLoadHandle placed =
        AssetCatalogue::InstantiateAsync(key, Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0), parent);
    AssetLoadHandle root = AssetCatalogue::InstantiateAsync(key);
    SceneObject* seen = nullptr;
    under->OnCompleted([&seen](AssetLoad& load) { seen = load.Instance(); });
    EXPECT_EQ(under->Instance(), nullptr);
    // The three loads share one read of the template, so when the last one asked is done the other
    // two are done as well.
    EXPECT_EQ(FramesUntilDone(root), 1);
    // The instance is made before the caller's callbacks hear of the load.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen, under->Instance());
    EXPECT_EQ(seen->Parent(), parent);
    EXPECT_EQ(seen->GetTransform().LocalPosition().x, 0);
    SceneObject* at = placed->Instance();
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->Parent(), parent);
    EXPECT_NEAR(at->GetTransform().Position().x, 1, 1e-4f);
    EXPECT_NEAR(at->GetTransform().Position().z, 3, 1e-4f);
    EXPECT_NEAR(at->GetTransform().EulerAngles().y, 90, 1e-3f);
    ASSERT_NE(root->Instance(), nullptr);
    EXPECT_EQ(root->Instance()->Parent(), nullptr);
    // Each instance holds a use of its own, even though the three share one template.
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Template), 3);
    EXPECT_EQ(AssetCatalogue::TrackedInstanceCount(), 3);

    // Releasing an instance destroys it and gives back its template's use, once.
    EXPECT_TRUE(AssetCatalogue::ReleaseInstance(at));
    EXPECT_FALSE(AssetCatalogue::ReleaseInstance(at));
    // The handle stops pointing at the copy once it has been destroyed, so Instance() has to be
    // asked again and tested for null after a release.
    EXPECT_EQ(placed->Instance(), nullptr);
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Template), 2);
    // An object that was not made by InstantiateAsync is left alone, as is null; the answer is
    // false in both cases.
    EXPECT_FALSE(AssetCatalogue::ReleaseInstance(parent));
    EXPECT_FALSE(AssetCatalogue::ReleaseInstance(nullptr));

    // A parent destroyed before the template arrives: no copy is made.
    SceneObject* gone = SceneObject::Create("Gone");
    AssetLoadHandle orphan = AssetCatalogue::InstantiateAsync(key, gone);
    // Destroyed while the load is still waiting. The load completes on time, but Instance() is
    // null, so a caller has to check it even when the load is done.
    SceneObject::Destroy(gone);
    EXPECT_EQ(FramesUntilDone(orphan), 1);
    EXPECT_EQ(orphan->Instance(), nullptr);
    EXPECT_EQ(AssetCatalogue::TrackedInstanceCount(), 2);
    // There is no instance to release, so the template's use goes back through the load itself.
    // Without this line the count at the end would be 1 instead of 0.
    AssetCatalogue::Release(orphan);

    EXPECT_TRUE(AssetCatalogue::ReleaseInstance(under->Instance()));
    EXPECT_TRUE(AssetCatalogue::ReleaseInstance(root->Instance()));
    EXPECT_EQ(AssetCatalogue::UseCount(key, AssetType::Template), 0);
}

}  // namespace
}  // namespace tez::platform
