/*
 * Drives one car over a flat collider by posting input events to the game and running it frame by
 * frame. The driving methods pass their keys to `Hold`, which posts only what has changed, and
 * then go through `RunFrame`, which also adds a sample to the trace. Keys therefore stay down
 * after a manoeuvre until another set is held or `Reset` lets go. `UseCar` has to come before
 * whatever reads or moves the car, since `_vehicle` is empty until then.
 */
#include "tools/playtest/driving/ProvingGround.h"

#include "engine/content/Assets.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarAudioLoader.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "game/driving/CarPhysics.h"
#include "kit/vehicle/Vehicle.h"
#include "tools/playtest/GameDriver.h"
#include "tools/playtest/ScreenReading.h"

namespace vantrel {

ProvingGround::ProvingGround(GameDriver& game) : _game(game), _plain(Node::Create("Proving ground")) {
    game.MountPacks();
    _plain->SetLayer(Layers::Index("Road"));
    BoxCollider& ground = _plain->Add<BoxCollider>();
    // The box is 1 high and centred at -0.5, so it reaches from -1 to 0 and its top is the plain y
    // = 0 that cars are placed on.
    ground.SetCenter({0, -0.5f, 0});
    ground.SetSize({20000, 1, 20000});
    SetSurface("Asphalt");
}

CarPhysics& ProvingGround::MakeCar(const CarConfig& config, Vec3 position) {
    Node& node = Instantiate(Assets::Require<Template>("templates/Car.yaml"), position, {});
    node.Get<CarModelLoader>()->configModel = config.model;
    node.Get<CarDecalLoader>()->configDecal = config.decal;
    node.Get<CarTuneLoader>()->configTune = node.Get<CarAudioLoader>()->configTune = config.tune;
    return *node.Get<CarPhysics>();
}

void ProvingGround::WaitFor(CarPhysics& car) {
    if (!_game.RunUntil([&] { return car.IsInitialized(); }, 5)) throw PlayError("the car does not start up");
}

CarPhysics& ProvingGround::UseCar(const CarConfig& config, bool isComputerCar) {
    // The old car goes at once rather than later, because the new one is made at the origin, where
    // the old one may still stand.
    if (_vehicle) _vehicle->GetNode().DestroyNow();
    CarPhysics& car = MakeCar(config);
    car.isComputerCar = isComputerCar;
    _vehicle = car.Get<Vehicle>();
    WaitFor(car);
    return car;
}

RigidBody& ProvingGround::Body() const {
    return *_vehicle->Get<RigidBody>();
}

void ProvingGround::Reset() {
    if (_obstacles) _obstacles->DestroyNow();
    // The keys are let go while the touch buttons still exist: a finger is lifted at its button's
    // position, so without the buttons the finger that was put down would get no matching lift.
    Hold({});
    if (_touchControls) _touchControls->DestroyNow();
    SetSurface("Asphalt");
    Place({0, 0.05f, 0});
    // Long enough for the gearbox to find its way down.
    Drive({}, 2.5f);
    // Cleared last, so that the frames spent settling do not show up in the trace of the next
    // manoeuvre.
    _trace.clear();
}

void ProvingGround::Place(Vec3 position, Quat rotation) {
    Body().SetPosition(position);
    Body().SetRotation(rotation);
    // Both velocities are cleared along with the pose, or the car would carry its old motion on
    // from the new place.
    Body().SetVelocity({});
    Body().SetAngularVelocity({});
    _heading = AngleDifference(0, ToEuler(rotation).y);
}

Node& ProvingGround::AddObstacle(Vec3 position, Quat rotation) {
    if (!_obstacles) _obstacles = Node::Create("Obstacles");
    Node& obstacle = Node::Create("Obstacle", _obstacles);
    obstacle.SetLayer(_plain->Layer());
    obstacle.SetPose(position, rotation);
    return obstacle;
}

void ProvingGround::SetSurface(const std::string& name) {
    _plain->Get<Collider>()->material = Assets::Require<SurfaceMaterial>("surfaces/" + name + ".yaml");
}

void ProvingGround::SteerByTouch() {
    _touchControls = Node::Create("Controls");
    _touchControls->Add<Canvas>();
    Instantiate(Assets::Require<Template>("ui/controls/TouchControls.yaml"), _touchControls);
    _game.RunFrames();
}

// Posts the difference between the held set and the new one, releases first. Going from Up+Left to
// Up+Right lifts Left and presses Right, and Up gets no event. `_held` is updated only after all
// events are posted, so it does not change when a button cannot be found.
void ProvingGround::Hold(const Keys& keys) {
    using enum WindowEvent::Kind;
    const auto post = [&](Key key, bool isDown) {
        const bool isSteering = key == Key::Left || key == Key::Right;
        if (!_touchControls || !isSteering) return _game.Post({.kind = isDown ? KeyDown : KeyUp, .key = key});
        const Ref<Node> button = _touchControls->Find(key == Key::Left ? "TouchControls/Digital/Arrows/Left"
                                                                       : "TouchControls/Digital/Arrows/Right");
        const std::optional<Vec2> point = ScreenReading().PointOn(*button);
        if (!point) throw PlayError("the steering buttons cannot be touched");
        // The key's number serves as the finger's, so the lift matches its touch, and Left and
        // Right held together are two separate fingers.
        _game.Post({.kind = isDown ? FingerDown : FingerUp, .finger = static_cast<int64_t>(key), .position = *point});
    };
    for (const Key key : _held) {
        if (!keys.contains(key)) post(key, false);
    }
    for (const Key key : keys) {
        if (!_held.contains(key)) post(key, true);
    }
    _held = keys;
}

void ProvingGround::Drive(const Keys& keys, float seconds, const std::function<void()>& watch) {
    Hold(keys);
    // Time is counted in whole frames: at 0.02 s a frame, 2.5 s is 125 frames. Less than half a
    // frame rounds to none, and then the keys are held but nothing runs.
    for (int frame = RoundToInt(seconds / static_cast<float>(_game.GetOptions().frameDuration)); frame > 0; --frame) {
        RunFrame();
        if (watch) watch();
    }
}

void ProvingGround::DriveFrame(const Keys& keys) {
    Hold(keys);
    RunFrame();
}

float ProvingGround::DriveUntil(const Keys& keys, const std::function<bool()>& condition, float limit) {
    Hold(keys);
    const double start = Time::Precise();
    // The condition is tested before the limit and before the first frame, so one that already
    // holds costs no frame, and one met by the last frame still counts. Running out of time
    // returns exactly `limit`, which `Reach` compares against.
    while (!condition()) {
        if (Time::Precise() - start >= limit) return limit;
        RunFrame();
    }
    return static_cast<float>(Time::Precise() - start);
}

void ProvingGround::Reach(float kmh) {
    constexpr float LIMIT = 40;
    if (DriveUntil({Key::Up}, [&] { return Kmh() >= kmh; }, LIMIT) == LIMIT) {
        throw PlayError(fmt::format("the car does not reach {} km/h", kmh));
    }
}

Vec3 ProvingGround::Position() const {
    return Body().Position();
}

float ProvingGround::Kmh() const {
    // Height is left out, so falling adds no speed. The factor turns m/s into km/h: 10 m/s is 36.
    return Length(Flatten(Body().Velocity())) * 3.6f;
}

float ProvingGround::SlideAngle() const {
    // Close to standstill the velocity has no meaningful direction, so the angle is given as 0
    // below 2 km/h.
    return Kmh() < 2 ? 0 : SignedAngle(Flatten(Body().Velocity()), Flatten(Body().Rotation() * FORWARD), UP);
}

float ProvingGround::TireSlip() const {
    float sum = 0;
    for (const Ref<SprungWheel>& wheel : _vehicle->wheels) sum += wheel->State().CombinedSlip();
    return sum;
}

void ProvingGround::RunFrame() {
    _game.RunFrames();
    const Vec3 forward = Body().Rotation() * FORWARD;
    // Adds only the turn since the last frame, so the heading does not jump where atan2 wraps:
    // from 179 degrees to a nose at -179 it adds 2 and gives 181.
    _heading += AngleDifference(_heading, std::atan2(forward.x, forward.z) * RAD_TO_DEG);
    _trace.push_back({Time::Now(), Position(), _heading, Kmh(), SlideAngle()});
}

}  // namespace vantrel
