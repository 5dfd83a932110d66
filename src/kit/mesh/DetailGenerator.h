#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// When it is first enabled, gives its node `DetailLevels` over the meshes that are switched on at and below it. Each
/// coarser level has a simplified copy of each of them, in the same order, on a child of the original's node. They
/// remain when the generator is destroyed. Shadows are cast one level coarser.
class DetailGenerator : public Component {
public:
    struct Level {
        float screenHeight = 0;  ///< As in `DetailLevels`.
        float quality = 1;       ///< The share of the triangles to aim for. At 1 the level shows the originals.
        float maxError = 0.01f;  ///< As a share of a mesh's size.
        /// For shiny things, on which the normals of a vanished crease would spread into blotches.
        bool hasNewNormals = false;

        void Describe(Fields& fields);
    };

    std::vector<Level> levels{{0.25f, 1}, {0.08f, 0.35f, 0.005f}, {0.004f, 0.1f, 0.02f}};

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    bool _hasGenerated = false;
};

}  // namespace vantrel
