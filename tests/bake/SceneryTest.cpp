#include <gtest/gtest.h>

#include "tools/bake/model/Solids.h"
#include "tools/bake/stage/Scenery.h"

namespace vantrel {
namespace {

/// The triangles of each material of each cell, as the model has them.
std::map<std::string, std::map<std::string, size_t>> TrianglesOf(const ModelNode& model) {
    std::map<std::string, std::map<std::string, size_t>> found;
    for (const ModelNode& node : model.children) {
        for (size_t part = 0; part < node.materials.size(); ++part)
            found[node.name][node.materials[part]] = node.mesh->parts[part].size() / 3;
    }
    return found;
}

TEST(Scenery, GivesAFewTrianglesOfACellToTheSameMaterialNextDoor) {
    const Scenery::Group road{.name = "Asphalt", .layer = "Road", .cellSize = 100};
    const auto boxAt = [](Vec3 place, Vec3 size) { return Solids::Box(size).Transform(Compose(place, Quat())); };
    Shape big;
    for (int i = 0; i < 10; ++i) big.Append(boxAt({i * 4.f, 0, 0}, {2, 1, 2}));
    const Shape crumb = boxAt({105, 0, 0}, {4, 1, 4});
    ASSERT_GT(big.triangles.size(), 100u);
    Scenery scenery;
    scenery.Add(road, "Street", big);
    scenery.Add(road, "Street", crumb);                          // Next door to the big one: it joins it.
    scenery.Add(road, "Yard", crumb);                            // None of its material next door.
    scenery.Add(road, "Street", boxAt({300, 0, 0}, {4, 1, 4}));  // Two cells away.

    const size_t box = crumb.triangles.size();
    const std::map<std::string, std::map<std::string, size_t>> expected = {
        {"Asphalt 0 0", {{"Street", big.triangles.size() + box}}},
        {"Asphalt 1 0", {{"Yard", box}}},
        {"Asphalt 3 0", {{"Street", box}}}};
    EXPECT_EQ(TrianglesOf(scenery.ToModel()), expected);
}

}  // namespace
}  // namespace vantrel
