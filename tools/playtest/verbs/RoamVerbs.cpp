/*
 * Places or drives the player's car about a stage, and checks saved progress, pick-ups and the
 * open map. Places come from node paths or from a road of the stage atlas, are set on the ground
 * by a ray and then go to MissionDriver or Autopilot. The checks print their figures before they
 * judge them, so a failing run shows them too, and failure is told by throwing PlayError. Driving
 * into the water joins both kinds: it places the car, steers it by posted keys, waits for its
 * reset and judges where it stands.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widget.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/world/map/MapBounds.h"
#include "game/world/map/UIMap.h"
#include "game/world/pick_ups/StageCurrencyReward.h"
#include "game/world/stages/StageAtlas.h"
#include "game/world/stages/StageData.h"
#include "game/world/water/WaterMesh.h"
#include "tools/playtest/InterfaceDriver.h"
#include "tools/playtest/Verb.h"
#include "tools/playtest/driving/Autopilot.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

constexpr float SKY = 400;     ///< Metres above which nothing stands.
constexpr float RUN_ON = 150;  ///< Metres past the last node that the autopilot drives on.
/// Metres from the middle of a road within which a car stands on it, and ahead of a car on a beach that must be dry.
constexpr float ROAD_REACH = 12, LOOK_AHEAD = 8;

// Throws where no node is found, so callers need no null check. The plain reference keeps nothing
// alive, so callers use it within their own call and do not store it.
Node& NodeAt(const std::string& path) {
    const Ref<Node> node = Scenes::FindNode(path);
    if (!node) throw PlayError(fmt::format("no node '{}' is active", path));
    return *node;
}

/// On the ground, below the place or above it.
Vec3 Grounded(Vec3 place) {
    // The height of the place is dropped first, so the ray always runs from 400 down to -400 and
    // finds ground on either side of the place. Things on other layers do not stop it.
    const auto hit = Physics::Raycast({Flatten(place) + UP * SKY, -UP}, 2 * SKY, {LayerSet::Of({"Road", "Terrain"})});
    if (!hit) throw PlayError(fmt::format("there is no ground at [{:.0f}, {:.0f}]", place.x, place.z));
    return hit->point;
}

/// A node that stands on a road is come to along the road, and any other in a straight line.
void DropBefore(GameDriver& game, const Arguments& arguments) {
    const Node& node = NodeAt(arguments.Text(0));
    const float metres = arguments.Number(1);
    const Ref<StagePlacement> placement = node.Get<StagePlacement>();
    // Each missing link, be it the placement, its road name, the map or the road in the atlas,
    // gives null and leads to the straight line below.
    const Ref<StageMap> map = placement && !placement->road.empty() ? StageMap::For(node) : nullptr;
    if (const StageAtlas::Road* road = map ? map->atlas->roads.Find(placement->road) : nullptr) {
        // Distance grows along the road's points, while a reversed placement is approached from
        // the far end. For a node at 200 and 30 metres, the car starts at 170, or at 230 when
        // reversed, and its facing is turned round to match.
        const float sense = placement->isReversed ? -1.f : 1.f;
        const StageAtlas::Place start = road->At(placement->distance - sense * metres);
        return MissionDriver(game).Teleport(Grounded(start.position), sense * (start.rotation * FORWARD));
    }
    // Flattened before it is normalised, so that on a slope the metres are still measured level
    // and the car does not start pitched up or down.
    const Vec3 ahead = Normalize(Flatten(node.Forward()));
    MissionDriver(game).Teleport(Grounded(node.Position() - ahead * metres), ahead);
}

void AutopilotThrough(GameDriver&, const Arguments& arguments) {
    if (!CarPhysics::player) throw PlayError("the player has no car");
    // The car's own position is the first place, so one named node is enough for the two places
    // that the last leg needs.
    std::vector<Vec3> places = {CarPhysics::player->GetNode().Position()};
    for (size_t index = 0; index < arguments.Count(); ++index)
        places.push_back(NodeAt(arguments.Text(index)).Position());
    const Vec3 last = places.back(), before = places[places.size() - 2];
    // Carries on in the level direction of the last leg: after (0, 0, 0) and (100, 0, 0) comes
    // (250, 0, 0). The route thus ends beyond the last node and not at it.
    places.push_back(last + Normalize(Flatten(last - before)) * RUN_ON);
    Autopilot::Engage(std::move(places));
}

void ExpectSideMission(GameDriver&, const Arguments& arguments) {
    const auto record = SaveSideMission::Load(PrivateCopy)->GetOrCreateSideMission(arguments.Text(0));
    // Printed either way, so that a run can be measured.
    fmt::print("{}: {} stars, best {:.2f}, {} tries\n", record->ident, record->stars, record->bestScore,
               record->numTries);
    // With the ident alone, or without the tries, the verb only prints. The best score is printed
    // but never judged.
    if (arguments.Count() < 3) return;
    // Numbers of a verb are read as floats, so they are rounded before they are compared with
    // whole counts.
    if (record->stars == RoundToInt(arguments.Number(1)) && record->numTries == RoundToInt(arguments.Number(2))) return;
    throw PlayError(fmt::format("it has {} stars and {} tries", record->stars, record->numTries));
}

void ExpectPickUps(GameDriver&, const Arguments& arguments) {
    // Manager, mission and stage are tested in turn, and a gap at any of them ends in the same
    // message.
    const auto mission = MissionDataManager::instance ? MissionDataManager::instance->missionData : nullptr;
    const auto stage = mission ? mission->stage() : nullptr;
    if (!stage) throw PlayError("no stage is loaded");
    const auto& coins = StageCurrencyRewardManager::instance();
    // Coins are counted by the reward manager under the stage's name, experience by the stage
    // itself. The totals are printed beside them, but only the taken ones are compared.
    const int numCoins = coins.GetNumCollectedRewards(stage->stageName), numXP = stage->GetNumXPRewardsCollected();
    fmt::print("{}: {}/{} coins, {}/{} experience\n", stage->stageName, numCoins,
               coins.GetNumRegisteredRewards(stage->stageName), numXP, stage->xpRewardIdents.size());
    if (numCoins == RoundToInt(arguments.Number(0)) && numXP == RoundToInt(arguments.Number(1))) return;
    throw PlayError(fmt::format("{} coins and {} experience pick-ups are taken", numCoins, numXP));
}

void Wheel(GameDriver& game, const Arguments& arguments) {
    const Vec2 point = InterfaceDriver(game).PointOn(arguments.Text(0));
    // The event carries the target's position, so no separate move of the pointer is posted. Two
    // frames then run before the verb returns.
    game.Post({.kind = WindowEvent::Kind::Wheel, .position = point, .notches = arguments.Number(1)});
    game.RunFrames(2);
}

void ExpectMapCovered(GameDriver&, const Arguments&) {
    const Ref<UIMap> map = Scenes::Find<UIMap>();
    const Ref<MapBounds> bounds = Scenes::Find<MapBounds>();
    if (!map || !bounds) throw PlayError("no map is open");
    const Rect view = map->mapViewport->WorldRect(), sheet = map->mapRect->WorldRect();
    // Where the viewport's middle falls on the picture, as a share of its size, is carried over to
    // the world's bounds. A sheet from 0 to 1000 with the middle at 250 gives 0.25, which in
    // bounds from -500 with size 2000 is 0. The picture's y runs along the world's z.
    const Vec2 share = (view.Center() - sheet.min) / sheet.Size();
    const Vec3 place = bounds->bounds.min + Vec3(share.x, 0, share.y) * bounds->bounds.Size();
    fmt::print("the map is at zoom {:.2f} over [{:.0f}, {:.0f}]\n", map->mapRect->GetNode().LocalScale().x, place.x,
               place.z);
    constexpr float PIXEL = 1;
    // The sheet must reach past all four edges of the viewport, give or take one unit: with the
    // viewport starting at 100, a sheet starting at 101 passes and one at 102 fails.
    if (sheet.min.x > view.min.x + PIXEL || sheet.min.y > view.min.y + PIXEL || sheet.max.x < view.max.x - PIXEL ||
        sheet.max.y < view.max.y - PIXEL)
        throw PlayError("the picture leaves part of the viewport bare");
}

/// The direction of the named road nearest to the place, along its points.
std::pair<float, Vec3> NearestRoad(const StageAtlas& atlas, Vec3 place) {
    // Without any segment this start value is returned, whose distance is beyond every reach and
    // whose direction is still usable.
    std::pair<float, Vec3> nearest{std::numeric_limits<float>::max(), FORWARD};
    for (const auto& [name, road] : atlas.roads) {
        // Written as i + 1 because size() - 1 would wrap round for a road without points. A road
        // of one point has no direction and is passed over.
        for (size_t i = 0; i + 1 < road.points.size(); ++i) {
            // Measured on the ground plane to the middle of the segment, so a car at the end of a
            // 10 m segment counts as 5 m away.
            const float distance =
                Distance(GroundPlane(place), GroundPlane((road.points[i] + road.points[i + 1]) / 2.f));
            if (distance < nearest.first) nearest = {distance, Normalize(Flatten(road.points[i + 1] - road.points[i]))};
        }
    }
    return nearest;
}

/// Leaves a road at right angles and drives on into the water, and then judges where the car is put back: within the
/// metres of where it went in, on its wheels, and facing along a road.
void DriveIntoWater(GameDriver& game, const Arguments& arguments) {
    const Ref<StageMap> map = Scenes::Find<StageMap>();
    const StageAtlas::Road* road = map ? map->atlas->roads.Find(arguments.Text(0)) : nullptr;
    const Ref<WaterMesh> water = Scenes::Find<WaterMesh>();
    if (!road || !water) throw PlayError("the stage has no such road, or no water");
    const StageAtlas::Place start = road->At(arguments.Number(1));
    // Any word but Left turns right.
    const float side = arguments.Text(2) == "Left" ? -1.f : 1.f;
    MissionDriver(game).Teleport(Grounded(start.position), start.rotation * AroundAxis(UP, 90 * side) * FORWARD);

    // The surface is taken as level at the height of the water's node, and ground below that
    // height counts as under water.
    const float level = water->GetNode().Position().y;
    const Ref<CarPhysics> car = CarPhysics::player;
    std::optional<Vec3> wentIn;
    bool isPutBack = false;
    // Only a reset of the player's car after it went in counts, and once seen it stays seen. The
    // callback refers to the locals above, which are declared before the subscription and so
    // outlive it.
    const Subscription reset = CarPhysics::onResetPosition.Subscribe(
        [&](CarPhysics& which) { isPutBack = isPutBack || (&which == car.Get() && wentIn); });
    game.Post({.kind = WindowEvent::Kind::KeyDown, .key = Key::Up});
    const bool isRescued = game.RunUntil(
        [&] {
            const Vec3 position = car->GetNode().Position();
            const auto ground =
                Physics::Raycast({position + UP, -UP}, 20, {LayerSet::Of({"Road", "Terrain", "Default"})});
            // Notes only the first position over ground below the surface, which the distance is
            // later measured from. Where the ray finds no ground within its 20 metres, nothing is
            // noted.
            if (!wentIn && ground && ground->point.y < level) wentIn = position;
            return isPutBack;
        },
        30);
    // Released before the outcome is judged, or a throw would leave the key held down for the
    // verbs that follow.
    game.Post({.kind = WindowEvent::Kind::KeyUp, .key = Key::Up});
    if (!isRescued) {
        throw PlayError(fmt::format("from [{:.0f}, {:.0f}], the car {}", start.position.x, start.position.z,
                                    wentIn ? "is not put back on land" : "does not reach the water"));
    }
    // Gives the car time to settle before its place and tilt are read.
    game.RunFor(2);

    const Vec3 back = car->GetNode().Position();
    // wentIn is sure to hold a value here, as the reset counts only once it does.
    const float away = Distance(GroundPlane(*wentIn), GroundPlane(back));
    const auto [offRoad, along] = NearestRoad(*map->atlas, back);
    // A car may face either way along a road, so 170 degrees off one direction counts as 10 off
    // the other.
    const float skew =
        std::min(Angle(Flatten(car->GetNode().Forward()), along), Angle(Flatten(car->GetNode().Forward()), -along));
    const bool isOnRoad = offRoad < ROAD_REACH;
    fmt::print(
        "from [{:.0f}, {:.0f}] into the water at [{:.0f}, {:.0f}], back at [{:.0f}, {:.0f}]{}: {:.1f} m away, {:.1f} m "
        "from a road's "
        "middle, {:.0f} degrees off its line\n",
        start.position.x, start.position.z, wentIn->x, wentIn->z, back.x, back.z, isOnRoad ? "" : " on the beach", away,
        offRoad, skew);
    if (away > arguments.Number(3)) throw PlayError(fmt::format("the car is put back {:.1f} m away", away));
    // The height of the car's own up direction is the cosine of its tilt, so 0.95 allows about 18
    // degrees.
    if ((car->GetNode().Rotation() * UP).y < 0.95f) throw PlayError("the car is not on its wheels");
    if (isOnRoad && skew > 15) throw PlayError("the car does not stand along the road");
    // Away from the roads it stands on a beach, where it must not face back into the water.
    const Vec3 ahead = back + Flatten(car->GetNode().Forward()) * LOOK_AHEAD;
    // Starts 3 metres above the car's height and reaches 7 below it. Finding no ground there is
    // judged like finding water.
    const auto ground = Physics::Raycast({ahead + UP * 3.f, -UP}, 10, {LayerSet::Of({"Road", "Terrain"})});
    if (!isOnRoad && (!ground || ground->point.y < level)) throw PlayError("the car faces the water");
}

const bool isRegistered = Verb::Register({
    {"drop-before PATH METRES", "Drops the player's car on the ground that far short of a node, facing as it faces.",
     DropBefore},
    {"autopilot-through PATH...", "Lets a computer driver take the player's car along the roads past those nodes.",
     AutopilotThrough},
    {"expect-side-mission IDENT [STARS TRIES]", "Prints what is saved of a side mission, and fails unless it is that.",
     ExpectSideMission},
    {"wheel TARGET NOTCHES", "Turns the mouse wheel over the target, away from the user for positive notches.", Wheel},
    {"expect-map-covered",
     "Prints the zoom of the open map and the place at its middle, and fails if the picture "
     "does not cover the viewport.",
     ExpectMapCovered},
    {"drive-into-water ROAD METRES Left|Right MOST_METRES",
     "Turns off a road that far along it into the water, and fails unless the car is put back standing along a "
     "road within the most metres of where it went in.",
     DriveIntoWater},
    {"expect-pick-ups COINS EXPERIENCE",
     "Prints how many of the stage's coins this run and experience pick-ups ever are taken, and fails unless those.",
     ExpectPickUps},
});

}  // namespace
}  // namespace vantrel
