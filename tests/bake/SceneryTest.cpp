/*
 * Feeds shapes to the scenery builder and checks the model it makes, which has one node for each
 * group and cell. The first test follows how small leftovers move into a neighbouring cell, by
 * counting triangles per material. The second follows the chain of coarser copies that a finely
 * divided cell gets, from the cell's own mesh down to the last child.
 */
#include <gtest/gtest.h>

#include "tools/bake/model/Solids.h"
#include "tools/bake/stage/Scenery.h"

namespace vantrel {
namespace {

/// The triangles of each material of each cell, as the model has them.
std::map<std::string, std::map<std::string, size_t>> TrianglesOf(const ModelNode& model) {
    // Keyed by node name and then by material, so the order of the nodes does not matter to the
    // comparison.
    std::map<std::string, std::map<std::string, size_t>> found;
    for (const ModelNode& node : model.children) {
        // Mesh parts and materials run in step, and three indices make a triangle.
        for (size_t part = 0; part < node.materials.size(); ++part)
            found[node.name][node.materials[part]] = node.mesh->parts[part].size() / 3;
    }
    return found;
}

TEST(Scenery, GivesAFewTrianglesOfACellToTheSameMaterialNextDoor) {
    const Scenery::Group road{.name = "Asphalt", .layer = "Road", .cellSize = 100};
    const auto boxAt = [](Vec3 place, Vec3 size) { return Solids::Box(size).Transform(Compose(place, Quat())); };
    Shape big;
    // Ten boxes of 12 triangles make 120, all within the first 100 m. The check below keeps this
    // shape from being a mere crumb itself.
    for (int i = 0; i < 10; ++i) big.Append(boxAt({i * 4.f, 0, 0}, {2, 1, 2}));
    const Shape crumb = boxAt({105, 0, 0}, {4, 1, 4});
    ASSERT_GT(big.triangles.size(), 100u);
    Scenery scenery;
    scenery.Add(road, "Street", big);
    scenery.Add(road, "Street", crumb);                          // Next door to the big one: it joins it.
    scenery.Add(road, "Yard", crumb);                            // None of its material next door.
    scenery.Add(road, "Street", boxAt({300, 0, 0}, {4, 1, 4}));  // Two cells away.

    // The first cell ends with 120 + 12 = 132 triangles of Street. The crumb of Yard stays in cell
    // 1, because a neighbour with another material is no place for it.
    const size_t box = crumb.triangles.size();
    const std::map<std::string, std::map<std::string, size_t>> expected = {
        {"Asphalt 0 0", {{"Street", big.triangles.size() + box}}},
        {"Asphalt 1 0", {{"Yard", box}}},
        {"Asphalt 3 0", {{"Street", box}}}};
    EXPECT_EQ(TrianglesOf(scenery.ToModel()), expected);
}

TEST(Scenery, GivesAFinelyDividedCellCoarserCopiesThatKeepItsColoursApart) {
    // A flat yard of many small squares, with a stripe of another colour across it.
    constexpr int SQUARES = 40;
    // Forty squares of 5 m make a yard of 200 m, which fits into one cell of 1000 m with 3200
    // triangles.
    constexpr float SIDE = 5;
    const Color grey{0.5f, 0.5f, 0.5f};
    Shape yard;
    for (int z = 0; z < SQUARES; ++z) {
        for (int x = 0; x < SQUARES; ++x) {
            const Color color = z == SQUARES / 2 ? Color::WHITE : grey;
            int corners[4];
            // Every square adds four vertices of its own, so the stripe ends in a hard edge and no
            // vertex is shared between two colours.
            for (int i = 0; i < 4; ++i) {
                const int column = x + i % 2;
                const int row = z + i / 2;
                const Vec3 place{static_cast<float>(column) * SIDE, 0, static_cast<float>(row) * SIDE};
                corners[i] = yard.Add(VertexAt(place, UP, color));
            }
            // Corners 0 to 3 run row by row, so this order walks round the square; 0, 1, 2, 3
            // would cross over itself. The quad faces up.
            yard.AddQuad(corners[0], corners[2], corners[3], corners[1]);
        }
    }
    Scenery scenery;
    scenery.Add({.name = "Yard", .layer = "Road", .cellSize = 1000}, "Paving", yard);
    scenery.Add({.name = "Kerb", .layer = "Road", .cellSize = 1000}, "Paving", Solids::Box({1, 1, 1}));
    const ModelNode model = scenery.ToModel();

    // The kerb stands first although it was added second.
    const ModelNode& kerb = model.children.at(0);
    EXPECT_EQ(kerb.name, "Kerb 0 0");
    EXPECT_EQ(kerb.extras.Find("DetailLevels"), nullptr) << "too few triangles to be worth a copy";

    const ModelNode& fine = model.children.at(1);
    ASSERT_EQ(fine.name, "Yard 0 0");
    const Value* levels = fine.extras.Find("DetailLevels");
    ASSERT_NE(levels, nullptr);
    const std::vector<Value>& shown = levels->At("levels").AsList();
    // The first level is the cell's own mesh, so there is one level more than there are children.
    ASSERT_EQ(shown.size(), fine.children.size() + 1);
    size_t triangles = fine.mesh->TriangleCount();
    float screenHeight = 1;
    for (size_t i = 1; i < shown.size(); ++i) {
        const ModelNode& coarser = fine.children[i - 1];
        EXPECT_EQ(shown[i].At("renderers").AsList().at(0).AsText(), coarser.name);
        // The height at which a level gives way must fall from step to step, starting below 1.
        // Level i takes over where level i - 1 ends.
        EXPECT_LT(shown[i - 1].At("screenHeight").AsFloat(), screenHeight);
        screenHeight = shown[i - 1].At("screenHeight").AsFloat();
        EXPECT_EQ(coarser.extras.At("layer").AsText(), "Road");
        EXPECT_LT(coarser.mesh->TriangleCount(), triangles / 2);
        triangles = coarser.mesh->TriangleCount();
        // The comparison is exact: simplifying may not pull in the outer border, or gaps would
        // open towards the neighbouring cells.
        EXPECT_EQ(coarser.mesh->LocalBounds().Size(), fine.mesh->LocalBounds().Size());
        size_t whiteCorners = 0;
        // Grey is 0.5 and white is 1, so a corner blended between the two would not count. A
        // stripe reduced to one rectangle still has four white corners.
        for (const Color& color : coarser.mesh->colors) whiteCorners += color.r > 0.9f;
        EXPECT_GE(whiteCorners, 4u) << "the stripe is kept";
    }
    // A limit of 0 leaves no size on screen too small for the last copy.
    EXPECT_EQ(shown.back().At("screenHeight").AsFloat(), 0);
}

}  // namespace
}  // namespace vantrel
