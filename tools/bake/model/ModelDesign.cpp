/*
 * Builds the node tree of a model from its design. First the drawn shapes of the whole tree are
 * merged in one space to serve as occluders. Then each node is built in its own space and takes
 * its vertex colours from a copy placed among those occluders. The detail levels come last, as
 * thinned copies of the top node's finished mesh.
 */
#include "tools/bake/model/ModelDesign.h"

namespace vantrel {
namespace {

// A node that is not drawn leaves out only its own parts; its children still count. They are
// appended before the transform, so they pass through the poses of all the nodes above them.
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
        // The test is the same for every material, so leaving the loop skips the whole node. An
        // undrawn node is not among the occluders and keeps its colours.
        if (settings.strength == 0 || !design.isDrawn) break;
        Shape placed = Shape(shape).Transform(toModel);
        BakeOcclusion(placed, occluders, settings);
        // Only the colours go back, as the node carries the pose itself and its mesh must stay in
        // local space. This relies on the placed copy keeping the order of the vertices.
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

/// The triangles of what hangs together, by the places of their corners, form a piece.
Mesh WithoutSmallPieces(const Mesh& mesh, float smallestShare) {
    std::map<std::tuple<float, float, float>, uint32_t> placeIds;
    std::vector<uint32_t> placeOf(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // Vertices that were split for their normals or texture coordinates have to meet again
        // here. Places are rounded to 0.0001, so 0.12341 and 0.12344 both become 1234 and count as
        // one.
        const Vec3 place = glm::round(mesh.positions[i] * 1e4f);
        placeOf[i] = placeIds.try_emplace({place.x, place.y, place.z}, placeIds.size()).first->second;
    }
    std::vector<uint32_t> pieceOf(placeIds.size());
    std::iota(pieceOf.begin(), pieceOf.end(), 0);
    // Follows the links to the place that stands for the whole piece, shortening the path on the
    // way.
    const auto find = [&](uint32_t place) {
        while (pieceOf[place] != place) place = pieceOf[place] = pieceOf[pieceOf[place]];
        return place;
    };
    // Joins across all the parts, so a piece made of several materials is kept or dropped as a
    // whole.
    for (const Mesh::Indices& part : mesh.parts) {
        for (size_t i = 0; i + 2 < part.size(); i += 3) {
            for (const size_t corner : {i + 1, i + 2}) pieceOf[find(placeOf[part[corner]])] = find(placeOf[part[i]]);
        }
    }
    // Has to wait until all triangles are joined, since the place that stands for a piece can
    // change until then.
    std::map<uint32_t, Bounds> pieces;
    for (size_t i = 0; i < mesh.positions.size(); ++i) pieces[find(placeOf[i])].Include(mesh.positions[i]);

    const Vec3 size = mesh.LocalBounds().Size();
    // A mesh 4 long with a share of 0.05 gives 0.2: a piece of exactly that length stays, a
    // shorter one goes.
    const float smallest = std::max({size.x, size.y, size.z}) * smallestShare;
    Mesh kept = mesh;
    for (Mesh::Indices& part : kept.parts) {
        Mesh::Indices large;
        for (size_t i = 0; i + 2 < part.size(); i += 3) {
            const Vec3 extent = pieces[find(placeOf[part[i]])].Size();
            if (std::max({extent.x, extent.y, extent.z}) >= smallest) large.insert(large.end(), &part[i], &part[i] + 3);
        }
        // A part may end up empty but is not removed here, as its index has to go on matching the
        // list of materials.
        part = std::move(large);
    }
    kept.RemoveUnusedVertices();
    return kept;
}

/// Its children stay at every level.
void AddDetailLevels(ModelNode& root, const std::vector<ModelDesign::DetailLevel>& levels) {
    if (levels.empty() || !root.mesh) return;
    // Points into the extras, so they are not changed until the loop below is done with it.
    const Value* renderer = root.extras.Find("MeshRenderer");
    Value shown = Value::List();
    for (size_t i = 0; i < levels.size(); ++i) {
        const ModelDesign::DetailLevel& level = levels[i];
        // Stands for the top node itself, which shows its original mesh.
        std::string name = ".";
        // Each level is thinned from the original, not from the level before. With shares 0 and
        // 0.05 on a node "Body", the first entry is "." and the second "Body detail 1".
        if (level.smallestPiece > 0) {
            ModelNode copy{.name = fmt::format("{} detail {}", root.name, i),
                           .mesh = std::make_shared<Mesh>(WithoutSmallPieces(*root.mesh, level.smallestPiece)),
                           .materials = root.materials};
            if (renderer) copy.extras.Set("MeshRenderer", *renderer);
            name = copy.name;
            root.children.push_back(std::move(copy));
        }
        Value& entry = shown.Append(Value::Map());
        entry.Set("screenHeight", level.screenHeight);
        entry.Set("renderers", Value::List({name}));
    }
    Value& group = root.extras.Set("DetailLevels", Value::Map());
    group.Set("levels", shown);
}

}  // namespace

void ModelDesign::DetailLevel::Describe(Fields& fields) {
    fields("screenHeight", screenHeight);
    fields("smallestPiece", smallestPiece);
}

ModelNode ModelDesign::Build() const {
    ModelNode root = BuildNode(*this, {}, RayCaster(DrawnShape(*this)), occlusion);
    // After BuildNode, so that the copies take over the darkened colours.
    AddDetailLevels(root, detailLevels);
    return root;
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
    fields("detailLevels", detailLevels);
}

}  // namespace vantrel
