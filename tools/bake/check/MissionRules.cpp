/*
 * Checks that missions can be played, won and unlocked. CheckCatalogue goes through the stage
 * inventory once and tests what the data alone can show: idents, tiers, cars and unlock chains.
 * CheckStageScene is called for each loaded tree and, when that is the scene of a stage with
 * missions, tests their places against a live copy of its road graph. Both make a MissionRules for
 * each mission, whose Require puts the mission's asset path before each problem.
 */
#include <set>

#include "engine/scene/Template.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionInventory.h"
#include "game/missions/kinds/MissionRace.h"
#include "game/missions/scenery/MissionMarker.h"
#include "game/missions/scenery/RoadNetworkDynamicRoadSetups.h"
#include "game/missions/scenery/StartingPlaces.h"
#include "game/road/WaypointContainer.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointNavigator.h"
#include "game/road/track/DragstripLights.h"
#include "game/road/track/FinishLane.h"
#include "game/road/track/TrackMarkers.h"
#include "game/world/stages/StageData.h"
#include "game/world/stages/StageInventory.h"
#include "tools/bake/check/ContentCheck.h"

namespace vantrel {
namespace {

constexpr float GRID_ROOM = 6, RUN_OUT = 40;  ///< Metres of road: behind the start for each car, and past the finish.
constexpr float HEIGHT_TOLERANCE = 0.5f;
constexpr float GRID_DROP = 2;  ///< Metres between a place on the grid and the road under it, up or down.
constexpr float TARGET_CLEARANCE = 20;
constexpr float SENSOR_REACH = 1.5f;  ///< Metres from a lane's start to its staging sensor.

/// The rules of one mission.
class MissionRules {
public:
    // Keeps references only, so it must not outlive the check or the mission. The callers use it
    // as a local or a temporary.
    MissionRules(ContentCheck& check, const MissionData& mission)
        : _check(check), _mission(mission), _config(mission.config) {}

    // Does not stop the caller. A rule that cannot go on writes `return Require(false, ...)`,
    // which reports and leaves in one step.
    void Require(bool isMet, std::string_view problem) const {
        if (!isMet) _check.Report(fmt::format("{}: {}", _mission.AssetPath(), problem));
    }

    void CheckTiers() const {
        // Free roam has no result to reward.
        if (_config.missionType == MissionType::Sandbox) return;
        const int count = static_cast<int>(_mission.rewards.size());
        // Asks for each position up to the number of tiers, so a gap shows up as a missing one:
        // positions 1, 2 and 4 make three tiers, and the search for 3 fails.
        for (int position = 1; position <= count; ++position) {
            const MissionReward *tier = _mission.GetRewardWithPosition(position),
                                *better = _mission.GetRewardWithPosition(position - 1);
            if (!tier) return Require(false, "its tiers do not count from 1 without gaps");
            // Stars may stay equal but not rise towards worse tiers: 3, 2, 2 passes, while 3, 1, 2
            // fails at the third. The best tier is held to the limit for a mission.
            Require(tier->stars >= 0 && tier->stars <= (better ? better->stars : StageData::STARS_PER_MISSION),
                    "a tier has too many stars");
            if (Is(MissionType::ReachScore)) {
                Require(!better || tier->score < better->score, "its scores do not fall from tier to tier");
            } else if (!IsRanked()) {
                // A time of zero or less means no limit and can only stand last, because the tier
                // before must have a real time. 60, 75, 0 passes; 60, 0, 75 fails at 75.
                Require(!better || (better->time > 0 && (tier->time > better->time || tier->time <= 0)),
                        "its times do not rise from tier to tier");
            }
        }
        // The worst result depends on the kind: last place among all cars, no score at all, or an
        // endless time. A tier must catch it, so that finishing always earns one.
        const MissionReward* worst = IsRanked() ? _mission.GetRewardWithPosition(CarCount())
                                     : Is(MissionType::ReachScore)
                                         ? _mission.GetRewardWithScore(0)
                                         : _mission.GetRewardWithTime(std::numeric_limits<float>::max());
        Require(worst != nullptr, "it has no tier for the worst result");
    }

    void CheckCars() const {
        Require(_config.HasOpponents() == IsRanked(), "races and drag races have opponents, and no other kind does");
        // CarCount adds one for the player, so a player's car among the authored ones would be
        // counted twice.
        Require(_config.GetPlayerCar() == nullptr, "the player's car is added when it is loaded");
        for (size_t i = 0; i < _config.cars.size(); ++i) {
            const std::shared_ptr<CarConfig>& car = _config.cars[i].config;
            // The pointers are tested in this order so that the bodywork below is only looked up
            // on a car that has a model.
            const bool isWhole = car && car->model && car->decal && car->tune;
            Require(isWhole && CarInventory::instance().bodyworks->GetBodyworkByIdent(car->model->bodywork.ident),
                    "an opponent has no car of the catalogue");
            // Icons belong to the opponents by index, so both lists must keep the same order.
            Require(i < _mission.carIcons.size() && !_mission.carIcons[i].empty(), "an opponent has no icon");
        }
    }

    /// `scene` is as authored, and `roads` a live copy of its road graph.
    void CheckPlaces(Node& scene, WaypointSystem& roads) const {
        const auto markers = scene.AllInChildren<MissionMarker>();
        // Compares addresses, so the marker must hold this very mission and not one with equal
        // data.
        Require(std::ranges::any_of(markers, [&](const auto& marker) { return marker->data.get() == &_mission; }),
                "it has no marker");
        // Where the scene has a grid of its own for races, the cars do not line up on the computed
        // one, so zero places are checked. A checkpoint run against the clock has no opponents to
        // place.
        if (Is(MissionType::Race)) CheckRoute(_config.race, roads, HasRaceGrid(scene) ? 0 : CarCount());
        if (Is(MissionType::TimeAttackWithCheckpoints)) CheckRoute(_config.timeAttackWithCheckpoints, roads, 0);
        if (Is(MissionType::Drag)) CheckStrip(scene);
        if (Is(MissionType::TimeAttack)) CheckLayout(scene);
        if (Is(MissionType::ReachScore)) Require(_config.reachScore.time > 0, "it allows no time");
        if (Is(MissionType::ReachTargets)) CheckTargets();
    }

private:
    bool Is(MissionType type) const { return _config.missionType == type; }
    bool IsRanked() const { return Is(MissionType::Race) || Is(MissionType::Drag); }
    // The opponents and the player: five authored cars make six.
    int CarCount() const { return static_cast<int>(_config.cars.size()) + 1; }

    static bool HasRaceGrid(Node& scene) {
        const auto strips = scene.AllInChildren<MissionDragstripSetup>(Inactive::Include);
        return std::ranges::any_of(scene.AllInChildren<MissionGrid>(Inactive::Include), [&](const auto& grid) {
            // A drag strip has a grid too, which is no use to a race, so only a grid that no strip
            // refers to counts.
            return std::ranges::none_of(strips, [&](const auto& strip) { return strip->grid == grid; });
        });
    }

    /// `staggered` cars stand on the grid that runs straight back from the start.
    void CheckRoute(const MissionConfig::Race& route, WaypointSystem& roads, int staggered) const {
        if (route.checkpoints.size() < 2) return Require(false, "it has no start and finish");
        // Start and finish are matched to their nearest stretches first, as the rest of the route
        // check makes sense only if these lie apart.
        const auto first = WaypointNavigator::GetNearestContainer(route.firstCheckpoint(), roads.containers).container;
        const auto last = WaypointNavigator::GetNearestContainer(route.lastCheckpoint(), roads.containers).container;
        if (first == last || first->GetSharedExtremity(*last)) {
            return Require(
                false, "its start and finish lie on one stretch or on two that meet, so its gates would be ignored");
        }

        // The navigator is a live node in the scene, as is the line made from its path. Both are
        // destroyed before returning, the line first because it was built on the path, so that
        // nothing is left over for the next mission.
        WaypointNavigator& navigator = WaypointNavigator::CreatePath(roads, route.checkpoints);
        navigator.BuildPath();
        Require(navigator.currentPath() != nullptr, "no road leads through its checkpoints");
        if (navigator.currentPath()) {
            CarAIWaypointSystem& line = CarAIWaypointSystem::CreateSystem(*navigator.currentPath());
            CheckAlong(line, route);
            CheckGrid(line, route, staggered);
            line.GetNode().DestroyNow();
        }
        navigator.GetNode().DestroyNow();
    }

    void CheckAlong(const CarAIWaypointSystem& line, const MissionConfig::Race& route) const {
        // Starting at -1 lets the first checkpoint lie on waypoint 0. Numbers in the messages
        // count from 0, so the start is checkpoint 0.
        for (int number = 0, previous = -1; const Vec3 point : route.checkpoints) {
            const CarAIWaypoint& nearest = *line.GetNearestWaypointFromCenter(point);
            // Removes the part along the road, because waypoints are spaced out and a point
            // between two of them is still on the route. What remains is the offset sideways and
            // in height.
            const Vec3 offset = ProjectOnPlane(point - nearest.centerPosition, nearest.centerForward);
            // With a half width of 8 metres a checkpoint may lie up to 4 from the centre line, and
            // less than half a metre above or below it.
            const bool isOnRoute = Length(offset) < nearest.halfWidth / 2 && std::abs(offset.y) < HEIGHT_TOLERANCE;
            Require(isOnRoute && nearest.index > previous,
                    fmt::format("checkpoint {} is off the route or out of order", number++));
            // Moves on even after a failure, so each point is compared with the one before it: for
            // waypoints 10, 50, 30, 40 only the third is reported.
            previous = nearest.index;
        }
        const float behind = line.GetNearestWaypointFromCenter(route.firstCheckpoint())->racelineDistanceFromStart;
        // Six cars need 6 * 6 = 36 metres of road before the start.
        Require(behind >= GRID_ROOM * static_cast<float>(CarCount()), "there is no room for its grid behind the start");
        Require(line.GetNearestWaypointFromCenter(route.lastCheckpoint())->racelineDistanceToLast >= RUN_OUT,
                "there is too little road past its finish");
    }

    /// A straight line back from the start leaves a road that bends behind it, or rises or falls away.
    void CheckGrid(const CarAIWaypointSystem& line, const MissionConfig::Race& route, int cars) const {
        const CarAIWaypoint& start = *line.GetNearestWaypointFromCenter(route.firstCheckpoint());
        // Uses the race's own placement, so the check follows it when the spacing changes.
        const std::vector<MissionRace::Slot> slots = MissionRace::StaggeredGrid(route.firstCheckpoint(), start, cars);
        for (size_t i = 0; i < slots.size(); ++i) {
            const CarAIWaypoint& road = *line.GetNearestWaypointFromCenter(slots[i].position);
            const Vec3 offset = ProjectOnPlane(slots[i].position - road.centerPosition, road.centerForward);
            // Width and height are judged apart. A car may stand anywhere across the road, not
            // just in its middle half as a checkpoint must, and the height has more play.
            Require(Length(Flatten(offset)) < road.halfWidth && std::abs(offset.y) < GRID_DROP,
                    fmt::format("place {} of its grid is off the road", i + 1));
        }
    }

    void CheckStrip(Node& scene) const {
        for (const auto& strip : scene.AllInChildren<MissionDragstripSetup>()) {
            // The first strip of the mission's size decides, and the return below ends the search
            // there. The last line is reached only if none has that size.
            if (strip->size != _config.drag.size) continue;
            // The grid's child nodes are its lanes, and each car needs one, the player's included.
            Require(strip->grid->GetNode().ChildCount() >= CarCount(), "its strip has too few lanes");
            const auto sensors = strip->GetNode().AllInChildren<DragstripLightsSensor>(Inactive::Include);
            for (const MissionGrid::GridPosition& slot : strip->grid->GetGridPositions()) {
                // Sensors are matched to lanes by distance alone, so it does not matter where
                // under the strip they hang.
                Require(std::ranges::any_of(sensors,
                                            [&](const auto& sensor) {
                                                return Distance(sensor->GetNode().Position(), slot.position) <
                                                       SENSOR_REACH;
                                            }),
                        fmt::format("lane {} of its strip has no staging sensor", slot.order));
            }
            return;
        }
        Require(false, "the stage has no drag strip of its size");
    }

    void CheckLayout(Node& scene) const {
        const auto layouts = scene.InChildren<RoadNetworkDynamicRoadSetups>();
        const auto* setup = layouts ? layouts->GetSetupWithName(_config.timeAttack.roadName) : nullptr;
        if (!setup) return Require(false, "the stage has no layout of that name");
        // isOff starts with the layout's waypoint system and is narrowed by each road, so a single
        // active one is enough to make it false. The lanes may be spread over different roads.
        bool hasStart = false, hasFinish = false, isOff = !setup->waypointSystem->GetNode().IsActiveSelf();
        for (const auto& road : setup->roads) {
            // The layout is meant to be inactive, so its lanes are found only when inactive nodes
            // are included.
            hasStart |= static_cast<bool>(road.obj->InChildren<StartLane>(Inactive::Include));
            hasFinish |= static_cast<bool>(road.obj->InChildren<FinishLane>(Inactive::Include));
            isOff &= !road.obj->IsActiveSelf();
        }
        Require(hasStart && hasFinish, "its layout has no start lane or no finish lane");
        Require(isOff, "its layout must be authored inactive");
    }

    void CheckTargets() const {
        const std::vector<Vec3>& points = _config.reachTargets.targets;
        // The first point is where the run begins, so two points make one target.
        Require(points.size() >= 2, "it has no target");
        for (size_t i = 1; i < points.size(); ++i) {
            // Each point is measured against the one before it only; targets further apart in the
            // list may lie close together.
            Require(Distance(points[i - 1], points[i]) >= TARGET_CLEARANCE,
                    fmt::format("target {} is too near the point before it", i));
        }
    }

    ContentCheck& _check;
    const MissionData& _mission;
    const MissionConfig& _config;
};

/// A mission that waits, through others, for itself.
bool IsInUnlockCycle(const MissionData& mission) {
    std::set<const MissionData*> seen;
    for (const MissionData* step = mission.missionRequiredToUnlock.get(); step;
         step = step->missionRequiredToUnlock.get()) {
        if (step == &mission) return true;
        // Stops at a loop that does not include this mission. If A waits for B, and B and C wait
        // for each other, A gives false here, while B and C each find themselves.
        if (!seen.insert(step).second) return false;
    }
    return false;
}

void CheckCatalogue(ContentCheck& check) {
    std::set<std::string> idents;
    Entries<MissionData> listed;
    for (const auto& stage : StageInventory::instance().stages) {
        // A copy, so that adding the free roam mission leaves the stage's own list as it is.
        Entries<MissionData> missions = stage->missions;
        if (stage->sandboxMission) missions.push_back(stage->sandboxMission);
        for (const auto& mission : missions) {
            const MissionRules rules(check, *mission);
            rules.Require(idents.insert(mission->ident).second, "another mission has its ident");
            rules.Require(mission->stage() == stage, "it does not name the stage that lists it");
            // Holds both ways: the sandboxMission must be of the Sandbox kind, and a mission in
            // the ordinary list must not be.
            rules.Require((mission == stage->sandboxMission) == (mission->config.missionType == MissionType::Sandbox),
                          "only a stage's sandboxMission is free roam");
            rules.Require(mission->config.GetMeta() != nullptr, "MissionInventory lacks its kind");
            rules.CheckTiers();
            rules.CheckCars();
        }
        // Leaves out free roam, so a mission that waits for it is reported below as waiting for
        // one that no stage lists.
        listed.insert(listed.end(), stage->missions.begin(), stage->missions.end());
    }
    // A second pass, because a mission may be unlocked by one from a stage that comes later in the
    // inventory.
    for (const auto& mission : listed) {
        const auto& before = mission->missionRequiredToUnlock;
        const MissionRules rules(check, *mission);
        rules.Require(!before || Contains(listed, before), "no stage lists the mission that unlocks it");
        rules.Require(!IsInUnlockCycle(*mission), "its unlock chain leads back to it, so it can never be opened");
    }
}

void CheckStageScene(ContentCheck& check, const std::string& path, Node& top) {
    for (const auto& stage : StageInventory::instance().stages) {
        // Trees that are not the scene of a stage with missions match nothing here and pass
        // without a report.
        if (stage->missions.empty() || path != fmt::format("scenes/{}.yaml", stage->stageName)) continue;
        const Ref<WaypointSystem> authored = top.InChildren<WaypointSystem>();
        if (!authored) return check.Report(fmt::format("{}: a stage with missions needs a road graph", path));
        // Routes are built on a copy, so the scene that the other checks look at stays as
        // authored. One copy serves the stage's missions in turn and is destroyed after the last.
        Node& roads = Instantiate(authored->GetNode());
        for (const auto& mission : stage->missions)
            MissionRules(check, *mission).CheckPlaces(top, *roads.Get<WaypointSystem>());
        roads.DestroyNow();
    }
}

// The signatures pick the overload: CheckCatalogue runs once after the files are loaded,
// CheckStageScene with each tree.
const bool isRegistered = ContentCheck::Register(CheckCatalogue) && ContentCheck::Register(CheckStageScene);

}  // namespace
}  // namespace vantrel
