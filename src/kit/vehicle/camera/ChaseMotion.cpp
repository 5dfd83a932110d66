#include "kit/vehicle/camera/ChaseMotion.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "kit/camera_rig/Clearance.h"
#include "kit/vehicle/camera/VehicleViews.h"

namespace vantrel {
namespace {

/// Metres above a vehicle's origin that are surely inside its body, and so outside the scenery.
constexpr float BODY_HEIGHT = 0.7f;
constexpr float MAX_HEIGHT_LAG = 0.55f;
constexpr float SPEED_RATE = 4;
/// Metres that a look back rises by when the boom has no room at all.
constexpr float LOOK_BACK_RISE = 1.2f;

}  // namespace

void ChaseSettings::Describe(Fields& fields) {
    fields("turnRate", turnRate);
    fields("slideShare", slideShare);
    fields("slideRoll", slideRoll);
    fields("stretch", stretch);
    fields("heightRate", heightRate);
    fields("recoverySpeed", recoverySpeed);
    fields("obstacles", obstacles);
}

void ChaseMotion::Reset(const Node& vehicle, Vec3 velocity) {
    *this = {};
    _direction = LookRotation(Flatten(vehicle.Forward())) * FORWARD;
    _speed = Length(velocity);
    _altitude = vehicle.Position().y;
}

void ChaseMotion::Advance(const Node& vehicle, Vec3 velocity, const ChaseSettings& settings, float delta) {
    const auto ground = Physics::Raycast({vehicle.PointToWorld(UP * BODY_HEIGHT), -vehicle.Up()}, BODY_HEIGHT + 0.6f,
                                         {settings.obstacles}, _underneath);
    LeanWithGround(ground ? ground->normal : UP, delta);

    const Vec3 travel = ProjectOnPlane(velocity, _up);
    const Vec3 nose = ProjectOnPlane(vehicle.Forward(), _up);
    const float moving = SmoothStep(2, 11, Length(travel));
    float slide = 0;
    // In the air, or on its roof, the nose may point anywhere.
    float turn = SignedAngle(_direction, travel, _up) * moving;
    if (ground) {
        // Past a right angle it is no longer a slide but a reverse, which is seen from behind the nose.
        slide = SignedAngle(nose, travel, _up);
        slide *= moving * SmoothStep(150, 80, std::abs(slide));
        turn = AngleDifference(0, SignedAngle(_direction, nose, _up) + slide * settings.slideShare);
    } else if (Dot(nose, travel) < 0 && Dot(_direction, travel) < 0) {
        turn = 0;
    }
    _direction = AroundAxis(_up, turn * FollowShare(settings.turnRate, delta)) * _direction;
    _slide = Lerp(_slide, slide, FollowShare(3, delta));

    const float speed = Length(velocity);
    _speed = Lerp(_speed, speed, FollowShare(SPEED_RATE, delta));
    _acceleration = Lerp(_acceleration, Clamp((speed - _speed) * SPEED_RATE, -12, 14), FollowShare(5, delta));

    // A steady climb is followed without lag: only bumps and jumps are softened.
    const float altitude = vehicle.Position().y;
    if (ground) _altitude += ProjectOnPlane(velocity, ground->normal).y * delta;
    _altitude = Lerp(_altitude, altitude, FollowShare(settings.heightRate, delta));
    _altitude = Clamp(_altitude, altitude - MAX_HEIGHT_LAG, altitude + MAX_HEIGHT_LAG);
}

void ChaseMotion::LeanWithGround(Vec3 normal, float delta) {
    // On a road the horizon stays level and only the gradient counts. On a wall the ground is all there is.
    const float steepness = SmoothStep(22, 45, Angle(normal, UP));
    const Vec3 gradient = ProjectOnPlane(normal, Cross(_up, _direction));
    const Vec3 level = Normalize(Mix(UP, Normalize(gradient), 0.75f));
    const Vec3 wanted = Normalize(Mix(level, normal, steepness));

    const Quat turn = Slerp({}, RotationBetween(_up, wanted), FollowShare(Mix(3.f, 12.f, steepness), delta));
    _up = Normalize(turn * _up);
    _direction = Normalize(ProjectOnPlane(turn * _direction, _up));
}

Vec3 ChaseMotion::Masthead(const Node& vehicle, float height, const ChaseSettings& settings) const {
    const Ray mast{vehicle.PointToWorld(UP * BODY_HEIGHT), _up};
    const float wanted = height - BODY_HEIGHT + (_altitude - vehicle.Position().y) * _up.y;
    return mast.At(Clearance(mast, std::max(wanted, 0.1f), settings.obstacles));
}

CameraState ChaseMotion::Behind(const Node& vehicle, const VehicleView& view, const ChaseSettings& settings,
                                float delta) {
    const Ray boom{Masthead(vehicle, view.height, settings), -_direction};
    const float wanted = view.distance + _acceleration * settings.stretch;
    _shortening =
        std::max(wanted - Clearance(boom, wanted, settings.obstacles), _shortening - settings.recoverySpeed * delta);
    const float length = std::max(wanted - _shortening, 0.f);

    // Pushed in over the roof, it looks down to keep the vehicle in sight.
    const float tilt = view.tilt + 24 * Square(1 - length / wanted);
    const Quat rotation = LookRotation(_direction, _up) * FromEuler(tilt, -_slide * 0.08f, _slide * settings.slideRoll);
    return {boom.At(length), rotation};
}

CameraState ChaseMotion::LookingBack(const Node& vehicle, Vec3 point, const VehicleView& view,
                                     const ChaseSettings& settings) const {
    const Vec3 ahead = LookRotation(ProjectOnPlane(vehicle.Forward(), _up), _up) * FORWARD;
    Ray boom{Masthead(vehicle, view.height, settings), ahead};
    float length = Clearance(boom, view.distance, settings.obstacles);
    // With its nose to a wall the boom is pushed in over the roof. It then rises and looks over the tail, so that the
    // roof does not fill the picture.
    const float lost = view.distance > 0 ? 1 - length / view.distance : 0;
    if (lost > 0.05f) {
        boom.origin = Masthead(vehicle, view.height + LOOK_BACK_RISE * lost, settings);
        length = Clearance(boom, length, settings.obstacles);
    }
    const Vec3 position = boom.At(length);
    return {position, LookRotation(point + _up * (LOOK_BACK_RISE * lost) - position, _up)};
}

}  // namespace vantrel
