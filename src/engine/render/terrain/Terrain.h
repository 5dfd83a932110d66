#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/terrain/HeightField.h"

namespace vantrel {

class Forest;
class Template;
class TerrainPatches;

/// What one splat of a height field looks like.
struct TerrainLayer {
    /// The channels of the material's `_GrainTex`.
    enum class Grain { Grass, Soil, Rock, Sand };

    std::string name;
    Color color{0.4f, 0.52f, 0.24f};
    Grain grain = Grain::Grass;

    void Describe(Fields& fields);
};

/// Draws a height field and its trees, with its corner at the node. Without a material it uses materials/Terrain.yaml.
class Terrain : public Renderer {
public:
    std::shared_ptr<HeightField> field;
    std::vector<TerrainLayer> layers;
    /// Their mesh renderers and levels of detail are drawn at each tree, on the layers of their nodes.
    std::vector<std::shared_ptr<Template>> treeKinds;
    float treeDistance = 900;
    /// How far the drawn ground may lie below the true one, as a share of the view's height. It never lies above it.
    float tolerance = 0.015f;

    Terrain();
    ~Terrain() override;

    /// The height of the ground in the world, above or below `point`.
    float HeightAt(Vec3 point) const;
    Vec3 NormalAt(Vec3 point) const;
    /// A point of the world as a place of the field.
    Vec2 PlaceOf(Vec3 point) const { return GroundPlane(point - GetNode().Position()); }

    Bounds WorldBounds() const override;
    bool IsSeenFrom(const View& view) const override;
    void Collect(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    void Prepare();

    std::unique_ptr<TerrainPatches> _patches;
    std::unique_ptr<Forest> _forest;
    std::shared_ptr<Material> _nearMaterial, _farMaterial;
    std::shared_ptr<HeightField> _preparedField;
    uint32_t _preparedVersion = 0;
};

}  // namespace vantrel
