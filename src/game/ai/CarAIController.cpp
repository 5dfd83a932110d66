/*
 * Turns a driver's wishes into steering wheel, pedals, handbrake and nitro of one car. In each
 * physics step the subclass first fills `_resultTarget`, for which it may call
 * UpdateWaypointsTarget and UpdateObstaclesTarget; then either BackOut or the pair WorkPedals and
 * Steer acts on the car. The route side finds the nearest waypoint, keeps it in
 * `_lastWaypointCenterSegment`, and gets a heading and a planned speed from it. The obstacle side
 * picks one wish from what the sensor's rays have hit. Contacts come in through a relay on the
 * car's node and can start the backing out, while a separate timer resets a car that stays in
 * place.
 */
#include "game/ai/CarAIController.h"

#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "game/ai/CarAICollisionSensor.h"
#include "game/ai/CarAIControllerDrag.h"
#include "game/ai/CarAIControllerRace.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/driving/handling/CarTune.h"
#include "game/driving/recovery/CarResetChecker.h"

namespace vantrel {
namespace {

/// Of the full travel, in a second.
constexpr float STEER_RATE = 3, PEDAL_RATE = 4;
/// Degrees of heading error that are not steered.
constexpr float STEER_THRESHOLD = 2;
/// Seconds.
constexpr float STUCK_DELAY = 1, BACK_OUT_DURATION = 2, STANDSTILL_DELAY = 5;
/// What a driver slows to when it has lost its line.
constexpr float CAUTIOUS_KMH = 50;
/// Newtons at the full pedal, as the driver reckons.
constexpr float BRAKE_FORCE = 8000;

/// How much it matters what a forward ray has hit, and the pedal that it calls for.
CarAITarget JudgeAhead(float distance, float closingSpeed) {
    // Counts only within the last metre: at 0.4 m the weight is 0.6. It keeps the gas on, so that
    // the driver steers round what it touches instead of stopping there.
    const CarAITarget touching{.gasInput = 1, .weight = Saturate(1 - distance)};
    // What keeps its distance or draws away has no time to contact, and the division below needs a
    // speed above zero.
    if (closingSpeed <= 0) return touching;
    const float timeToContact = distance / closingSpeed;
    // At 10 m and a closing speed of 5 m/s contact is 2 s away: the pedal is 0, and the weight 0.5
    // * 0.67, about 0.33. With less time than that the pedal turns to braking.
    const CarAITarget closing{.gasInput = 2 * InverseLerp(1, 3, timeToContact) - 1,
                              .weight = InverseLerp(-5, 15, closingSpeed) * InverseLerp(5, 0.5f, timeToContact)};
    return closing.weight > touching.weight ? closing : touching;
}

}  // namespace

/// Contacts reach the node of the car's body, and the driver is on a child of that.
class CarAIContactRelay : public Component {
public:
    // Set when the driver starts. The relay is shared by the car's node, so a driver that starts
    // later takes the contacts over.
    Ref<CarAIController> driver;

private:
    void OnCollisionStay(const Collision&) override {
        if (driver) driver->OnCarPressedAgainstSomething();
    }
    // Ending a contact clears the count, so only pressing without such a break adds up to the
    // stuck delay.
    void OnCollisionExit(const Collision&) override {
        if (driver) driver->_stuckTime = 0;
    }
};

REGISTER_TYPE(CarAIContactRelay);

// OnStart dereferences `_car`, so it has to be filled in here, right after Add and before the
// component starts.
CarAIControllerRace& CarAIController::AddControllerRaceComponent(CarPhysics& car, CarAIConfig config,
                                                                 const Ref<CarAIWaypointSystem>& route) {
    auto& driver = Node::Create("AI Controller", car.GetNode()).Add<CarAIControllerRace>();
    driver._car = car;
    driver._config = std::move(config);
    driver._waypointSystem = route;
    return driver;
}

// Leaves `_waypointSystem` empty. The waypoint getters then give null, and Steer leaves the
// handbrake off.
CarAIControllerDrag& CarAIController::AddControllerDragComponent(CarPhysics& car, CarAIConfig config, Vec3 fromPosition,
                                                                 Vec3 toPosition) {
    auto& driver = Node::Create("AI Controller", car.GetNode()).Add<CarAIControllerDrag>();
    driver._car = car;
    driver._config = std::move(config);
    driver.dragLine = {fromPosition, toPosition};
    return driver;
}

void CarAIController::OnStart() {
    Node& carNode = _car->GetNode();
    carNode.GetOrAdd<CarAIContactRelay>().driver = this;
    _sensor = Node::Create("AI Sensor", carNode).Add<CarAICollisionSensor>();

    // Only the width, the length and the ground position come from the body. In height the box
    // spans 0 to 2 m of the car's space, whatever the body measures.
    const Bounds body = CarAICollisionSensor::MeasureBody(*_car);
    Node& obstacle = Node::Create("AI Collider", carNode);
    obstacle.SetLayer(Layers::Index(CarAICollisionSensor::layerName));
    auto& box = obstacle.Add<BoxCollider>();
    // A trigger is noticed by rays but pushes nothing, so the box does not change how the car
    // collides.
    box.SetTrigger(true);
    box.SetCenter({body.Center().x, 1, body.Center().z});
    box.SetSize({body.Size().x, 2, body.Size().z});
    obstacle.Add<CarAICollisionObstacle>();
}

// The segment points at waypoints that came from the route, so it counts only while the route is
// there. The result points into the driver's own storage, which the next UpdateWaypointsTarget
// overwrites.
const CarAIWaypointSegment* CarAIController::lastWaypointCenterSegment() const {
    return _waypointSystem && _lastWaypointCenterSegment ? &*_lastWaypointCenterSegment : nullptr;
}

const CarAIWaypoint* CarAIController::waypointCenterCurrent() const {
    const CarAIWaypointSegment* segment = lastWaypointCenterSegment();
    return segment ? segment->current : nullptr;
}

float CarAIController::Speed() const {
    return _car->GetStats().speedometer.speedUnitsPerSecond;
}
float CarAIController::Kmh() const {
    return _car->GetStats().speedometer.speedKMH();
}
bool CarAIController::IsCarOverturned() const {
    return _car->GetChecker()->IsOverturned();
}

// The target is worked out even with the handler off, because that is what keeps the current
// waypoint up to date. `_inverseTime` starts at infinity, so a new driver does not begin by
// backing out.
void CarAIController::OnPhysicsStep() {
    UpdateResultTarget();
    if (!enableCarHandler) return;
    if (_inverseTime < BACK_OUT_DURATION) {
        BackOut();
    } else {
        WorkPedals();
        Steer();
    }
    WatchForStandstill();
}

// Adds a physics step for each report of contact below 1 m/s, rolling backwards included. Past the
// delay it zeroes `_inverseTime`, which makes OnPhysicsStep choose BackOut for the next two
// seconds.
void CarAIController::OnCarPressedAgainstSomething() {
    if (!enableCarHandler || Speed() >= 1) return;
    _stuckTime += Time::PHYSICS_STEP;
    if (_stuckTime > STUCK_DELAY) _inverseTime = 0;
}

void CarAIController::BackOut() {
    // Cleared in every step of the manoeuvre, so that contacts during it cannot add up and start
    // it again.
    _stuckTime = 0;
    _inverseTime += Time::PHYSICS_STEP;
    _car->SetBrakeInput(0);
    _car->SetGasInput(-1);
    _car->SetHandrakeInput(0);
    TurnWheelTowards(0);
}

void CarAIController::WorkPedals() {
    const float kmh = Kmh();
    // From 100 km/h a timid driver holds back on the gas: at 120 km/h and no aggressiveness the
    // cap is 1 - 0.5 * 0.8 = 0.6. With full aggressiveness it stays 1.
    const float cap = kmh < 100 ? 1 : Lerp(1.f, Lerp(0.5f, 1, _config.cpuAggressiveness), kmh / 150);
    _resultTarget.gasInput = Clamp(_resultTarget.gasInput, -1, cap);

    // Gas and brake are treated as one axis from -1 to 1, so the pedal passes through zero between
    // them. From full brake to full gas it takes half a second.
    const float present = _car->GetBrakeInput() > 0 ? -_car->GetBrakeInput() : _car->GetGasInput();
    const float pedal = MoveTowards(present, _resultTarget.gasInput, PEDAL_RATE * Time::PHYSICS_STEP);
    // Sliding takes off up to half of the gas: at 50 km/h and a drift angle of 9 degrees `slide`
    // is 0.5, and the gas is multiplied by 0.75. The brake is not touched.
    const float slide = Saturate(InverseLerp(5, 50, kmh) * (std::abs(_car->GetTune()->GetDriftAngle()) - 5) / 8);
    _car->SetGasInput(std::max(pedal, 0.f) * (1 - slide / 2));
    _car->SetBrakeInput(std::max(-pedal, 0.f));
    // Like the player's key, only a full charge: each sliver of refill would otherwise burn as it came.
    if (_resultTarget.nitro && _car->GetNitro()->GetNitroFill() >= 1) _car->GetNitro()->EnableNitro();
}

void CarAIController::Steer() {
    const Vec3 velocity = _car->GetRigidbody()->Velocity();
    // The error is measured from where the car moves, not from where its nose points, so a slide
    // is steered out of. A standing car has no direction of travel, and its nose stands in.
    const Vec3 heading = LengthSquared(velocity) > 0 ? Normalize(velocity) : _car->GetNode().Forward();
    const float error = SignedAngle(heading, _resultTarget.direction, UP);

    const float lock = _car->GetMaxSteerAngle();
    // The wheel goes straight when the car rolls backwards. The test of `lock` also guards the
    // division below, by which an error of 10 degrees with a lock of 40 gives a quarter of the
    // travel.
    const bool steers = Speed() >= 0 && std::abs(error) > STEER_THRESHOLD && lock > 0;
    TurnWheelTowards(steers ? Clamp(error / lock, -1, 1) : 0);
    // Only for a driver with a current waypoint, and only above 30 km/h: an error of 70 degrees
    // pulls it halfway.
    _car->SetHandrakeInput(waypointCenterCurrent() && Kmh() > 30 ? InverseLerp(50, 90, std::abs(error)) : 0);
}

void CarAIController::TurnWheelTowards(float input) {
    _car->SetSteerInput(MoveTowards(_car->GetSteerInput(), input, STEER_RATE * Time::PHYSICS_STEP));
}

// `_nonMovingPosition` is an anchor that moves only once the car is a metre away from it. Rocking
// to and fro within that metre therefore still counts as standing.
void CarAIController::WatchForStandstill() {
    const Vec3 position = _car->GetNode().Position();
    if (Distance(position, _nonMovingPosition) >= 1) {
        _nonMovingPosition = position;
        _nonMovingTime = 0;
        return;
    }
    _nonMovingTime += Time::PHYSICS_STEP;
    if (_nonMovingTime < STANDSTILL_DELAY) return;
    _nonMovingTime = 0;
    _car->ResetCarFromInputRequested();
}

void CarAIController::UpdateWaypointsTarget() {
    const Vec3 position = _car->GetNode().Position();
    const CarAIWaypoint* nearest = _waypointSystem ? _waypointSystem->GetNearestWaypointFromCenter(position) : nullptr;
    // Without a nearest waypoint the old direction, pedal and segment stay, and only the weight
    // tells that they are out of date.
    _waypointsTarget.weight = nearest ? 1 : 0;
    if (!nearest) return;

    // Has to come before ChooseDirection, which looks ahead from the current waypoint of this
    // segment. The neighbour is dereferenced, so the route must have one for each nearest point.
    _lastWaypointCenterSegment.emplace(
        *nearest, *_waypointSystem->GetNearestSegmentedNeighbourWaypointFromCenter(position, nearest->index), position);
    _waypointsTarget.direction = ChooseDirection(*_lastWaypointCenterSegment);
    // Squared, it makes the speed drop quickly when the car points elsewhere: at 60 degrees it is
    // 0.25, so a plan of 130 km/h becomes 70. Sideways or backwards leaves the cautious speed.
    const float alignment = Saturate(Dot(_waypointsTarget.direction, _car->GetNode().Forward()));
    _waypointsTarget.gasInput =
        PedalToReach(Lerp(UnitsSpeed::GetUnitsFromKMH(CAUTIOUS_KMH), PlanSpeed(*nearest), Square(alignment)));
}

Vec3 CarAIController::ChooseDirection(const CarAIWaypointSegment& segment) const {
    const CarAIWaypoint aim = GetLookWaypointAhead(false);
    // 1 at the edge of the road.
    const float astray = segment.distanceFromSourceToProjection / segment.current->halfWidth;
    // In the middle of the road it aims at the racing line, and further out more and more at the
    // centre. With a half width of 6 m, 3 m off the middle turns it a third of the way.
    const Vec3 towardsAim = SlerpDirection(Normalize(aim.racelinePosition - segment.sourcePosition),
                                           Normalize(aim.centerPosition - segment.sourcePosition), astray / 1.5f);
    // A slow car near the middle would otherwise weave.
    const float calm = InverseLerp(200, 0, Kmh()) * InverseLerp(1.5f, 0.5f, astray);
    // At 100 km/h and half a half width off the middle, `calm` is 0.5, so the heading lies midway
    // between the aim and the run of the road.
    return Normalize(SlerpDirection(towardsAim, segment.current->centerForward, calm));
}

float CarAIController::PlanSpeed(const CarAIWaypoint& waypoint) const {
    // The share of the car's grip that the driver uses: 0.7 at full aggressiveness on a half width
    // of 7 m, and 0.35 at none.
    const float daring =
        Lerp(0.5f, 1, _config.cpuAggressiveness) * Lerp(0.6f, 0.8f, InverseLerp(5, 9, waypoint.halfWidth));
    const float lateral = daring * _car->GetMaxLateralAcceleration(),
                braking = daring * _car->GetMaxBrakeAcceleration();
    const float planned = _planned.AtRaceline(*_waypointSystem, waypoint.index, lateral, braking);

    const Vec3 position = _car->GetNode().Position();
    // Positive when the racing line lies on the inner side of the car. In a right bend the angle
    // is positive and the line is then to the right.
    const bool isRunningWide =
        Dot(waypoint.racelinePosition - position, waypoint.racelineRight) * waypoint.racelineAngle > 0;
    if (!isRunningWide || std::abs(waypoint.centerAngle) <= 1) return planned;
    const float offLine =
        std::min(Distance(position, waypoint.racelinePosition), Distance(position, waypoint.centerPosition));
    // A bend of 4 degrees, 3 m off with a half width of 6 m, goes 0.8 * 0.5 = 0.4 of the way to
    // the cautious speed.
    return Lerp(planned, UnitsSpeed::GetUnitsFromKMH(CAUTIOUS_KMH),
                std::abs(waypoint.centerAngle) / 5 * offLine / waypoint.halfWidth);
}

float CarAIController::PedalToReach(float targetSpeed) const {
    const float speed = Speed();
    // Just at the target the pedal is 0.3, and 5 m/s below it is full.
    if (speed <= targetSpeed) return Lerp(0.3f, 1, (targetSpeed - speed) / 5);

    // The drag, as a factor on the speed squared, that would take off the excess in that time.
    const float seconds = 2 * InverseLerp(400, 0, Kmh());
    // Either value would spoil the division below.
    if (seconds == 0 || targetSpeed <= 0) return -1;
    // From m * dv/dt = -c * v². Going from 25 to 20 m/s with 1000 kg at 90 km/h gives 0.01 * 1000
    // / 1.55, about 6.5. With a drag of 0.45 the brake must supply 6 * 625 N, a pedal of about
    // -0.47.
    const float wantedDrag = (1 / targetSpeed - 1 / speed) * _car->GetRigidbody()->Mass() / seconds;
    const float drag = _car->GetAeroDrag();
    // Air drag alone is enough, so some gas stays on. It runs from 0.3 at the target speed to 0
    // where braking begins, and the pedal makes no jump at either end.
    if (wantedDrag <= drag) return 0.3f * InverseLerp(drag, 0, wantedDrag);
    return -Saturate(Square(speed) * (wantedDrag - drag) / BRAKE_FORCE);
}

float CarAIController::GetLookDistanceAhead() const {
    return Speed() * 0.75f + 4;
}

CarAIWaypoint CarAIController::GetLookWaypointAhead(bool interpolate) const {
    const CarAIWaypoint* aim = waypointRacelineCurrent();
    const int limit = aim->maxNextIndexWithoutCuttingRoad;
    const float distance = GetLookDistanceAhead();
    // Stops at the last waypoint short of the distance: with 19 m to look and points 5 m apart it
    // aims 15 m ahead. The limit is that of the starting waypoint, and it must not lie beyond the
    // end of the route, as the next one is dereferenced.
    for (float run = aim->racelineDistanceToNext; run < distance && aim->index < limit;) {
        aim = _waypointSystem->GetNextWaypoint(*aim);
        run += aim->racelineDistanceToNext;
    }
    const CarAIWaypoint* next = _waypointSystem->GetNextWaypoint(*aim);
    return interpolate && next ? CarAIWaypoint::Interpolate(*aim, *next) : *aim;
}

void CarAIController::UpdateObstaclesTarget() {
    _obstaclesTarget.gasInput = 1;
    _obstaclesTarget.weight = 0;
    float nearest = std::numeric_limits<float>::max();
    const Vec3 forward = _car->GetNode().Forward();
    for (const CarAICollisionSensor::Sensor& ray : _sensor->sensors) {
        for (const CarAICollisionSensor::ObstacleHit& seen : ray.obstacles) {
            if (!seen.obstacle) continue;
            // A backward ray gets its full weight at any distance and never asks for braking. Its
            // distance is set to the maximum, so at equal weight a forward hit wins.
            const bool isAhead = ray.localDirection.z >= 0;
            const float distance = isAhead ? seen.hit.distance : std::numeric_limits<float>::max();
            CarAITarget wish = isAhead ? JudgeAhead(distance, Speed() - Dot(seen.obstacle->GetVelocity(), forward))
                                       : CarAITarget{.gasInput = 1, .weight = 1};
            wish.weight *= ray.weight;
            wish.direction = ray.scape();
            // One wish wins instead of a blend, since the escape directions of two rays could
            // cancel out.
            if (wish.weight > _obstaclesTarget.weight ||
                (IsClose(wish.weight, _obstaclesTarget.weight) && distance < nearest)) {
                _obstaclesTarget = wish;
                nearest = distance;
            }
        }
    }
    // An obstacle may slow the car but not speed it up: a pedal of zero or more is kept out of the
    // blend, while the direction still counts.
    _obstaclesTarget.gasInputEnabled = _obstaclesTarget.gasInput < 0;
}

// Five rays fall from 3 m above the waypoint: at its centre, 3 m before and behind, and 2 m to
// each side. Triggers are skipped, so the drivers' own obstacle boxes do not count.
bool CarAIController::IsTakenByAnotherCar(const CarAIWaypoint& waypoint) const {
    const RayFilter bodies{LayerSet::Of({"CarBodywork"}), Triggers::Skip, _car->GetRigidbody().Get()};
    const Vec3 along = waypoint.centerForward * 3.f, across = waypoint.centerRight * 2.f;
    return std::ranges::any_of(std::array{Vec3(), along, -along, across, -across}, [&](Vec3 offset) {
        return Physics::Raycast({waypoint.centerPosition + offset + UP * 3.f, -UP}, 10, bodies).has_value();
    });
}

void CarAIController::SafeResetToWaypoint(const CarAIWaypoint& waypoint) {
    // Walks back one waypoint at a time. Index 0 ends the search and is used even if a car stands
    // there.
    const CarAIWaypoint* place = &waypoint;
    while (place->index > 0 && IsTakenByAnotherCar(*place)) place = _waypointSystem->GetPreviousWaypoint(*place);
    // Reaches from 10 m above the waypoint to 10 m below it. Where it meets no road, the
    // waypoint's own height is used.
    const auto road = Physics::Raycast({place->centerPosition + UP * 10.f, -UP}, 20, {LayerSet::Of({"Road"})});
    _car->Reset(road ? road->point : place->centerPosition, place->centerForward);
}

}  // namespace vantrel
