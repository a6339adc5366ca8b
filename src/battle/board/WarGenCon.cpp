/*
 * Builds a battle unit's figure under the component's scene object: a textured and animated model,
 * weapons in its hands, a horse for mounted units, a shadow and named effects. The InitGen methods
 * turn an id into asset paths and start the loads; LoadIE waits for them and for the prefab, then
 * BuildModel dresses the model, has SetWeapon and SetHorse add their parts, and starts the ready
 * animation. Since loads finish later, buildGeneration_ ties the callbacks and the routine to the
 * build that began them. loadDone and loadFailed report how a build ended. Scene objects are kept
 * as handles and looked up again before use, because they can be destroyed elsewhere. Release is
 * final: isDestroy stops further building.
 */
#include "battle/board/WarGenCon.h"

#include <algorithm>
#include <utility>

#include "app/ResManager.h"
#include "app/audio/AudioManager.h"
#include "app/audio/ZRGameSetting.h"
#include "battle/board/GenAniName.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/scene3d/RenderHelpers.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "platform/assets/AssetKey.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/Material.h"
#include "platform/media/Animator.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/CompUtils.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;

namespace {

// The two-sided material of the story pictures, a built-in resource.
constexpr std::string_view kTwoSidedMaterial = "Material/defTSMat";

SceneObject* Alive(const WarGenCon::ObjectHandle& handle) {
    return AliveObject(handle);
}

// The descendant reached by one child name per step; null where a step is missing.
template <size_t N>
SceneObject* Walk(SceneObject* from, const std::array<std::string_view, N>& names) {
    for (std::string_view name : names) {
        // A null start is allowed, so walks can be chained: with the neck missing, the walks to
        // both hands simply give null too.
        if (from == nullptr) return nullptr;
        SceneObject* next = nullptr;
        for (const auto& child : from->Children())
            if (!child->IsDestroyed() && child->Name() == name) {
                next = child.get();
                break;
            }
        from = next;
    }
    return from;
}

// Gives null for a null object, so it can be nested directly inside Walk().
SceneObject* FirstChild(SceneObject* object) {
    if (object == nullptr) return nullptr;
    for (const auto& child : object->Children())
        if (!child->IsDestroyed()) return child.get();
    return nullptr;
}

// Index into the weapon path tables. Flag 1 picks entry 1 and any other value, negative ones
// included, picks entry 0, so the index cannot leave 0 to 1.
int Side(int flag) {
    return flag == 1 ? 1 : 0;
}

void PlaySound(const std::string& id, float volume) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayUI(id, volume);
}

// A missing entry, a missing key and a value that is not a string all come back as "", which
// leaves PathsOf a single case to refuse.
std::string Text(const TezJson::JsonData& entry, const char* key) {
    if (!entry || !entry.IsObject() || !entry.ContainsKey(key)) return "";
    const TezJson::JsonData v = entry[key];
    return v && v.IsString() ? v.ToString() : "";
}

// The three paths of a table entry, or "" with `refusal` set when the entry is missing or a
// built path breaks the catalogue's key rules.
struct ModelPaths {
    std::string model, texture, skeleton, modelName;
    // The role after the skeleton has had its say; it can differ from the one asked for, so
    // callers must take it from here.
    int roleType = 0;
    std::string refusal;
};

ModelPaths PathsOf(const std::string& modelID, int roleType, int adaptIndex) {
    ModelPaths p;
    const TezJson::JsonData& table = WarGenCon::modelJson;
    if (modelID.empty() || !table || !table.IsObject() || !table.ContainsKey(modelID)) {
        p.refusal = "not in the table";
        return p;
    }
    const TezJson::JsonData entry = table[modelID];
    p.modelName = Text(entry, "model");
    const std::string texture = Text(entry, "texture");
    const std::string skeleton = Text(entry, "skeleton");
    // These two skeletons fix the role whatever the caller asked for. It has to happen before the
    // path is built: "b1001" with adaptIndex 2 gives GenModel/Controller/b1001_12.controller, even
    // for a requested role 0.
    if (skeleton == "b1000") roleType = 0;
    if (skeleton == "b1001") roleType = 1;
    p.roleType = roleType;
    p.model = "GenModel/Gen/" + p.modelName + ".prefab";
    p.texture = "GenModel/Texture/" + texture + ".png";
    p.skeleton = "GenModel/Controller/" + skeleton + "_" + std::to_string(roleType) +
                 std::to_string(adaptIndex) + ".controller";
    // The names are tested themselves, because an empty one still yields a path that is not empty,
    // such as GenModel/Gen/.prefab.
    if (p.modelName.empty() || texture.empty() || skeleton.empty()) {
        p.refusal = "an empty name";
        return p;
    }
    for (const std::string* key : {&p.model, &p.texture, &p.skeleton}) {
        const std::string why = platform::AssetKey::Refusal(*key);
        if (!why.empty()) {
            p.refusal = *key + ": " + why;
            return p;
        }
    }
    return p;
}

// Loads one asset of a build through the bridge into `slot`. One of another type counts as
// failed: the build stops with loadFailed set instead of waiting for ever.
template <class T, class Current>
void LoadPart(const Current& current, const std::string& key, platform::AssetType type,
              std::shared_ptr<platform::AssetObject> WarGenCon::*slot, const char* failure) {
    BridgingClass::Current().LoadAssetAsync(key, type,
                                            [current, key, slot, failure](const BridgingClass::Asset& asset) {
                                                // Asked when the asset arrives, not when it was
                                                // requested, so a component released or rebuilt in
                                                // the meantime gives null here.
                                                WarGenCon* me = current();
                                                // A null asset fails this test as well, so a failed
                                                // load and an asset of the wrong type take the same
                                                // way out.
                                                const bool fits = platform::AssetAs<T>(asset) != nullptr;
                                                if (me != nullptr && !fits) {
                                                    Logger::Error(failure + key);
                                                    me->loadFailed = true;
                                                }
                                                // An asset that will not be kept is given back here,
                                                // as this callback is the last place that knows of
                                                // it. A stale build is not an error, so nothing is
                                                // logged for it.
                                                if (me == nullptr || !fits) {
                                                    if (asset != nullptr) ResManager::Release(asset);
                                                    return;
                                                }
                                                me->*slot = asset;
                                            });
}

}  // namespace

void WarGenCon::LoadModelJson() {
    // The table is static and shared by all units. It is fetched on first need, and again later if
    // that fetch gave no object.
    if (!modelJson || !modelJson.IsObject()) modelJson = GameCFG::GetConfig("genModel");
}

void WarGenCon::InitGen(const GenDataPtr& gen) {
    if (gen == nullptr || isDestroy) return;
    genData = gen;
    gen->warGenCon = this;
    // Must be set before InitGenByID(), which picks the horse colour from it; SetWeapon() later
    // picks the weapon side from it.
    flag_test = gen->flag;
    // Layer -1 means that BuildModel leaves the layers as they are.
    InitGenByID(gen->id, gen->role, gen->adapt, -1, false, false, true);
}

void WarGenCon::InitGenByID(const std::string& genID, int role, int adapt, int layerIndex, bool twoSided,
                            bool lockSpeed_, bool showGen_) {
    if (isDestroy) return;
    // Stored before InitGen() runs, which reads it to decide whether a figure is built at all.
    showGen = showGen_;
    lockSpeed = lockSpeed_;
    roleType_test = role;
    adaptIndex_test = adapt;
    // Kept beyond the build: weapon choice for mounted units and the sound of being hit look the
    // unit up by this id.
    genID_ = genID;
    LoadModelJson();
    const std::string modelID = GenCFG::GetGenmodelId(genID);
    horseIndex = GenCFG::GetGenhColor(genID, flag_test);
    InitGen(modelID, role, adapt, layerIndex, twoSided, lockSpeed_);
}

void WarGenCon::InitGen(const std::string& modelID, int roleType, int adaptIndex, int layerIndex,
                        bool twoSided, bool lockSpeed_) {
    if (isDestroy || Object() == nullptr) return;
    hideWeapon = false;
    lockSpeed = lockSpeed_;
    LoadModelJson();
    // From here on, callbacks of an earlier build see a number that is not theirs and give their
    // assets back instead of filling the slots.
    ++buildGeneration_;
    loadDone = false;
    loadFailed = false;
    loadCor_.Stop();

    std::string id = modelID;
    ModelPaths paths = PathsOf(id, roleType, adaptIndex);
    // An unusable entry is swapped for the fallback model. If that is refused too, paths.refusal
    // is still set, and the check further down fails the build.
    if (!paths.refusal.empty()) {
        Logger::Error("modelID: " + id + " 不存在，临时展示别的");
        id = std::string(fallbackModelID);
        paths = PathsOf(id, roleType, adaptIndex);
    }
    CaseShadow();
    // Without a figure no model paths are needed, so this comes before the refusal check. A
    // mounted unit still gets its horse, and the build counts as done at once.
    if (!showGen) {
        adaptIndex_test = adaptIndex;
        if (adaptIndex == 2) SetHorse();
        loadDone = true;
        return;
    }
    if (!paths.refusal.empty()) {
        Logger::Error("WarGenCon 模型配置不可用：" + id + "（" + paths.refusal + "）");
        loadFailed = true;
        return;
    }
    modelPath = paths.model;
    texturePath = paths.texture;
    // Model m1027 keeps its own material even when the two-sided one is asked for.
    const bool twoSidedMat = twoSided && paths.modelName != "m1027";
    // Holds the id really built, which is the fallback's when the requested one was refused.
    modelID_test = id;
    roleType_test = paths.roleType;
    adaptIndex_test = adaptIndex;
    // Written back because the skeleton may have overruled the requested role, and the unit's data
    // should agree with the figure shown.
    if (GenDataPtr gen = genData.lock()) gen->role = paths.roleType;
    skeletonPath = paths.skeleton;

    // Emptied before the loads start, so that the wait in LoadIE ends on this build's assets and
    // not on those of the one before.
    genTexture = nullptr;
    genSkeleton = nullptr;
    const int build = buildGeneration_;
    const LiveComponent<WarGenCon> self(this);
    // A load for an earlier build, or one that arrives after the release, goes back at once.
    auto current = [self, build]() -> WarGenCon* {
        WarGenCon* me = self.Get();
        return me != nullptr && !me->isDestroy && me->buildGeneration_ == build ? me : nullptr;
    };
    LoadPart<platform::AnimatorControllerAsset>(current, skeletonPath,
                                                platform::AssetType::AnimatorController,
                                                &WarGenCon::genSkeleton, "动作控制器加载失败：");
    LoadPart<platform::TextureAsset>(current, texturePath, platform::AssetType::Texture,
                                     &WarGenCon::genTexture, "贴图加载失败：");
    // The routine is started only under an active object. For an inactive one the assets are still
    // requested, but no model is built until InitGen() runs again.
    if (Object()->ActiveInHierarchy())
        loadCor_ =
            platform::RoutineHost::OnObject(Object()).Start(LoadIE(self, layerIndex, twoSidedMat, build));
}

// The component may be destroyed while the routine is suspended, so it travels as a LiveComponent
// and is fetched and tested again after each wait. A raw pointer kept across a co_await could
// dangle.
platform::Routine WarGenCon::LoadIE(LiveComponent<WarGenCon> self, int layerIndex, bool twoSided, int build) {
    auto assetsIn = [self] {
        const WarGenCon* me = self.Get();
        // Also true when the component is gone or a load has failed; otherwise the wait would
        // never end in those cases.
        return me == nullptr || me->loadFailed || (me->genTexture != nullptr && me->genSkeleton != nullptr);
    };
    co_await platform::WaitUntil(assetsIn);
    WarGenCon* me = self.Get();
    if (me == nullptr || me->isDestroy || me->loadFailed || me->buildGeneration_ != build) co_return;
    // Copied, because the wait below must know the path even if the component disappears or starts
    // another build with a new modelPath.
    const std::string path = me->modelPath;
    UIClass::LoadPrefabAsync(path, std::string("WarGenCon"));
    // A failed template load leaves the loading list without being done.
    auto templateIn = [path] {
        return UIClass::CaseResDone(path) || std::find(UIClass::resLoading.begin(), UIClass::resLoading.end(),
                                                       path) == UIClass::resLoading.end();
    };
    co_await platform::WaitUntil(templateIn);
    // The pointer from before the wait must not be used again. A newer build may also have
    // started, and then this routine leaves without touching its flags.
    me = self.Get();
    if (me == nullptr || me->isDestroy || me->buildGeneration_ != build) co_return;
    if (!UIClass::CaseResDone(path)) {
        Logger::Error("模型加载失败：" + path);
        me->loadFailed = true;
        co_return;
    }
    if (!me->BuildModel(layerIndex, twoSided)) me->loadFailed = true;
}

// Puts the loaded parts together and returns false when a needed one is missing. In that case a
// model already placed stays in genItem, where Release() finds it.
bool WarGenCon::BuildModel(int layerIndex, bool twoSided) {
    SceneObject* item = Pooled(modelPath, Object());
    if (item == nullptr) return false;
    genItem = item->Handle();
    if (SceneObject* bone = Walk(FirstChild(item), std::array<std::string_view, 1>{basicArr[0]})) {
        auto* lock = bone->GetComponent<LockTransform>();
        // A pooled model can come back with the component from an earlier use, so one is added
        // only when none is there.
        if (lock == nullptr) lock = bone->AddComponent<LockTransform>();
        lock->lockAngles = false;
    }

    const auto meshes = item->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true);
    if (meshes.empty()) {
        Logger::Error("模型上没有找到 SkinnedMeshRenderer 不对头啊：" + modelPath);
        return false;
    }
    const auto texture = platform::AssetAs<platform::TextureAsset>(genTexture);
    std::shared_ptr<platform::Material> twoSidedSource;
    if (twoSided) {
        if (auto mat = platform::BuiltinResources::Load<platform::MaterialAsset>(
                kTwoSidedMaterial, platform::AssetType::Material))
            twoSidedSource = mat->material;
        if (twoSidedSource == nullptr) Logger::Error("双面材质加载失败：" + std::string(kTwoSidedMaterial));
    }
    for (platform::SkinnedMeshRenderer* mesh : meshes) {
        // Meshes with this name keep the material they came with; Release() skips them in the same
        // way.
        if (mesh->Object()->Name() == "noTexture") continue;
        const std::shared_ptr<platform::Material> own = mesh->sharedMaterial();
        const std::shared_ptr<platform::Material> source = twoSided ? twoSidedSource : own;
        // Each mesh gets a copy, so the texture set here and the tint from SetColor() do not leak
        // into the source material other units use. Without a source, a fresh material from
        // shaderStr[1] takes its place.
        std::shared_ptr<platform::Material> mat = source != nullptr
                                                      ? platform::Material::Copy(*source)
                                                      : platform::Material::Create(MapLogic::shaderStr[1]);
        if (texture != nullptr) {
            // The same picture serves as base and as emission map; with the emission colour at
            // 0.5, the figure gives off half of its own colours.
            mat->SetTexture("_MainTex", texture->texture);
            mat->SetTexture("_EmissionMap", texture->texture);
        }
        mat->SetColor("_EmissionColor", platform::Color{0.5f, 0.5f, 0.5f, 0.5f});
        mat->EnableKeyword("_EMISSION");
        mesh->SetSharedMaterials({mat});
    }
    // The two-sided material keeps the shader it was made with, so only ordinary figures are given
    // the board's.
    if (!twoSided) MapLogic::SetShader(item);

    auto* animator = item->GetComponentInChildren<platform::Animator>(true);
    if (animator == nullptr) {
        Logger::Error("模型上没有找到 Animator 不对头啊：" + modelPath);
        return false;
    }
    animator->SetRuntimeAnimatorController(std::dynamic_pointer_cast<const platform::AnimatorController>(
        platform::AssetAs<platform::AnimatorControllerAsset>(genSkeleton)));
    const GenDataPtr gen = genData.lock();
    // The wrapper already known to the unit's data comes first, then one on this object, and only
    // then a new one, so others who hold the unit's wrapper go on driving the right figure.
    TezAnimatorControlBase* wrapper = gen != nullptr ? gen->tezAnimatorControl.Get() : nullptr;
    if (wrapper == nullptr) wrapper = Object()->GetComponent<TezAnimatorControlBase>();
    if (wrapper == nullptr) wrapper = Object()->AddComponent<TezAnimatorControl>();
    if (gen != nullptr && !gen->tezAnimatorControl) gen->tezAnimatorControl = wrapper;
    wrapper->animator = animator;
    tezAnimatorControl = wrapper;

    SetWeapon();
    // Done after SetWeapon(), so that weapons and horse, which by now hang below this object, move
    // to the layer with the model.
    if (layerIndex != -1) CompUtils::SetLayer(Object(), layerIndex, -1);
    // With lockSpeed the clip runs at the reciprocal of the current play speed: a table entry of 2
    // gives 0.5.
    const float speed =
        lockSpeed ? 1.0f / WarBasicCfg::fightPlaySpeed[SkillShowGridFunction::PlaySpeedIndex()] : 1.0f;
    SkillShowGridFunction::PlayAni(wrapper, std::string(GenAniName::READY), this, speed, 0, -1);
    // Set last, so whoever waits for it finds weapons, layer and the first animation in place.
    loadDone = true;
    return true;
}

// The class takes its pooled objects through here, so that a path is checked against the key rules
// before it reaches the pool. Callers must expect null for a missing parent, a refused path or a
// failed fetch.
SceneObject* WarGenCon::Pooled(std::string_view path, SceneObject* parent) {
    if (parent == nullptr) return nullptr;
    const std::string why = platform::AssetKey::Refusal(path);
    if (!why.empty()) {
        Logger::Error("WarGenCon 资源路径不可用：" + std::string(path) + "（" + why + "）");
        return nullptr;
    }
    return UIClass::GetUIComp_Buff(std::string(path), parent);
}

SceneObject* WarGenCon::Model() const {
    return Alive(genItem);
}

SceneObject* WarGenCon::ModelFirstChild() const {
    return FirstChild(Model());
}

// The handle is cleared whether or not its object still lives, so a second call does nothing and
// the slot can be filled again.
void WarGenCon::ReturnObject(ObjectHandle& handle) {
    if (SceneObject* o = Alive(handle)) UIClass::DisUIComp_Buff(o);
    handle.reset();
}

void WarGenCon::HangWeapon(ObjectHandle& slot, const ObjectHandle& hand, std::string_view path) {
    // The old weapon goes back first. If the hand is missing or the new weapon cannot be fetched,
    // the slot stays empty rather than keeping the wrong weapon.
    ReturnObject(slot);
    SceneObject* parent = Alive(hand);
    if (parent == nullptr) return;
    SceneObject* weapon = Pooled(path, parent);
    if (weapon == nullptr) return;
    // Set on each hanging, so the grip depends neither on the prefab nor on an earlier use of the
    // pooled object.
    weapon->GetTransform().SetLocalEulerAngles(defWeaponAngle);
    MapLogic::SetShader(weapon);
    slot = weapon->Handle();
}

void WarGenCon::SetWeapon() {
    if (isDestroy) return;
    // Figures without weapons still need their horse, which is otherwise placed in the mounted
    // case below.
    if (!needWeapon) {
        if (adaptIndex_test == 2) SetHorse();
        return;
    }
    SceneObject* neck = Walk(ModelFirstChild(), basicArr);
    SceneObject* left = Walk(neck, lArr);
    SceneObject* right = Walk(neck, rArr);
    const std::string modelName = Model() != nullptr ? Model()->Name() : modelPath;
    // A missing hand is replaced by the other one, so a model with a single hand still holds its
    // weapons. With both missing, two errors are logged, both handles stay empty and HangWeapon()
    // hangs nothing.
    if (left == nullptr) {
        Logger::Error("模型缺失左手节点，绑定武器会出错！" + modelName);
        left = right;
    }
    if (right == nullptr) {
        Logger::Error("模型缺失右手节点，绑定武器会出错！" + modelName);
        right = left;
    }
    weaponTr = neck != nullptr ? neck->Handle() : ObjectHandle();
    weaponTr_L = left != nullptr ? left->Handle() : ObjectHandle();
    weaponTr_R = right != nullptr ? right->Handle() : ObjectHandle();
    const int side = Side(flag_test);
    switch (adaptIndex_test) {
        // The role decides the hand as well as the weapon: role 0 holds it in the left, other
        // roles in the right.
        case 0:
            if (roleType_test == 0)
                HangWeapon(weaponObjL, weaponTr_L, ZRPathData::weaponPath_0_0[side]);
            else
                HangWeapon(weaponObjR, weaponTr_R, ZRPathData::weaponPath_0_1[side]);
            break;
        case 1:
            HangWeapon(weaponObjR, weaponTr_R, ZRPathData::weaponPath_1_0[side]);
            HangWeapon(weaponObjL, weaponTr_L, ZRPathData::weaponPath_1_1[side]);
            break;
        case 2: {
            // The weapon depends on the unit's configured role and types, not on roleType_test.
            // Role type 1 takes 4_0. Otherwise types {1} take 3_0, while {1, 14} and a list
            // without 1 take 2_0.
            SetHorse();
            const std::vector<int32_t> types = GenCFG::GetTypeList(genID_);
            const bool has1 = std::find(types.begin(), types.end(), 1) != types.end();
            const bool has14 = std::find(types.begin(), types.end(), 14) != types.end();
            if (GenCFG::GetRoleType(genID_) == 1)
                HangWeapon(weaponObjR, weaponTr_R, ZRPathData::weaponPath_4_0[side]);
            else if (!has1 || has14)
                HangWeapon(weaponObjR, weaponTr_R, ZRPathData::weaponPath_2_0[side]);
            else
                HangWeapon(weaponObjR, weaponTr_R, ZRPathData::weaponPath_3_0[side]);
            break;
        }
        case 3:
            HangWeapon(weaponObjR, weaponTr_R, ZRPathData::weaponPath_3_0[side]);
            break;
        default:
            Logger::Error("WarGenCon 武将兵种出错！！！");
    }
}

void WarGenCon::SetHorse() {
    if (isDestroy || Object() == nullptr) return;
    int index = horseIndex;
    // An unknown colour is logged and shown as horse 0. The index is checked against
    // weaponHorsePath alone, so weaponHorsePath_pvp must have at least as many entries.
    if (index < 0 || index >= static_cast<int>(ZRPathData::weaponHorsePath.size())) {
        Logger::Error("WarGenCon 马的颜色不存在：" + std::to_string(index));
        index = 0;
    }
    // The other horse set is used only when weapons are shown and the render quality is above 1;
    // in all other cases the pvp set is taken.
    const bool arena = !(needWeapon && ZRGameSetting::GetRenderQuality() > 1);
    const std::string_view path =
        arena ? ZRPathData::weaponHorsePath_pvp[index] : ZRPathData::weaponHorsePath[index];
    SceneObject* model = Model();
    // The rider sits on the old horse: it stays with the component, not with the pool.
    if (model != nullptr && Alive(horseItem) != nullptr) model->SetParent(Object(), false);
    ReturnObject(horseItem);
    horseTr.reset();
    horseAnimatorControl = nullptr;
    SceneObject* horse = Pooled(path, Object());
    // The rider has already been moved to the component by now, so a failed fetch leaves it on
    // foot and still visible.
    if (horse == nullptr) return;
    horseItem = horse->Handle();
    MapLogic::SetShader(horse);
    horseAnimatorControl = horse->GetComponentInChildren<TezAnimatorControlBase>(true);
    // There is no rider when only the horse was asked for with showGen false; the horse then
    // stands alone.
    if (model == nullptr) return;
    SceneObject* seat = Walk(FirstChild(horse), horseArr);
    if (seat == nullptr) {
        Logger::Error("马上没有找到骑乘节点：" + std::string(path));
        return;
    }
    horseTr = seat->Handle();
    model->SetParent(seat, false);
    // SetParent with false keeps the local offset the model had before, so it is zeroed to put the
    // rider exactly on the seat.
    model->GetTransform().SetLocalPosition(platform::Vector3{0, 0, 0});
}

// Handles what goes along with a clip: sound, horse and weapon visibility. The figure's own
// wrapper is not driven from here.
void WarGenCon::PlayAni(const std::string& clipName, int times, float speed) {
    if (isDestroy) return;
    // Recorded before SetWeaponVis() at the end, which decides from this name whether weapons
    // show.
    nearClipName = clipName;
    // RATK sounds like attack_0 for all arms, while ATK follows the arm: adaptIndex_test 2 plays
    // attack_2.
    if (clipName == GenAniName::RATK) {
        PlaySound("attack_0", 1.2f);
    } else if (clipName == GenAniName::ATK) {
        PlaySound("attack_" + std::to_string(adaptIndex_test), 1.2f);
    } else if (clipName == GenAniName::BEATEN) {
        PlaySound("beaten_" + std::to_string(GenCFG::GetRoleType(genID_)), 1);
    }
    if (adaptIndex_test > 3) Logger::Error("WarGenCon 武将兵种出错！！！");
    if (adaptIndex_test == 2) {
        // The saddle binding is switched off for RUN_H and on again by the next clip with another
        // name, so it follows from the current clip alone.
        if (SceneObject* horse = Alive(horseItem))
            if (auto* binding = horse->GetComponentInChildren<SaddleBinding>(true))
                binding->SetEnabled(clipName != GenAniName::RUN_H);
        if (TezAnimatorControlBase* wrapper = horseAnimatorControl.Get()) {
            // The two ready clips leave a lock on the horse's animator in force; other clips lift
            // it first so that they can start.
            if (clipName != GenAniName::READY && clipName != GenAniName::READY_H) wrapper->StopLocking();
            wrapper->SetAnimator("", speed, times, clipName, true, 0, false);
        }
    }
    // Passes the stored flag back unchanged; the call is made to work out the visibility again for
    // the new clip.
    SetWeaponVis(hideWeapon);
}

void WarGenCon::Play_ready(float speed) {
    SkillShowGridFunction::PlayAni(tezAnimatorControl.Get(), std::string(GenAniName::READY), this, speed, 0,
                                   -1);
}

void WarGenCon::Play_walk(float speed) {
    SkillShowGridFunction::PlayAni(tezAnimatorControl.Get(), std::string(GenAniName::WALK), this, speed, 0,
                                   -1);
}

void WarGenCon::Play_run(float speed) {
    SkillShowGridFunction::PlayAni(tezAnimatorControl.Get(), std::string(GenAniName::RUN), this, speed, 0,
                                   -1);
}

// Passing true hides the weapons, as the value goes straight into hideWeapon. Passing false does
// not guarantee that they show: they stay hidden during DIE, VERTIGO and clips that are not basic.
// They are only deactivated, so the slots keep them.
void WarGenCon::SetWeaponVis(bool vis) {
    hideWeapon = vis;
    const bool shown = !hideWeapon && nearClipName != GenAniName::DIE &&
                       nearClipName != GenAniName::VERTIGO && GenAniName::IsBasicAni(nearClipName);
    for (const ObjectHandle* weapon : {&weaponObjL, &weaponObjR})
        if (SceneObject* o = Alive(*weapon)) o->SetActive(shown);
}

void WarGenCon::SetColor(int index) {
    // A colour already in force is not applied again. An index outside skMR is refused before
    // nowColorIndex changes, so the old colour remains the recorded one.
    if (isDestroy || index == nowColorIndex) return;
    if (index < 0 || index >= static_cast<int>(skMR.size())) {
        Logger::Error("WarGenCon 颜色序号不存在：" + std::to_string(index));
        return;
    }
    nowColorIndex = index;
    // The renderers, inactive ones included, are gathered once at the first colour change. Later
    // changes reuse the list and skip those destroyed since; Release() works through it too.
    if (!skinnedCollected_ && Object() != nullptr) {
        skinnedCollected_ = true;
        for (platform::SkinnedMeshRenderer* mesh :
             Object()->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
            skinnedMeshRenderers.emplace_back(mesh);
    }
    for (const auto& held : skinnedMeshRenderers)
        if (platform::SkinnedMeshRenderer* mesh = held.Get())
            for (const auto& mat : mesh->sharedMaterials())
                if (mat != nullptr) mat->SetColor("_Color", skMR[index]);
}

void WarGenCon::ShowFX(const std::string& id, const std::string& path) {
    if (isDestroy || Object() == nullptr) return;
    auto it = fxObjDic.find(id);
    // One living effect per id: while it lives, a call with another path changes nothing. After a
    // failed fetch the entry holds an empty handle, so the next call tries again.
    if (it != fxObjDic.end() && Alive(it->second) != nullptr) return;
    SceneObject* fx = Pooled(path, Object());
    fxObjDic[id] = fx != nullptr ? fx->Handle() : ObjectHandle();
}

void WarGenCon::DisFX(const std::string& id) {
    auto it = fxObjDic.find(id);
    // The entry stays in the map with an empty handle, which ShowFX() treats like an id it has not
    // seen.
    if (it != fxObjDic.end()) ReturnObject(it->second);
}

void WarGenCon::DisAllFX() {
    for (auto& [id, fx] : fxObjDic) ReturnObject(fx);
    fxObjDic.clear();
}

void WarGenCon::CaseShadow() {
    if (isDestroy || Object() == nullptr) return;
    // The pooled shadow object stands in only while showShadows is off. When it is on, an object
    // left from before is returned, so the figure does not get two shadows.
    if (MapLogic::showShadows) {
        DisShadow();
        return;
    }
    if (Alive(shadowObj) != nullptr) return;
    SceneObject* shadow = Pooled(ZRPathData::shadowPath, Object());
    shadowObj = shadow != nullptr ? shadow->Handle() : ObjectHandle();
}

void WarGenCon::DisShadow() {
    ReturnObject(shadowObj);
}

// Falls back to the figure's own position when no shadow object is out, and to the origin when
// there is no scene object either.
platform::Vector3 WarGenCon::GetShadowPos() const {
    if (SceneObject* shadow = Alive(shadowObj)) return shadow->GetTransform().Position();
    return Object() != nullptr ? Object()->GetTransform().Position() : platform::Vector3{};
}

void WarGenCon::Release() {
    if (isDestroy) return;
    // Set before anything is taken apart, so that a load arriving later is handed back by its
    // callback and a second Release() returns at once.
    isDestroy = true;
    loadCor_.Stop();
    // This list is filled only if SetColor() was used. The renderers lose their materials and are
    // then removed from their objects.
    for (const auto& held : skinnedMeshRenderers)
        if (platform::SkinnedMeshRenderer* mesh = held.Get()) {
            mesh->SetSharedMaterials({});
            if (mesh->Object() != nullptr) mesh->Object()->RemoveComponent(mesh);
        }
    skinnedMeshRenderers.clear();
    if (!modelPath.empty()) UIClass::ReleasePrefab(modelPath);
    horseTr.reset();
    weaponTr.reset();
    weaponTr_L.reset();
    weaponTr_R.reset();
    DisShadow();
    // The materials are taken off the meshes before the texture is released, so that none still
    // points to it. Meshes named "noTexture" never received it and are left alone.
    if (genTexture != nullptr) {
        if (SceneObject* model = Model())
            for (platform::SkinnedMeshRenderer* mesh :
                 model->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
                if (mesh->Object()->Name() != "noTexture") mesh->SetSharedMaterials({});
        ResManager::Release(genTexture);
        genTexture = nullptr;
    }
    if (genSkeleton != nullptr) {
        ResManager::Release(genSkeleton);
        genSkeleton = nullptr;
    }
    // These are destroyed instead of returned, since a model stripped of its materials is of no
    // use to the pool. One that dies along with its parent is caught by the Alive() test, and its
    // handle is cleared all the same.
    for (ObjectHandle* owned : {&weaponObjL, &weaponObjR, &genItem, &horseItem}) {
        if (SceneObject* o = Alive(*owned)) SceneObject::Destroy(o);
        owned->reset();
    }
    // Effects hang directly under the component and were not altered, so they can go back to the
    // pool, as the shadow did.
    DisAllFX();
}

// Covers an object destroyed without an explicit Release(); after one, isDestroy makes this call
// do nothing.
void WarGenCon::OnDestroy() {
    Release();
}

// Puts skillID into slot 3 of the unit, readies the unit to act again and, when an effect is
// named, gives the skill a one-step animation. An unknown skill id changes nothing.
void WarGenCon::SetSkill() {
    if (!BasicDataLogic::skillCfg || !BasicDataLogic::skillCfg.IsObject() ||
        !BasicDataLogic::skillCfg.ContainsKey(skillID)) {
        Logger::Error("技能id不存在，请检查");
        return;
    }
    const GenDataPtr gen = genData.lock();
    if (gen == nullptr) return;
    // The board and the server logic each have their war data, and both must be changed or they
    // would disagree about the unit. It is found by hash, because the two need not share one
    // object.
    for (const WarDataPtr& war : {MapLogic::warData.Get(), ServerLogic::warData.Get()}) {
        if (war == nullptr) continue;
        for (const TeamDataPtr& team : war->teamList) {
            if (team == nullptr) continue;
            for (const GenDataPtr& g : team->genList) {
                if (g == nullptr || g->hash != gen->hash) continue;
                g->skillIDArr[3] = skillID;
                g->skillRunRound[3] = -99;
                g->isRun = false;
                g->isAtt = false;
                g->att0 = 100;
                g->att1 = 100;
            }
        }
    }
    // Read after the loop: a unit found in the lists has both flags cleared by now and gets colour
    // 0.
    SetColor(gen->isRun || gen->isAtt ? 1 : 0);
    // Without an effect name the skill keeps the animation steps it already has.
    if (fxName.empty()) return;
    const std::string fxPath = "FX/" + fxName + ".prefab";
    if (!platform::AssetKey::Refusal(fxPath).empty()) {
        Logger::Error("WarGenCon 特效名不可用：" + fxName);
        return;
    }
    // Requested now, ahead of the first use of the skill that will show it.
    UIClass::PreloadPrefab({fxPath});
    TezJson::JsonData step = TezJson::JsonData::NewObject();
    step.SetInt("animType", 5);
    step.SetString("animPar", fxName);
    step.SetInt("delayType", 1);
    step.SetDouble("delayPar", delayPar);
    step.SetInt("fxMode", fxMode);
    TezJson::JsonData steps = TezJson::JsonData::NewArray();
    steps.AddJsonData(step);
    // Replaces the whole step list of this skill in the shared table, so other units that use the
    // skill play the new effect as well.
    if (BasicDataLogic::aniCfg && BasicDataLogic::aniCfg.IsObject())
        BasicDataLogic::aniCfg.SetJsonData(skillID, steps);
}

}  // namespace tez
