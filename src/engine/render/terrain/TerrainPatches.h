#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/assets/Mesh.h"
#include "engine/render/frame/View.h"
#include "engine/render/terrain/Terrain.h"

namespace vantrel {

/// The ground as a tree of square patches, all of the same few cells, each level half as coarse as the one above. They
/// are made when first seen. A coarse patch is lowered until it is nowhere above the true ground, so that it cannot
/// break through a road, and skirts hide the steps between neighbours. Siblings in view at the same detail are one
/// mesh, which a software rasteriser draws for much less than four, and which needs no skirts where they meet.
class TerrainPatches {
public:
    using Visitor = std::function<void(const Mesh& mesh, const Bounds& worldBounds)>;

    /// It borrows both.
    TerrainPatches(const HeightField& field, const std::vector<TerrainLayer>& layers);

    /// Visits the patches in view, at the detail that it calls for. `origin` is the field's corner in the world.
    void Select(const View& view, Vec3 origin, float tolerance, const Visitor& visit);

private:
    static constexpr int CELLS = 16;

    /// Some of a patch's children, drawn as one.
    struct Joined {
        std::shared_ptr<Mesh> mesh;
        int lastVisit = 0;
    };

    struct Patch {
        Int2 corner;  ///< In cells of the field.
        int step = 1;
        Bounds bounds;
        float error = 0;  ///< Metres.
        float skirtDepth = 0;
        Grid<float> overshoots;  ///< How far each cell would rise above the ground.
        Grid<uint8_t> holes;     ///< The cells without any ground.
        std::shared_ptr<Mesh> mesh;
        std::vector<Patch> children;
        std::array<Joined, 16> joined;  ///< By the children that each holds, one bit for each.
        int lastVisit = 0;
    };

    struct Selection {
        const View& view;
        Vec3 origin;
        float tolerance;
        const Visitor& visit;
    };

    /// The cells of some patches of one step, in a square of `side` cells from `corner`.
    struct Cover {
        Int2 corner;
        int step = 1;
        int side = CELLS;
        Grid<const Patch*> owners;  ///< Of each cell; none where no patch of the cover lies.
    };

    Patch MakePatch(Int2 corner, int step, float parentError) const;
    void MeasureCell(Patch& patch, Int2 cell) const;
    void Select(Patch& patch, const Selection& selection);
    bool IsTooCoarse(const Patch& patch, const Bounds& worldBounds, const Selection& selection) const;
    void Split(Patch& patch) const;
    void DropUnvisited(Patch& patch) const;

    std::shared_ptr<Mesh> MakeMesh(std::span<const Patch* const> pieces, Int2 corner, int side) const;
    void AddVertex(Mesh& mesh, const Cover& cover, Int2 point) const;

    const HeightField& _field;
    const std::vector<TerrainLayer>& _layers;
    Patch _root;
    int _visit = 0;
};

}  // namespace vantrel
