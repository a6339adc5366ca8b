#include "platform/graphics/GameShaders.h"

#include "platform/graphics/Shader.h"

namespace tez::platform {

namespace {

constexpr auto kFloat = ShaderPropertyType::Float;
constexpr auto kInt = ShaderPropertyType::Int;
constexpr auto kVector = ShaderPropertyType::Vector;
constexpr auto kColor = ShaderPropertyType::Color;
constexpr auto kTexture = ShaderPropertyType::Texture;
constexpr Color kWhite = Color::White();

}  // namespace

void GameShaders::Register() {
    // The plain UI look: a graphic's texture tinted by its colour.
    Shader::Register(std::string(kUiDefault), {{"_MainTex", kTexture}, {"_Color", kColor, kWhite}});
    // Gray looks of image elements (material "Material/UI/UI_Gray").
    Shader::Register("UI/Gray", {{"_MainTex", kTexture},
                                 {"_Brightness", kFloat, 1.0f},
                                 {"_Saturation", kFloat, 1.0f},
                                 {"_Contrast", kFloat, 1.0f},
                                 {"_Alpha", kFloat, 1.0f}});
    // The look that image groups switch on ("Material/UI/UI_Grap").
    Shader::Register("UI/Grap", {{"_MainTex", kTexture}});
    // Screen transitions of windows ("Material/UI/UI_TransitionUI").
    Shader::Register("UI/TransitionUI", {{"_MainTex", kTexture},
                                         {"_TransitionTex", kTexture},
                                         {"_TranType", kInt},
                                         {"_TranColor", kVector, Vector4{0, 0, 0, 1}},
                                         {"_Progress", kFloat}});
    // The tutorial's mask: darkens all but the rectangle _MinX.._MaxX x _MinY.._MaxY (screen
    // fractions, y from the bottom), with a border _xCaseDistance / _yCaseDistance wide round it
    // ("Material/UI/UI_Blackout").
    Shader::Register("UI/Blackout", {{"_MainTex", kTexture},
                                     {"_Color", kColor, Color{0, 0, 0, 0.8f}},
                                     {"_MinX", kFloat},
                                     {"_MaxX", kFloat, 100000.0f},
                                     {"_MinY", kFloat},
                                     {"_MaxY", kFloat, 100000.0f},
                                     {"_xCaseDistance", kFloat},
                                     {"_yCaseDistance", kFloat}});
    // The tutorial pointer's frame: corner marks _CaseVal of the side long, pulsing by _Range, with
    // aspect corrections _ScaleX / _ScaleY ("Material/Animation/Ani_FourSquareShrink").
    Shader::Register("Animation/FourSquareShrink", {{"_MainTex", kTexture},
                                                    {"_CaseVal", kFloat, 0.5f},
                                                    {"_Range", kFloat},
                                                    {"_ScaleX", kFloat, 1.1f},
                                                    {"_ScaleY", kFloat, 1.1f}});
    // The blurred backdrop ("Material/UI/UI_GaussianBlurLayer"): pass 0 down-samples, 1 and 2 blur.
    Shader::Register("UI/GaussianBlurLayer", {{"_MainTex", kTexture}, {"_DownSampleValue", kFloat}}, 3);
    // Hue, saturation and brightness of images ("Material/UI/UI_BasicColorAdjust").
    Shader::Register("UI/BasicColorAdjust", {{"_MainTex", kTexture},
                                             {"_Alpha", kFloat, 1.0f},
                                             {"_Saturation", kFloat, 1.0f},
                                             {"_Brightness", kFloat, 1.0f},
                                             {"_Hue", kFloat}});
    // An alpha mask over any UI graphic ("Material/UI/UI_AlphaMask").
    Shader::Register("UI/AlphaMask", {{"_MainTex", kTexture},
                                      {"_AlphaTex", kTexture},
                                      {"_XMove", kFloat},
                                      {"_YMove", kFloat},
                                      {"_XScale", kFloat, 1.0f},
                                      {"_YScale", kFloat, 1.0f},
                                      {"_Alpha", kFloat, 1.0f}});
    // The chroma key of story videos ("Material/ImageToKey").
    Shader::Register("Video/ImageToKey", {{"_MainTex", kTexture},
                                          {"_KeyColor", kColor, Color{0, 1, 0, 1}},
                                          {"_ColorCutoff", kFloat},
                                          {"_ColorFeathering", kFloat},
                                          {"_MaskFeathering", kFloat},
                                          {"_Sharpening", kFloat},
                                          {"_Despill", kFloat},
                                          {"_DespillLuminanceAdd", kFloat},
                                          {"_TintColor", kColor, kWhite}});
    // Skeletons in the UI, with their gray look and the edge fades of their transition script.
    Shader::Register("Spine/SkeletonGraphic", {{"_MainTex", kTexture},
                                               {"_Saturation", kFloat, 1.0f},
                                               {"_Contrast", kFloat, 1.0f},
                                               {"_Brightness", kFloat, 1.0f},
                                               {"_BottomAlphaStart", kFloat},
                                               {"_BottomAlphaEnd", kFloat},
                                               {"_LeftAlphaStart", kFloat},
                                               {"_LeftAlphaEnd", kFloat},
                                               {"_RightAlphaStart", kFloat},
                                               {"_RightAlphaEnd", kFloat}});
    // The broadcast banner's text and inline sprites, faded at both ends by the banner's share of
    // the screen width, so no mask is needed.
    Shader::Register(std::string(kMarqueeText), {{"_MainTex", kTexture},
                                                 {"_FaceColor", kColor, kWhite},
                                                 {"_ActualWidth", kFloat, 1.0f},
                                                 {"_EdgeFade", kFloat},
                                                 {"_OutlineColor", kColor, Color{0, 0, 0, 1}},
                                                 {"_OutlineWidth", kFloat},
                                                 {"_OutlineSoftness", kFloat}});
    Shader::Register(std::string(kMarqueeSprite),
                     {{"_MainTex", kTexture}, {"_ActualWidth", kFloat, 1.0f}, {"_EdgeFade", kFloat}});
    // Battle scenery seen through while it hides a general (trees lighter).
    Shader::Register("Battle/SeeThrough", {{"_MainTex", kTexture}, {"_Alpha", kFloat, 0.4f}});
    // The off-screen 3D view copied to the screen (render scaling).
    Shader::Register(std::string(kUnlitTexture), {{"_MainTex", kTexture}});
    // Dressed characters (their parts, and the material of a merge with a packed atlas).
    Shader::Register(std::string(kCharacterLit), {{"_MainTex", kTexture}, {"_Color", kColor, kWhite}});
    Shader::Register(std::string(kMobileDiffuse), {{"_MainTex", kTexture}});
    // The four-value radar quad of attribute widgets.
    Shader::Register("UI/Quad", {{"_MainTex", kTexture},
                                 {"_ConnerLeftUp", kVector},
                                 {"_ConnerRightUp", kVector},
                                 {"_ConnerRightDown", kVector},
                                 {"_ConnerLeftDown", kVector}});
}

}  // namespace tez::platform
