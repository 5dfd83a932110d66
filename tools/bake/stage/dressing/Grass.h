#pragma once

#include "tools/bake/stage/dressing/Scatter.h"

namespace vantrel {

/// Sows tufts along the roads, as thickly as the terrain's detail map says, and sorts them into spawners.
struct MobileGrassSystem {
    enum class MaskMode { None, TerrainLayer };

    std::string grassMesh;
    std::string grassMaterial = "materials/stage/Grass.yaml";
    MaskMode maskMode = MaskMode::None;
    int terrainLayerIndex = 0;
    float maskThreshold = 0.5f;
    int instanceCount = 500;   ///< Attempts for each spawner.
    float range = 20;          ///< Metres from a spawner to the sides of its square.
    float maxTerrainTilt = 5;  ///< Degrees.
    float maxCameraDistance = 50;
    bool isStageCullingObject = true;
    float roadReach = 14;  ///< Metres from the paving over which it thins out.
    float patchSize = 0;   ///< Above 0 it grows in patches of about this size.
    int seed = 0;
    bool useGenerationBounds = false;  ///< Then it grows only within these, in metres of the world.
    float boundsMinX = -100, boundsMaxX = 100, boundsMinZ = -100, boundsMaxZ = 100;

    void Describe(Fields& fields);

    /// Appends a node for each spawner.
    void Sow(const Site& site, Value& nodes) const;
};

}  // namespace vantrel
