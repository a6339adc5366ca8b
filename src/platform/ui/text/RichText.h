// The rich text: a text in a distance-field font asset with the markup of TextMarkup.h (colour,
// size, style, links and inline sprites), a four-corner vertex gradient, word wrapping, the
// overflow modes "overflow" and "truncate", automatic sizing between two limits, and hit tests
// of its links and characters at a screen point. Line spacing adds hundredths of the size between
// lines. Inline sprites come from its sprite asset, else from the settings' default one, and are
// drawn by a child graphic (TextSubMesh) made when a layout first holds a sprite.
//
// textInfo() is the layout of the last ForceMeshUpdate (as the engine fills it when it builds the
// mesh); the preferred sizes and bounds are always up to date. Main thread only.
#pragma once

#include <memory>

#include "platform/assets/AssetObject.h"
#include "platform/scene/Camera.h"
#include "platform/ui/text/TextGraphic.h"

namespace tez::platform {

// The default sprite asset of rich texts without one of their own.
class RichTextSettings {
  public:
    static const std::shared_ptr<const SpriteSheetAsset>& defaultSpriteAsset();
    static void SetDefaultSpriteAsset(std::shared_ptr<const SpriteSheetAsset> asset);
};

struct VertexGradient {
    Color topLeft = Color::White(), topRight = Color::White();
    Color bottomLeft = Color::White(), bottomRight = Color::White();
};

// The child graphic that draws a rich text's sprites.
class TextSubMesh : public MaskableGraphic {
  public:
    const std::shared_ptr<const SpriteSheetAsset>& spriteAsset() const { return spriteAsset_; }
    int SpriteCount() const { return spriteCount_; }
    void Show(std::shared_ptr<const SpriteSheetAsset> asset, int spriteCount);

  private:
    std::shared_ptr<const SpriteSheetAsset> spriteAsset_;
    int spriteCount_ = 0;
};

class RichText : public TextGraphic {
  public:
    enum class TextOverflowModes { Overflow = 0, Truncate = 1 };

    static constexpr const char* kSubMeshName = "TMP SubMeshUI";

    // A new rich text: size 36, wrapping, overflow, automatic sizes 18 to 72.
    RichText();

    const std::shared_ptr<const FontData>& font() const { return font_; }
    void SetFont(std::shared_ptr<const FontData> font);
    // The font's material, made on first use (named after the font asset's), unless one was set.
    std::shared_ptr<Material> fontSharedMaterial();
    void SetFontSharedMaterial(std::shared_ptr<Material> material);

    // Kept within [0, TextMetrics::kMaxFontSize].
    float fontSize() const { return size_; }
    void SetFontSize(float size);
    bool enableAutoSizing() const { return autoSize_.on; }
    void SetEnableAutoSizing(bool on);
    float fontSizeMin() const { return autoSize_.min; }
    void SetFontSizeMin(float size);
    float fontSizeMax() const { return autoSize_.max; }
    void SetFontSizeMax(float size);
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool richText() const { return markup_; }
    void SetRichText(bool on);
    bool enableWordWrapping() const { return wrap_; }
    void SetEnableWordWrapping(bool on);
    TextOverflowModes overflowMode() const {
        return truncate_ ? TextOverflowModes::Truncate : TextOverflowModes::Overflow;
    }
    void SetOverflowMode(TextOverflowModes mode);

    bool enableVertexGradient() const { return gradientOn_; }
    void SetEnableVertexGradient(bool on);
    const VertexGradient& colorGradient() const { return gradient_; }
    void SetColorGradient(const VertexGradient& gradient);

    // The text's own sprite asset; null uses the default one.
    const std::shared_ptr<const SpriteSheetAsset>& spriteAsset() const { return spriteAsset_; }
    void SetSpriteAsset(std::shared_ptr<const SpriteSheetAsset> asset);
    // The one in use: its own, else the default.
    const SpriteSheetAsset* SpriteAssetInUse() const;

    // Lays the text out now and keeps it in textInfo(); makes the sprite graphic when needed.
    void ForceMeshUpdate();
    const TextInfo& textInfo() const { return shown_; }
    // The bounds of the visible characters in the rectangle's own space; empty without any.
    Rect bounds() const;

    // The link or character under a screen point through the camera (null: a screen-overlay
    // canvas), by the layout of the last ForceMeshUpdate: an index into textInfo()'s links or
    // characters, -1 outside every one. A character covers its advance and its line's height;
    // the line gap belongs to no character.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;
    int FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera, bool visibleOnly) const;

    // The child graphic drawing the sprites; null until a layout held one.
    TextSubMesh* SubMesh() const;

  protected:
    MarkupSettings Markup(float size) const override;
    void SpaceLines(float size, TextLayoutSettings& settings) const override;
    void Decorate(TextInfo& info) const override;

  private:
    bool LocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const;

    std::shared_ptr<const FontData> font_;
    std::shared_ptr<const SpriteSheetAsset> spriteAsset_;
    float lineSpacing_ = 0;
    bool gradientOn_ = false;
    VertexGradient gradient_;
    TextInfo shown_;
};

}  // namespace tez::platform
