#pragma once

#include <memory>
#include <vector>

#include "engine/physics/SurfaceMaterial.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Component.h"

namespace vantrel {

struct BoundaryWallSettings {
    std::shared_ptr<Material> meshMaterial;  ///< Without one the wall is invisible.
    std::shared_ptr<SurfaceMaterial> physicsMaterial;
    bool closedLoop = false;
    bool useBoxColliders = true;  ///< Otherwise the wall's faces are its collider.
    int physicsLayer = 0;
    /// Metres.
    float boundaryThickness = 0.01f, boundaryHeight = 5, verticalOffset = 0;
    bool useUVWidth = true;  ///< The texture repeats every `uvWidth` metres, instead of once for each segment.
    float uvWidth = 20;

    void Describe(Fields& fields);
};

/// An upright wall along a line of points.
class BoundaryWall : public Component {
public:
    BoundaryWallSettings settings;

    /// In the world, at the foot of the wall.
    void AddNode(Vec3 point) { _nodes.push_back(point); }
    const std::vector<Vec3>& Nodes() const { return _nodes; }

    /// Makes the collider and the mesh. Fewer than two nodes make nothing.
    void Build();

private:
    std::vector<Vec3> LocalFootLine() const;

    std::vector<Vec3> _nodes;
};

class BoundaryWallBuilder : public Component {
public:
    /// On a new child.
    BoundaryWall& AddWall(std::string name);
};

}  // namespace vantrel
