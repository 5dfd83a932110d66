/*
 * Checks the rules that a road plan has to keep before it becomes a graph. One sound plan is built
 * and counted, and then variations on it each break one rule. The rules are applied when the
 * network is constructed, so a bad plan shows itself as a DataError whose text names the road, the
 * fault and the place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/Documents.h"
#include "game/road/graph/RoadGraph.h"
#include "tools/bake/stage/roads/RoadNetwork.h"

namespace vantrel {
namespace {

/// A road 700 m long, on level ground 10 m up, through the junctions A and B.
constexpr std::string_view STYLES = "styles: {Lane: {width: 9}, Busy: {width: 9, trafficSpeed: 50}}\n";
// A and B both lie on the main road, 300 m apart, and cut it into stretches of 200, 300 and 200 m.
constexpr std::string_view JUNCTIONS = "junctions: {A: [0, 0], B: [300, 0]}\n";
// Lane sets no traffic speed, which lets this road end in the open. The same road in the Busy
// style is one of the failures below.
constexpr std::string_view MAIN = "  Main: {style: Lane, via: [[-200, 0], [500, 0]]}\n";

RoadPlan PlanOf(std::string_view yaml) {
    RoadPlan plan;
    ReadValue(plan, ParseYaml(yaml, "plan"));
    return plan;
}

TEST(StageRoadRules, APlanThatKeepsThemMakesAGraph) {
    const RoadPlan plan = PlanOf(fmt::format("{}{}roads:\n{}", STYLES, JUNCTIONS, MAIN));
    // The ground is a constant 10 m, so slopes and depths come from the plan's own heights alone.
    const RoadNetwork network(plan, [](Vec2) { return 10.f; });
    RoadGraph graph;
    network.FillGraph(graph);
    EXPECT_EQ(graph.stretches.size(), 3u);
    for (const RoadGraph::Stretch& stretch : graph.stretches) {
        EXPECT_GE(stretch.points.size(), 3u) << "waypoints lie close together";
    }
}

TEST(StageRoadRules, APlanThatBreaksOneFailsWithTheRoadAndThePlace) {
    // In a heights entry the second number is the height. Rising 140 m over 700 m is a slope of
    // one in five, and -25 lies 35 m beneath the ground. The crossing road meets the main one at x
    // = 150, where no junction is named.
    const struct {
        std::string roads;
        std::string_view junctions;
        std::string problem;
    } cases[] = {
        {std::string(MAIN) + "  Bypass: {style: Lane, from: A, via: [[0, 150, 30], [300, 150, 30]], to: B}\n",
         JUNCTIONS, "\"Bypass\" is a second stretch between \"A\" and \"B\""},
        {std::string(MAIN), "junctions: {A: [0, 0], B: [30, 0]}\n", "\"Main\" has too short a stretch"},
        {"  Main: {style: Lane, via: [[-200, 0], [500, 0]], followsGround: 0, heights: [[-200, 0, 0], [500, 140, "
         "0]]}\n",
         JUNCTIONS, "\"Main\" is too steep"},
        {"  Main: {style: Lane, via: [[-200, 0], [100, 0, 6], [100, 300]]}\n", "junctions: {A: [0, 0]}\n",
         "\"Main\" is too tight"},
        {"  Main: {style: Lane, via: [[-200, 0], [500, 0]], followsGround: 0, heights: [[-200, -25, 0], [500, -25, "
         "0]]}\n",
         JUNCTIONS, "\"Main\" lies too low"},
        {std::string(MAIN) + "  Cross: {style: Lane, via: [[150, -200], [150, 200]]}\n", JUNCTIONS,
         "\"Cross\" overlaps \"Main\" without a junction"},
        {"  Main: {style: Busy, via: [[-200, 0], [500, 0]]}\n", JUNCTIONS,
         "\"Main\" leads the traffic into a dead end"},
    };
    for (const auto& c : cases) {
        const RoadPlan plan = PlanOf(fmt::format("{}{}roads:\n{}", STYLES, c.junctions, c.roads));
        try {
            const RoadNetwork network(plan, [](Vec2) { return 10.f; });
            // Reached only if the constructor accepts the plan. It records a failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no failure for " << c.problem;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.problem));
            // The place is given in whole metres, either of which may be negative, so that the
            // fault can be found in the plan.
            EXPECT_THAT(error.what(), testing::ContainsRegex("at \\(-?[0-9]+, -?[0-9]+\\)"));
        }
    }
}

}  // namespace
}  // namespace vantrel
