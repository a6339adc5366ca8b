// The general model built from the sample folder through the real registrations: weapons and
// horses by troop and body type, mounted clips, tints, effects by id, the fallback model, the
// controller path, failed loads, inactive objects, release, and the hooks it answers.
#include <gtest/gtest.h>

#include <string>

#include "app/CookieUtils.h"
#include "app/audio/AudioManager.h"
#include "app/audio/ZRGameSetting.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/GenModelTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/media/Animator.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// Builds general models from the sample assets and checks the outcome on the live scene: object
// names, parents, layers, materials and animator states. Most tests make a record with Gen, pass
// it to Build and read the model's handles through the helpers here; those for world map, story,
// failed loads and inactive objects add the component themselves and step the frames, because the
// load runs across them. Board switches such as the shadow flag and the play speed are static and
// shared by every model. A test that needs one at build time therefore sets it before the model is
// built.
class WarGenConTest : public GenModelTest {
  protected:
    // An empty handle and a handle to a destroyed object both give "", so an expected "" means
    // that nothing alive is in the slot.
    static std::string NameOf(const WarGenCon::ObjectHandle& handle) {
        SceneObject* o = AliveObject(handle);
        return o != nullptr ? o->Name() : "";
    }
    // A dead object and one without a parent both give "". Comparing with a bone name therefore
    // proves that the object is alive and hangs in the right place.
    static std::string ParentOf(const WarGenCon::ObjectHandle& handle) {
        SceneObject* o = AliveObject(handle);
        return o != nullptr && o->Parent() != nullptr ? o->Parent()->Name() : "";
    }
    static std::string StateOf(const SceneObject* object) {
        const auto* animator =
            object != nullptr ? object->GetComponentInChildren<platform::Animator>(true) : nullptr;
        return animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).name : "<none>";
    }
    // The body type comes from the configuration of the id, not from the caller; tests choose it
    // by choosing the id. With "c1" the role is 1, with "g1" it is 0.
    GenDataPtr Gen(const std::string& id, int adapt, int flag = 0) {
        GenDataPtr g = AddGen(flag, id, {1, 1});
        g->adapt = adapt;
        g->role = GenCFG::GetRoleType(id);
        return g;
    }
    // The text is spliced in before the closing brace, so a non-empty argument has to start with a
    // comma. "gm1023" must stay in the table because it is the fallback model id. The table is
    // replaced before modelJson is reset: modelJson is read once and would otherwise go on
    // answering from the old entries.
    void UseModelTable(const std::string& moreEntries) {
        GameCFG::SetConfigForTests(
            "genModel", Parse(R"({"gm1023": {"model": "m1001", "texture": "t1001", "skeleton": "b1000"},
            "m_guanyu": {"model": "m1001", "texture": "t1001", "skeleton": "b1002"})" +
                              moreEntries + "}"));
        // Read again from the new table.
        WarGenCon::modelJson.ResetForTests();
    }
};

TEST_F(WarGenConTest, TroopAndBodyTypesPickWeaponsOfTheSideAndTheHorseOfTheColour) {
    // An empty left, right or horse expects that slot to hold no live object. The digit in a
    // weapon name mostly follows flag, as in dun1 and dao1 for flag 1, but the crossbow row
    // expects nu0 on side 1. The horse's digit follows flag only where the general has no colour
    // of its own: "c1" rides ma4 with flag 1.
    struct Case {
        const char* name;
        const char* id;
        int adapt, flag;
        const char* left;
        const char* right;
        const char* horse;
    };
    const Case cases[] = {
        {"bow of body type 0", "g1", 0, 0, "GenModel/Weapon/gong0.prefab", "", ""},
        {"crossbow of body type 1 (skeleton b1001)", "c2", 0, 1, "", "GenModel/Weapon/nu0.prefab", ""},
        {"saber and shield of side 1", "g1", 1, 1, "GenModel/Weapon/dun1.prefab",
         "GenModel/Weapon/dao1.prefab", ""},
        {"cavalry of body type 1: straight sword, own horse colour", "c1", 2, 1, "",
         "GenModel/Weapon/jian1.prefab", "GenModel/Weapon/ma4.prefab"},
        {"cavalry without type list: great blade, side colour", "g1", 2, 0, "",
         "GenModel/Weapon/dadao0.prefab", "GenModel/Weapon/ma0.prefab"},
        {"cavalry of type 1: spear", "g2", 2, 0, "", "GenModel/Weapon/qiang0.prefab",
         "GenModel/Weapon/ma0.prefab"},
        {"cavalry of types 1 and 14: great blade", "g3", 2, 0, "", "GenModel/Weapon/dadao0.prefab",
         "GenModel/Weapon/ma0.prefab"},
        {"spearman", "g1", 3, 0, "", "GenModel/Weapon/qiang0.prefab", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarGenCon* model = Build(Gen(c.id, c.adapt, c.flag));
        // A fatal check, since after an unfinished build every slot would be empty and the
        // comparisons below would only repeat that one failure.
        ASSERT_TRUE(model->loadDone);
        EXPECT_EQ(NameOf(model->weaponObjL), c.left);
        EXPECT_EQ(NameOf(model->weaponObjR), c.right);
        if (*c.left != 0) EXPECT_EQ(ParentOf(model->weaponObjL), "Rig L Hand");
        if (*c.right != 0) EXPECT_EQ(ParentOf(model->weaponObjR), "Rig R Hand");
        EXPECT_EQ(NameOf(model->horseItem), c.horse);
        // For cavalry the rider hangs on the seat bone inside the horse; on foot it hangs directly
        // under the object that carries the component. Code that looks for the rider among the
        // component object's direct children misses mounted generals.
        if (*c.horse != 0) {
            EXPECT_EQ(ParentOf(model->genItem), "CharacterBindPoint");
            EXPECT_TRUE(model->horseAnimatorControl);
        } else {
            EXPECT_EQ(ParentOf(model->genItem), "Item");
        }
        // Only the right hand is checked, so the bow row skips this block. The 90 is the y of
        // defWeaponAngle, compared with a tolerance because it is a floating-point angle.
        if (SceneObject* weapon = AliveObject(model->weaponObjR)) {
            const platform::Vector3 angles = weapon->GetTransform().LocalEulerAngles();
            EXPECT_NEAR(angles.y, 90, 1e-3);
        }
    }
    // Checked once after the loop, so an error line logged while any row was building fails the
    // test, even where the names came out right.
    EXPECT_EQ(ErrorCount(), 0) << LogText();
}

TEST_F(WarGenConTest, BelowRenderQuality2CavalryRidesTheArenaHorse) {
    // Stored before Build, because the horse template is picked while the model is built. The flag
    // is 0 here and was 1 in the table above, yet the horse keeps number 4: the colour belongs to
    // "c1", not to the side.
    CookieUtils::SetAccountVal("RenderQuality", TezJson::JsonData(1));
    WarGenCon* model = Build(Gen("c1", 2, 0));
    EXPECT_EQ(NameOf(model->horseItem), "GenModel/Weapon/pvp_ma4.prefab");
    EXPECT_EQ(ParentOf(model->genItem), "CharacterBindPoint");
}

TEST_F(WarGenConTest, MountedClipsPlayOnRiderAndHorseAndTheSaddleLetsGoOnlyAtAGallop) {
    const GenDataPtr g = Gen("c1", 2);
    WarGenCon* model = Build(g);
    ASSERT_TRUE(model->loadDone);
    SceneObject* horse = AliveObject(model->horseItem);
    ASSERT_NE(horse, nullptr);
    // The search includes inactive objects, so the binding is found whatever the horse's state,
    // and the checks below read its enabled switch alone.
    auto* saddle = horse->GetComponentInChildren<SaddleBinding>(true);
    ASSERT_NE(saddle, nullptr);
    // The build ends with "ready", mounted.
    EXPECT_EQ(StateOf(AliveObject(model->genItem)), "ready_h");
    EXPECT_EQ(StateOf(horse), "ready_h");
    EXPECT_TRUE(saddle->Enabled());

    // Goes through the record rather than the model's own PlayAni, which covers only horse,
    // weapons and sounds. This route moves the rider too, and "run" has to become "run_h" on both
    // animators.
    SkillShowGridFunction::PlayAni(g.get(), "run", 1, 0, -1);
    EXPECT_EQ(StateOf(AliveObject(model->genItem)), "run_h");
    EXPECT_EQ(StateOf(horse), "run_h");
    EXPECT_FALSE(saddle->Enabled());
    EXPECT_TRUE(AliveObject(model->weaponObjR)->ActiveSelf());

    // "atk" has no mounted variant in the expected state, so the horse plays the plain name. The
    // binding must come back on with this clip, or the rider would stay detached from the saddle
    // after the first gallop.
    SkillShowGridFunction::PlayAni(g.get(), "atk", 1, 0, -1);
    EXPECT_EQ(StateOf(horse), "atk");
    EXPECT_TRUE(saddle->Enabled());

    // Weapons show only during basic clips other than "die" and "vertigo".
    SkillShowGridFunction::PlayAni(g.get(), "die", 1, 0, -1);
    EXPECT_FALSE(AliveObject(model->weaponObjR)->ActiveSelf());
    // Shows that the hiding by "die" lasts only until the next clip: each clip decides the
    // visibility anew.
    SkillShowGridFunction::PlayAni(g.get(), "win", 1, 0, -1);
    EXPECT_TRUE(AliveObject(model->weaponObjR)->ActiveSelf());
    model->SetWeaponVis(true);
    EXPECT_FALSE(AliveObject(model->weaponObjR)->ActiveSelf());
}

// The world map's army: no weapons, a horse of the army's colour, with or without the rider. The
// story's picture: two-sided material, its own layer, the base speed whatever the board's.
TEST_F(WarGenConTest, TheWorldMapAndStoryFormsOfTheModel) {
    struct Case {
        const char* name;
        bool showGen;
        bool story;
    };
    for (const Case& c : {Case{"army without rider", false, false}, Case{"army with rider", true, false},
                          Case{"story picture", true, true}}) {
        SCOPED_TRACE(c.name);
        // The speed check of the story row rests on this: with the board at 2.2, a model that did
        // not lock its speed would run faster than 1.25.
        MapLogic::playSpeedScaleIndex = 2;
        SceneObject* object = SceneObject::Create("Army");
        auto* model = object->AddComponent<WarGenCon>();
        // Both fields are set before InitGenByID, which has no parameter for them. No record is
        // attached here, so flag_test is the only source of the horse colour, and 6 leads to
        // pvp_ma6.
        model->needWeapon = false;
        model->flag_test = 6;
        // The story row passes layer 8, a two-sided material and the locked speed. The two army
        // rows pass troop type 2 for a horse and differ only in the last argument, which drops the
        // rider.
        if (c.story)
            model->InitGenByID("g1", 0, 1, 8, true, true, true);
        else
            model->InitGenByID("g2", GenCFG::GetRoleType("g2"), 2, -1, false, false, c.showGen);
        // Waits for either flag, because a failed load never sets loadDone and would use up the
        // whole limit. The next check tells which of the two ended the wait.
        ASSERT_TRUE(StepUntil([model] { return model->loadDone || model->loadFailed; }, 2));
        EXPECT_TRUE(model->loadDone);
        EXPECT_EQ(AliveObject(model->weaponObjR), nullptr);
        EXPECT_EQ(AliveObject(model->weaponObjL), nullptr);
        EXPECT_EQ(AliveObject(model->genItem) != nullptr, c.showGen);
        if (!c.story) {
            // Without weapons the arena horse is taken, of the army's colour.
            EXPECT_EQ(NameOf(model->horseItem), "GenModel/Weapon/pvp_ma6.prefab");
            if (c.showGen) EXPECT_EQ(ParentOf(model->genItem), "CharacterBindPoint");
            continue;
        }
        SceneObject* rider = AliveObject(model->genItem);
        EXPECT_EQ(rider->Layer(), 8);
        // The child is checked as well as the root: the mesh sits on "Body", so a layer set on the
        // root alone would leave the visible part on its old layer.
        EXPECT_EQ(rider->FindChild("Body")->Layer(), 8);
        const auto material =
            rider->FindChild("Body")->GetComponent<platform::SkinnedMeshRenderer>()->sharedMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->shader()->name(), MapLogic::shaderStr[1]);
        // 1 / 2.2 against the board's 2.2: the clip runs at its base speed.
        EXPECT_FLOAT_EQ(rider->GetComponent<platform::Animator>()->speed(), 1.25f);
    }
}

// Attack, ranged attack and hit sounds by troop type and configured body type, through the sound
// manager (which makes up an entry for each UI sound the sound table lacks).
TEST_F(WarGenConTest, ClipsPlayTheirSounds) {
    const GenDataPtr g = Gen("c2", 1);
    WarGenCon* model = Build(g);
    ASSERT_NE(AudioManager::instance(), nullptr);
    // Emptied after Build, so entries made before this point do not count. From here each key in
    // the table stands for a sound that one of the three clips asked for.
    AudioManager::repSouCfgs() = TezJson::JsonData(TezJson::JsonType::Object);
    for (const char* clip : {"atk", "ratk", "beaten"}) model->PlayAni(clip, 1, 1);
    const TezJson::JsonData& played = AudioManager::repSouCfgs();
    EXPECT_TRUE(played.ContainsKey("attack_1"));
    EXPECT_TRUE(played.ContainsKey("attack_0"));
    EXPECT_TRUE(played.ContainsKey("beaten_1"));
    EXPECT_FALSE(played.ContainsKey("attack_2"));
}

TEST_F(WarGenConTest, TheActedTintIsSetOncePerChangeAndWhiteComesBack) {
    WarGenCon* model = Build(Gen("g1", 1));
    SceneObject* body = AliveObject(model->genItem)->FindChild("Body");
    ASSERT_NE(body, nullptr);
    // This is the shared material, the same object the model tints, so one pointer is enough to
    // follow every colour change below.
    const auto material = body->GetComponent<platform::SkinnedMeshRenderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    // The build's material: the texture as main and emission map, the emission on.
    EXPECT_NE(material->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_EmissionMap"), material->GetTexture("_MainTex"));
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(AliveObject(model->genItem)
                  ->FindChild("noTexture")
                  ->GetComponent<platform::SkinnedMeshRenderer>()
                  ->sharedMaterial(),
              nullptr);

    model->SetColor(1);
    EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 0.3f);
    // A marker colour that the model never sets. If the second SetColor(1) wrote the tint again,
    // red would go from 0.5 back to 0.3; it stays at 0.5 because the index has not changed.
    material->SetColor("_Color", platform::Color{0.5f, 0, 0, 1});
    model->SetColor(1);
    EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 0.5f) << "a second SetColor(1) tints again";
    // The index goes from 1 to 0, so the colour is written again. Green and blue were 0 in the
    // marker, and finding them at 1 proves that the whole colour was replaced.
    model->SetColor(0);
    const platform::Color white = material->GetColor("_Color");
    EXPECT_FLOAT_EQ(white.r, 1);
    EXPECT_FLOAT_EQ(white.g, 1);
    EXPECT_FLOAT_EQ(white.b, 1);
}

TEST_F(WarGenConTest, EffectsAreKeptOnePerId) {
    WarGenCon* model = Build(Gen("g1", 1));
    const std::string path = "FX/fxZhuoShao.prefab";
    // Pooled instances carry their template path as name, so counting direct children by path
    // counts the live copies of the effect.
    const auto count = [&] {
        int n = 0;
        for (const std::string& name : ChildNames(model->Object())) n += name == path ? 1 : 0;
        return n;
    };
    model->ShowFX("buffB_ZS", path);
    model->ShowFX("buffB_ZS", path);
    EXPECT_EQ(count(), 1);
    // The same template under another id gets its own instance: the key is the id, not the path.
    // Ending one state therefore leaves the effect of another running.
    model->ShowFX("other", path);
    EXPECT_EQ(count(), 2);
    model->DisFX("buffB_ZS");
    EXPECT_EQ(count(), 1);
    // An id that was taken away can be shown again; a stale entry left under it must not block the
    // new instance.
    model->ShowFX("buffB_ZS", path);
    EXPECT_EQ(count(), 2);
    model->DisAllFX();
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(model->fxObjDic.empty());
}

// The fallback counts as a finished build: loadDone is true and only the error line tells that the
// id "m_nowhere" was not found.
TEST_F(WarGenConTest, AnUnknownModelIdShowsTheFallbackWithItsErrorLine) {
    const GenDataPtr g = Gen("c3", 0);
    WarGenCon* model = Build(g);
    EXPECT_TRUE(model->loadDone);
    EXPECT_EQ(model->modelID_test, "gm1023");
    EXPECT_TRUE(HasError("modelID: m_nowhere 不存在，临时展示别的"));
    // The fallback's skeleton b1000 forces body type 0, written back into the record.
    EXPECT_EQ(model->roleType_test, 0);
    EXPECT_EQ(g->role, 0);
    EXPECT_EQ(model->skeletonPath, "GenModel/Controller/b1000_00.controller");
}

TEST_F(WarGenConTest, TheControllerPathJoinsSkeletonBodyAndTroopType) {
    WarGenCon* model = Build(Gen("c1", 2));
    // Skeleton name, underscore, body type, troop type: "b1002" with body type 1 and troop type 2
    // gives b1002_12. Both digits are needed for the path to name an existing controller.
    EXPECT_EQ(model->skeletonPath, "GenModel/Controller/b1002_12.controller");
    EXPECT_EQ(model->modelPath, "GenModel/Gen/m1001.prefab");
    EXPECT_EQ(model->texturePath, "GenModel/Texture/t1001.png");
    const auto* animator = AliveObject(model->genItem)->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(animator->runtimeAnimatorController(), nullptr);
    // The record's wrapper drives the model's animator.
    const GenDataPtr& g = model->genData.lock();
    EXPECT_EQ(g->tezAnimatorControl->animator.Get(), animator);
    // Model and record share one wrapper. A clip started through the record thus reaches the
    // animator of the model on screen.
    EXPECT_EQ(model->tezAnimatorControl.Get(), g->tezAnimatorControl.Get());
}

// A name from the table that the catalogue refuses falls back as an unknown id; a texture that
// fails to load ends the build with loadDone false and the failed mark, instead of waiting.
TEST_F(WarGenConTest, RefusedNamesFallBackAndFailedLoadsEndTheBuild) {
    // done also fixes loadFailed, which must be its opposite: a build ends with exactly one of the
    // two flags set. The refused name in the first row still ends well, since it is replaced
    // before anything is loaded.
    struct Case {
        const char* name;
        const char* entry;
        bool done;
        const char* error;
    };
    const Case cases[] = {
        {"a texture name leaving the folder",
         R"("m_x": {"model": "m1001", "texture": "../../t", "skeleton": "b1002"})", true,
         "modelID: m_x 不存在，临时展示别的"},
        {"a missing texture", R"("m_x": {"model": "m1001", "texture": "missing", "skeleton": "b1002"})",
         false, "贴图加载失败：GenModel/Texture/missing.png"},
        {"a missing controller", R"("m_x": {"model": "m1001", "texture": "t1001", "skeleton": "b1009"})",
         false, "动作控制器加载失败：GenModel/Controller/b1009_03.controller"},
        {"a missing model template", R"("m_x": {"model": "m9999", "texture": "t1001", "skeleton": "b1002"})",
         false, "模型加载失败：GenModel/Gen/m9999.prefab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that an error line of an earlier row cannot satisfy HasError
        // here.
        log.Clear();
        UseModelTable(std::string(",") + c.entry);
        platform::SceneObject* object = platform::SceneObject::Create("Item");
        auto* model = object->AddComponent<WarGenCon>();
        // Takes the model id directly, with no general record. Body type 0 and troop type 3 are
        // where the "_03" in the expected controller path comes from.
        model->InitGen("m_x", 0, 3, -1, false, false);
        EXPECT_TRUE(StepUntil([model] { return model->loadDone || model->loadFailed; }, 2));
        EXPECT_EQ(model->loadDone, c.done);
        EXPECT_EQ(model->loadFailed, !c.done);
        EXPECT_TRUE(HasError(c.error)) << LogText();
    }
}

TEST_F(WarGenConTest, AnInactiveObjectNeverShowsItsModel) {
    const GenDataPtr g = Gen("g1", 1);
    platform::SceneObject* object = platform::SceneObject::Create("Item");
    // Switched off before the component is added and the build requested, so the load never gets
    // an active frame to start in.
    object->SetActive(false);
    g->itemObj = object->Handle();
    auto* model = object->AddComponent<WarGenCon>();
    model->InitGen(g);
    StepFor(1);
    // Switching the object on does not restart the load. The second wait is there to catch one
    // that would start late; whoever activates such an object has to ask for the build again.
    object->SetActive(true);
    StepFor(1);
    EXPECT_FALSE(model->loadDone);
    EXPECT_EQ(AliveObject(model->genItem), nullptr);
}

TEST_F(WarGenConTest, ReleaseFreesTheModelAndLaterCallsDoNothing) {
    // Set before Build, so that the build itself adds the blob shadow that the release has to give
    // back.
    MapLogic::showShadows = false;
    WarGenCon* model = Build(Gen("c1", 2));
    ASSERT_TRUE(model->loadDone);
    model->ShowFX("buffB_ZS", "FX/fxZhuoShao.prefab");
    SceneObject* shadow = AliveObject(model->shadowObj);
    ASSERT_NE(shadow, nullptr);
    EXPECT_NEAR(model->GetShadowPos().x, shadow->GetTransform().Position().x, 1e-5);
    // Copies of the handles, because Release may clear the model's own slots. Through the copies
    // the test sees that the objects themselves are gone, not just that the slots are empty.
    const WarGenCon::ObjectHandle rider = model->genItem, horse = model->horseItem,
                                  weapon = model->weaponObjR;

    model->Release();
    EXPECT_TRUE(model->isDestroy);
    EXPECT_EQ(AliveObject(rider), nullptr);
    EXPECT_EQ(AliveObject(horse), nullptr);
    EXPECT_EQ(AliveObject(weapon), nullptr);
    // The raw pointer is still valid here because the shadow is pooled, not destroyed: it only
    // changes its parent.
    EXPECT_EQ(shadow->Parent(), cache) << "the shadow goes back to the pool";
    EXPECT_TRUE(model->fxObjDic.empty());
    model->ShowFX("buffB_ZS", "FX/fxZhuoShao.prefab");
    model->CaseShadow();
    model->PlayAni("atk", 1, 1);
    EXPECT_TRUE(ChildNames(model->Object()).empty());
    EXPECT_EQ(model->nearClipName, "ready_h") << "no clip after the release";

    // Destroying the object releases its model too.
    WarGenCon* other = Build(Gen("g1", 1));
    const WarGenCon::ObjectHandle otherModel = other->genItem;
    ASSERT_NE(AliveObject(otherModel), nullptr);
    SceneObject::Destroy(other->Object());
    // The destruction is carried out by the next frame. After this step the component is gone too,
    // so only the handle copied beforehand may be used.
    platform::Engine::Step();
    EXPECT_EQ(AliveObject(otherModel), nullptr);
}

TEST_F(WarGenConTest, TheRenderQualityHookGivesEveryBoardGeneralItsBlobShadowOrTakesItAway) {
    WarGenCon* a = Build(Gen("g1", 1));
    WarGenCon* b = Build(Gen("c1", 2, 1));
    EXPECT_EQ(AliveObject(a->shadowObj), nullptr);
    MapLogic::showShadows = false;
    // The hook reads the flag at the moment of the call, so the flag is changed first each time.
    // It reaches models that are already built, on foot or mounted and on both sides.
    ZRGameSetting::caseGenShadows();
    EXPECT_EQ(NameOf(a->shadowObj), ZRPathData::shadowPath);
    EXPECT_EQ(NameOf(b->shadowObj), ZRPathData::shadowPath);
    MapLogic::showShadows = true;
    ZRGameSetting::caseGenShadows();
    EXPECT_EQ(AliveObject(a->shadowObj), nullptr);
    EXPECT_EQ(AliveObject(b->shadowObj), nullptr);
}

// The battle window, which the idle look and the play speed wait for.
struct ResultWindow : BoardWindow {
    // 1 makes side 0 pose as the winner, -1 makes side 1, and 0 neither. It can change between two
    // calls of ShowDefAction, which the rows of the last battle test rely on.
    int result = 0;
    bool exists() override { return true; }
    int GameOverIndex() const override { return result; }
};

TEST_F(WarGenConTest, TheRecordsIdleLookPlaysReadyAndShowsItsStateEffects) {
    ZRPathData::GetResPathList("");
    const GenDataPtr g = Gen("g1", 1);
    WarGenCon* model = Build(g);
    SkillShowGridFunction::PlayAni(g.get(), "atk", 1, 0, -1);
    StepFor(1.5);
    g->ShowDefAction();
    EXPECT_EQ(StateOf(AliveObject(model->genItem)), "atk") << "no battle window: no idle look";
    ResultWindow window;
    // The slot has to stay in scope for as long as the window should count. Declared after the
    // window, it is also destroyed before it, so the registration never outlives the object it
    // points to.
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    SkillShowGridFunction::PlayAni(g.get(), "atk", 1, 0, -1);
    // The attack ends (frozen on its last frame) before the idle look comes back.
    StepFor(1.5);
    g->buffIDArr[2] = "buffB_ZS";
    g->ShowDefAction();
    EXPECT_EQ(StateOf(AliveObject(model->genItem)), "ready");
    EXPECT_EQ(NameOf(model->fxObjDic["buffB_ZS"]), "FX/fxZhuoShao.prefab");
    // The idle look brings the effects in line with the state ids the record holds at that moment:
    // an id that has gone takes its effect with it at the next call, not at once.
    g->buffIDArr[2].clear();
    g->ShowDefAction();
    // Looking up a missing id adds an empty handle, so this holds whether the entry was erased or
    // only its object returned.
    EXPECT_EQ(AliveObject(model->fxObjDic["buffB_ZS"]), nullptr);
}

// After the battle's end the winning side poses untinted and the losing side keeps its look.
TEST_F(WarGenConTest, AfterTheEndTheWinnersPoseByTheWindowsResult) {
    const GenDataPtr ours = Gen("g1", 1, 0);
    const GenDataPtr theirs = Gen("c1", 2, 1);
    WarGenCon* oursModel = Build(ours);
    WarGenCon* theirsModel = Build(theirs);
    ResultWindow window;
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    // Set after both builds. With it the idle look asks the window for the result instead of going
    // back to "ready".
    MapLogic::isGameOver = true;
    struct Case {
        int result;
        const char* ours;
        const char* theirs;
    };
    for (const Case& c : {Case{1, "win", "atk"}, Case{-1, "atk", "win"}, Case{0, "atk", "atk"}}) {
        SCOPED_TRACE(c.result);
        window.result = c.result;
        for (WarGenCon* m : {oursModel, theirsModel}) {
            // Tint and attack are set anew for each row, because the winner of the row before is
            // left untinted in its pose. Starting from tint 1 also makes the winner's 0 and the
            // loser's 1 the work of ShowDefAction.
            m->SetColor(1);
            SkillShowGridFunction::PlayAni(m == oursModel ? ours.get() : theirs.get(), "atk", 1, 0, -1);
        }
        StepFor(1.5);
        ours->ShowDefAction();
        theirs->ShowDefAction();
        EXPECT_EQ(StateOf(AliveObject(oursModel->genItem)), c.ours);
        // This general is cavalry, yet the expected names are the plain "win" and "atk", with no
        // "_h" as for "ready" and "run".
        EXPECT_EQ(StateOf(AliveObject(theirsModel->genItem)), c.theirs);
        EXPECT_EQ(oursModel->nowColorIndex, std::string(c.ours) == "win" ? 0 : 1);
        EXPECT_EQ(theirsModel->nowColorIndex, std::string(c.theirs) == "win" ? 0 : 1);
    }
}

TEST_F(WarGenConTest, TheSkillTestHookGivesTheGeneralTheSkillAndOneEffectStep) {
    InstallSkills(SkillTable());
    const GenDataPtr g = Gen("g1", 1);
    WarGenCon* model = Build(g);
    // Serves as a marker: the unknown skill id must leave it true, and the accepted one turns it
    // false.
    g->isRun = true;
    model->skillID = "nothing";
    model->SetSkill();
    EXPECT_TRUE(HasError("技能id不存在，请检查"));
    EXPECT_TRUE(g->isRun);

    model->skillID = "pg";
    model->fxName = "fx1";
    model->fxMode = 1;
    model->delayPar = 0.5f;
    model->SetSkill();
    // The skill goes into slot 3, and its last-round entry in the same slot is reset with it; the
    // two arrays are kept in step by index.
    EXPECT_EQ(g->skillIDArr[3], "pg");
    EXPECT_EQ(g->skillRunRound[3], -99);
    EXPECT_FALSE(g->isRun);
    EXPECT_FLOAT_EQ(g->att0, 100);
    // The step list is stored under the skill id in a static table, so it applies to every general
    // with "pg". fxName becomes animPar, while fxMode and delayPar are copied under their own
    // names. The comparison is on text, so the order of the keys matters too.
    EXPECT_EQ(BasicDataLogic::aniCfg["pg"].ToJson(),
              R"([{"animType":5,"animPar":"fx1","delayType":1,"delayPar":0.5,"fxMode":1}])");
}

}  // namespace
}  // namespace tez::test
