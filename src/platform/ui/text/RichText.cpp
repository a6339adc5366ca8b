/*
 * Supplies the rich text's settings to the layout of its base class and keeps a copy of the
 * result. Markup and SpaceLines shape the layout's input, and Decorate adds sprite names and
 * corner colours to its output. ForceMeshUpdate stores the current layout in shown_ and tells the
 * child graphic how many sprites it holds. The link and character lookups read that stored copy,
 * while bounds asks for the current layout, so the two can differ until the next ForceMeshUpdate.
 */
#include "platform/ui/text/RichText.h"

#include <algorithm>
#include <cmath>

#include "core/state/ProgramState.h"
#include "platform/graphics/GameShaders.h"
#include "platform/ui/ScreenPoints.h"

namespace tez::platform {

namespace {

// Returns a reference, so the setter below replaces the asset in place.
std::shared_ptr<const SpriteSheetAsset>& DefaultSprites() {
    static ProgramState<std::shared_ptr<const SpriteSheetAsset>> asset{"RichTextSettings.defaultSpriteAsset"};
    return asset;
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool Covers(const TextCharacterInfo& c, Vector2 p) {
    // Edges count as inside, so a point on the border of two characters covers both, and the
    // searches below return the lower index.
    return p.x >= c.bottomLeft.x && p.x <= c.topRight.x && p.y >= c.bottomLeft.y && p.y <= c.topRight.y;
}

}  // namespace

const std::shared_ptr<const SpriteSheetAsset>& RichTextSettings::defaultSpriteAsset() {
    return DefaultSprites();
}
void RichTextSettings::SetDefaultSpriteAsset(std::shared_ptr<const SpriteSheetAsset> asset) {
    DefaultSprites() = std::move(asset);
}

void TextSubMesh::Show(std::shared_ptr<const SpriteSheetAsset> asset, int spriteCount) {
    if (asset == spriteAsset_ && spriteCount == spriteCount_) return;
    // Must come before spriteAsset_ is overwritten. A new count with the same sheet marks only the
    // vertices.
    if (asset != spriteAsset_) SetMaterialDirty();
    spriteAsset_ = std::move(asset);
    spriteCount_ = spriteCount;
    SetVerticesDirty();
}

RichText::RichText() {
    // These members are inherited, so they are assigned in the body rather than in an initialiser
    // list.
    size_ = 36;
    autoSize_ = {false, 18, 72};
}

void RichText::SetFont(std::shared_ptr<const FontData> font) {
    Assign(font_, std::move(font));
}

std::shared_ptr<Material> RichText::fontSharedMaterial() {
    // With neither a material nor a font there is nothing to name a new one after, and the result
    // is null.
    if (!HasOwnMaterial() && font_ != nullptr) {
        auto material = Material::Create(GameShaders::kUiDefault);
        material->SetName(font_->material);
        SetMaterial(std::move(material));
    }
    return HasOwnMaterial() ? GetMaterial() : nullptr;
}

void RichText::SetFontSharedMaterial(std::shared_ptr<Material> material) {
    SetMaterial(std::move(material));
}

void RichText::SetFontSize(float size) {
    Assign(size_, TextMetrics::Clamp(size));
}

void RichText::SetEnableAutoSizing(bool on) {
    Assign(autoSize_.on, on);
}

void RichText::SetFontSizeMin(float size) {
    Assign(autoSize_.min, TextMetrics::Clamp(size));
}

void RichText::SetFontSizeMax(float size) {
    Assign(autoSize_.max, TextMetrics::Clamp(size));
}

void RichText::SetFontStyle(FontStyle style) {
    Assign(style_, style);
}

void RichText::SetLineSpacing(float spacing) {
    // Hundredths of the size: beyond this, lines leave every rectangle anyway.
    const float limit = 100 * TextMetrics::kMaxFontSize;
    // std::clamp would let a NaN through, so it is dropped first; an infinite spacing becomes the
    // limit.
    if (!std::isnan(spacing)) Assign(lineSpacing_, std::clamp(spacing, -limit, limit));
}

void RichText::SetRichText(bool on) {
    Assign(markup_, on);
}

void RichText::SetEnableWordWrapping(bool on) {
    Assign(wrap_, on);
}

void RichText::SetOverflowMode(TextOverflowModes mode) {
    Assign(truncate_, mode == TextOverflowModes::Truncate);
}

void RichText::SetEnableVertexGradient(bool on) {
    Assign(gradientOn_, on);
}

void RichText::SetColorGradient(const VertexGradient& gradient) {
    // VertexGradient has no equality operator, so each call reports a change, even with the same
    // colours.
    gradient_ = gradient;
    Changed();
}

void RichText::SetSpriteAsset(std::shared_ptr<const SpriteSheetAsset> asset) {
    Assign(spriteAsset_, std::move(asset));
}

const SpriteSheetAsset* RichText::SpriteAssetInUse() const {
    // A borrowed pointer, null when neither asset is set. It stays valid only while spriteAsset_
    // or the default setting, or another owner, holds the sheet.
    return spriteAsset_ != nullptr ? spriteAsset_.get() : RichTextSettings::defaultSpriteAsset().get();
}

MarkupSettings RichText::Markup(float size) const {
    MarkupSettings m = TextGraphic::Markup(size);
    m.richTags = true;
    m.spriteAsset = SpriteAssetInUse();
    return m;
}

void RichText::SpaceLines(float size, TextLayoutSettings& settings) const {
    settings.lineScale = 1;
    // A spacing of 20 at size 36 adds 7.2 between lines.
    settings.lineGap = lineSpacing_ * size / 100.0f;
}

void RichText::Decorate(TextInfo& info) const {
    const SpriteSheetAsset* sprites = SpriteAssetInUse();
    for (TextCharacterInfo& c : info.characterInfo) {
        // The index refers to the sheet that Markup gave the layout, so both must take it from
        // SpriteAssetInUse. A negative index marks a character that is no sprite.
        if (c.spriteIndex >= 0 && sprites != nullptr) c.spriteName = sprites->sprites[c.spriteIndex];
        if (!gradientOn_) continue;
        // Multiplied per channel, alpha included, so the gradient tints the character's own colour
        // instead of replacing it: 0.5 times 0.5 gives 0.25.
        c.topLeftColor = Times(c.color, gradient_.topLeft);
        c.topRightColor = Times(c.color, gradient_.topRight);
        c.bottomLeftColor = Times(c.color, gradient_.bottomLeft);
        c.bottomRightColor = Times(c.color, gradient_.bottomRight);
    }
}

void RichText::ForceMeshUpdate() {
    // A copy, so the stored indices and positions stay consistent with each other when the text
    // changes later.
    shown_ = Current();
    int spriteCount = 0;
    for (const TextCharacterInfo& c : shown_.characterInfo)
        if (c.spriteIndex >= 0) ++spriteCount;
    TextSubMesh* subMesh = SubMesh();
    if (subMesh == nullptr && spriteCount > 0) {
        SceneObject* child = SceneObject::Create(kSubMeshName, Object());
        subMesh = child->AddComponent<TextSubMesh>();
        RectTransform& rect = subMesh->GetRectTransform();
        // Anchors at opposite corners with no extra size stretch the child over the whole text
        // rectangle.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
    }
    // An existing child is updated even when the count is 0, so that it does not keep the count of
    // an earlier layout.
    if (subMesh != nullptr) {
        const SpriteSheetAsset* inUse = SpriteAssetInUse();
        // Show needs shared ownership, so this picks the shared pointer that matches the raw one
        // in use.
        subMesh->Show(inUse == spriteAsset_.get() ? spriteAsset_ : RichTextSettings::defaultSpriteAsset(),
                      spriteCount);
    }
}

TextSubMesh* RichText::SubMesh() const {
    for (const auto& child : Object()->Children())
        if (auto* subMesh = child->GetComponent<TextSubMesh>()) return subMesh;
    return nullptr;
}

Rect RichText::bounds() const {
    const TextInfo& info = Current();
    bool any = false;
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const TextCharacterInfo& c : info.characterInfo) {
        if (!c.isVisible) continue;
        // The first visible character sets the edges; starting from 0 would pull the origin in.
        // Characters spanning 10 to 20 and 20 to 35 give a left of 10 and a width of 25.
        left = any ? std::min(left, c.bottomLeft.x) : c.bottomLeft.x;
        right = any ? std::max(right, c.topRight.x) : c.topRight.x;
        bottom = any ? std::min(bottom, c.bottomLeft.y) : c.bottomLeft.y;
        top = any ? std::max(top, c.topRight.y) : c.topRight.y;
        any = true;
    }
    return {left, bottom, right - left, top - bottom};
}

bool RichText::LocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const {
    return ScreenPoints::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, camera, local);
}

int RichText::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    Vector2 p;
    if (!LocalPoint(screenPoint, camera, p)) return -1;
    for (int li = 0; li < static_cast<int>(shown_.linkInfo.size()); ++li) {
        const TextLinkInfo& link = shown_.linkInfo[li];
        // Cut to the character count to stay inside characterInfo: a link from 5 with length 4 in
        // a layout of 7 characters ends at 7.
        const int end =
            std::min(link.linkTextfirstCharacterIndex + link.linkTextLength, shown_.CharacterCount());
        for (int i = link.linkTextfirstCharacterIndex; i < end; ++i)
            if (Covers(shown_.characterInfo[i], p)) return li;
    }
    return -1;
}

int RichText::FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera, bool visibleOnly) const {
    Vector2 p;
    if (!LocalPoint(screenPoint, camera, p)) return -1;
    for (int i = 0; i < shown_.CharacterCount(); ++i) {
        const TextCharacterInfo& c = shown_.characterInfo[i];
        // Skipped characters still count, so the result remains an index into the full list.
        if (visibleOnly && !c.isVisible) continue;
        if (Covers(c, p)) return i;
    }
    return -1;
}

}  // namespace tez::platform
