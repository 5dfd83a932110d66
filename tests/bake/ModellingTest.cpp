/*
 * Builds shapes with the modelling tools and checks them by measures that can be worked out by
 * hand: volume, area, normals and triangle counts. The first tests take the solids alone, the next
 * ones cut, simplify, emboss and unwrap a sheet or a dome, and the last two build whole designs
 * from YAML and look at the baked shading, materials and levels of detail. Volume and Area are the
 * shared yardsticks, and both rely on the area normal being twice as long as the triangle's area.
 */
#include <gtest/gtest.h>

#include "engine/data/Documents.h"
#include "tools/bake/model/Figure.h"
#include "tools/bake/model/ModelDesign.h"
#include "tools/bake/model/Sculpt.h"
#include "tools/bake/model/Simplify.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

/// Negative for a shape that is inside out, and off for one with a hole.
float Volume(const Shape& shape) {
    // Adds up the signed pyramids between the triangles and one point. In a closed shape the area
    // normals cancel out, so the shift by 1 changes nothing, while a hole lets it through. For a
    // unit cube about the origin, the two faces across x give 1.5 * 2 - 0.5 * 2 = 2, the three
    // axes 6, and a sixth of that is 1.
    float volume = 0;
    for (const auto& triangle : shape.triangles)
        volume += Dot(shape.Center(triangle) + 1.f, shape.AreaNormal(triangle));
    return volume / 6;
}

float Area(const Shape& shape) {
    float area = 0;
    for (const auto& triangle : shape.triangles) area += Length(shape.AreaNormal(triangle)) / 2;
    return area;
}

template <class T>
T Read(std::string_view yaml) {
    T record;
    ReadValue(record, ParseYaml(yaml, "test"));
    return record;
}

Shape Dome() {
    // The field is negative inside a ball of radius 0.5, and the box of 1.3 leaves 0.15 free on
    // each side, so the surface is not clipped. The trim then leaves the upper half.
    Shape dome = MeshField([](Vec3 p) { return Length(p) - 0.5f; }, Bounds::Around({}, Vec3(1.3f)), 0.04f);
    Trim(dome, [](Vec3 p) { return -p.y; });
    return dome;
}

// Volume catches holes and shapes that are inside out, and the loop over the triangles catches
// normals that disagree with the winding.
TEST(Modelling, SolidsAreClosedAndFaceOutwards) {
    // The corner at (1, 1) turns inwards. The area is 2 + 1 = 3, so an extrusion by 2 holds 6,
    // whichever way round the outline is listed.
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline square{{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
    // Runs straight up, where the up axis cannot serve to find a sideways direction for the
    // section.
    const std::vector<Vec3> upright{{0, 0, 0}, {0, 1, 0}, {0, 3, 0}};
    std::vector<Vec3>
        bend;  // A rising quarter circle of 2 m, where a section that did not turn with the path would pinch.
    for (int i = 0; i <= 32; ++i) {
        const float angle = PI / 2 * static_cast<float>(i) / 32;
        bend.push_back({2 * std::cos(angle), 0.5f * angle, 2 * std::sin(angle)});
    }
    // The bevel takes a prism of 0.1 * 0.1 / 2 = 0.005 off each of 12 edges. A mirrored half left
    // inside out would cancel the other and give 0 instead of 2. The bend is an arc of length PI
    // that rises by PI / 4, and its section covers 0.2 * 0.2 = 0.04.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Solids::Box({1, 2, 3}), 6},
        {"bevelled box", Solids::Box(Vec3(1), 0.1f), 1 - 12 * 0.005f * 0.9f},
        {"mirrored box", Solids::Box(Vec3(1)).Move({2, 0, 0}).AddMirrorImage(), 2},
        {"cylinder", Solids::Cylinder(1, 2, 64), 2 * PI},
        {"cone", Solids::Cone(1, 0, 3, 64), PI},
        {"sphere", Solids::Sphere(1, 64), 4 * PI / 3},
        {"torus", Solids::Torus(1, 0.5f, 64, 48), PI * PI / 2},
        {"concave outline", Solids::Extrude(ell, 2), 6},
        {"clockwise outline", Solids::Extrude({ell.rbegin(), ell.rend()}, 2), 6},
        {"sweep along up", Solids::Sweep(square, upright), 0.12f},
        {"sweep round a rising bend", Solids::Sweep(square, bend), 0.04f * std::sqrt(PI * PI + PI * PI / 16)},
    };
    for (const auto& [name, shape, volume] : cases) {
        // One percent leaves room for the flat facets of the round solids, which hold slightly
        // less than the true curve.
        EXPECT_NEAR(Volume(shape), volume, volume * 0.01f) << name;
        for (const auto& triangle : shape.triangles) {
            ASSERT_GT(Dot(shape.vertices[triangle.corners[0]].normal, shape.AreaNormal(triangle)), 0) << name;
        }
    }
}

TEST(Modelling, NormalsAreSmoothRoundACylinderAndCreasedAtItsRim) {
    for (const Shape::Vertex& vertex : Solids::Cylinder(1, 1).vertices) {
        // A vertex must belong to an end or to the side; a normal averaged across the rim would be
        // neither. On the side the radius of 1 makes the flattened position itself the expected
        // normal.
        const bool isOnEnd = std::abs(vertex.normal.y) > 0.999f;
        EXPECT_TRUE(isOnEnd || Distance(vertex.normal, Flatten(vertex.position)) < 0.001f);
    }
}

TEST(Modelling, ACutKeepsItsCornersAndThinLinesThroughSimplifying) {
    // The squares are 0.025 wide, three times the width of the drawn line, and the drawing's edges
    // fall between the grid lines, so the cut has to make vertices of its own.
    Shape sheet = Solids::Grid({1, 1}, {40, 40});
    const auto drawing = Read<Figure>(R"(
        outline: [[-0.31, -0.21], [0.09, -0.21], [0.09, 0.09], [-0.31, 0.09]]
        plus: [{line: [[-0.4, 0.312], [0.4, 0.312]], widths: [0.008]}])")
                             .Compile();
    Cut(sheet, [&](Vec3 p) { return drawing(GroundPlane(p)); }, 1);
    Simplify(sheet, {.triangles = 60});

    EXPECT_LE(sheet.triangles.size(), 60u);
    EXPECT_NEAR(Area(sheet), 1, 0.0001f);
    EXPECT_NEAR(Area(sheet.SelectPatch(1)), 0.4f * 0.3f + 0.8f * 0.008f, 0.001f);
}

TEST(Modelling, AnEmbossedPatchIsJoinedToItsSurface) {
    Shape dome = Dome();
    Cut(dome, [](Vec3 p) { return Length(GroundPlane(p)) - 0.2f; }, 1);
    // The reliefs go by patch number: patch 0 stays as it is and patch 1 sinks by 0.1. Without
    // walls around the sunken disc the shape would be open and the difference in volume would not
    // come out.
    const Relief reliefs[] = {{}, {.depth = 0.1f, .direction = -UP}};
    EXPECT_NEAR(Volume(dome) - Volume(Emboss(dome, reliefs)), PI * 0.2f * 0.2f * 0.1f, 0.0003f);
}

TEST(Modelling, UnwrappingFoldsNoTriangleOver) {
    Shape dome = Dome();
    Simplify(dome, {.triangles = 400});
    Unwrap(dome);
    float area = 0;
    for (const auto& [corners, patch] : dome.triangles) {
        const auto uv = [&](int i) { return dome.vertices[corners[i]].uv; };
        // Absolute areas make a folded triangle add to the sum instead of cancelling out. Without
        // folds the dome fills a disc of radius 0.5, whose area is PI / 4.
        area += std::abs(SignedArea({uv(0), uv(1), uv(2)}));
    }
    EXPECT_NEAR(area, PI / 4, 0.025f);
}

TEST(Modelling, ADesignDarkensWhatItsOtherNodesCover) {
    const ModelNode table = Read<ModelDesign>(R"(
        name: Floor
        parts: [{type: GridPart, size: 8, cells: [2, 2]}]
        children:
          - name: Top
            position: [0, 0.1, 0]
            parts: [{type: BoxPart, size: [2, 0.05, 2]}, {type: SpherePart, material: Metal, position: [1, 1, 0], mirror: true}]
    )")
                                .Build();

    // The floor's vertices lie 4 m apart, so only the one in the middle is under the table top.
    // The shading is read from the alpha of the vertex colours.
    for (size_t i = 0; i < table.mesh->positions.size(); ++i) {
        EXPECT_NEAR(table.mesh->colors[i].a, table.mesh->positions[i] == Vec3() ? 0.25f : 1, 0.06f);
    }
    EXPECT_EQ(table.children[0].materials, (std::vector<std::string>{"Matte", "Metal"}));
    // The sphere at x = 1 reaches 0.5 further out, and its mirror image takes the edge to -1.5.
    // The top alone would end at -1.
    EXPECT_NEAR(table.children[0].mesh->LocalBounds().min.x, -1.5f, 0.01f);
}

TEST(Modelling, AFarLevelOfDetailLeavesOutTheSmallPieces) {
    const ModelNode shed = Read<ModelDesign>(R"(
        name: Shed
        detailLevels: [{screenHeight: 0.06}, {smallestPiece: 0.1}]
        extras: {MeshRenderer: {shadows: "Off"}}
        parts:
          - {type: BoxPart, size: [10, 4, 6], position: [0, 2, 0]}
          - {type: BoxPart, size: [0.8, 0.8, 0.1], position: [-3, 2.5, -3.05], repeat: {count: 3, step: [3, 0, 0]}}
          - {type: BoxPart, material: Metal, size: [0.3, 0.3, 0.3], position: [0, 4.15, 0]}
    )")
                               .Build();

    ASSERT_EQ(shed.children.size(), 1u);
    const ModelNode& far = shed.children[0];
    EXPECT_EQ(far.mesh->TriangleCount(), 12u);  // The body alone; the windows and the vent are gone.
    // The body, three windows and the vent make five boxes of 12 triangles.
    EXPECT_EQ(shed.mesh->TriangleCount(), 12u * 5);
    // The copy keeps the Metal entry although its only piece is gone, so both levels have the same
    // list of materials.
    EXPECT_EQ(far.materials, shed.materials);
    EXPECT_EQ(far.extras.At("MeshRenderer").At("shadows").AsText(), "Off");

    const Value& levels = shed.extras.At("DetailLevels").At("levels");
    ASSERT_EQ(levels.AsList().size(), 2u);
    // The first level names the node itself by a dot, and the second names the child that holds
    // the reduced mesh.
    EXPECT_EQ(levels.AsList()[0].At("renderers").AsList()[0].AsText(), ".");
    EXPECT_EQ(levels.AsList()[1].At("renderers").AsList()[0].AsText(), far.name);
    EXPECT_FLOAT_EQ(static_cast<float>(levels.AsList()[0].At("screenHeight").AsNumber()), 0.06f);
}

}  // namespace
}  // namespace vantrel
