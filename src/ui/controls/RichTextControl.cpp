/*
 * Shows text through a rich-text component: it turns emoji into sprite tags, cuts tags of unknown
 * sprites, applies styles and gray, and routes clicks by the link or sprite that was hit. The
 * immediate setters prepare the string, hand it to TextBase, store it in textKey and ask for a
 * layout; CorrInfo shows what textKey holds. The reveal setters prepare the whole string first and
 * leave the steps to TextBase, with emojiReveal telling SetText not to cut converted tags. Gray
 * materials and the gray sheet are shared between elements, and InitTextimgeGray has to run before
 * RefGray can give gray sprites.
 */
#include "ui/controls/RichTextControl.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <utility>

#include "config/LanguageCFG.h"
#include "config/TextStyleCFG.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/TextFormat.h"
#include "core/Utf16.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/text/TextElements.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/TextStyleFormat.h"

namespace tez {

using platform::Material;
using platform::RichText;
using platform::SpriteSheetAsset;

namespace {

// Both the writer in SpriteTag and the search in CutInvalidSprites use this prefix, so a change
// affects both.
constexpr std::string_view kSpriteTag = "<sprite name=";
constexpr std::string_view kFe0f = "-fe0f";
// The longest name tried for one emoji, in code points; a longer sequence can only match by its
// first ten.
constexpr size_t kEmojiWindow = 10;
constexpr size_t kBufferStart = 199;
constexpr size_t kBufferStep = 100;

// The sprite tag the emoji conversion writes: the name in double quotes.
std::string SpriteTag(std::string_view name) {
    return std::string(kSpriteTag) + "\"" + std::string(name) + "\">";
}

bool HasSprite(const SpriteSheetAsset* sheet, std::string_view name) {
    return sheet != nullptr && sheet->GetSpriteIndexFromName(name) >= 0;
}

// The sheet's names, for the many look-ups of one conversion (the sheet's own is a walk).
class SpriteNames {
  public:
    explicit SpriteNames(const SpriteSheetAsset* sheet) {
        // A null sheet leaves the set empty, so every look-up fails and ConvertEmoji needs no
        // separate case for it.
        if (sheet != nullptr) names_.insert(sheet->sprites.begin(), sheet->sprites.end());
    }
    bool Has(const std::string& name) const { return names_.contains(name); }

  private:
    std::unordered_set<std::string> names_;
};

// The name or one of its "-fe0f" variants that the sheet has; empty when none.
std::string FindSpriteVariant(const SpriteNames& names, const std::string& name) {
    if (names.Has(name)) return name;
    // The size test keeps a name that is nothing but the suffix from being cut to an empty one.
    // "263a-fe0f" falls back to "263a", and "1f642" to "1f642-fe0f".
    const bool ends = name.size() > kFe0f.size() && name.ends_with(kFe0f);
    const std::string other = ends ? name.substr(0, name.size() - kFe0f.size()) : name + std::string(kFe0f);
    return names.Has(other) ? other : std::string();
}

// Code points or code units as lower-case hex of at least four digits, joined by "-".
template <class Char>
std::string HexJoined(std::basic_string_view<Char> units) {
    std::string name;
    char digits[16];
    for (size_t i = 0; i < units.size(); ++i) {
        if (i > 0) name += '-';
        // U+0023 gives "0023" and U+1F600 gives "1f600"; a 32-bit value needs at most eight
        // digits, so the buffer has room.
        std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(units[i]));
        name += digits;
    }
    return name;
}

// The long press of a press that found no name with a parameter: ends at once.
platform::Routine NoLongPress() {
    // The co_return is what makes this function a coroutine, so that it can hand back a Routine
    // with nothing to do.
    co_return;
}

// Appends a piece to the work buffer, which grows by a step when fewer than a step remain free.
void Put(std::vector<std::string>& buffer, size_t& used, std::string piece) {
    // At 199 slots, piece 101 finds 99 free and grows the buffer to 299. Growing before the write
    // keeps the index below in range.
    if (buffer.size() - used < kBufferStep) buffer.resize(buffer.size() + kBufferStep);
    buffer[used++] = std::move(piece);
}

}  // namespace

// ---------------------------------------------------------------- text rules

std::string RichTextControl::SpriteName(std::u32string_view codePoints) {
    return HexJoined(codePoints);
}

std::string RichTextControl::ConvertEmoji(std::string_view text, const SpriteSheetAsset* sheet,
                                          std::vector<std::string>& strArr) {
    // The buffer only ever grows and keeps strings from earlier calls; "used" marks how much
    // belongs to this one.
    if (strArr.size() < kBufferStart) strArr.resize(kBufferStart);
    const std::vector<platform::TextElement> elements = platform::TextElements::Split(text);
    const SpriteNames names(sheet);
    size_t used = 0;
    std::u32string window;
    std::vector<size_t> owner;  // the element of each code point of the window
    std::vector<size_t> ends;   // where the name of each window width ends
    for (size_t i = 0; i < elements.size();) {
        const platform::TextElement& e = elements[i];
        // Elements of one UTF-16 unit are copied without a look-up, so a lone U+263A stays a
        // character even when the sheet has "263a".
        if (e.utf16Length <= 1) {
            Put(strArr, used, e.text);
            ++i;
            continue;
        }
        // The code points from this element on, and which element each belongs to.
        window.clear();
        owner.clear();
        // The window may run past this element into the following ones, since a sprite's name can
        // span several. It can also end inside an element, at the tenth code point.
        for (size_t j = i; j < elements.size() && window.size() < kEmojiWindow; ++j) {
            for (char32_t cp : elements[j].codePoints) {
                if (window.size() == kEmojiWindow) break;
                window.push_back(cp);
                owner.push_back(j);
            }
        }
        // The name of the whole window once; each shorter window is a prefix of it.
        const std::string full = SpriteName(window);
        ends.clear();
        for (size_t k = 0, at = 0; k < window.size(); ++k) {
            // Starting one past the last dash finds the next one. For "263a-fe0f" the ends are 4
            // and 9, so width 1 names "263a" and width 2 the whole.
            at = full.find('-', at + 1);
            ends.push_back(at == std::string::npos ? full.size() : at);
        }
        std::string found;
        size_t width = window.size();
        // The widest window goes first, so a family of three joined people becomes its one sprite
        // and not the sprite of its first member. With a "!" after the family, width 6 fails and
        // width 5 matches.
        for (; width > 0; --width) {
            found = FindSpriteVariant(names, full.substr(0, ends[width - 1]));
            if (!found.empty()) break;
        }
        if (!found.empty()) {
            Put(strArr, used, SpriteTag(found));
            // An element the window reaches into is covered whole.
            i = owner[width - 1] + 1;
            continue;
        }
        // Only the first code point is tested against the sheet's glyphs, and the element is then
        // copied with all its code points.
        if (sheet != nullptr && !e.codePoints.empty() && sheet->HasGlyph(e.codePoints[0])) {
            Put(strArr, used, e.text);
        } else if (e.utf16Length >= 3) {
            // This fallback name is made of UTF-16 units, unlike the code-point names above: a
            // thumbs up with a skin tone gives "d83d-dc4d-d83c-dffb". It is written without
            // checking that the sheet has it.
            Put(strArr, used, SpriteTag(HexJoined(std::u16string_view(Utf16::ToUtf16(e.text)))));
        }
        // Two units with no sprite and no glyph: dropped.
        ++i;
    }
    std::string out;
    // Stops at "used", because the slots beyond it may hold pieces of an earlier, longer text.
    for (size_t k = 0; k < used; ++k) out += strArr[k];
    return out;
}

std::string RichTextControl::CutInvalidSprites(std::string text, const SpriteSheetAsset* sheet) {
    if (sheet == nullptr) return text;
    size_t at = text.find(kSpriteTag);
    while (at != std::string::npos) {
        const size_t nameStart = at + kSpriteTag.size();
        const size_t close = text.find('>', nameStart);
        if (close == std::string::npos) break;  // an unclosed tag stays as it is
        // The name is everything up to the ">", quotes included, so the quoted tags that
        // ConvertEmoji writes do not match a plain sheet name here.
        if (HasSprite(sheet, std::string_view(text).substr(nameStart, close - nameStart))) {
            at = text.find(kSpriteTag, close + 1);
        } else {
            text.erase(at, close + 1 - at);
            // The search resumes at the same offset, because the text after the cut has moved
            // there; stepping on would miss a second tag right behind the first.
            at = text.find(kSpriteTag, at);
        }
    }
    return text;
}

// ---------------------------------------------------------------- component and style

RichText* RichTextControl::originText() {
    if (m_Txt == nullptr && Object() != nullptr) {
        m_Txt = Object()->GetComponent<RichText>();
        // The font check sits inside the first successful look-up, so it does not run again on
        // later calls.
        if (m_Txt != nullptr && m_Txt->font() == nullptr) {
            // A template without a font takes the game's rich-text font once one is loaded.
            if (auto font = TextStyleFormat::DefaultFontAsset())
                m_Txt->SetFont(std::move(font));
            else
                Logger::Error(Object()->Name() + "字体为空!");
        }
    }
    return m_Txt;
}

const SpriteSheetAsset* RichTextControl::DefSpriteAsset() {
    // The first sheet found is kept for this element, and a default set later is not picked up.
    // The member also keeps the returned raw pointer alive.
    if (defSpriteAsset == nullptr) defSpriteAsset = platform::RichTextSettings::defaultSpriteAsset();
    return defSpriteAsset.get();
}

void RichTextControl::SetTextStyle(RichText* text, const std::string& styleId, int typeId) {
    if (text == nullptr) return;
    // -1 stands for the element's own textTypeID.
    if (typeId == -1) typeId = textTypeID;
    const TextStyleFormat& f =
        TextStyleFormat::GetStyleFormat(TextStyleCFG::GetStyleCFGTuple(styleId, typeId, this), true);
    text->SetFont(TextStyleFormat::GetFontAsset(f.fontName));
    text->SetFontSize(static_cast<float>(f.fontSize));
    // The sentinel leaves the component's present line spacing untouched.
    if (f.lineSpacing != TextStyleFormat::kKeepLineSpacing)
        text->SetLineSpacing(static_cast<float>(f.lineSpacing));
    if (f.useColorB) {
        text->SetEnableVertexGradient(true);
        // The corners run top left, top right, bottom left, bottom right, so color is the upper
        // edge and colorB the lower. This branch does not call SetColor, so the plain text colour
        // stays as it was.
        text->SetColorGradient({f.color, f.color, f.colorB, f.colorB});
    } else {
        text->SetEnableVertexGradient(false);
        SetColor(f.color);
    }
    // disWordWrapping wins over the style: wrapping is on only when it is unset and the style does
    // not let the text overflow sideways.
    text->SetEnableWordWrapping(!disWordWrapping &&
                                f.horizontalOverflow != platform::Text::HorizontalWrapMode::Overflow);
    text->SetOverflowMode(f.verticalOverflow == platform::Text::VerticalWrapMode::Overflow
                              ? RichText::TextOverflowModes::Overflow
                              : RichText::TextOverflowModes::Truncate);
    text->SetEnableAutoSizing(f.resizeTextForBestFit);
}

void RichTextControl::CorrInfo() {
    RichText* text = originText();
    if (text == nullptr || !Object()->ActiveInHierarchy()) return;
    // The style is applied only when a change is reported, so values set on the component in
    // between survive ordinary layout passes.
    if (TakeStyleChange()) {
        if (nowTextStyleID.empty()) {
            // Later colour and gray changes start from the template's colour.
            colorVal = text->GetColor();
        } else {
            SetTextStyle(text, nowTextStyleID, nowTextTypeID);
        }
    }
    setTextType = 0;
    text->SetText(textKey.empty() ? std::string() : LanguageCFG::GetText(ReplaceEscapedBreaks(textKey)));
    if (fontSizeByWidth > 0) {
        // The field is a percentage of the width, cut to a whole number: 5 with a width of 330
        // gives 16.5 and so size 16.
        const auto size = static_cast<float>(NumberUtils::TruncToInt(fontSizeByWidth * mW / 100));
        if (text->fontSize() != size) text->SetFontSize(size);
    }
    if (text->fontSharedMaterial() == nullptr) return;
    // Read after the text and font size are set, since both change the preferred size. Each axis
    // is taken over only when the fitter drives it.
    if (const auto* fitter = Object()->GetComponent<platform::ContentSizeFitter>()) {
        using Fit = platform::ContentSizeFitter::FitMode;
        if (fitter->HorizontalFit() == Fit::PreferredSize) mW = text->PreferredWidth();
        if (fitter->VerticalFit() == Fit::PreferredSize) mH = text->PreferredHeight();
    }
}

void RichTextControl::AdjustOtherInfoLast() {
    RichText* text = originText();
    if (text == nullptr) return;
    // The element base's pointer events are on unless it says otherwise.
    text->SetRaycastTarget(!objName.empty());
    // An overflowing text gets a rect as tall as its content; a truncated one keeps its height,
    // which is what it is cut to.
    if (text->overflowMode() == RichText::TextOverflowModes::Overflow)
        GetRectTransform().SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical,
                                                     GetPreferredHeight());
}

void RichTextControl::Start() {
    if (Object() == nullptr) return;
    // The sprites' graphic lies over the text; the text answers the pointer.
    if (auto* sub = Object()->GetComponentInChildren<platform::TextSubMesh>(true))
        sub->SetRaycastTarget(false);
}

// ---------------------------------------------------------------- setters

void RichTextControl::Relayout() {
    platform::SceneObject* parent = Object()->Parent();
    // The container has to redo its own layout when the text inside changes, so it is adjusted in
    // place of this element.
    if (PreRichText* pre = parent == nullptr ? nullptr : parent->GetComponent<PreRichText>()) {
        pre->AdjustInfo(true);
    } else {
        AdjustInfo(true);
    }
}

void RichTextControl::SetText(const std::string& text, bool dontClearCoroutine) {
    std::string shown = text;
    // A call that keeps the coroutine leaves the flag alone, so the steps of an emoji reveal pass
    // the cut below with their quoted tags intact.
    if (!dontClearCoroutine) emojiReveal = false;
    if (hideInvalidSprite && !emojiReveal && !shown.empty()) {
        RichText* t = originText();
        shown = CutInvalidSprites(std::move(shown), t == nullptr ? nullptr : t->SpriteAssetInUse());
    }
    TextBase::SetText(shown, dontClearCoroutine);
    // The cut text must be in textKey before Relayout, because CorrInfo writes textKey to the
    // component again.
    textKey = std::move(shown);
    setTextType = 1;
    Relayout();
}

void RichTextControl::SetText(const std::string* text, float stepTime, std::function<void()> done) {
    emojiReveal = false;
    if (text == nullptr || text->empty() || !hideInvalidSprite) {
        TextBase::SetText(text, stepTime, std::move(done));
        return;
    }
    RichText* t = originText();
    // The whole text is cut before the reveal starts, so no step has to deal with an unknown tag
    // that is only half shown.
    const std::string cut = CutInvalidSprites(*text, t == nullptr ? nullptr : t->SpriteAssetInUse());
    TextBase::SetText(&cut, stepTime, std::move(done));
}

void RichTextControl::SetText_Unicode16(const std::string& text, bool dontClearCoroutine) {
    std::string converted = ConvertEmoji(text, DefSpriteAsset(), strArr);
    if (!dontClearCoroutine) emojiReveal = false;
    // Goes straight to the base, since this class's SetText would look the new tags up with their
    // quotes and remove them.
    TextBase::SetText(converted, dontClearCoroutine);
    textKey = std::move(converted);
    setTextType = 1;
    Relayout();
}

void RichTextControl::SetText_Unicode16(const std::string& text, float stepTime, std::function<void()> done) {
    const std::string converted = ConvertEmoji(text, DefSpriteAsset(), strArr);
    // Set before the base starts, so that the flag already holds for the first step.
    emojiReveal = true;
    TextBase::SetText(&converted, stepTime, std::move(done));
}

void RichTextControl::SetTextStyleID(const std::string& styleId, int fontType) {
    SetTextStyle(originText(), styleId, fontType);
}

void RichTextControl::SetDisWordWrapping(bool val) {
    disWordWrapping = val;
    if (RichText* text = originText()) text->SetEnableWordWrapping(false);
}

void RichTextControl::SetColor(platform::Color c) {
    TextBase::SetColor(c);
    SetTextColor(c);
}

void RichTextControl::SetTextColor(platform::Color c) {
    if (RichText* text = originText()) text->SetColor(c);
}

// ---------------------------------------------------------------- gray

std::shared_ptr<Material> RichTextControl::GetMaterial(float saturation, const Material& material) {
    std::shared_ptr<Material> copy = Material::Copy(material);
    // The copy keeps the source's name because RefGray builds its cache key from the name of the
    // material in use, which may itself be such a copy.
    copy->SetName(material.name());
    copy->SetFloat("_Saturation", saturation);
    return copy;
}

void RichTextControl::InitTextimgeGray() {
    const auto& def = platform::RichTextSettings::defaultSpriteAsset();
    // Builds the gray sheet once; a call made before a default sheet exists does nothing, and a
    // later one can still succeed.
    if (spriteAssetGray != nullptr || def == nullptr) return;
    auto gray = std::make_shared<SpriteSheetAsset>(def->Key(), def->Name());
    gray->texture = def->texture;
    gray->sprites = def->sprites;
    gray->unicodes = def->unicodes;
    spriteAssetGray = std::move(gray);
    // The stand-in sheet has no material of its own: the gray copy's is kept beside it.
    spriteAssetGrayMaterial = Material::Create("UI/Gray");
    spriteAssetGrayMaterial->SetName(def->Name() + " Material");
    spriteAssetGrayMaterial->SetFloat("_Saturation", 0);
}

void RichTextControl::RefGray() {
    RichText* text = originText();
    if (text == nullptr) return;
    const bool isGray = gray || grayIndex >= 1;
    // The sheet changes even on an inactive element, while the material below waits for a call
    // made when it is active. Null clears the gray sheet.
    text->SetSpriteAsset(isGray ? spriteAssetGray.Get() : nullptr);
    // Leaving gray also goes through the cache, with a copy at saturation 1, because the material
    // now in use may be a gray one.
    const float saturation = isGray ? graySaturation : 1.0f;
    if (!Object()->ActiveInHierarchy()) return;
    const std::shared_ptr<Material> font = text->fontSharedMaterial();
    if (font == nullptr) return;
    font->SetDontSave(true);
    std::string key = font->name();
    constexpr std::string_view kInstance = " (Instance)";
    // Removing the instance suffix lets elements with the same font material share a copy. "Kai
    // SDF Material" at 0.25 is kept under "Kai SDF Material0.25", and back at full saturation
    // under "Kai SDF Material1".
    for (size_t at = key.find(kInstance); at != std::string::npos; at = key.find(kInstance))
        key.erase(at, kInstance.size());
    key += TextFormat::FloatToText(saturation);
    auto it = dicMaterial.find(key);
    if (it == dicMaterial.end()) it = dicMaterial.emplace(key, GetMaterial(saturation, *font)).first;
    text->SetFontSharedMaterial(it->second);
    text->SetMaterialDirty();
}

// ---------------------------------------------------------------- sizes

float RichTextControl::GetPreferredWidth() {
    RichText* text = originText();
    if (text == nullptr) return 0;
    // With auto sizing the font follows the box, so the box's width is the answer; an inactive
    // element also reports its box.
    if (text->enableAutoSizing() || !Object()->ActiveInHierarchy()) return GetRectTransform().GetRect().width;
    return text->PreferredWidth();
}

float RichTextControl::GetPreferredHeight() {
    RichText* text = originText();
    if (text == nullptr) return 0;
    if (text->enableAutoSizing() || !Object()->ActiveInHierarchy())
        return GetRectTransform().GetRect().height;
    return text->PreferredHeight();
}

platform::Vector2 RichTextControl::GetBoundsSize() {
    RichText* text = originText();
    if (text == nullptr) return {};
    const platform::Rect b = text->bounds();
    return {b.width, b.height};
}

float RichTextControl::GetActualPreferredWidth() {
    RichText* text = originText();
    if (text == nullptr) return 0;
    // The character and line data below must match the current text, so the mesh is rebuilt before
    // it is read.
    text->ForceMeshUpdate();
    const platform::TextInfo& info = text->textInfo();
    if (info.characterInfo.empty()) return 0;
    const float left = info.characterInfo[0].BottomLeftX();
    float widest = 0;
    for (const platform::TextLineInfo& line : info.lineInfo) {
        if (line.characterCount <= 0 || line.lastCharacterIndex < 0) continue;
        // Each line is measured from the left edge of the very first character to the right edge
        // of its own last one. At 10 units a character, "abc" over "ab" gives 30 and 20, so 30.
        widest = std::max(
            widest, info.characterInfo[static_cast<size_t>(line.lastCharacterIndex)].BottomRightX() - left);
    }
    return widest;
}

// ---------------------------------------------------------------- pointer side

std::string RichTextControl::FirstNamePart() const {
    // "Btn|x" gives "Btn"; a name without a bar comes back whole, since substr accepts npos as its
    // length.
    return objName.substr(0, objName.find('|'));
}

void RichTextControl::OnPointerDown(platform::PointerEventData& eventData) {
    // Reset on every press, so a link found by an earlier press cannot reach this one's long
    // press. objName stays unchanged, and the press itself is routed under the plain name.
    objNameTmp = objName;
    if (RichText* text = originText()) {
        text->ForceMeshUpdate();
        const int link =
            text->FindIntersectingLink(eventData.position, platform::EventSystem::EventCamera(*Object()));
        if (link >= 0)
            objNameTmp = FirstNamePart() + "|" + text->textInfo().linkInfo[static_cast<size_t>(link)].linkId;
    }
    TezUIBase::OnPointerDown(eventData);
}

platform::Routine RichTextControl::LongPressIE(platform::PointerEventData eventData, std::string /*name*/) {
    // The name passed in is ignored in favour of the one resolved at pointer-down. A name that
    // already holds a bar, such as "Btn|x", gets its long press even beside the links.
    if (objNameTmp.find('|') == std::string::npos) return NoLongPress();
    return TezUIBase::LongPressIE(std::move(eventData), objNameTmp);
}

void RichTextControl::OnPointerClick(platform::PointerEventData& eventData) {
    // The name is taken at the first click and put back after each one, so an objName assigned
    // later lasts only until the next click ends.
    if (!oldObjNameTaken) {
        oldObjName = objName;
        oldObjNameTaken = true;
    }
    RichText* text = originText();
    if (text != nullptr) {
        text->ForceMeshUpdate();
        const platform::Camera* camera = platform::EventSystem::EventCamera(*Object());
        const platform::TextInfo& info = text->textInfo();
        // Sprites are tested before links, so with spriteClick on, a sprite inside a link routes
        // its own name and not the link's id.
        if (spriteClick) {
            const int c = text->FindIntersectingCharacter(eventData.position, camera, true);
            if (c >= 0 && info.characterInfo[static_cast<size_t>(c)].spriteIndex >= 0) {
                // The combined name stands in objName only while the base handles the click, and
                // has to be put back before this early return.
                objName = FirstNamePart() + "|" + info.characterInfo[static_cast<size_t>(c)].spriteName;
                TezUIBase::OnPointerClick(eventData);
                objName = oldObjName;
                return;
            }
        }
        const int link = text->FindIntersectingLink(eventData.position, camera);
        if (link >= 0) {
            objName = FirstNamePart() + "|" + info.linkInfo[static_cast<size_t>(link)].linkId;
        } else if (objName != oldObjName) {
            // A click beside the links routes the name taken at the first click.
            objName = oldObjName;
        }
    }
    TezUIBase::OnPointerClick(eventData);
    objName = oldObjName;
}

}  // namespace tez
