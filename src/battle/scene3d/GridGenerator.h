// The battle board's cell overlay draped over the ground: replaces the flat mesh of its plane
// ("ChessPlane") with a square grid whose vertices sit just above the ground below them, so the
// cells follow hills instead of floating or sinking. Rebuilt on request at the end of the frame.
// GrassBackground, beside it here, makes the children of its object stretch at a fixed rhythm.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "battle/scene3d/LiveComponent.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class GridGenerator : public platform::Component {
  public:
    static constexpr const char* kMeshName = "gridGenerator";
    // A ground hit this far below the base height is a hole: the grid stays at the base height.
    static constexpr float kHoleDepth = 0.6f;
    // How far above the half ray length each downward ray starts.
    static constexpr float kRayLift = 50;

    int gridSize = 10;
    float cellSize = 1;
    int32_t groundLayer = 1 << 13;
    float heightOffset = 0.1f;
    float raycastDistance = 1000;
    // The vertex being computed; its height carries over from one vertex to the next.
    static inline ProgramState<platform::Vector3> localPos{"GridGenerator.localPos"};
    LiveComponent<platform::MeshRenderer> meshRenderer;
    LiveComponent<platform::MeshFilter> meshFilter;
    std::shared_ptr<platform::Mesh> mesh;
    platform::RoutineHandle generateAdaptiveGridCor;
    std::vector<platform::Vector3> verticesArr;
    std::vector<platform::Vector2> uvsArr;
    std::vector<int> trianglesArr;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("gridSize", &GridGenerator::gridSize)
            .Field("cellSize", &GridGenerator::cellSize)
            .Field("groundLayer", &GridGenerator::groundLayer)
            .Field("heightOffset", &GridGenerator::heightOffset)
            .Field("raycastDistance", &GridGenerator::raycastDistance);
    }

    // Rebuilds with base height defY at the end of this frame; a rebuild already asked for is
    // replaced. Nothing while the object is inactive.
    void GenerateAdaptiveGrid(float defY);
    void DisMesh();
    // The rebuild itself, at once (the routine runs it at the end of the frame).
    void Build(float defY);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static platform::Routine GenerateAdaptiveGridIE(LiveComponent<GridGenerator> self, float defY);
};

class GrassBackground : public platform::Component {
  public:
    float grassShakeSpace = 0.6f;
    float grassShakeTime = 0.08f;
    std::vector<std::weak_ptr<platform::SceneObject>> grassTr;
    float nearGrassShakeTime = 0;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("grassShakeSpace", &GrassBackground::grassShakeSpace)
            .Field("grassShakeTime", &GrassBackground::grassShakeTime);
    }

    void Update() override;

  protected:
    void Start() override;

  private:
    static platform::Routine ShakeIE(LiveComponent<GrassBackground> self);
};

}  // namespace tez
