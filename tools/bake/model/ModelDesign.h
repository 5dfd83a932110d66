#pragma once

#include "engine/render/model/Model.h"
#include "tools/bake/model/ModelPart.h"
#include "tools/bake/model/Occlusion.h"

namespace vantrel {

/// A node of a model, and the nodes below it, as data.
struct ModelDesign {
    std::string name;
    Vec3 position;
    Quat rotation;
    std::string material = "Matte";  ///< For the parts that name none.
    ModelParts parts;
    bool isDrawn = true;
    Value extras;  ///< What else the node would say in a template file: its layer and components.
    std::vector<ModelDesign> children;
    OcclusionSettings occlusion;  ///< That of the top node holds for all, and they all darken one another.

    ModelNode Build() const;

    void Describe(Fields& fields);
};

}  // namespace vantrel
