/*
 * Draws the scene's canvases, and on request the world beneath them, into a picture with cairo. A
 * Draw call makes a CairoPicture, fills it with the old pixels or a background, hands it to
 * State::DrawScene and copies the result out. DrawScene walks the canvases in draw order; a
 * graphic that shows gets its clip first, then its rectangle's matrix, then the routine for its
 * kind. The context and the cached surfaces serve one draw, while the count and the texts stay
 * readable until the next one starts.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Utf16.h"
#include "platform/graphics/ScreenCapture.h"
#include "platform/graphics/Shader.h"
#include "platform/render/WorldPainter.h"
#include "platform/render/internal/CairoPicture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"

namespace tez::platform::render {

namespace {

// How the gray looks change a colour: towards its luminance by the saturation, then scaled.
struct ColorAdjust {
    float saturation = 1, brightness = 1, alpha = 1;
    // Alpha has no say here: DrawGraphic multiplies it into the graphic's own alpha, so a material
    // that only fades still draws from unchanged pixels.
    bool neutral() const { return saturation == 1 && brightness == 1; }
    Color Apply(Color c) const {
        if (neutral()) return c;
        // Pure red has a luminance of 0.299: saturation 0 turns it into 0.299 in all three
        // channels, and brightness 0.5 then halves that to about 0.15. A saturation above 1 pushes
        // channels away from the luminance, which is why the result is clamped.
        const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        auto channel = [&](float v) {
            return std::clamp((lum + (v - lum) * saturation) * brightness, 0.0f, 1.0f);
        };
        return {channel(c.r), channel(c.g), channel(c.b), c.a};
    }
};

// Picks the adjustment by the shader's name; a graphic with no material, or with another shader,
// gets the neutral one and is drawn in its plain colours.
ColorAdjust AdjustOf(Graphic& graphic) {
    ColorAdjust adjust;
    const std::shared_ptr<Material> material = graphic.MaterialForRendering();
    if (!material) return adjust;
    const std::string& shader = material->shader()->name();
    if (shader == "UI/Gray" || shader == "UI/BasicColorAdjust") {
        adjust.saturation = material->GetFloat("_Saturation");
        adjust.brightness = material->GetFloat("_Brightness");
        adjust.alpha = std::clamp(material->GetFloat("_Alpha"), 0.0f, 1.0f);
    }
    return adjust;
}

// A point of cairo's space: x right, y down from the picture's top-left.
struct Point {
    double x = 0, y = 0;
};

// A part of a texture as drawn with a tint and an adjustment, made once per draw of the scene:
// only the part, so that a tinted sprite of a large atlas does not copy the atlas.
struct SurfaceKey {
    // Compared by address, so a key means something only while that texture lives with the same
    // pixels. DrawScene empties the cache when it ends, which keeps entries from meeting a changed
    // texture in the next draw.
    const Texture* texture;
    int x, top, width, height;
    // The tint's alpha is absent because it is applied when the surface is painted; one surface
    // thus serves every opacity.
    uint8_t r, g, b;
    float saturation, brightness;
    // Whatever changes the pixels of the surface has to be listed here, or two different parts
    // would share one cache entry.
    auto Tie() const { return std::tie(texture, x, top, width, height, r, g, b, saturation, brightness); }
    bool operator<(const SurfaceKey& o) const { return Tie() < o.Tie(); }
};

void SetColor(cairo_t* cr, Color c, float alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f));
}

// Each character's left edge and width as drawn: the layout's cells, or with glyphs each line
// respaced by the font's advances and held where the text's alignment holds it (its left edge,
// centre or right edge), so that Latin letters and digits do not stand a CJK cell apart. Spaces
// that hang at a line's end count for nothing, as in the layout; inline sprites keep their cells.
std::vector<std::pair<double, double>> CharacterPlaces(const TextInfo& info, TextAnchor alignment,
                                                       cairo_t* cr, const TextPainter& painter) {
    std::vector<std::pair<double, double>> places;
    places.reserve(info.characterInfo.size());
    for (const TextCharacterInfo& c : info.characterInfo)
        places.emplace_back(c.bottomLeft.x, c.topRight.x - c.bottomLeft.x);
    // Only glyphs have advances of their own; in any other mode the layout's cells are the answer.
    if (painter.mode() != TextMode::Glyphs) return places;
    // Holds indices rather than characters, so that the places stay parallel to characterInfo
    // while each line is respaced by itself.
    std::map<int, std::vector<size_t>> lines;
    for (size_t i = 0; i < info.characterInfo.size(); ++i)
        lines[info.characterInfo[i].lineNumber].push_back(i);
    // The remainder drops the row and keeps the column: a value of 4 gives 1, centre, and 5 gives
    // 2, right.
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    for (const auto& [line, members] : lines) {
        double left = places[members.front()].first, right = left, width = 0, run = 0;
        std::vector<double> advances;
        for (size_t i : members) {
            const TextCharacterInfo& c = info.characterInfo[i];
            const double laid = places[i].second;
            // Written as a negated test so that a cell of NaN width also counts as empty.
            const double advance = !(laid > 0)          ? 0
                                   : c.spriteIndex >= 0 ? laid
                                                        : painter.Advance(cr, c.character, c.pointSize);
            advances.push_back(advance);
            left = std::min(left, places[i].first);
            run += advance;
            // The width takes in the running sum only at a visible character. With advances 10, 5
            // (space), 10, 5 (space) the sum ends at 30 but the width at 25: the inner space
            // counts and the last one does not.
            if (c.isVisible) {
                right = std::max(right, places[i].first + laid);
                width = run;
            }
        }
        // For a line whose cells span 0 to 60 and whose glyphs need 40, the start is 0 for left,
        // 10 for centre and 20 for right.
        double x = column == 0 ? left : column == 1 ? (left + right - width) * 0.5 : right - width;
        for (size_t k = 0; k < members.size(); ++k) {
            places[members[k]] = {x, advances[k]};
            x += advances[k];
        }
    }
    return places;
}

}  // namespace

// Keeps the settings and results that outlast a draw together with the working data of the draw in
// progress. The drawing routines read the context from here, so they may run only inside
// DrawScene, between setting it and clearing it.
struct SceneRenderer::State {
    explicit State(TextMode mode) : text(mode) {}
    ~State() { ClearSurfaces(); }

    TextPainter text;
    // Graphics drawn by the last draw, plus what WorldPainter reports when the world is on.
    int drawn = 0;
    // The characters each drawn text showed, in draw order.
    std::vector<std::string> texts;
    bool drawWorld = false;
    // Owns one cairo reference to each surface; ClearSurfaces gives them back.
    std::map<SurfaceKey, cairo_surface_t*> surfaces;
    // The picture being drawn.
    cairo_t* cr = nullptr;
    // Needed to turn y round in ToPicture, so it has to be set before any rectangle is entered.
    int height = 0;

    void ClearSurfaces() {
        for (auto& [key, surface] : surfaces) cairo_surface_destroy(surface);
        surfaces.clear();
    }

    // The part `width` x `height` from (x, top), counted from the texture's top-left corner.
    cairo_surface_t* Surface(const Texture& texture, int x, int top, int width, int height, Color tint,
                             const ColorAdjust& adjust) {
        const SurfaceKey key{&texture,
                             x,
                             top,
                             width,
                             height,
                             ChannelByte(tint.r),
                             ChannelByte(tint.g),
                             ChannelByte(tint.b),
                             adjust.saturation,
                             adjust.brightness};
        // The returned surface belongs to the cache: callers must not destroy it, nor keep it past
        // the draw.
        if (auto it = surfaces.find(key); it != surfaces.end()) return it->second;
        // White and neutral means the pixels go over as they are; the empty function then tells
        // SurfaceOf that there is nothing to change.
        const bool plain = key.r == 255 && key.g == 255 && key.b == 255 && adjust.neutral();
        std::function<Color(Color)> change;
        if (!plain)
            change = [tint, adjust](Color c) {
                // Tint first, adjustment second, so that a gray look takes the colour out of the
                // tint as well. The pixel's own alpha passes through.
                return adjust.Apply({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a});
            };
        cairo_surface_t* surface = SurfaceOf(texture.pixelsForDraw(), x, top, width, height, change);
        surfaces.emplace(key, surface);
        return surface;
    }

    // Screen points count y from the bottom, the picture from the top: in a picture 720 high, a y
    // of 10 becomes 710.
    Point ToPicture(const Camera* camera, Vector3 world) const {
        const Vector2 s = ScreenPoints::WorldToScreenPoint(camera, world);
        return {s.x, static_cast<double>(height) - s.y};
    }

    // Sets the context's matrix so that user space is the rectangle's own, x right and y down
    // from its top-left corner; false when the rectangle shows nothing.
    bool EnterRect(const RectTransform& rect, const Camera* camera, double& w, double& h) const {
        const Rect r = rect.GetRect();
        // Set even when the answer is false, so they are no sign that the rectangle was entered.
        w = r.width, h = r.height;
        if (!(w > 0) || !(h > 0)) return false;
        const auto corners = rect.GetWorldCorners();
        const Point bl = ToPicture(camera, corners[0]), tl = ToPicture(camera, corners[1]),
                    tr = ToPicture(camera, corners[2]);
        // The matrix sends (0, 0) to the top-left corner, (w, 0) to the top-right and (0, h) to
        // the bottom-left. Rotation, scale and skew come through; the fourth corner follows from
        // these three, so perspective within one rectangle does not.
        cairo_matrix_t m;
        cairo_matrix_init(&m, (tr.x - tl.x) / w, (tr.y - tl.y) / w, (bl.x - tl.x) / h, (bl.y - tl.y) / h,
                          tl.x, tl.y);
        const double det = m.xx * m.yy - m.xy * m.yx;
        // A rectangle scaled to nothing or seen edge-on has no inverse matrix. Cairo would put the
        // context into an error state over it, and nothing drawn afterwards would show.
        if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;
        // Replaces the matrix rather than adding to it, so nested rectangles do not pile up; the
        // clip set so far stays where it is in the picture.
        cairo_set_matrix(cr, &m);
        return true;
    }

    // The clip of rectangle masks (world rectangle) and of the stencil masks above.
    bool Clip(MaskableGraphic& graphic, const Camera* camera) {
        // True means that drawing may go on, here with no clip added.
        if (!graphic.Maskable()) return true;
        Rect clip;
        if (graphic.GetClipRect(clip)) {
            // On the graphic's plane, which a camera canvas puts away from z = 0.
            const float z = graphic.GetRectTransform().GetWorldCorners()[0].z;
            const Point a = ToPicture(camera, {clip.xMin(), clip.yMin(), z});
            const Point b = ToPicture(camera, {clip.xMax(), clip.yMax(), z});
            // The corners are already in picture pixels, so the rectangle must not pass through a
            // matrix again.
            cairo_identity_matrix(cr);
            cairo_rectangle(cr, std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                            std::abs(b.y - a.y));
            cairo_clip(cr);
        }
        // Starts at the parent, because a mask does not clip its own graphic. Each clip intersects
        // those before it, so nested masks leave only their common area.
        for (SceneObject* o = graphic.Object()->Parent(); o != nullptr; o = o->Parent()) {
            const Mask* mask = o->GetComponent<Mask>();
            if (mask == nullptr || !mask->MaskEnabled()) continue;
            double w = 0, h = 0;
            // A mask whose rectangle shows nothing hides all that lies under it, so the graphic is
            // given up. A successful call leaves the mask's matrix set, which is why the caller
            // enters the graphic's own rectangle afterwards.
            if (!EnterRect(RectTransform::Of(*o), camera, w, h)) return false;
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
        }
        return true;
    }

    // Part of a surface (x, y, w, h in its pixels, y down) into a rectangle of user space.
    void Blit(cairo_surface_t* surface, double sx, double sy, double sw, double sh, double dx, double dy,
              double dw, double dh, float alpha, FilterMode filter) {
        // Empty parts are normal here, such as the side of a sliced sprite without a border; going
        // on would divide by zero or set a scale of 0.
        if (!(sw > 0) || !(sh > 0) || !(dw > 0) || !(dh > 0)) return;
        cairo_save(cr);
        // The clip is set in the caller's units, before the scaling, and it bounds the paint
        // below, which would otherwise cover the whole clip.
        cairo_rectangle(cr, dx, dy, dw, dh);
        cairo_clip(cr);
        cairo_translate(cr, dx, dy);
        // From here one unit is one pixel of the surface: a part 20 pixels wide drawn 60 wide gets
        // a scale of 3. The negative offset then brings (sx, sy) to the target's corner.
        cairo_scale(cr, dw / sw, dh / sh);
        cairo_set_source_surface(cr, surface, -sx, -sy);
        cairo_pattern_t* p = cairo_get_source(cr);
        // Repeats the outermost pixels, so that smooth scaling at the surface's edge does not
        // blend with transparency and leave a faint rim.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(p,
                                 filter == FilterMode::Point ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0f, 1.0f));
        cairo_restore(cr);
    }

    void FillRect(double x, double y, double w, double h, Color c, float alpha) {
        SetColor(cr, c, alpha);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }

    void DrawImage(Image& image, double w, double h, float alpha, const ColorAdjust& adjust);
    void FillPath(const Image& image, double w, double h);
    void DrawRawImage(RawImage& raw, double w, double h, float alpha, const ColorAdjust& adjust);
    void DrawBlackout(const Material& material, double w, double h, float alpha);
    void DrawFourSquare(const Material& material, Color color, double w, double h, float alpha);
    void DrawText(TextGraphic& text, const RectTransform& rect, float alpha);
    // Whether a point of the element being drawn lands in the picture, inside its masks.
    bool Shows(double x, double y) const {
        // This test takes user space, so it must come before the next call, which overwrites x and
        // y with picture pixels.
        if (!cairo_in_clip(cr, x, y)) return false;
        cairo_user_to_device(cr, &x, &y);
        cairo_surface_t* target = cairo_get_target(cr);
        return x >= 0 && y >= 0 && x < cairo_image_surface_get_width(target) &&
               y < cairo_image_surface_get_height(target);
    }
    void DrawMesh(MeshGraphic& mesh, const RectTransform& rect, double w, double h, float alpha,
                  const ColorAdjust& adjust);
    void DrawGraphic(Graphic& graphic, const Camera* camera);
    void DrawCanvas(Canvas& canvas);

    void DrawScene(CairoPicture& picture) {
        // Reset at the start rather than the end, so that DrawnCount and DrawnTexts can be read
        // between draws.
        drawn = 0;
        texts.clear();
        // Rich texts lay out before the engine renders them.
        for (RichText* text : SceneObject::FindObjectsOfType<RichText>()) {
            if (text->IsActiveAndEnabled()) text->ForceMeshUpdate();
        }
        cr = picture.cr();
        height = picture.height();
        // Drawn first, so that the canvases cover it.
        if (drawWorld) drawn += WorldPainter::Draw(cr, height);
        for (Canvas* canvas : Canvas::InDrawOrder()) DrawCanvas(*canvas);
        // The context belongs to the caller's picture, which does not outlive the caller.
        cr = nullptr;
        ClearSurfaces();
    }
};

// Only lays down the path of the filled part; DrawImage turns it into a clip, so any way of
// painting the image is cut to it.
void SceneRenderer::State::FillPath(const Image& image, double w, double h) {
    const float amount = image.FillAmount();
    const int origin = image.FillOrigin();
    switch (image.GetFillMethod()) {
        case Image::FillMethod::Horizontal:
            // With w = 200 and an amount of 0.25, origin 0 covers 0 to 50 and any other origin 150
            // to 200.
            cairo_rectangle(cr, origin == 0 ? 0 : w * (1 - amount), 0, w * amount, h);
            return;
        case Image::FillMethod::Vertical:
            // Origin 0 fills from the bottom, which with y down means the rectangle starts at h *
            // (1 - amount).
            cairo_rectangle(cr, 0, origin == 0 ? h * (1 - amount) : 0, w, h * amount);
            return;
        default:
            break;
    }
    // Radial fills, worked out with y up from the bottom-left corner and angles counter-clockwise.
    double cx = w / 2, cy = h / 2, start = 0, span = 360;
    switch (image.GetFillMethod()) {
        case Image::FillMethod::Radial90: {
            // Each row holds the corner as fractions of the size, then the angle where its quarter
            // begins. The origin is the index here and in the two tables below, so it must lie
            // between 0 and 3.
            static constexpr double kCorner[4][3] = {{0, 0, 0}, {0, 1, 270}, {1, 1, 180}, {1, 0, 90}};
            cx = kCorner[origin][0] * w, cy = kCorner[origin][1] * h, start = kCorner[origin][2], span = 90;
            break;
        }
        case Image::FillMethod::Radial180: {
            // The middle of one edge and the angle where its half turn begins: from the bottom
            // edge, 0 to 180 opens upwards into the rectangle.
            static constexpr double kEdge[4][3] = {{0.5, 0, 0}, {0, 0.5, 270}, {0.5, 1, 180}, {1, 0.5, 90}};
            cx = kEdge[origin][0] * w, cy = kEdge[origin][1] * h, start = kEdge[origin][2], span = 180;
            break;
        }
        default: {
            // From the centre towards the origin side.
            static constexpr double kSide[4] = {270, 0, 90, 180};
            start = kSide[origin];
            break;
        }
    }
    const double sweep = span * amount;
    double from = start, to = start + sweep;
    if (image.FillClockwise()) {
        // Clockwise starts at the counter-clockwise end of the span (a whole turn: the origin side).
        const double end = span >= 360 ? start : start + span;
        // A full-circle fill from origin 2 starts at 90, the top. Clockwise with an amount of 0.25
        // it runs from 0 to 90, the upper right quarter; counter-clockwise it would run from 90 to
        // 180, the upper left.
        from = end - sweep, to = end;
    }
    // Twice the diagonal reaches beyond the far corner from any centre used above, so the arc
    // itself never cuts into the rectangle.
    const double radius = std::hypot(w, h) * 2;
    const double rad = std::numbers::pi / 180;
    // Back to y down: angles turn the other way.
    cairo_move_to(cr, cx, h - cy);
    // With y down the angles change sign, so a growing angle becomes a falling one, and the
    // negative arc is the one that follows it the short way.
    cairo_arc_negative(cr, cx, h - cy, radius, -from * rad, -to * rad);
    cairo_close_path(cr);
}

void SceneRenderer::State::DrawImage(Image& image, double w, double h, float alpha,
                                     const ColorAdjust& adjust) {
    const Color color = image.GetColor();
    const std::shared_ptr<Sprite>& sprite = image.GetSprite();
    // Clipping comes before the test for a sprite, so that a plain coloured image is filled in
    // part too. The clip lasts until DrawGraphic restores the context.
    if (image.GetType() == Image::Type::Filled) {
        FillPath(image, w, h);
        cairo_clip(cr);
    }
    if (!sprite || !sprite->texture()) {
        FillRect(0, 0, w, h, adjust.Apply(color), alpha);
        return;
    }
    const Texture& texture = *sprite->texture();
    const float a = alpha * color.a;
    const TextureRect r = sprite->rect();
    // The sprite's rectangle in whole pixels from the texture's top-left corner, and the
    // rectangle's place in that part (sprite rectangles may fall between pixels).
    const int partX = static_cast<int>(std::floor(r.x));
    // Sprite rectangles count from the texture's bottom. In a texture 64 high, a sprite at y 10.5
    // and 20 high spans 33.5 to 53.5 from the top, so the part is rows 33 to 54, 21 high, and sy
    // below becomes 0.5.
    const int partTop = static_cast<int>(std::floor(texture.height() - r.y - r.height));
    const int partWidth = static_cast<int>(std::ceil(r.x + r.width)) - partX;
    const int partHeight = static_cast<int>(std::ceil(texture.height() - r.y)) - partTop;
    cairo_surface_t* surface = Surface(texture, partX, partTop, partWidth, partHeight, color, adjust);
    const double sx = r.x - partX, sy = texture.height() - r.y - r.height - partTop, sw = r.width,
                 sh = r.height;
    const FilterMode filter = texture.filterMode();
    // Falls back to 1, so that the border and tile sizes are not divided by zero.
    const double ppu = image.MultipliedPixelsPerUnit() > 0 ? image.MultipliedPixelsPerUnit() : 1;
    switch (image.GetType()) {
        case Image::Type::Sliced: {
            const Vector4 b = sprite->border();  // left, bottom, right, top
            double left = b.x / ppu, right = b.z / ppu, top = b.w / ppu, bottom = b.y / ppu;
            // Borders wider than the rectangle shrink together, as the engine does.
            if (left + right > w && left + right > 0) {
                // Borders of 20 and 20 in a width of 30 give a factor of 0.75 and become 15 each;
                // the middle column is then empty and Blit skips it.
                const double k = w / (left + right);
                left *= k, right *= k;
            }
            if (top + bottom > h && top + bottom > 0) {
                const double k = h / (top + bottom);
                top *= k, bottom *= k;
            }
            // The source cuts use the border in texture pixels, without the shrinking above: a
            // narrow image squeezes its corners instead of cropping them.
            const double srcX[4] = {sx, sx + b.x, sx + sw - b.z, sx + sw};
            const double srcY[4] = {sy, sy + b.w, sy + sh - b.y, sy + sh};
            const double dstX[4] = {0, left, w - right, w};
            const double dstY[4] = {0, top, h - bottom, h};
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    if (i == 1 && j == 1 && !image.FillCenter()) continue;
                    Blit(surface, srcX[i], srcY[j], srcX[i + 1] - srcX[i], srcY[j + 1] - srcY[j], dstX[i],
                         dstY[j], dstX[i + 1] - dstX[i], dstY[j + 1] - dstY[j], a, filter);
                }
            }
            return;
        }
        case Image::Type::Tiled: {
            const double tw = sw / ppu, th = sh / ppu;
            // Very small tiles are not drawn at all; the test also keeps zero out of the divisions
            // below.
            if (!(tw > 0.5) || !(th > 0.5)) return;
            // A view of the sprite alone. Repeating the cached surface itself would also repeat
            // the parts of pixels that rounding added round the sprite.
            cairo_surface_t* tile = cairo_surface_create_for_rectangle(surface, sx, sy, sw, sh);
            cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
            cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
            cairo_pattern_set_filter(
                p, filter == FilterMode::Point ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
            // Tiles start at the bottom-left corner.
            cairo_matrix_t m;
            // A pattern's matrix leads from user space to the pattern, hence sprite pixels over
            // tile size and not the reverse.
            cairo_matrix_init_scale(&m, sw / tw, sh / th);
            // Shifts the pattern so that a tile ends exactly at the bottom. With h = 25 and tiles
            // 10 high the shift is 5: y = 25 falls on 30, a tile's edge, and the cut tile is at
            // the top.
            cairo_matrix_translate(&m, 0, std::ceil(h / th) * th - h);
            cairo_pattern_set_matrix(p, &m);
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
            cairo_set_source(cr, p);
            cairo_paint_with_alpha(cr, std::clamp(a, 0.0f, 1.0f));
            cairo_restore(cr);
            // The context holds its own references while it needs them, so both objects made here
            // are released once; the cached surface stays with the cache.
            cairo_pattern_destroy(p);
            cairo_surface_destroy(tile);
            return;
        }
        default:
            // Simple and filled images both end here; for the filled one the clip set at the start
            // does the cutting.
            Blit(surface, sx, sy, sw, sh, 0, 0, w, h, a, filter);
            return;
    }
}

void SceneRenderer::State::DrawRawImage(RawImage& raw, double w, double h, float alpha,
                                        const ColorAdjust& adjust) {
    const Color color = raw.GetColor();
    if (const std::shared_ptr<Material> material = raw.GetMaterial(); material != nullptr) {
        const std::string& shader = material->shader()->name();
        // The blackout takes its colour from the material, so the graphic's own alpha is
        // multiplied in here. The corner marks get the whole colour instead, and SetColor applies
        // its alpha there.
        if (shader == "UI/Blackout") return DrawBlackout(*material, w, h, alpha * color.a);
        if (shader == "Animation/FourSquareShrink") return DrawFourSquare(*material, color, w, h, alpha);
    }
    const std::shared_ptr<Texture>& texture = raw.GetTexture();
    if (!texture) {
        FillRect(0, 0, w, h, adjust.Apply(color), alpha);
        return;
    }
    cairo_surface_t* surface = Surface(*texture, 0, 0, texture->width(), texture->height(), color, adjust);
    // For a texture 100 high, a uv rectangle with y 0 and height 0.5 is the lower half, so the
    // part starts at row 50 and is 50 high.
    const Rect uv = raw.UvRect();
    const double tw = texture->width(), th = texture->height();
    // uv runs from the bottom; the surface's rows from the top.
    Blit(surface, uv.x * tw, (1 - uv.y - uv.height) * th, uv.width * tw, uv.height * th, 0, 0, w, h,
         alpha * color.a, texture->filterMode());
}

// The tutorial's mask: its colour everywhere but the hole, and a lighter border round the hole.
void SceneRenderer::State::DrawBlackout(const Material& material, double w, double h, float alpha) {
    // The range is -1 to 2 and not 0 to 1, so edges may lie outside the rectangle; a value that is
    // not finite becomes 0 and cannot spoil the path.
    const auto clamp01 = [](double v) { return std::isfinite(v) ? std::clamp(v, -1.0, 2.0) : 0.0; };
    // Each edge is a fraction of the rectangle. With h = 400, _MinY 0.25 and _MaxY 0.5, y0 becomes
    // 200 and y1 300: the upper limit gives the smaller y.
    const double x0 = clamp01(material.GetFloat("_MinX")) * w, x1 = clamp01(material.GetFloat("_MaxX")) * w;
    // Fractions run from the bottom; user space from the top.
    const double y0 = (1 - clamp01(material.GetFloat("_MaxY"))) * h,
                 y1 = (1 - clamp01(material.GetFloat("_MinY"))) * h;
    const double bx = clamp01(material.GetFloat("_xCaseDistance")) * w,
                 by = clamp01(material.GetFloat("_yCaseDistance")) * h;
    const Color color = material.GetColor("_Color");
    // Under the even-odd rule an area inside both rectangles is left out, so two nested ones paint
    // only the band between them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, x0 - bx, y0 - by, x1 - x0 + 2 * bx, y1 - y0 + 2 * by);
    SetColor(cr, color, alpha);
    cairo_fill(cr);
    // Filling used up the path, so the outer edge of the border has to be laid down again.
    cairo_rectangle(cr, x0 - bx, y0 - by, x1 - x0 + 2 * bx, y1 - y0 + 2 * by);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    SetColor(cr, {0.1f, 0.25f, 0.55f, color.a}, alpha * 0.5f);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The tutorial pointer's frame: four corner marks in the picture's pixels, whatever the scale of
// the rectangle, drawn _Range of the shorter side inwards.
void SceneRenderer::State::DrawFourSquare(const Material& material, Color color, double w, double h,
                                          float alpha) {
    double ax = 0, ay = 0, bx = w, by = h;
    // The corners must be turned into picture pixels before the matrix is reset, since the
    // conversion depends on it.
    cairo_user_to_device(cr, &ax, &ay);
    cairo_user_to_device(cr, &bx, &by);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    const double left = std::min(ax, bx), right = std::max(ax, bx), top = std::min(ay, by),
                 bottom = std::max(ay, by);
    const double side = std::min(right - left, bottom - top);
    if (!(side > 0)) {
        cairo_restore(cr);
        return;
    }
    // On a side of 100, a _Range of 0.2 moves each mark 20 inwards; at 0.5, the upper limit, the
    // marks meet in the middle of the shorter side.
    const double inset = std::clamp(static_cast<double>(material.GetFloat("_Range")), 0.0, 0.5) * side;
    const double arm = std::clamp(static_cast<double>(material.GetFloat("_CaseVal")), 0.05, 1.0) * side * 0.5;
    // The line is 6 wide on a side of 100 and never thinner than 3, so that the frame stays
    // visible on small targets.
    const double line = std::max(3.0, side * 0.06);
    const double l = left + inset, r = right - inset, t = top + inset, b = bottom - inset;
    cairo_set_line_width(cr, line);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    // Each row is a corner and the directions, along x and y, in which its two arms point inwards.
    const double corners[4][4] = {{l, t, 1, 1}, {r, t, -1, 1}, {l, b, 1, -1}, {r, b, -1, -1}};
    for (const auto& c : corners) {
        cairo_move_to(cr, c[0] + c[2] * arm, c[1]);
        cairo_line_to(cr, c[0], c[1]);
        cairo_line_to(cr, c[0], c[1] + c[3] * arm);
    }
    SetColor(cr, color, alpha);
    // All four marks go into one stroke, so a half-transparent colour is not darker where they
    // overlap.
    cairo_stroke(cr);
    cairo_restore(cr);
}

void SceneRenderer::State::DrawText(TextGraphic& text, const RectTransform& rect, float alpha) {
    const TextInfo* info = nullptr;
    if (auto* plain = dynamic_cast<Text*>(&text)) info = &plain->Layout();
    if (auto* rich = dynamic_cast<RichText*>(&text)) info = &rich->textInfo();
    if (info == nullptr) return;
    const Rect r = rect.GetRect();
    // Character positions are relative to the pivot with y up. With r.y = -20 and a height of 40
    // the top is 20, so a character whose top is at 15 starts 5 below the rectangle's top edge.
    const double top = r.y + r.height;
    const std::vector<std::pair<double, double>> places =
        CharacterPlaces(*info, text.alignment(), cr, this->text);
    std::string shown;
    // The text as shown, whichever way its characters are drawn.
    struct Record {
        std::vector<std::string>& texts;
        std::string& shown;
        // Runs on leaving the function, by whatever way. A text with no character inside the
        // picture adds no entry, so the list can be shorter than the number of texts drawn.
        ~Record() {
            if (!shown.empty()) texts.push_back(std::move(shown));
        }
    } record{texts, shown};
    for (size_t i = 0; i < info->characterInfo.size(); ++i) {
        const TextCharacterInfo& c = info->characterInfo[i];
        if (!c.isVisible) continue;
        const double x = places[i].first - r.x, y = top - c.topRight.y;
        const double cw = places[i].second, ch = c.topRight.y - c.bottomLeft.y;
        if (!(cw > 0) || !(ch > 0)) continue;
        // The character's centre decides: one that is clipped or off the picture by more than half
        // is left out of the recorded text but still handed to cairo. Sprites have no character to
        // record.
        if (c.spriteIndex < 0 && Shows(x + cw / 2, y + ch / 2)) Utf16::AppendUtf8(shown, c.character);
        // A single colour takes the cheaper path below; a mesh pattern is built only when the four
        // corners are not all equal.
        const bool gradient = !(c.topLeftColor == c.topRightColor && c.topLeftColor == c.bottomLeftColor &&
                                c.topLeftColor == c.bottomRightColor);
        cairo_pattern_t* mesh = nullptr;
        if (gradient) {
            mesh = cairo_pattern_create_mesh();
            cairo_mesh_pattern_begin_patch(mesh);
            cairo_mesh_pattern_move_to(mesh, x, y);
            cairo_mesh_pattern_line_to(mesh, x + cw, y);
            cairo_mesh_pattern_line_to(mesh, x + cw, y + ch);
            cairo_mesh_pattern_line_to(mesh, x, y + ch);
            // The order has to follow the outline above, clockwise from the top-left, or the
            // colours would land on the wrong corners.
            const Color corners[4] = {c.topLeftColor, c.topRightColor, c.bottomRightColor, c.bottomLeftColor};
            for (int k = 0; k < 4; ++k)
                cairo_mesh_pattern_set_corner_color_rgba(mesh, k, corners[k].r, corners[k].g, corners[k].b,
                                                         std::clamp(corners[k].a * alpha, 0.0f, 1.0f));
            cairo_mesh_pattern_end_patch(mesh);
            cairo_set_source(cr, mesh);
        } else {
            SetColor(cr, c.color, alpha);
        }
        if (c.spriteIndex >= 0) {
            // An inline sprite: a framed cell, so that its place and size show.
            const double inset = cw * 0.08;
            cairo_rectangle(cr, x + inset, y + inset, cw - 2 * inset, ch - 2 * inset);
            cairo_set_line_width(cr, std::max(1.0, cw * 0.08));
            cairo_stroke_preserve(cr);
            cairo_move_to(cr, x + inset, y + inset);
            cairo_line_to(cr, x + cw - inset, y + ch - inset);
            cairo_stroke(cr);
        } else {
            this->text.DrawCharacter(cr, c.character, x, y, cw, ch, c.pointSize, c.style);
        }
        if (c.underline) {
            // Across the character's whole advance, so that a run of them draws one line.
            const double thick = std::max(1.0, static_cast<double>(c.pointSize) * 0.06);
            // At size 40 the line is 2.4 thick and stays one thickness clear of the cell's bottom
            // edge.
            cairo_rectangle(cr, x, y + ch - 2 * thick, cw, thick);
            cairo_fill(cr);
        }
        // Drops only the reference made here; the context keeps its own until another source is
        // set.
        if (mesh != nullptr) cairo_pattern_destroy(mesh);
    }
}

void SceneRenderer::State::DrawMesh(MeshGraphic& mesh, const RectTransform& rect, double w, double h,
                                    float alpha, const ColorAdjust& adjust) {
    const std::vector<MeshGraphic::Quad> quads = mesh.PopulateMesh();
    if (quads.empty()) return;
    // User space runs from the rectangle's top-left corner downwards; the mesh from the pivot up.
    const Vector2 pivot = rect.Pivot();
    // With a size of 100 x 50 and the pivot in the middle, the origin is (50, 25), and a mesh
    // point (10, 5) lands on (60, 20).
    const double ox = pivot.x * w, oy = (1 - pivot.y) * h;
    // One path wound one way: neighbouring quads join without anti-aliased seams.
    cairo_new_path(cr);
    for (const MeshGraphic::Quad& quad : quads) {
        cairo_move_to(cr, ox + quad[0].x, oy - quad[0].y);
        for (size_t i = 1; i < quad.size(); ++i) cairo_line_to(cr, ox + quad[i].x, oy - quad[i].y);
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, adjust.Apply(mesh.GetColor()), alpha);
    // A single fill for the whole path, so overlapping quads of a half-transparent colour do not
    // darken each other.
    cairo_fill(cr);
}

void SceneRenderer::State::DrawGraphic(Graphic& graphic, const Camera* camera) {
    if (!graphic.IsActiveAndEnabled()) return;
    // What the rich text's sub-mesh shows is drawn with the text itself.
    if (dynamic_cast<TextSubMesh*>(&graphic) != nullptr) return;
    SceneObject& object = *graphic.Object();
    // The hidden graphic still masks: Clip looks for the mask on the parents of what lies below,
    // whether or not it was drawn.
    if (const Mask* mask = object.GetComponent<Mask>();
        mask != nullptr && mask->MaskEnabled() && !mask->ShowMaskGraphic())
        return;
    auto* maskable = dynamic_cast<MaskableGraphic*>(&graphic);
    if (maskable != nullptr && maskable->IsCulled()) return;
    const float alpha = CanvasGroup::EffectiveAlpha(object);
    if (!(alpha > 0)) return;
    const ColorAdjust adjust = AdjustOf(graphic);
    // Taken only after the early exits, so each save has its restore at the end. Together they
    // keep one graphic's clip, matrix and source from reaching the next.
    cairo_save(cr);
    double w = 0, h = 0;
    const RectTransform& rect = graphic.GetRectTransform();
    // The clip has to come first, since it changes the matrix; EnterRect then leaves the matrix
    // the drawing routines rely on.
    if ((maskable == nullptr || Clip(*maskable, camera)) && EnterRect(rect, camera, w, h)) {
        ++drawn;
        const float a = alpha * adjust.alpha;
        if (auto* image = dynamic_cast<Image*>(&graphic)) {
            DrawImage(*image, w, h, a, adjust);
        } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
            DrawRawImage(*raw, w, h, a, adjust);
        } else if (auto* text = dynamic_cast<TextGraphic*>(&graphic)) {
            DrawText(*text, rect, a);
        } else if (auto* mesh = dynamic_cast<MeshGraphic*>(&graphic)) {
            DrawMesh(*mesh, rect, w, h, a, adjust);
        } else {
            // Undoes the count for a graphic of a kind that has no routine here.
            --drawn;
        }
    }
    cairo_restore(cr);
}

void SceneRenderer::State::DrawCanvas(Canvas& canvas) {
    Canvas* root = canvas.RootCanvas();
    // The root's camera also serves the canvases nested in it; without a root the camera is null.
    const Camera* camera = root != nullptr ? root->DrawingCamera() : nullptr;
    // Depth first in child order, without recursion: windows nest deep.
    std::vector<SceneObject*> stack{canvas.Object()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Skipping an object also skips everything below it, because its children are never put on
        // the stack.
        if (o->IsDestroyed() || !o->ActiveInHierarchy()) continue;
        if (o != canvas.Object()) {
            // A nested canvas with an order of its own is drawn in its own turn.
            const Canvas* nested = o->GetComponent<Canvas>();
            if (nested != nullptr && nested->IsActiveAndEnabled() && nested->OverrideSorting()) continue;
        }
        // An object's graphics are drawn before its children, so the children cover them.
        for (Graphic* g : o->GetComponents<Graphic>()) DrawGraphic(*g, camera);
        const auto& children = o->Children();
        // Pushed in reverse, so that the first child is on top of the stack: of A, B and C, A
        // comes off first and its whole subtree is drawn before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
}

SceneRenderer::SceneRenderer(TextMode mode) : state_(std::make_unique<State>(mode)) {}
// Defaulted here, where State is a complete type, as the unique pointer needs for destroying it.
SceneRenderer::~SceneRenderer() = default;
// A renderer that was moved from has no state left: it may be destroyed or assigned to, but not
// drawn with or asked for results.
SceneRenderer::SceneRenderer(SceneRenderer&&) noexcept = default;
SceneRenderer& SceneRenderer::operator=(SceneRenderer&&) noexcept = default;

void SceneRenderer::Draw(PixelBuffer& screen) {
    CairoPicture picture(screen.width(), screen.height());
    cairo_surface_t* under = SurfaceOf(screen);
    cairo_set_source_surface(picture.cr(), under, 0, 0);
    // Copies the old pixels with their alpha instead of blending them. The operator must go back
    // to OVER before the scene, or each graphic would replace what lies under it.
    cairo_set_operator(picture.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(picture.cr());
    cairo_set_operator(picture.cr(), CAIRO_OPERATOR_OVER);
    cairo_surface_destroy(under);
    state_->DrawScene(picture);
    picture.CopyTo(screen);
}

PixelBuffer SceneRenderer::Draw(int width, int height, Color background) {
    // Cleared by cairo: no pass over the pixels to bring a filled picture in.
    CairoPicture picture(width, height);
    // The background's alpha is kept as given, so a transparent background leaves the undrawn
    // parts of the picture transparent.
    cairo_set_source_rgba(picture.cr(), background.r, background.g, background.b, background.a);
    cairo_set_operator(picture.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(picture.cr());
    cairo_set_operator(picture.cr(), CAIRO_OPERATOR_OVER);
    state_->DrawScene(picture);
    PixelBuffer screen(picture.width(), picture.height(), TextureFormat::RGBA32);
    picture.CopyTo(screen);
    return screen;
}

int SceneRenderer::DrawnCount() const {
    return state_->drawn;
}

// Refers to the renderer's own list, which the next draw clears and fills again; copy it to keep
// it longer.
const std::vector<std::string>& SceneRenderer::DrawnTexts() const {
    return state_->texts;
}

void SceneRenderer::SetDrawWorld(bool on) {
    state_->drawWorld = on;
}

// The lambda shares ownership of the renderer, which therefore lives as long as the backend does
// and serves every capture with the same text mode.
void SceneRenderer::ServeScreenCapture(TextMode mode) {
    auto renderer = std::make_shared<SceneRenderer>(mode);
    ScreenCapture::SetBackend([renderer](PixelBuffer& screen) { renderer->Draw(screen); });
}

}  // namespace tez::platform::render
