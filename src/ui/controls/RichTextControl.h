// A text element over the rich-text component: the text-key and style model of TextControl,
// with links and sprites in the text as click targets routed by name ("Name|linkId"), gray by
// a cached copy of the font material at a lower saturation, emoji turned into sprite tags, and
// tags of unknown sprites cut. It shows even a literal through the language table, so texts
// that players wrote go through LanguageCFG::EscapeMarkup first. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"
#include "platform/graphics/Material.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/TextKeyBase.h"

namespace tez {

class RichTextControl : public TextKeyBase {
  public:
    float graySaturation = 0;  // of the font material while gray

    // Material key (name + saturation) -> gray copy; kept for the whole run.
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<platform::Material>>>
        dicMaterial{"RichTextControl.dicMaterial"};
    static inline ProgramState<std::shared_ptr<const platform::SpriteSheetAsset>> spriteAssetGray{
        "RichTextControl.spriteAssetGray"};
    static inline ProgramState<std::shared_ptr<platform::Material>> spriteAssetGrayMaterial{
        "RichTextControl.spriteAssetGrayMaterial"};

    platform::RichText* originText();
    void SetTextStyle(platform::RichText* text, const std::string& styleId, int typeId);
    float GetActualPreferredWidth();
    void SetSpriteClick(bool on) { spriteClick = on; }
    void InvalidSprite(bool on) { hideInvalidSprite = on; }
    void SetText_Unicode16(const std::string& text, bool dontClearCoroutine);
    void SetText_Unicode16(const std::string& text, float stepTime, std::function<void()> done);
    void SetText_Unicode16_Script(const std::string& text) { SetText_Unicode16(text, false); }
    // After the fonts are loaded: the gray copy of the default sprite asset.
    static void InitTextimgeGray();
    // A copy of the material with "_Saturation" at that value.
    static std::shared_ptr<platform::Material> GetMaterial(float saturation,
                                                           const platform::Material& material);

    // --- the text rules on their own (the element applies them to its component)
    // Emoji to sprite tags of the sheet (null: none known); strArr is the growing work buffer.
    static std::string ConvertEmoji(std::string_view text, const platform::SpriteSheetAsset* sheet,
                                    std::vector<std::string>& strArr);
    // Cuts "<sprite name=...>" tags whose name the sheet lacks; a null sheet cuts nothing.
    static std::string CutInvalidSprites(std::string text, const platform::SpriteSheetAsset* sheet);
    // Code points as lower-case hex of at least four digits, joined by "-".
    static std::string SpriteName(std::u32string_view codePoints);

    // --- pointer side: the element base's steps (router, gates, pass-through, click sound) with
    // the name that the link or sprite under the pointer gives ("<first part>|<id>"); objName is
    // the element's own name again after each click.
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;
    // The long press answers only when the last pointer-down resolved a name with "|", and
    // routes that name.
    platform::Routine LongPressIE(platform::PointerEventData eventData, std::string name) override;
    const std::string& ObjNameTmp() const { return objNameTmp; }

    // --- TextBase
    void SetDisWordWrapping(bool val) override;
    float GetPreferredHeight() override;
    float GetPreferredWidth() override;
    platform::Vector2 GetBoundsSize() override;
    using TextBase::SetText;
    void SetText(const std::string& text, bool dontClearCoroutine) override;
    void SetText(const std::string* text, float stepTime, std::function<void()> done) override;
    void SetColor(platform::Color c) override;
    void SetTextStyleID(const std::string& styleId, int fontType) override;
    void RefGray() override;
    void SetTextColor(platform::Color c) override;

    void CorrInfo() override;
    void InitOtherEdit() override {}
    void AdjustOtherInfoLast() override;

  protected:
    void Start() override;

  private:
    // Lays out the parent one-line container when there is one, else the text.
    void Relayout();
    std::string FirstNamePart() const;
    const platform::SpriteSheetAsset* DefSpriteAsset();

    bool spriteClick = false;
    bool hideInvalidSprite = true;
    // The emoji reveal shows the tags the conversion made: its steps skip the cut.
    bool emojiReveal = false;
    std::string oldObjName;
    bool oldObjNameTaken = false;
    std::string objNameTmp;
    std::shared_ptr<const platform::SpriteSheetAsset> defSpriteAsset;
    std::vector<std::string> strArr;
    platform::RichText* m_Txt = nullptr;
};

}  // namespace tez
