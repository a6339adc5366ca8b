// One general shown as an animated 3D model (on the board, a world-map army, a story picture):
// the model, its texture and animation controller from the "genModel" table, loaded across
// frames; the troop type's weapons on the hand bones; a horse for cavalry; a blob shadow while
// real shadows are off; effects by id; the acted tint; every clip forwarded to horse and weapons.
// Main thread only. Work that waits across frames holds handles and checks them; after Release
// (or the object's destruction) every call does nothing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/GenData.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/media/AnimatorController.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SkinnedMeshRenderer.h"

namespace tez {

// The horse's binding of the rider's seat to the saddle; switched off while the horse gallops
// ("run_h"), when the rider follows the animation alone.
class SaddleBinding : public platform::Component {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
};

class WarGenCon : public platform::Component {
  public:
    using ObjectHandle = std::weak_ptr<platform::SceneObject>;

    // Model id → {"model", "texture", "skeleton"}; read once.
    static inline ProgramState<TezJson::JsonData> modelJson{"WarGenCon.modelJson", nullptr};
    // Bone names below the model's first child (to the neck, then to each hand) and the horse's
    // seat below the horse's first child. The sample models use neutral rig names; their chains
    // are shorter than a modelling package's, as a template nests only so deep. "Bone009" keeps
    // its name.
    static constexpr std::array<std::string_view, 2> horseArr{"Saddle_Dark", "CharacterBindPoint"};
    static constexpr std::array<std::string_view, 5> basicArr{"Bone009", "Rig", "Rig Pelvis", "Rig Spine",
                                                              "Rig Neck"};
    static constexpr std::array<std::string_view, 3> lArr{"Rig L UpperArm", "Rig L Forearm", "Rig L Hand"};
    static constexpr std::array<std::string_view, 3> rArr{"Rig R UpperArm", "Rig R Forearm", "Rig R Hand"};
    static constexpr platform::Vector3 defWeaponAngle{0, 90, 0};
    // Tints: 0 normal, 1 acted.
    static constexpr std::array<platform::Color, 2> skMR{platform::Color{1, 1, 1, 1},
                                                         platform::Color{0.3f, 0.3f, 0.3f, 1}};
    // Shown instead of a model id the table does not know (or a refused name).
    static constexpr std::string_view fallbackModelID = "gm1023";

    std::string modelPath;
    std::string texturePath;
    std::string skeletonPath;
    ObjectHandle genItem;
    ObjectHandle horseItem;
    LiveComponent<TezAnimatorControlBase> horseAnimatorControl;
    std::shared_ptr<platform::AssetObject> genTexture;
    std::shared_ptr<platform::AssetObject> genSkeleton;
    // The general record; none outside battles.
    std::weak_ptr<GenData> genData;
    ObjectHandle horseTr;
    ObjectHandle weaponTr;
    ObjectHandle weaponTr_L;
    ObjectHandle weaponTr_R;
    ObjectHandle weaponObjL;
    ObjectHandle weaponObjR;
    bool needWeapon = true;
    // The side (0 or 1): the weapon skin; on the world map the default horse colour.
    int flag_test = 0;
    // Horse colour 0-9.
    int horseIndex = 0;
    std::string modelID_test;
    // Body type 0 or 1.
    int roleType_test = 0;
    // Troop type 0-3; 2 is cavalry.
    int adaptIndex_test = 0;
    ObjectHandle shadowObj;
    std::map<std::string, ObjectHandle> fxObjDic;
    // The model ignores the board's play speed.
    bool lockSpeed = false;
    // A rider model is shown.
    bool showGen = true;
    bool isDestroy = false;
    LiveComponent<TezAnimatorControlBase> tezAnimatorControl;
    bool loadDone = false;
    // A texture, controller or template failed to load: the build stopped, loadDone stays false.
    bool loadFailed = false;
    bool hideWeapon = false;
    std::string nearClipName;
    int nowColorIndex = 0;
    // Taken at the first tint change.
    std::vector<LiveComponent<platform::SkinnedMeshRenderer>> skinnedMeshRenderers;
    // The test hook's skill.
    std::string skillID;
    std::string fxName;
    int fxMode = 0;
    float delayPar = 1;

    // The battle model of a general: side from its flag, then its id.
    void InitGen(const GenDataPtr& gen);
    void InitGenByID(const std::string& genID, int role, int adapt, int layerIndex, bool twoSided,
                     bool lockSpeed, bool showGen);
    void InitGen(const std::string& modelID, int roleType, int adaptIndex, int layerIndex, bool twoSided,
                 bool lockSpeed);

    // The model's side of a clip: sounds, horse, weapons.
    void PlayAni(const std::string& clipName, int times, float speed);
    void Play_ready(float speed);
    void Play_walk(float speed);
    void Play_run(float speed);
    // True hides the weapons.
    void SetWeaponVis(bool vis);
    void SetColor(int index);
    void ShowFX(const std::string& id, const std::string& path);
    void DisFX(const std::string& id);
    void DisAllFX();
    void CaseShadow();
    void DisShadow();
    platform::Vector3 GetShadowPos() const;
    void Release();
    // Test hook: gives the attached general the skill `skillID` (and one effect step of fxName).
    void SetSkill();

    void SetWeapon();
    void SetHorse();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("needWeapon", &WarGenCon::needWeapon)
            .Field("flag_test", &WarGenCon::flag_test)
            .Field("modelID_test", &WarGenCon::modelID_test)
            .Field("roleType_test", &WarGenCon::roleType_test)
            .Field("adaptIndex_test", &WarGenCon::adaptIndex_test)
            .Field("skillID", &WarGenCon::skillID)
            .Field("fxName", &WarGenCon::fxName)
            .Field("fxMode", &WarGenCon::fxMode)
            .Field("delayPar", &WarGenCon::delayPar);
    }

  protected:
    void OnDestroy() override;

  private:
    static platform::Routine LoadIE(LiveComponent<WarGenCon> self, int layerIndex, bool twoSided, int build);
    // The loading routine's steps once the assets are in; false where the build stops.
    bool BuildModel(int layerIndex, bool twoSided);
    static void LoadModelJson();
    platform::SceneObject* Model() const;
    platform::SceneObject* ModelFirstChild() const;
    // A pooled instance of the template under the parent; null (logged) for a refused path.
    static platform::SceneObject* Pooled(std::string_view path, platform::SceneObject* parent);
    void HangWeapon(ObjectHandle& slot, const ObjectHandle& hand, std::string_view path);
    void ReturnObject(ObjectHandle& handle);

    platform::RoutineHandle loadCor_;
    // The general id the model was built for (weapon choice and sounds read its table entry).
    std::string genID_;
    // Bumped at every build, so that a load of an earlier build answers nothing.
    int buildGeneration_ = 0;
    bool skinnedCollected_ = false;
    int layerIndex_ = -1;
};

}  // namespace tez
