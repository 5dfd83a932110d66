#include "tools/bake/model/ModelDesign.h"

namespace vantrel {
namespace {

Shape DrawnShape(const ModelDesign& design) {
    Shape shape = design.isDrawn ? Merge(BuildParts(design.parts, design.material)) : Shape();
    for (const ModelDesign& child : design.children) shape.Append(DrawnShape(child));
    return shape.Transform(Compose(design.position, design.rotation));
}

ModelNode BuildNode(const ModelDesign& design, const Mat4& parentToModel, const RayCaster& occluders,
                    const OcclusionSettings& settings) {
    const Mat4 toModel = parentToModel * Compose(design.position, design.rotation);
    ShapesByMaterial shapes = BuildParts(design.parts, design.material);
    for (auto& [material, shape] : shapes) {
        if (settings.strength == 0 || !design.isDrawn) break;
        Shape placed = Shape(shape).Transform(toModel);
        BakeOcclusion(placed, occluders, settings);
        for (size_t i = 0; i < shape.vertices.size(); ++i) shape.vertices[i].color = placed.vertices[i].color;
    }

    ModelNode node = ToNode(design.name, shapes);
    node.position = design.position;
    node.rotation = design.rotation;
    node.isDrawn = design.isDrawn;
    node.extras = design.extras;
    for (const ModelDesign& child : design.children)
        node.children.push_back(BuildNode(child, toModel, occluders, settings));
    return node;
}

}  // namespace

ModelNode ModelDesign::Build() const {
    return BuildNode(*this, {}, RayCaster(DrawnShape(*this)), occlusion);
}

void ModelDesign::Describe(Fields& fields) {
    fields("name", name, Required);
    fields("position", position);
    fields("rotation", rotation);
    fields("material", material);
    fields("parts", parts);
    fields("isDrawn", isDrawn);
    fields("extras", extras);
    fields("children", children);
    fields("occlusion", occlusion);
}

}  // namespace vantrel
