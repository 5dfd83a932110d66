#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace vantrel {

class Mesh;

/// A flat band through a list of points. u runs along it and v across.
class Ribbon : public Renderer {
public:
    enum class Facing {
        Camera,
        Node,  ///< Its front looks along the node's -z, so a pitch of 90 lays it on the ground.
    };
    enum class Mapping {
        Stretch,  ///< u goes from 0 to 1.
        Tile,     ///< u counts metres.
    };

    std::vector<Vec3> points;
    bool isInWorldSpace = true;
    float width = 1;
    std::optional<float> endWidth;  ///< At the last point, where that differs.
    int capVertices = 0;            ///< Each end is rounded with this many.
    Gradient gradient;              ///< From 0 at the first point to 1 at the last, by length.
    Facing facing = Facing::Camera;
    Mapping mapping = Mapping::Stretch;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    Vec3 WorldPoint(size_t index) const;
    /// Of the quad between the two pairs of vertices from `firstVertex` on.
    Bounds PieceBounds(uint32_t firstVertex) const;
    void AddCap(uint32_t fromVertex, uint32_t toVertex);

    std::shared_ptr<Mesh> _mesh;
};

}  // namespace vantrel
