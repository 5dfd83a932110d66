#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/data/Fields.h"
#include "tools/bake/model/Shape.h"

namespace vantrel {

class Mesh;
struct ModelNode;

/// A shape for each material.
using ShapesByMaterial = OrderedMap<std::string, Shape>;

Shape Merge(const ShapesByMaterial& shapes);
std::shared_ptr<Mesh> ToMesh(const Shape& shape);
/// A node that draws the shapes as one mesh with a part for each material.
ModelNode ToNode(std::string name, const ShapesByMaterial& shapes);

/// A piece of a model, as data. docs/modelling.md lists the kinds.
class ModelPart : public Object {
public:
    /// Copies in a row or a ring.
    struct Repeat {
        int count = 1;
        Vec3 step;
        Vec3 turn;  ///< Euler angles about the origin.

        void Describe(Fields& fields);
    };

    std::string material;  ///< Empty takes that of the group or node around it.
    Color color = Color::WHITE;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Repeat repeat;
    bool mirror = false;           ///< Adds the reflection across x = 0, after the repeats.
    std::optional<float> crease;   ///< Degrees up to which edges are shaded smooth. 0 is faceted.
    std::optional<float> uvScale;  ///< Texture repeats for each metre, in place of the kind's own mapping.

    void AddTo(ShapesByMaterial& shapes, const std::string& outerMaterial) const;

    void Describe(Fields& fields) override;

private:
    virtual ShapesByMaterial Build(const std::string& ownMaterial) const = 0;
};

using ModelParts = std::vector<std::shared_ptr<ModelPart>>;

ShapesByMaterial BuildParts(const ModelParts& parts, const std::string& material);

}  // namespace vantrel
