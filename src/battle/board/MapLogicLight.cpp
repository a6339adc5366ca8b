// The stage light, the battle shaders and the two screen-effect systems of the main camera.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "battle/board/MapLogic.h"
#include "config/GameCFG.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetKey.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MobileScreenEffect.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::Color;
using platform::MobileScreenEffect;
using platform::MobileScreenEffectSettings;
using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// These values index shaderStr, shaders and the property lists in RegisterShaders alike, so a
// change of order has to be made in all of them together.
enum ShaderIndex { kXRay = 0, kLit = 1, kParticleUnlit = 2 };

// The script keys of the screen-effect values.
struct ValueKey {
    std::string_view key;
    float MobileScreenEffectSettings::*setting;
};
// Keys match by exact spelling and case, and some differ from their member: "Offset" writes
// aberrationOffset and "LutAmount" writes lutAmount. The colour keys "cf" and "vc" are absent
// because their settings are not floats.
constexpr ValueKey kValueKeys[] = {
    {"bloomAmount", &MobileScreenEffectSettings::bloomAmount},
    {"bloomDiffuse", &MobileScreenEffectSettings::bloomDiffuse},
    {"bloomThreshold", &MobileScreenEffectSettings::bloomThreshold},
    {"bloomSoftness", &MobileScreenEffectSettings::bloomSoftness},
    {"LutAmount", &MobileScreenEffectSettings::lutAmount},
    {"contrast", &MobileScreenEffectSettings::contrast},
    {"brightness", &MobileScreenEffectSettings::brightness},
    {"saturation", &MobileScreenEffectSettings::saturation},
    {"exposure", &MobileScreenEffectSettings::exposure},
    {"gamma", &MobileScreenEffectSettings::gamma},
    {"sharpness", &MobileScreenEffectSettings::sharpness},
    {"Offset", &MobileScreenEffectSettings::aberrationOffset},
    {"FishEyeDistortion", &MobileScreenEffectSettings::fishEyeDistortion},
    {"GlitchAmount", &MobileScreenEffectSettings::glitchAmount},
    {"LensDistortion", &MobileScreenEffectSettings::lensDistortion},
    {"VignetteAmount", &MobileScreenEffectSettings::vignetteAmount},
    {"VignetteSoftness", &MobileScreenEffectSettings::vignetteSoftness},
};

// Returns a pointer to member, so the caller picks the settings object it applies to. An unknown
// key gives null; SetMobilePostProcessingVal checks for that, while RampOrZero dereferences the
// result directly and must be given keys from the table.
float MobileScreenEffectSettings::*SettingOf(std::string_view key) {
    for (const ValueKey& entry : kValueKeys)
        if (entry.key == key) return entry.setting;
    return nullptr;
}

// The object that carries the kept screen-effect component: the pointer is good only while it lives.
std::weak_ptr<SceneObject>& MobilePostProcessingObject() {
    static ProgramState<std::weak_ptr<SceneObject>> object{"MapLogicLight.mobilePostProcessingObject"};
    return object;
}

// LUT names whose load is under way, so that a second call before the answer loads nothing more.
std::unordered_set<std::string>& LutsLoading() {
    static ProgramState<std::unordered_set<std::string>> names{"MapLogicLight.lutsLoading"};
    return names;
}

// True when the component is still on the living object (compared by address, never read).
bool StillOn(const std::weak_ptr<SceneObject>& handle, const platform::Component* component) {
    // The handle decides whether the object still lives; the component pointer may dangle by then,
    // which is why it is compared and not dereferenced. The locked shared_ptr keeps the object
    // alive during the scan.
    if (component == nullptr) return false;
    const std::shared_ptr<SceneObject> object = handle.lock();
    if (!object || object->IsDestroyed()) return false;
    return std::any_of(object->Components().begin(), object->Components().end(),
                       [component](const auto& c) { return c.get() == component; });
}

// The kept component without a new look-up (and so without its error line); null when it went.
MobileScreenEffect* KeptMobilePostProcessing() {
    // Clearing the stale pointer here makes the next GetMobilePostProcessing search the main
    // camera again.
    if (!StillOn(MobilePostProcessingObject(), MapLogic::mobilePostProcessing))
        MapLogic::mobilePostProcessing = nullptr;
    return MapLogic::mobilePostProcessing;
}

// Does not clamp t. The ramps call it while elapsed is below duration, so t stays under 1: from
// 0.2 to 0.5 at t = 0.5 gives 0.35.
float Lerp(float from, float to, float t) {
    return from + t * (to - from);
}

// Seconds of real time since `start`.
double RealSince(double start) {
    return platform::Engine::RealtimeSinceStartup() - start;
}

// Erasing the entry drops the routine's handle, which ends the ramp. A key with no entry is left
// alone.
void StopPostEffRoutine(std::string_view key) {
    if (auto it = MapLogic::postEffCors.find(key); it != MapLogic::postEffCors.end())
        MapLogic::postEffCors.erase(it);
}

// A new ramp of the key replaces its running one (the handle's assignment stops the old).
void StartPostEffRoutine(const std::string& key, platform::Routine routine) {
    // The old ramp goes first because a new routine writes its start value as soon as it is
    // started, before the map entry is assigned.
    StopPostEffRoutine(key);
    MapLogic::postEffCors[key] = UIClass::StartRoutine(std::move(routine));
}

// For each key: its value ramp from the present value when the action has the key, else 0.
void RampOrZero(const JsonData& action, MobileScreenEffect& effect,
                std::initializer_list<std::string_view> keys) {
    // Keys the action leaves out are reset, not kept, so each action describes the complete state
    // of its effect group.
    for (std::string_view key : keys) {
        if (action.ContainsKey(key)) {
            // The present value is read before the old ramp is stopped, so a replacement ramp
            // carries on from wherever the running one had got to.
            const float present = effect.settings().*SettingOf(key);
            StartPostEffRoutine(std::string(key),
                                MapLogic::PostEffChangeIE(action, std::string(key), present));
        } else {
            // The running ramp must end before the 0 is written, or its next frame would overwrite
            // it.
            StopPostEffRoutine(key);
            MapLogic::SetMobilePostProcessingVal(key, 0);
        }
    }
}

// The colour ramp of "cf" or "vc" when the action has its red key, else the colour at once.
void RampColorOr(const JsonData& action, const std::string& key, Color& setting, Color fallback) {
    // Red alone decides whether there is a ramp; green or blue missing beside it count as 0 in
    // PostEffChangeIE. An action with just green or blue therefore gets the fallback colour.
    if (action.ContainsKey(key + "R")) {
        // The routine takes its start colour by value, so it keeps the colour of this moment while
        // it writes to the same setting.
        StartPostEffRoutine(key, MapLogic::PostEffChangeIE(action, key, setting));
    } else {
        StopPostEffRoutine(key);
        setting = fallback;
    }
}

}  // namespace

void MapLogic::RegisterShaders() {
    using platform::ShaderProperty;
    using platform::ShaderPropertyType;
    constexpr auto kFloat = ShaderPropertyType::Float;
    constexpr auto kColor = ShaderPropertyType::Color;
    constexpr auto kTexture = ShaderPropertyType::Texture;
    // What the general model writes: its texture as the main and the emission map, the emission
    // colour (with the keyword "_EMISSION") and the tint.
    const auto model = [&] {
        return std::vector<ShaderProperty>{{"_MainTex", kTexture},
                                           {"_Color", kColor, Color::White()},
                                           {"_EmissionMap", kTexture},
                                           {"_EmissionColor", kColor, Color{0, 0, 0, 1}}};
    };
    // Starts from the model's properties, so the particle shader accepts all that the general
    // model writes and adds one property of its own.
    std::vector<ShaderProperty> particle = model();
    // The particle shader's blend of texture and vertex colour; 3 lets the texture's own show.
    particle.emplace_back("_ColorMode", kFloat, 0.0f);
    // The lists stand in ShaderIndex order: x-ray and lit share the model's properties, and the
    // particle list is last. shaderStr may not have more entries than this array.
    const std::vector<ShaderProperty> properties[] = {model(), model(), particle};
    // A name that is already registered is skipped, so calling this again keeps the existing
    // shader objects, and materials that hold them still compare equal in SetShader.
    for (size_t i = 0; i < shaderStr.size(); ++i)
        if (platform::Shader::Find(shaderStr[i]) == nullptr)
            platform::Shader::Register(std::string(shaderStr[i]), properties[i]);
}

// Handle and component are stored as a pair, since StageLight tests the second against the first.
// Passing null forgets the stage light.
void MapLogic::SetStageLight(SceneObject* lightObject) {
    lightTr = lightObject != nullptr ? lightObject->Handle() : std::weak_ptr<SceneObject>();
    light = lightObject != nullptr ? lightObject->GetComponent<platform::Light>() : nullptr;
}

platform::Light* MapLogic::StageLight() {
    // Checked anew on each call, because the stage object can be destroyed while these statics
    // stay behind.
    return StillOn(lightTr, light) ? light.Get() : nullptr;
}

void MapLogic::SetLight(const JsonData& lightData) {
    platform::Light* stageLight = StageLight();
    if (stageLight == nullptr) return;
    const bool isObject = lightData && lightData.IsObject();
    // The shadow strength is the gate for the whole change: without a numeric "lStrength", angles,
    // colour and intensity in the data are ignored. A number written as text counts as missing.
    if (const auto strength = isObject ? JsonReads::FloatIfNumber(lightData, "lStrength") : std::nullopt) {
        stageLight->SetShadowStrength(*strength);
        platform::Transform& tr = stageLight->Object()->GetTransform();
        // The present angles fill in for whichever of the two the data lacks, and z is carried
        // over unchanged.
        const platform::Vector3 now = tr.EulerAngles();
        tr.SetEulerAngles({JsonReads::FloatIfNumber(lightData, "lRotX").value_or(now.x),
                           JsonReads::FloatIfNumber(lightData, "lRotY").value_or(now.y), now.z});
        // Red gates the colour as the strength gates the rest. Missing green or blue keep the
        // light's own, and alpha becomes 1.
        if (const auto red = JsonReads::FloatIfNumber(lightData, "lCR")) {
            const Color was = stageLight->color();
            stageLight->SetColor({*red, JsonReads::FloatIfNumber(lightData, "lCG").value_or(was.g),
                                  JsonReads::FloatIfNumber(lightData, "lCB").value_or(was.b), 1});
        }
        if (const auto intensity = JsonReads::FloatIfNumber(lightData, "lIntensity"))
            stageLight->SetIntensity(*intensity);
    }
    // Read back even when the data changed nothing, because SetLightIntensity scales from this
    // stored base.
    lightIntensity = stageLight->intensity();
}

void MapLogic::SetLightIntensity(float f) {
    // Multiplies the stored base and not the light's current intensity, so repeated calls do not
    // accumulate: with a base of 1.2, a factor of 0.5 gives 0.6 and a later factor of 1 gives 1.2
    // again.
    if (platform::Light* stageLight = StageLight()) stageLight->SetIntensity(lightIntensity * f);
    // The ambient light falls with the square of the factor, to 0.25 at 0.5, and is set even when
    // there is no stage light.
    platform::RenderSettings::SetAmbientIntensity(f * f);
}

void MapLogic::SetLightShadows() {
    // Applies the current showShadows to the light, so it has to be called again after that flag
    // or the stage light changes.
    if (platform::Light* stageLight = StageLight())
        stageLight->SetShadows(showShadows ? platform::LightShadows::Soft : platform::LightShadows::None);
}

void MapLogic::SetShader(SceneObject* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    // Each shader is looked up until it is found and then kept. One that is still unregistered
    // stays null and is tried again on the next call.
    for (size_t i = 0; i < shaders.size(); ++i)
        if (shaders[i] == nullptr) shaders[i] = platform::Shader::Find(shaderStr[i]);
    // The x-ray shader is looked up with the others; the see-through scenery applies its own.
    for (platform::Renderer* renderer : object->GetComponentsInChildren<platform::Renderer>()) {
        // The name is matched anywhere in the text, so "x/shadow.prefab" is skipped too and keeps
        // its own shader.
        if (renderer->Object()->Name().find("shadow.prefab") != std::string::npos) continue;
        const std::shared_ptr<platform::Material> material = renderer->material();
        if (material == nullptr) continue;
        // The material's name picks the shader: one containing "1016" takes the particle shader,
        // and the rest take the lit one.
        if (material->name().find("1016") != std::string::npos) {
            const auto& unlit = shaders[kParticleUnlit];
            // The null test sits inside this branch, so when the particle shader is not found such
            // a material keeps its look and does not fall through to the lit shader.
            if (unlit != nullptr && material->shader() != unlit) {
                material->SetShader(unlit);
                // Written just on the switch. A material that already has the particle shader
                // keeps the colour mode it was given.
                material->SetFloat("_ColorMode", 3);
            }
        } else if (shaders[kLit] != nullptr && material->shader() != shaders[kLit]) {
            material->SetShader(shaders[kLit]);
        }
    }
}

void MapLogic::SetPostProcess() {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return;
    // Needs both the registered "WarChessMod" window and a quality of 3 or more; quality 2 in
    // battle, or quality 3 outside it, switches post-processing off.
    camera->SetPostProcessing(ModManage::GetModByName("WarChessMod") != nullptr &&
                              TezModBase::renderQualityNow > 2);
}

void MapLogic::SetPostProcessInfo(const std::string& postID) {
    const JsonData table = GameCFG::GetConfig("postProcess");
    if (!table || !table.IsObject()) return;
    JsonData preset;
    // An unknown ID leaves the preset empty, and an entry that is not an object is treated the
    // same way: both fall back to "default". With no usable default either, the profile is left as
    // it is.
    if (table.ContainsKey(postID)) preset = table[postID];
    if (!preset || !preset.IsObject()) preset = table.ContainsKey("default") ? table["default"] : JsonData();
    if (!preset || !preset.IsObject()) return;
    SceneObject* postObject = SceneObject::Find("PostObject");
    auto* volume = postObject != nullptr ? postObject->GetComponent<platform::PostProcessVolume>() : nullptr;
    if (volume == nullptr) return;
    // Held by reference, so the writes below land in the volume's own profile.
    platform::PostProcessProfile& profile = volume->profile();
    // A value the preset lacks keeps the profile's own.
    const auto write = [&preset](std::string_view key, float& target) {
        target = JsonReads::FloatIfNumber(preset, key).value_or(target);
    };
    write("AO_Intensity", profile.ambientOcclusion.intensity);
    write("AO_ThicknessModifier", profile.ambientOcclusion.thicknessModifier);
    write("Bl_Intensity", profile.bloom.intensity);
    write("Bl_Threshold", profile.bloom.threshold);
    write("CG_Contrast", profile.colorGrading.contrast);
}

MobileScreenEffect* MapLogic::GetMobilePostProcessing() {
    // The cheap path: as long as the component found earlier is still on its object, the camera is
    // not searched.
    if (MobileScreenEffect* kept = KeptMobilePostProcessing()) return kept;
    // No main camera (a battle played without a screen): nothing to post-process, nothing to say.
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return nullptr;
    auto* effect = camera->Object()->GetComponent<MobileScreenEffect>();
    if (effect == nullptr) {
        Logger::Error("[MapLogic] GetMobilePostProcessing 主摄像机上没有屏幕后处理组件，后处理无法运行");
        return nullptr;
    }
    // The pointer and its owner's handle have to change together. With an old handle, StillOn
    // would reject the new component, and each later value write would find nothing.
    mobilePostProcessing = effect;
    MobilePostProcessingObject() = camera->Object()->Handle();
    return effect;
}

void MapLogic::RecoveryPost() {
    // A ramp left running would write its effect again after the reset, into the next screen.
    postEffCors.clear();
    MobileScreenEffect* effect = GetMobilePostProcessing();
    if (effect == nullptr) return;
    // Just the listed settings are reset. The filter colour, the image-filtering switch and the
    // source LUT keep their values across a recovery.
    effect->SetEnabled(false);
    MobileScreenEffectSettings& s = effect->settings();
    s.bloom = false;
    s.bloomAmount = s.bloomDiffuse = s.bloomThreshold = s.bloomSoftness = 0;
    s.lut = false;
    s.lutAmount = 0;
    s.contrast = s.brightness = s.saturation = s.exposure = s.gamma = s.sharpness = 0;
    s.chromaticAberration = false;
    s.aberrationOffset = s.fishEyeDistortion = s.glitchAmount = 0;
    s.distortion = false;
    s.lensDistortion = 0;
    s.vignette = false;
    s.vignetteColor = {0, 0, 0, 1};
    s.vignetteAmount = 0;
    // This one rests slightly above 0, unlike the amounts. A Vignette action without
    // "VignetteSoftness" does write a plain 0.
    s.vignetteSoftness = 0.0001f;
}

void MapLogic::SetMobilePostProcessingVal(std::string_view key, float value) {
    // Uses the kept component without searching, so GetMobilePostProcessing must have found it
    // first. If the camera goes while a ramp runs, its remaining writes do nothing.
    MobileScreenEffect* effect = KeptMobilePostProcessing();
    float MobileScreenEffectSettings::*setting = SettingOf(key);
    if (effect != nullptr && setting != nullptr) effect->settings().*setting = value;
}

void MapLogic::SetSourceLut(const std::string& name) {
    // A texture loaded before is applied at once, with no request to the bridge.
    if (auto it = sourceLutDic.find(name); it != sourceLutDic.end()) {
        if (MobileScreenEffect* effect = KeptMobilePostProcessing())
            effect->settings().sourceLut = it->second;
        return;
    }
    const std::string path = "Shader/LUTS/LUT_" + name + ".png";
    // The name comes from a stage script: one plain segment, never a way out of the LUT folder.
    if (name.find('/') != std::string::npos || !platform::AssetKey::Refusal(path).empty()) {
        Logger::Error("后处理 SetSourceLut 加载失败：{0}", Logger::Excerpt(path));
        return;
    }
    // insert reports false when the name is already there, and the pending answer then serves this
    // call too. The name is entered before the request, so the callback finds it whenever it runs.
    if (!LutsLoading().insert(name).second) return;
    BridgingClass::Current().LoadAssetAsync(
        path, platform::AssetType::Texture,
        [name, path](const BridgingClass::Asset& asset) {
            // Removed before the result is examined, so a failed load can be asked for again.
            LutsLoading().erase(name);
            // The cast of a null asset is null, so a failed load and an asset of another kind
            // share one error path.
            const auto* picture = dynamic_cast<const platform::TextureAsset*>(asset.get());
            if (picture == nullptr || picture->texture == nullptr) {
                Logger::Error("后处理 SetSourceLut 加载失败：{0}", path);
                return;
            }
            // Stored even if the component has gone meanwhile, which spares the next battle the
            // load.
            sourceLutDic[name] = picture->texture;
            // The component is looked up at answer time, not captured, because the camera may have
            // been destroyed during the load.
            if (MobileScreenEffect* effect = KeptMobilePostProcessing())
                effect->settings().sourceLut = picture->texture;
        },
        true);
}

// The parameters are taken by value because the coroutine outlives the call: references would
// dangle after the first wait.
platform::Routine MapLogic::PostEffChangeIE(JsonData action, std::string key, float startValue) {
    // Scripts give percentages: 50 becomes 0.5. An explicit start under key + "S" is scaled
    // likewise, while startValue is already in the setting's own unit.
    const float end = JsonReads::FloatIfNumber(action, key).value_or(0) * 0.01f;
    const std::optional<float> given = JsonReads::FloatIfNumber(action, key + "S");
    const float start = given ? *given * 0.01f : startValue;
    const double duration = JsonReads::FloatIfNumber(action, key + "Time").value_or(0);
    SetMobilePostProcessingVal(key, start);
    const double begin = platform::Engine::RealtimeSinceStartup();
    // A missing or zero time skips the loop, so the division below is not reached and the end
    // value is written during the start call.
    for (double elapsed = RealSince(begin); elapsed < duration; elapsed = RealSince(begin)) {
        SetMobilePostProcessingVal(key, Lerp(start, end, static_cast<float>(elapsed / duration)));
        co_await platform::NextFrame();
    }
    // The last frame seldom falls exactly on the duration, so the end value is written outright.
    SetMobilePostProcessingVal(key, end);
}

platform::Routine MapLogic::PostEffChangeIE(JsonData action, std::string key, Color startColor) {
    // Unlike the float values, colour channels are not percentages: 0.5 stays 0.5. Alpha is 0
    // during the ramp and at its end, whatever alpha the start colour had.
    const Color end{JsonReads::FloatIfNumber(action, key + "R").value_or(0),
                    JsonReads::FloatIfNumber(action, key + "G").value_or(0),
                    JsonReads::FloatIfNumber(action, key + "B").value_or(0), 0};
    const double duration = JsonReads::FloatIfNumber(action, key + "Time").value_or(0);
    // Any key other than "cf" writes to the vignette colour.
    const bool filter = key == "cf";
    const auto write = [filter](Color color) {
        if (MobileScreenEffect* effect = KeptMobilePostProcessing())
            (filter ? effect->settings().filterColor : effect->settings().vignetteColor) = color;
    };
    const double begin = platform::Engine::RealtimeSinceStartup();
    for (double elapsed = RealSince(begin); elapsed < duration; elapsed = RealSince(begin)) {
        const float t = static_cast<float>(elapsed / duration);
        write({Lerp(startColor.r, end.r, t), Lerp(startColor.g, end.g, t), Lerp(startColor.b, end.b, t), 0});
        co_await platform::NextFrame();
    }
    write(end);
}

void MapLogic::PostEff_WarChessAction(const JsonData& action, const std::function<void(bool)>& callback) {
    MobileScreenEffect* effect = GetMobilePostProcessing();
    // The component is tested before the action, and either failure answers the callback with
    // false. The nested branches merely choose the log line.
    if (effect == nullptr || !action || !action.IsObject()) {
        if (effect != nullptr) {
            Logger::Error("[MapLogic] PostEff_WarChessAction 动作不是对象");
        } else if (platform::Camera::main() == nullptr) {
            // No screen (GetMobilePostProcessing has said it when a camera lacks the component).
            Logger::Warning("[MapLogic] PostEff_WarChessAction 没有主摄像机，后处理无处可设");
        }
        if (callback) callback(false);
        return;
    }
    // Switched on while the group is set up; the action's "e" decides the final state at the end.
    effect->SetEnabled(true);
    MobileScreenEffectSettings& s = effect->settings();
    const std::string p = JsonReads::TextForm(action, "p");
    if (p == "ColorGrading") {
        // The image-filtering switch stays as it is.
        RampOrZero(action, *effect,
                   {"saturation", "brightness", "contrast", "exposure", "sharpness", "gamma"});
        RampColorOr(action, "cf", s.filterColor, Color::White());
    } else if (p == "Bloom") {
        s.bloom = true;
        RampOrZero(action, *effect, {"bloomAmount", "bloomDiffuse", "bloomSoftness", "bloomThreshold"});
    } else if (p == "LUT") {
        s.lut = true;
        RampOrZero(action, *effect, {"LutAmount"});
        // The load may finish long after the callback has answered true, so success here does not
        // mean that the LUT is in place.
        if (action.ContainsKey("SourceLut")) SetSourceLut(JsonReads::TextForm(action, "SourceLut"));
    } else if (p == "ChromaticAberration") {
        s.chromaticAberration = true;
        RampOrZero(action, *effect, {"Offset", "FishEyeDistortion", "GlitchAmount"});
    } else if (p == "Distortion") {
        s.distortion = true;
        RampOrZero(action, *effect, {"LensDistortion"});
    } else if (p == "Vignette") {
        // As the stage scripts were written: the values are set, the vignette switch is not.
        RampOrZero(action, *effect, {"VignetteAmount", "VignetteSoftness"});
        RampColorOr(action, "vc", s.vignetteColor, Color{0, 0, 0, 1});
    } else {
        Logger::Error("PostEff_WarChessAction 尚未支持的后处理类型：{0}", Logger::Excerpt(p));
        if (callback) callback(false);
        return;
    }
    // Only 1 leaves the component on; a missing "e" counts as 0. Ramps go on writing their values
    // while it is off.
    effect->SetEnabled(JsonReads::IntOrNumberText(action, "e", 0) == 1);
    if (callback) callback(true);
}

}  // namespace tez
