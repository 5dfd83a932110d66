/*
 * Plants faulty missions among the game's content, runs the content check once and looks for the
 * complaint that each fault should cause. The faults come from a table of whole mission files, and
 * from small edits to a rival, to the strip templates and to one rally. All of them are in place
 * before the packs are mounted and the check runs, so a single list of problems has to cover them
 * all.
 */
#include "engine/content/ContentFiles.h"
#include "tests/support/EngineTest.h"
#include "tools/bake/check/ContentCheck.h"

namespace vantrel {
namespace {

using MissionRules = EngineTest;

/// A mission of the first stage, in the file of one that the stage lists.
std::string Mission(std::string_view ident, std::string_view rest) {
    // The rest is appended at the top level of the YAML, so it must begin with a key that is not
    // indented.
    return fmt::format(
        "type: MissionData\nident: {}\nstage: catalogues/stages/Lakeside.yaml\n"
        "localization: missions.lakeside.harbourSprint\n{}",
        ident, rest);
}

// The first two missions require each other, which makes a loop of two files. The check has to go
// on after its first finding, since one run must report the whole table.
TEST_F(MissionRules, TheContentCheckRefusesMissionsThatTheGameCouldNotFinishOrOpen) {
    // Ends in a line break and indents its entries by two spaces, so that a case can append a
    // third position to the same list.
    const std::string tiers = "rewards:\n  - {position: 1, stars: 3}\n  - {position: 2, stars: 1}\n";
    // A case with an empty text writes no file of its own. Its fault comes from the edits below,
    // or from an earlier case on the same file, as with the second problem of OrchardRun.
    const struct {
        std::string file, text, problem;
    } cases[] = {
        {"HarbourSprint",
         Mission("lakeside_harbour_sprint", "missionRequiredToUnlock: catalogues/missions/lakeside/QuarterMile.yaml\n" +
                                                tiers +
                                                "config: {missionType: Drag, drag: {size: Small}, cars: [{rival: "
                                                "catalogues/missions/rivals/Mint.yaml}]}"),
         "its unlock chain leads back to it"},
        {"QuarterMile",
         Mission("lakeside_quarter_mile",
                 "missionRequiredToUnlock: catalogues/missions/lakeside/HarbourSprint.yaml\nrewards: [{position: 1, "
                 "stars: 3}]\nconfig: {missionType: "
                 "Drag, cars: [{rival: catalogues/missions/rivals/Mint.yaml}]}"),
         "it has no tier for the worst result"},
        {"TownErrand",
         Mission("lakeside_town_errand",
                 "rewards: [{position: 1, time: 50, stars: 3}]\nconfig: "
                 "{missionType: TimeAttack, timeAttack: {roadName: Slalom}}"),
         "it has no tier for the worst result"},
        {"OrchardRun",
         Mission("lakeside_orchard_run", tiers + "  - {position: 3}\nconfig:\n  missionType: Race\n"
                                                 "  race: {checkpoints: [[-40, 13.5, -270], [-40, 13.5, -270]]}\n"
                                                 "  cars: [{rival: catalogues/missions/rivals/Lonely.yaml}]"),
         "its start and finish lie on one stretch"},
        {"OrchardRun", "", "an opponent has no icon"},
        {"RunwayShootout", "", "lane 3 of its strip has no staging sensor"},
        {"ForestRally", "", "place 5 of its grid is off the road"},
        {"Postcards",
         Mission("lakeside_show_off",
                 "rewards: [{position: 1, score: 10}, {position: 2}]\n"
                 "config: {missionType: ReachScore, reachScore: {time: 60}}"),
         "another mission has its ident"},
    };
    // This rival names a car and no icon, which is the fault expected of OrchardRun, whose list of
    // cars points here.
    WriteContent("catalogues/missions/rivals/Lonely.yaml", "type: MissionRival\ncar: pika");
    // The runway's strip as it would be without the sensors of its outer lanes.
    const std::string missions = "templates/missions/lakeside/Missions.yaml";
    const std::string strips = ContentFiles::Read(missions);
    const size_t sensors = strips.find("          - {name: Lane 3 sensor");
    // Without this stop, a renamed sensor would make the cut below work from a position that does
    // not exist.
    ASSERT_NE(sensors, std::string::npos);
    // Cuts out exactly one line, its line break included, so the YAML around it stays well formed.
    WriteContent(missions, strips.substr(0, sensors) + strips.substr(strips.find('\n', sensors) + 1));
    // Two more opponents, for whom the grid runs back off the road into the woods.
    const std::string rally = "catalogues/missions/lakeside/ForestRally.yaml";
    // The new entries are plain text at the end of the file, so they count as opponents only while
    // that file ends with its list of cars, indented by four spaces.
    WriteContent(rally, ContentFiles::Read(rally) + "    - {rival: catalogues/missions/rivals/Lonely.yaml}\n" +
                            "    - {rival: catalogues/missions/rivals/Lonely.yaml}\n");
    for (const auto& c : cases) {
        if (!c.text.empty()) WriteContent("catalogues/missions/lakeside/" + c.file + ".yaml", c.text);
    }
    game.MountPacks();
    ContentCheck check;
    const std::vector<std::string> problems = check.Run();
    for (const auto& c : cases) {
        // File and problem must stand in the same message; a right complaint about another mission
        // does not count.
        EXPECT_THAT(problems, testing::Contains(
                                  testing::AllOf(testing::HasSubstr(c.file + ".yaml"), testing::HasSubstr(c.problem))))
            << c.problem;
    }
}

}  // namespace
}  // namespace vantrel
