// Renderers as records: whether they draw (the enabled flag), with which materials, in which
// sorting order, whether they cast and receive shadows; a mesh renderer draws its object's mesh
// (the MeshFilter's), a line renderer a polyline of points with widths and colours.
// Nothing is drawn. As in the engine, reading `material()` gives the renderer its own instance of
// its first material (so a change stays on this renderer), while `sharedMaterial()` is the one
// it was given. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/graphics/Gradient.h"
#include "platform/media/AnimatorController.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

class Material;
class Mesh;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
  public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
        instanced_ = false;
    }
    // The first material; null without one.
    std::shared_ptr<Material> sharedMaterial() const {
        return materials_.empty() ? nullptr : materials_.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own instance of its first material, made on the first read; null without one.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    // materials_[0] is this renderer's own instance.
    bool instanced_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
};

class MeshRenderer : public Renderer {
  public:
    // The mesh it would draw: its object's MeshFilter's; null without one, or while disabled.
    std::shared_ptr<Mesh> DrawnMesh() const;

    // The shader of the plain coloured material a template asks for: "_Color" only.
    static constexpr const char* kColorShader = "Unlit/Color";

    // A template sets whether it draws (the component's "enabled") and, for a renderer without
    // materials, the main colour of a plain material made when it wakes ("color"; alpha 0 none).
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("color", &MeshRenderer::templateColor_);
    }

  protected:
    void Awake() override;

  private:
    Color templateColor_{0, 0, 0, 0};
};

// How a line lays its texture along its length.
enum class LineTextureMode { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };

// The width at a point is the width curve at its share of the length times the multiplier; the
// start and end widths are the curve's first and last keys (a template may give only those). The
// start and end colours are the colour gradient's ends.
class LineRenderer : public Renderer {
  public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin.
    void SetPositionCount(int count);
    // Outside [0, positionCount()): nothing is set, and the origin is read.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // Points in world space, else in the object's own space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    // Only the curve's keys count (times 0 to 1 along the line). A curve without keys keeps the
    // start and end widths.
    AnimationCurve widthCurve() const;
    void SetWidthCurve(AnimationCurve curve);
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
    Color startColor() const { return colorGradient_.Evaluate(0); }
    void SetStartColor(Color color);
    Color endColor() const { return colorGradient_.Evaluate(1); }
    void SetEndColor(Color color);
    LineTextureMode textureMode() const { return textureMode_; }
    void SetTextureMode(LineTextureMode mode) { textureMode_ = mode; }
    // Extra vertices rounding each corner and each end; 0 to 90 as the engine keeps them.
    int numCornerVertices() const { return numCornerVertices_; }
    void SetNumCornerVertices(int count);
    int numCapVertices() const { return numCapVertices_; }
    void SetNumCapVertices(int count);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("useWorldSpace", &LineRenderer::useWorldSpace_)
            .Field("startWidth", &LineRenderer::startWidth_)
            .Field("endWidth", &LineRenderer::endWidth_)
            .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
            .Field("numCornerVertices", &LineRenderer::numCornerVertices_)
            .Field("numCapVertices", &LineRenderer::numCapVertices_);
    }

  private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    // The curve's inner keys; its ends are the start and end widths.
    AnimationCurve widthCurve_;
    float startWidth_ = 1;
    float endWidth_ = 1;
    float widthMultiplier_ = 1;
    Gradient colorGradient_;
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
    int numCornerVertices_ = 0;
    int numCapVertices_ = 0;
};

}  // namespace tez::platform
