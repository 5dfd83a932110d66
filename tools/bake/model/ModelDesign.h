#pragma once

#include "engine/render/model/Model.h"
#include "tools/bake/model/ModelPart.h"
#include "tools/bake/model/Occlusion.h"

namespace vantrel {

/// A node of a model, and the nodes below it, as data.
struct ModelDesign {
    /// Of the top node's own mesh. A coarser level shows a copy of it without its small pieces, on a child.
    struct DetailLevel {
        float screenHeight = 0;  ///< As in `DetailLevels`.
        /// Pieces whose longest side is less than this share of the mesh's are left out. At 0 it shows the original.
        float smallestPiece = 0;

        void Describe(Fields& fields);
    };

    std::string name;
    Vec3 position;
    Quat rotation;
    std::string material = "Matte";  ///< For the parts that name none.
    ModelParts parts;
    bool isDrawn = true;
    Value extras;  ///< What else the node would say in a template file: its layer and components.
    std::vector<ModelDesign> children;
    OcclusionSettings occlusion;            ///< That of the top node holds for all, and they all darken one another.
    std::vector<DetailLevel> detailLevels;  ///< The finest first. Only the top node's count.

    ModelNode Build() const;

    void Describe(Fields& fields);
};

}  // namespace vantrel
