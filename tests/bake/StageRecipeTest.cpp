/*
 * Bakes a complete stage from a recipe held in a string and reads the results back from the oven's
 * outputs. The recipe goes in as YAML, the oven collects text and binary files under their paths,
 * and the road graph and atlas are parsed from there as the game's own types. The checks are on
 * what the plan implies: stretches, lengths, named places and water.
 */
#include <gtest/gtest.h>

#include "engine/data/Documents.h"
#include "engine/platform/Desktop.h"
#include "game/road/graph/RoadGraph.h"
#include "game/world/stages/StageAtlas.h"
#include "tools/bake/Oven.h"
#include "tools/bake/Recipe.h"

namespace vantrel {
namespace {

/// A stage of its own, with a lake, a ring road round a hill and a spur off it, from nothing but a recipe.
constexpr std::string_view RIDGE = R"(
type: StageRecipe
dressing: [recipes/stages/_Kinds.yaml]
land:
  size: [800, 200, 800]
  cells: 200
  base: 12
  boundary: [[-300, -300, 60], [300, -300, 60], [300, 300, 60], [-300, 300, 60]]
  hills: [{at: [0, 0], radius: 60, height: 20}]
  lake:
    level: 8
    shore: [[150, 150, 20], [230, 150, 20], [230, 230, 20], [150, 230, 20]]
cover:
  layers: [{name: Grass, color: "#64853A", grass: 1}, {name: Rock, color: "#8C867C"}]
plan:
  styles: {Lane: {width: 9, trafficSpeed: 50}}
  junctions: {Fork: [0, -200], East: [200, -50], North: [0, 100]}
  roads:
    Ring: {style: Lane, isLoop: true, via: [[-200, -200, 60], [200, -200, 60], [200, 100, 60], [-200, 100, 60]]}
    Spur: {style: Lane, from: Fork, via: [[0, -280]], hasTraffic: false}
)";

TEST(StageRecipe, BakesASecondStageFromARecipeAlone) {
    // The type key in the YAML picks the kind of recipe, so the test needs only the base class.
    std::shared_ptr<Recipe> recipe;
    ReadValue(recipe, ParseYaml(RIDGE, "Ridge.yaml"));
    // The recipe refers to a shared file of dressings by its path, so the oven is given the real
    // content folder.
    Oven oven((Desktop::InstallFolder() / "../../content").lexically_normal(), "Ridge", nullptr);
    recipe->Bake(oven);

    const auto& outputs = oven.Outputs();
    for (const char* file : {"templates/stages/Ridge/World.yaml", "models/stages/Ridge/Ground.terrain",
                             "models/stages/Ridge/Scenery.glb", "textures/stages/Ridge/Map.png"}) {
        EXPECT_TRUE(outputs.contains(file)) << file;
    }
    std::shared_ptr<RoadGraph> graph;
    ReadValue(graph, ParseYaml(outputs.at("catalogues/stages/Ridge/Roads.yaml"), "Roads.yaml"));
    // Fork, East and North all lie on the ring and cut it into three; the spur leaves from Fork.
    EXPECT_EQ(graph->stretches.size(), 4u) << "three round the ring, and one down the spur";

    std::shared_ptr<StageAtlas> atlas;
    ReadValue(atlas, ParseYaml(outputs.at("catalogues/stages/Ridge/Atlas.yaml"), "Atlas.yaml"));
    // Stops here if a road is missing, because the next line reads through the pointer.
    ASSERT_TRUE(atlas->roads.Find("Ring") && atlas->roads.Find("Spur"));
    // The spur runs straight from z = -200 to z = -280.
    EXPECT_NEAR(atlas->roads.Find("Spur")->length, 80, 1);
    EXPECT_TRUE(atlas->places.Find("Fork"));
    // The lake's level of 8 lies below the land's base of 12, and the world must contain its
    // water.
    EXPECT_NE(outputs.at("templates/stages/Ridge/World.yaml").find("WaterMeshDepth"), std::string::npos);
}

}  // namespace
}  // namespace vantrel
