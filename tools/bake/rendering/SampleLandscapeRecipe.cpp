/*
 * Bakes a sample landscape and the tree that grows on it. Bake fills the height grid first,
 * PaintCover derives the ground layers from those heights, and PlantTrees reads both to place
 * trees on grass, so the three steps must keep their order. The tree's mesh is stacked from cones
 * by Fir, once in detail and once coarsely.
 */
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/render/model/Model.h"
#include "engine/render/terrain/HeightField.h"
#include "tools/bake/Recipe.h"

namespace vantrel {
namespace {

constexpr Vec3 SIZE{2048, 260, 2048};
constexpr int CELLS = 512;
constexpr float CLEARING_RADIUS = 24;

/// A level valley along z through the middle, with hills that rise to either side and at its ends.
float HeightAt(Vec2 place) {
    const Vec2 offset = place - GroundPlane(SIZE) / 2.f;
    // 0 on the valley's floor, within 12 of the middle in x and 350 in z. The sum can reach 2 and
    // is capped at 1 below. A place 136 aside is halfway from 12 to 260 and gives 0.5.
    const float valley = SmoothStep(12, 260, std::abs(offset.x)) + SmoothStep(350, 700, std::abs(offset.y));
    const float rolling = 0.11f + 0.13f * Noise::Fractal(place / 230.f, 4, 1, 0.42f);
    // Noise near 0 leaves the full 0.7, so the lines where it changes sign become ridges.
    const float peaks =
        SmoothStep(300, 900, Length(offset)) * (0.7f - 0.9f * std::abs(Noise::Fractal(place / 480.f, 5, 2)));
    return Saturate(std::min(valley, 1.f) * (rolling + peaks));
}

/// Grass, soil along the valley's floor, and rock where it is steep.
void PaintCover(HeightField& field) {
    field.splats.assign(3, Grid<uint8_t>(CELLS));
    for (int z = 0; z < CELLS; ++z) {
        for (int x = 0; x < CELLS; ++x) {
            const Vec2 place = (Vec2(x, z) + 0.5f) * field.CellSize();
            const float wobble = Noise::At(place / 14.f);
            const float rock = SmoothStep(29, 38, field.SteepnessAt(place) + 5 * wobble);
            // Soil takes its share from what rock leaves, so grass cannot drop below 0. Rock at
            // 0.2 and soil at half of the rest leave 0.4 for grass, stored as 102, 102 and 51.
            const float soil = SmoothStep(11, 6, std::abs(place.x - SIZE.x / 2) + 3 * wobble) * (1 - rock) *
                               SmoothStep(8, 0, field.HeightAt(place));
            const Vec3 weights = Vec3(1 - rock - soil, soil, rock) * 255.f;
            for (int layer = 0; layer < 3; ++layer) field.splats[layer].At(x, z) = RoundToInt(weights[layer]);
        }
    }
}

void PlantTrees(HeightField& field, int attempts) {
    Random random(1);
    for (int i = 0; i < attempts; ++i) {
        const Vec2 place = GroundPlane(SIZE) / 2.f + random.InCircle() * random.Between(150, 800);
        if (Distance(place, GroundPlane(SIZE) / 2.f) < CLEARING_RADIUS) continue;
        // Layer 0 is grass. The noise rules out whole patches, so the trees stand in groves, and
        // `attempts` is a limit rather than their number.
        if (field.MainLayerAt(place) != 0 || Noise::At(place / 70.f, 3) < 0) continue;
        const Color tint{random.Between(0.75f, 1), random.Between(0.85f, 1), random.Between(0.7f, 1)};
        field.trees.push_back({{place.x, field.HeightAt(place), place.y},
                               random.Between(0, 360),
                               random.Between(0.7f, 1.4f),
                               Pixel::From(tint)});
    }
}

/// Occluded towards its tip, which lies under the next one.
void AddCone(Mesh& mesh, float bottom, float top, float radius, uint32_t sides, Color color) {
    const auto tip = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.push_back(UP * top);
    mesh.normals.push_back(UP);
    mesh.colors.push_back(color.WithAlpha(0.35f));
    for (uint32_t i = 0; i < sides; ++i) {
        // The turn by 40 * bottom sets the corners of stacked tiers apart: five tiers rise in
        // steps of 1.6, which is 64 degrees.
        const Vec3 out =
            AroundAxis(UP, 360.f * static_cast<float>(i) / static_cast<float>(sides) + 40 * bottom) * FORWARD;
        mesh.positions.push_back(out * radius + UP * bottom);
        mesh.normals.push_back(Normalize(out + UP * 0.4f));
        mesh.colors.push_back(color);
        // The indices count from this cone's tip, so that several cones can share a mesh. The
        // remainder closes the ring: the last of five sides is {0, 5, 1}.
        mesh.AppendTriangles(0, {0, 1 + i, 1 + (i + 1) % sides}, tip);
    }
}

ModelNode Fir(std::string name, int tiers, uint32_t sides) {
    auto mesh = std::make_shared<Mesh>();
    AddCone(*mesh, -1, 7, 0.35f, sides / 2 + 1, {0.38f, 0.28f, 0.2f});
    for (int tier = 0; tier < tiers; ++tier) {
        const float share = static_cast<float>(tier) / static_cast<float>(tiers);
        const float bottom = 1.4f + 8 * share;
        // Tiers overlap: of five, the first spans 1.4 to 5 and the second starts at 3. The cap
        // holds the last tip at 10.5 instead of 11.4.
        AddCone(*mesh, bottom, std::min(bottom + 18 / static_cast<float>(tiers), 10.5f), 2.7f * (1 - 0.8f * share),
                sides, {0.26f, 0.43f, 0.22f});
    }
    return {.name = std::move(name), .mesh = mesh, .materials = {"Foliage"}};
}

/// The ground of templates/samples/Showcase.yaml, on which the light is judged and the renderer measured.
class SampleLandscapeRecipe : public Recipe {
public:
    int treeAttempts = 1000;

    void Describe(Fields& fields) override { fields("treeAttempts", treeAttempts); }

    void Bake(Oven& oven) override {
        HeightField field;
        field.size = SIZE;
        // One more sample than cells each way, since heights sit on the cells' corners, while the
        // cover is taken at their centres.
        field.heights = Grid<float>(CELLS + 1);
        for (int z = 0; z <= CELLS; ++z) {
            for (int x = 0; x <= CELLS; ++x) field.heights.At(x, z) = HeightAt(Vec2(x, z) * field.CellSize());
        }
        PaintCover(field);
        PlantTrees(field, treeAttempts);
        oven.Write("models/samples/Landscape.terrain", field.Encode());
        oven.Write("models/samples/Tree.glb",
                   WriteGlb({.name = "Tree", .children = {Fir("Near", 5, 9), Fir("Far", 2, 5)}}));
    }
};

}  // namespace

REGISTER_RECIPE(SampleLandscapeRecipe);

}  // namespace vantrel
