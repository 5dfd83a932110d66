/*
 * Keeps a limited number of vehicles on the lanes around the player. The first frame with a player
 * collects the spots where vehicles may appear and fills the roads; after that, a periodic review
 * removes unwanted vehicles out of sight and then puts new ones on random spots that pass every
 * test. The base class decides when and where, while the two derived classes decide how a vehicle
 * is obtained, counted and given up, either from a pool or by making and destroying it.
 */
#include "kit/traffic/Traffic.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "kit/traffic/TrafficLanes.h"
#include "kit/traffic/TrafficVehicle.h"
#include "kit/traffic/TrafficVehicleLights.h"

namespace vantrel {
namespace {

// Turns km/h into m/s: 90 * KMH is 25.
constexpr float KMH = 1 / 3.6f;
/// Seconds.
constexpr float REVIEW_INTERVAL = 0.2f, LONGEST_WAIT = 8;
/// Metres.
constexpr float SPOT_SPACING = 12, PLAYER_CLEARANCE = 40, WRECK_CLEARANCE = 40, REMOVAL_MARGIN = 25;
constexpr Vec3 LARGEST_VEHICLE{9, 6, 9};
constexpr float ROOF_HEIGHT = 3.2f;
// Tries, not vehicles: a spot that fails a test uses one up. The first fill gets more because it
// starts from empty roads.
constexpr int ATTEMPTS = 150, FIRST_ATTEMPTS = 3000;

}  // namespace

REGISTER_TYPE(PooledTraffic);
REGISTER_TYPE(CityTraffic);

void Traffic::Describe(Fields& fields) {
    fields("player", player);
    fields("lanes", lanes, Required);
    fields("templates", templates, Required);
    fields("maxVehicles", maxVehicles);
    fields("speedLimits", speedLimits);
    fields("radius", radius);
    fields("lead", lead);
    fields("sightDistance", sightDistance);
    fields("coverLayers", coverLayers);
}

void Traffic::OnFrame() {
    if (!player) return;
    if (!_isInitialized) {
        FindSpots();
        // Must come before the flag is set, since `AddVehicles` skips the sight test while the
        // flag is still false.
        AddVehicles(FIRST_ATTEMPTS);
        _isInitialized = true;
    }
    lanes->WatchOutFor(player->Get<RigidBody>());

    _sinceReview += Time::Delta();
    if (_sinceReview < REVIEW_INTERVAL) return;
    // The remainder is dropped, so reviews are never closer together than the interval. Frames of
    // 0.03 s give one on every seventh.
    _sinceReview = 0;
    // Removing first makes room under `maxVehicles` for the vehicles added next.
    RemoveStragglers();
    AddVehicles(ATTEMPTS);
}

// Runs once, so the network has to be finished by then; later changes to the lanes or to
// `speedLimits` add no spots.
void Traffic::FindSpots() {
    const LaneNetwork& network = lanes->Flow().Network();
    for (int index = 0; index < std::ssize(network.Lanes()); ++index) {
        const Lane& lane = network[index];
        const bool isWanted = lane.speedLimit >= speedLimits.x * KMH && lane.speedLimit <= speedLimits.y * KMH;
        // A lane without a way on would leave a new driver with nothing to choose as its next
        // lane.
        if (!isWanted || lane.IsCrossing() || lane.next.empty()) continue;
        // Keeps one spacing clear at the start and more than one at the end. A lane of 40 m gets
        // spots at 12 and 24 m, and one of 24 m or less gets none.
        for (int i = 1; static_cast<float>(i + 1) * SPOT_SPACING < lane.length; ++i) {
            const float distance = static_cast<float>(i) * SPOT_SPACING;
            _spots.push_back({index, distance, lane.At(distance).position});
        }
    }
}

// Shifts the circle forwards. With a lead of 100 m and a radius of 190 m, it reaches about 290 m
// ahead of the player and 90 m behind.
Vec3 Traffic::Focus() const {
    return player->Position() + Flatten(player->Forward()) * lead;
}

bool Traffic::IsInSight(Vec3 position) const {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera, nothing counts as seen, so vehicles may come and go anywhere.
    if (!camera) return false;
    const Vec3 eye = camera->GetNode().Position();
    if (Distance(eye, position) > sightDistance || !camera->Sees(Bounds::Around(position, LARGEST_VEHICLE)))
        return false;

    // Sideways as seen from the eye, 4.5 m to each side. One free ray to the middle or to either
    // side is enough to count as in sight, so cover has to hide all three. The rays aim at roof
    // height, so a low wall does not count as cover.
    const Vec3 side = Normalize(Cross(UP, position - eye)) * (LARGEST_VEHICLE.x / 2);
    return std::ranges::any_of(std::array{Vec3(), side, -side}, [&](Vec3 offset) {
        const Vec3 way = position + offset + UP * ROOF_HEIGHT - eye;
        return !Physics::Raycast({eye, Normalize(way)}, Length(way), {coverLayers});
    });
}

void Traffic::RemoveStragglers() {
    const Vec3 focus = Focus();
    // `Vehicles` returns a list of its own, so vehicles can be removed during the loop.
    for (const Ref<TrafficVehicle>& vehicle : Vehicles()) {
        const Vec3 position = vehicle->GetNode().Position();
        const bool isIdle = !vehicle->IsDriving() || vehicle->Driver()->standingDuration > LONGEST_WAIT;
        // One that stands idle goes as soon as it is out of sight, however near the player it is.
        const bool isUnwanted = isIdle || Distance(position, focus) > radius + REMOVAL_MARGIN;
        if (isUnwanted && !IsInSight(position)) RemoveVehicle(*vehicle);
    }
}

void Traffic::AddVehicles(int attempts) {
    const Vec3 focus = Focus();
    // Zero or negative when there are enough already, and then nothing is added. When the tries
    // run out first, the next review carries on.
    int missing = maxVehicles - VehicleCount();
    for (; attempts > 0 && missing > 0 && !_spots.empty(); --attempts) {
        const Spot& spot = _spots[Random::Shared().Integer(0, static_cast<int>(_spots.size()))];
        // The distance to the player is tested apart from the radius, because the circle around
        // the focus can include the player. It holds for the first fill too.
        if (Distance(spot.position, focus) > radius || Distance(spot.position, player->Position()) < PLAYER_CLEARANCE)
            continue;
        if (!lanes->Flow().HasRoomAt(spot.lane, spot.distance) ||
            !lanes->IsClearOfWrecks(spot.position, WRECK_CLEARANCE))
            continue;
        // The first ones appear while the loading screen still covers them.
        if (_isInitialized && IsInSight(spot.position)) continue;

        // Taken only after every test has passed, because taking a vehicle already switches it on
        // or makes it.
        TrafficVehicle& vehicle = TakeVehicle();
        vehicle.SetOff(lanes->Flow(), spot.lane, spot.distance);
        lanes->Add(vehicle);
        --missing;
    }
}

TrafficVehicle& Traffic::MakeVehicle(Node& parent) {
    // Three templates are used in the order 0, 1, 2, 0. There must be at least one, or the
    // remainder divides by zero. Pooled vehicles that are used again do not advance the count.
    return *Instantiate(templates[_madeCount++ % templates.size()], parent).Get<TrafficVehicle>();
}

std::vector<Ref<TrafficVehicle>> PooledTraffic::Vehicles() const {
    std::vector<Ref<TrafficVehicle>> active;
    std::ranges::copy_if(_pool, std::back_inserter(active), [](const auto& vehicle) { return vehicle->IsRunning(); });
    return active;
}

void PooledTraffic::RemoveVehicle(TrafficVehicle& vehicle) {
    vehicle.GetNode().SetActive(false);
}

void PooledTraffic::SetMainLights(bool areOn) {
    // Remembered as well as applied, for vehicles that the pool has yet to make.
    _areMainLightsOn = areOn;
    for (const Ref<TrafficVehicle>& vehicle : _pool) vehicle->Lights().areMainLightsOn = areOn;
}

TrafficVehicle& PooledTraffic::TakeVehicle() {
    const auto spare = std::ranges::find_if(_pool, [](const auto& vehicle) { return !vehicle->IsRunning(); });
    // The pool grows only when none is spare, so it never holds more than were once on the road
    // together.
    TrafficVehicle& vehicle = spare != _pool.end() ? **spare : *_pool.emplace_back(MakeVehicle(GetNode()));
    vehicle.GetNode().SetActive(true);
    vehicle.Lights().areMainLightsOn = _areMainLightsOn;
    return vehicle;
}

void CityTraffic::Describe(Fields& fields) {
    Traffic::Describe(fields);
    fields("container", container, Required);
}

std::vector<Ref<TrafficVehicle>> CityTraffic::Vehicles() const {
    std::vector<Ref<TrafficVehicle>> vehicles;
    for (const Ref<Node>& child : container->Children()) {
        // Vehicles already switched off for removal are skipped. Every active child is taken for a
        // vehicle, so `container` is for these alone.
        if (child->IsActive()) vehicles.push_back(child->Get<TrafficVehicle>());
    }
    return vehicles;
}

void CityTraffic::RemoveVehicle(TrafficVehicle& vehicle) {
    // Switched off at once, so that it is not counted off twice before the frame ends.
    vehicle.GetNode().SetActive(false);
    vehicle.GetNode().Destroy();
    --vehicleCount;
}

TrafficVehicle& CityTraffic::TakeVehicle() {
    // The count is kept by hand, in step with `RemoveVehicle`. Vehicles put into `container` by
    // other means are not in it and do not count towards `maxVehicles`.
    ++vehicleCount;
    return MakeVehicle(*container);
}

}  // namespace vantrel
