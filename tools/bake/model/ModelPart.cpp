/*
 * Turns lists of model parts into one shape for each material, and those shapes into meshes and
 * nodes. BuildParts has each part add itself to a shared map: AddTo settles the material, calls
 * the kind's own Build, and then applies the placing that all kinds have in common. Solid kinds
 * yield a single shape, while a group runs BuildParts again on its members. ToNode finally packs
 * the map into one mesh whose parts run parallel to the node's materials.
 */
#include "tools/bake/model/ModelPart.h"

#include "engine/render/model/Model.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

// Narrows a part down to one shape of one material, so that a kind derived from it has only
// BuildSolid to write.
class SolidPart : public ModelPart {
    ShapesByMaterial Build(const std::string& ownMaterial) const final { return {{ownMaterial, BuildSolid()}}; }
    virtual Shape BuildSolid() const = 0;
};

/// A part that is drawn as corners.
class OutlinePart : public SolidPart {
public:
    std::vector<Corner> outline;
    float rounding = 0;
    int cornerSteps = 3;

    // Each kind calls the Describe of its base first, which keeps the placing and material fields
    // available on all of them.
    void Describe(Fields& fields) override {
        ModelPart::Describe(fields);
        fields("outline", outline);
        fields("rounding", rounding);
        fields("cornerSteps", cornerSteps);
    }

protected:
    // A closed outline also joins its last corner to the first, as a cross-section needs. An open
    // one is a profile with two free ends.
    Outline Points(bool isClosed) const { return RoundCorners(outline, rounding, cornerSteps, isClosed); }
};

class BoxPart : public SolidPart {
public:
    Vec3 size{1};
    float bevel = 0;

    void Describe(Fields& fields) override {
        ModelPart::Describe(fields);
        fields("size", size);
        fields("bevel", bevel);
    }

private:
    Shape BuildSolid() const override { return Solids::Box(size, bevel); }
};

class CylinderPart : public SolidPart {
public:
    float radius = 0.5f, height = 1, bevel = 0;
    // Being set is what counts, not the value, so 0 is a cone with a point. The bevel is used only
    // while this is not set.
    std::optional<float> topRadius;
    int sides = 12;

    void Describe(Fields& fields) override {
        ModelPart::Describe(fields);
        fields("radius", radius);
        fields("topRadius", topRadius);
        fields("height", height);
        fields("bevel", bevel);
        fields("sides", sides);
    }

private:
    Shape BuildSolid() const override {
        return topRadius ? Solids::Cone(radius, *topRadius, height, sides)
                         : Solids::Cylinder(radius, height, sides, bevel);
    }
};

class SpherePart : public SolidPart {
public:
    float radius = 0.5f;
    int sides = 12;

    void Describe(Fields& fields) override {
        ModelPart::Describe(fields);
        fields("radius", radius);
        fields("sides", sides);
    }

private:
    Shape BuildSolid() const override { return Solids::Sphere(radius, sides); }
};

class TorusPart : public SolidPart {
public:
    float radius = 0.5f, tubeRadius = 0.1f;
    int sides = 20, tubeSides = 6;

    void Describe(Fields& fields) override {
        ModelPart::Describe(fields);
        fields("radius", radius);
        fields("tubeRadius", tubeRadius);
        fields("sides", sides);
        fields("tubeSides", tubeSides);
    }

private:
    Shape BuildSolid() const override { return Solids::Torus(radius, tubeRadius, sides, tubeSides); }
};

class GridPart : public SolidPart {
public:
    Vec2 size{1};
    Int2 cells{1, 1};

    void Describe(Fields& fields) override {
        ModelPart::Describe(fields);
        fields("size", size);
        fields("cells", cells);
    }

private:
    Shape BuildSolid() const override { return Solids::Grid(size, cells); }
};

// The outline is the profile that is turned about the axis, hence left open.
class LathePart : public OutlinePart {
public:
    int sides = 16;
    // Less than 360 makes only a part of the full turn.
    float degrees = 360;

    void Describe(Fields& fields) override {
        OutlinePart::Describe(fields);
        fields("sides", sides);
        fields("degrees", degrees);
    }

private:
    Shape BuildSolid() const override { return Solids::Lathe(Points(false), sides, Solids::CREASE, degrees); }
};

class ExtrudePart : public OutlinePart {
public:
    float depth = 1, bevel = 0;

    void Describe(Fields& fields) override {
        OutlinePart::Describe(fields);
        fields("depth", depth);
        fields("bevel", bevel);
    }

private:
    Shape BuildSolid() const override { return Solids::Extrude(Points(true), depth, bevel); }
};

class SweepPart : public OutlinePart {
public:
    std::vector<Vec3> path;
    int pathSteps = 1;
    float radius = 0.02f;  ///< Of the tube that it is without an outline.
    int sides = 8;
    std::vector<float> scales;
    Vec3 up = UP;
    Solids::Ends ends = Solids::Ends::Capped;

    void Describe(Fields& fields) override {
        OutlinePart::Describe(fields);
        fields("path", path, Required);
        fields("pathSteps", pathSteps);
        fields("radius", radius);
        fields("sides", sides);
        fields("scales", scales);
        fields("up", up);
        fields("ends", ends);
    }

private:
    Shape BuildSolid() const override {
        // Oval takes the full size, so radius 0.02 becomes 0.04 across. The sides matter only
        // here, without an outline.
        const Outline section = outline.empty() ? Oval(Vec2(2 * radius), sides) : Points(true);
        // The tube gets a wider crease angle than a drawn section. With 8 sides its faces meet at
        // 45 degrees, under the 75, and are shaded round; with 4 they meet at 90 and keep their
        // edges.
        return Solids::Sweep(section, Spline(path, pathSteps), scales, up, ends, outline.empty() ? 75 : Solids::CREASE);
    }
};

class LoftPart : public OutlinePart {
public:
    /// The outline, or else an oval, in the section's own x-y plane.
    struct Section {
        Vec3 at;
        Vec2 size{1};
        Quat turn;

        void Describe(Fields& fields) {
            fields("at", at);
            fields("size", size);
            fields("turn", turn);
        }
    };

    std::vector<Section> sections;
    int sectionSteps = 1;
    // This and the squareness shape only the oval, and have no effect once there is an outline.
    int sides = 12;
    float squareness = 2;
    Solids::Ends ends = Solids::Ends::Capped;

    void Describe(Fields& fields) override {
        OutlinePart::Describe(fields);
        fields("sections", sections, Required);
        fields("sectionSteps", sectionSteps);
        fields("sides", sides);
        fields("squareness", squareness);
        fields("ends", ends);
    }

private:
    // Works along the model first: each point of the section is followed through all the sections
    // as a rail, which is smoothed by itself. The rails are then regrouped into rings, the i-th
    // points of all of them making ring i.
    Shape BuildSolid() const override {
        std::vector<std::vector<Vec3>> rings;
        // The oval is 1 across, so a section's size is its full width and height. With an outline
        // the size multiplies the outline's own measures.
        for (const Vec2& point : outline.empty() ? Oval(Vec2(1), sides, squareness) : Points(true)) {
            std::vector<Vec3> rail;
            for (const Section& section : sections)
                rail.push_back(section.at + section.turn * Vec3(point * section.size, 0));
            rail = Spline(rail, sectionSteps);
            rings.resize(rail.size());
            for (size_t i = 0; i < rail.size(); ++i) rings[i].push_back(rail[i]);
        }
        return Solids::Loft(rings, ends);
    }
};

// Its members are built relative to the group. AddTo then treats the result like any other part,
// so the group's colour, pose, repeats and mirror image come on top of those of its members.
class GroupPart : public ModelPart {
public:
    ModelParts parts;

    void Describe(Fields& fields) override {
        ModelPart::Describe(fields);
        fields("parts", parts, Required);
    }

private:
    // The group's material is only a fallback: a member that names its own keeps it, which is why
    // a group can return several shapes.
    ShapesByMaterial Build(const std::string& ownMaterial) const override { return BuildParts(parts, ownMaterial); }
};

REGISTER_TYPE(BoxPart);
REGISTER_TYPE(CylinderPart);
REGISTER_TYPE(SpherePart);
REGISTER_TYPE(TorusPart);
REGISTER_TYPE(GridPart);
REGISTER_TYPE(LathePart);
REGISTER_TYPE(ExtrudePart);
REGISTER_TYPE(SweepPart);
REGISTER_TYPE(LoftPart);
REGISTER_TYPE(GroupPart);

}  // namespace

// Gives up the materials, so it suits uses where only the surface counts, such as casting rays.
Shape Merge(const ShapesByMaterial& shapes) {
    Shape merged;
    for (const auto& [material, shape] : shapes) merged.Append(shape);
    return merged;
}

// The positions, normals, texture coordinates and colours run parallel, one entry each for a
// vertex. All triangles go into a single part, which is there even for an empty shape.
std::shared_ptr<Mesh> ToMesh(const Shape& shape) {
    auto mesh = std::make_shared<Mesh>();
    for (const Shape::Vertex& vertex : shape.vertices) {
        mesh->positions.push_back(vertex.position);
        mesh->normals.push_back(vertex.normal);
        mesh->uvs.push_back(vertex.uv);
        // Shapes keep their colours linear, so they are converted on the way into the mesh.
        mesh->colors.push_back(Color::FromLinear(vertex.color));
    }
    Mesh::Indices& indices = mesh->parts.emplace_back();
    for (const Shape::Triangle& triangle : shape.triangles) {
        indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
    return mesh;
}

ModelNode ToNode(std::string name, const ShapesByMaterial& shapes) {
    ModelNode node{.name = std::move(name)};
    for (const auto& [material, shape] : shapes) {
        // Skipped before anything is added, so that mesh parts and materials stay in step: with
        // "Matte", an empty "Glass" and "Paint", the parts 0 and 1 belong to "Matte" and "Paint".
        // If all are empty, the node has no mesh at all.
        if (shape.IsEmpty()) continue;
        if (!node.mesh) node.mesh = std::make_shared<Mesh>();
        const std::shared_ptr<Mesh> piece = ToMesh(shape);
        // The number of materials so far is the index of the new part, so the material may be
        // added only afterwards. The piece counts its vertices from 0, while those of the joint
        // mesh go on from the earlier pieces.
        node.mesh->AppendTriangles(node.materials.size(), piece->parts[0], node.mesh->AppendVertices(*piece));
        node.materials.push_back(material);
    }
    return node;
}

void ModelPart::Repeat::Describe(Fields& fields) {
    fields("count", count);
    fields("step", step);
    fields("turn", turn);
}

// The order of the steps below is part of what the data means, and changing it would alter
// existing models.
void ModelPart::AddTo(ShapesByMaterial& shapes, const std::string& outerMaterial) const {
    for (auto& [name, shape] : Build(material.empty() ? outerMaterial : material)) {
        shape.Tint(color).Transform(Compose(position, rotation, scale));
        // After the transform, so that angles are judged on the shape as scaled, and before the
        // repeats, so that copies that touch are not smoothed into each other. A crease of 0 is
        // passed on as 0.5.
        if (crease) shape.SmoothNormals(std::max(*crease, 0.5f));
        // The part already has its position, so the turn carries it around the origin: at x = 1,
        // four copies a quarter turn apart about y form a ring of radius 1. The part's own scale
        // does not stretch the step.
        shape.Repeat(repeat.count, Compose(repeat.step, FromEuler(repeat.turn)));
        if (mirror) shape.AddMirrorImage();
        // Last, so that the texture is laid over the repeated and mirrored shape as a whole, in
        // its scaled size.
        if (uvScale) shape.ProjectUv(*uvScale);
        // Uses the name that Build returned, which for a group may differ from the material passed
        // in.
        shapes[name].Append(shape);
    }
}

void ModelPart::Describe(Fields& fields) {
    fields("material", material);
    fields("color", color);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("repeat", repeat);
    fields("mirror", mirror);
    fields("crease", crease);
    fields("uvScale", uvScale);
}

// All the parts share one map, so those of the same material end up in one shape, and later in one
// part of the mesh.
ShapesByMaterial BuildParts(const ModelParts& parts, const std::string& material) {
    ShapesByMaterial shapes;
    for (const std::shared_ptr<ModelPart>& part : parts) part->AddTo(shapes, material);
    return shapes;
}

}  // namespace vantrel
