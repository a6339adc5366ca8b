/*
 * Puts a style and a string on the plain text component of the control's object. CorrInfo works in
 * a fixed order: style, string, width-based font size, then measured width and height, because
 * each measurement depends on what was set before it. AdjustOtherInfoLast then fits the rect's
 * height to an overflowing text. SetText feeds the same pass by storing its string in textKey and
 * marking it as a literal in setTextType.
 */
#include "ui/controls/TextControl.h"

#include <vector>

#include "config/LanguageCFG.h"
#include "config/TextStyleCFG.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "platform/assets/BuiltinResources.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/TezModBase.h"

namespace tez {

using platform::ContentSizeFitter;
using platform::Text;

// The component is cached once found; while it is null each call searches again, so callers must
// handle null.
Text* TextControl::GetText() {
    if (m_Txt == nullptr && Object() != nullptr) m_Txt = Object()->GetComponent<Text>();
    return m_Txt;
}

TezModBase* TextControl::GetTezModBase(const platform::SceneObject* object) {
    return object == nullptr ? nullptr : object->GetComponentInParent<TezModBase>(true);
}

void TextControl::Awake() {
    TextKeyBase::Awake();
    if (TezModBase* mod = GetTezModBase(Object())) mod->ProgrammerText();
}

std::string TextControl::ObjectPath(const platform::SceneObject* object) {
    std::vector<const std::string*> names;
    const platform::SceneObject* o = object == nullptr ? nullptr : object->Parent();
    // Names are gathered from the parent upwards and joined in reverse, giving "Root/Panel/Name".
    // Beyond 100 ancestors the top of the path is cut off.
    for (int i = 0; o != nullptr && i < 100; ++i, o = o->Parent()) names.push_back(&o->Name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += **it + "/";
    if (object != nullptr) path += object->Name();
    return path;
}

void TextControl::CheckInstanceError(const platform::SceneObject* object, const TextStyleFormat& format) {
    if (format.font == nullptr)
        Logger::Error("这个预制物的字体设置不对头，请检查一下: " + ObjectPath(object));
}

void TextControl::SetTextStyle(Text* text, const std::string& styleId, int typeId) {
    if (text == nullptr) return;
    if (typeId == -1) typeId = textTypeID;
    const TextStyleFormat& f =
        TextStyleFormat::GetStyleFormat(TextStyleCFG::GetStyleCFGTuple(styleId, typeId, this), false);
    CheckInstanceError(Object(), f);
    text->SetFont(f.font);
    text->SetFontSize(f.fontSize);
    // A style without a material keeps the current one, while a named material that fails to load
    // sets null.
    if (!f.material.empty()) {
        auto material = platform::BuiltinResources::Load<platform::MaterialAsset>(
            "Material/Fonts/" + f.material, platform::AssetType::Material);
        text->SetMaterial(material == nullptr ? nullptr : material->material);
    }
    text->SetFontStyle(f.fontStyle);
    if (f.lineSpacing != TextStyleFormat::kKeepLineSpacing)
        text->SetLineSpacing(static_cast<float>(f.lineSpacing));
    text->SetSupportRichText(f.supportRichText);
    // SetColor rather than the component's own setter, so that a grayed element stays gray when
    // its style is applied.
    SetColor(f.color);
    text->SetAlignByGeometry(f.alignByGeometry);
    text->SetHorizontalOverflow(disWordWrapping ? Text::HorizontalWrapMode::Overflow : f.horizontalOverflow);
    // The style decides the vertical overflow just when noVerticalOverflow is true; otherwise the
    // component keeps its own setting.
    if (noVerticalOverflow) text->SetVerticalOverflow(f.verticalOverflow);
    text->SetResizeTextForBestFit(f.resizeTextForBestFit);
}

void TextControl::CorrInfo() {
    Text* text = GetText();
    if (text == nullptr) return;
    // TakeStyleChange comes first because it also copies the template values into the "now" fields
    // used here.
    if (TakeStyleChange() && !nowTextStyleID.empty()) SetTextStyle(text, nowTextStyleID, nowTextTypeID);
    if (textKey.empty()) {
        text->SetText(textKey);
    } else {
        const std::string key = ReplaceEscapedBreaks(textKey);
        if (setTextType == 1) {
            text->SetText(key);
            // Cleared after one showing, so a later pass treats the same string as a language key.
            setTextType = 0;
        } else {
            text->SetText(LanguageCFG::GetText(key));
        }
    }
    if (fontSizeByWidth > 0) {
        int size = NumberUtils::TruncToInt(fontSizeByWidth * mW / 100);
        // Truncating text is capped at 72% of the height: 8% of a width of 250 gives 20, but a
        // height of 20 lowers it to 14.
        if (text->verticalOverflow() == Text::VerticalWrapMode::Truncate)
            size = std::min(size, NumberUtils::TruncToInt(0.72f * GetRectTransform().GetRect().height));
        if (text->fontSize() != size) text->SetFontSize(size);
    }
    if (const auto* fitter = Object()->GetComponent<ContentSizeFitter>()) {
        if (fitter->HorizontalFit() == ContentSizeFitter::FitMode::PreferredSize) mW = text->PreferredWidth();
        if (fitter->VerticalFit() == ContentSizeFitter::FitMode::PreferredSize) mH = text->PreferredHeight();
    }
}

void TextControl::AdjustOtherInfoLast() {
    Text* text = GetText();
    if (text == nullptr || text->verticalOverflow() != Text::VerticalWrapMode::Overflow) return;
    GetRectTransform().SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical,
                                                 GetPreferredHeight());
}

void TextControl::SetText(const std::string& text, bool dontClearCoroutine) {
    TextBase::SetText(text, dontClearCoroutine);
    // Key and flag must be set before AdjustInfo, which would otherwise look the literal up.
    textKey = text;
    setTextType = 1;
    AdjustInfo(true);
}

void TextControl::SetTextStyleID(const std::string& styleId, int fontType) {
    // The template's style fields stay untouched, so the next pass sees no change and this style
    // lasts until they differ.
    SetTextStyle(GetText(), styleId, fontType);
}

void TextControl::SetDisWordWrapping(bool val) {
    disWordWrapping = val;
    if (Text* text = GetText()) text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
}

float TextControl::GetPreferredWidth() {
    Text* text = GetText();
    if (text == nullptr) return 0;
    // With best fit the font adapts to the rect, so the rect gives the size.
    return text->resizeTextForBestFit() ? GetRectTransform().GetRect().width : text->PreferredWidth();
}

float TextControl::GetPreferredHeight() {
    Text* text = GetText();
    if (text == nullptr) return 0;
    return text->resizeTextForBestFit() ? GetRectTransform().GetRect().height : text->PreferredHeight();
}

platform::Vector2 TextControl::GetBoundsSize() {
    Text* text = GetText();
    if (text == nullptr) return {};
    return {text->PreferredWidth(), text->PreferredHeight()};
}

void TextControl::SetTextColor(platform::Color c) {
    // Bypasses the gray mixing that SetColor applies.
    if (Text* text = GetText()) text->SetColor(c);
}

}  // namespace tez
