#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class BoxCollider;
class Mesh;
class MeshRenderer;

/// A rectangle of water, from its node to (`xSize`, 0, `zSize`). Its shore texture and material are baked.
class WaterMesh : public Component {
public:
    static constexpr int RENDERING_VERTICES = 2;

    int xVertices = 2, zVertices = 2;
    float xSize = 100, zSize = 100;
    int xVerticesForTextureBaking = 60, zVerticesForTextureBaking = 60;

    void Describe(Fields& fields) override;

    void RecreateMesh(bool recreateForBakingTexture);
    void CreateMesh();
    /// The grid that `CreateMesh` makes: z runs fastest.
    static std::shared_ptr<Mesh> MakeGrid(Vec2 size, Int2 vertices);

    static std::string GetTextureName(const std::string& name) { return name + "TerrainInfo.png"; }
    static std::string GetMaterialName(const std::string& name) { return name + ".mat"; }
    /// In the mesh's own space; infinite for a mesh without triangles.
    static Vec3 NearestPointOnMesh(const Mesh& mesh, Vec3 point);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    std::shared_ptr<Mesh> _mesh;
    Ref<MeshRenderer> _meshFilter;
};

/// The water that is too deep to drive in.
class WaterMeshDepth : public Component {
public:
    /// Something solid has sunk into it.
    static inline Event<WaterMeshDepth&, Collider&> onWaterDepthHit;

    Ref<BoxCollider> boxCollider;
    float depth = 1;            ///< Metres from the surface to the middle of the box.
    Ref<Node> scapePointsRoot;  ///< Its children stand on land.

    void Describe(Fields& fields) override;

    /// Empty when there are none.
    Ref<Node> GetNearestScapePoint(Vec3 position) const;
    void PlaceScapePointsOnSurfaces();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

class WaterMeshSurface : public Component {
public:
    Ref<BoxCollider> boxCollider;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

/// A sheet of water, centred on its node, that follows the terrain.
class WaterPlane : public Component {
public:
    int numVerticesX = 10, numVerticesZ = 10;
    float width = 1, length = 1;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

}  // namespace vantrel
