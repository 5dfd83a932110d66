#pragma once

#include "tools/bake/model/Shape.h"
#include "tools/bake/stage/authoring/PlacementTools.h"

/// The tools that fit the terrain and the roadside to the built roads. Without a terrain those that change one do
/// nothing.
namespace vantrel {

/// Gives the terrain the heights of a surface, wherever that lies above or below it.
struct RoadNetworkSetTerrainHeightMeshCollider {
    static void ModifyTerrain(AuthoredTerrain* terrain, const Shape& collider);
};

/// Moves an object along its own up axis by as much as its anchor is off the terrain or the road.
struct RoadNetworkSnapObjectToTerrain {
    Vec3 anchor;
    bool useScale = true;
    bool raycastRoads = true;

    void Describe(Fields& fields);

    void SnapToTerrain(AuthoredObject& object, const Surfaces& surfaces) const;
};

/// Lowers an object until none of its low vertices hangs above the road.
struct RoadNetworkSnapRenderersToTerrain {
    float vertexHeightThreshold = 0.5f;

    /// `drawn` is in the object's own space.
    void SnapToTerrain(AuthoredObject& object, const Shape& drawn, const Surfaces& surfaces) const;
};

struct RoadNetworkTerrainSlopeTexture {
    float slopeAngleThreshold = 0.5f;  ///< Degrees.
    int slopeLayerIndex = 0;

    void Describe(Fields& fields);

    void ModifyTerrain(AuthoredTerrain* terrain) const;
};

/// Paints the ground under a water area and its shore, and clears the plants there.
struct RoadNetworkWaterMeshPostBuild {
    int layerIndex = 0;
    bool enableBorder = true;
    int borderLayerIndex = 0;

    void Describe(Fields& fields);

    void ModifyTerrain(AuthoredTerrain* terrain, const Rect& water, float waterHeight) const;
};

/// Paints a layer around an object, fading out towards the radius.
struct RoadNetworkObjectSplatTerrain {
    float radius = 5;
    int layerIndex = 0;

    void Describe(Fields& fields);

    void ModifyTerrain(AuthoredTerrain* terrain, Vec2 place) const;
};

/// The same beside a road, with the radius counted from its edges.
struct RoadNetworkRoadSplatTerrain : RoadNetworkObjectSplatTerrain {
    void ModifyTerrain(AuthoredTerrain* terrain, const CenterLine& road, float width) const;
};

}  // namespace vantrel
