/*
 * Samples the car's pose and wheels at an interval into a queue of limited length, and can later
 * put the car back into a recorded moment. Record adds up wheel turns and appends frames,
 * GetKeyFrame blends the two frames around a given time, and the Assign methods write the result
 * to the car's node and wheel models. The search relies on the frames staying in order of time.
 */
#include "game/driving/stats/CarPhysicsRecord.h"

#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

// A quaternion and its negative are the same rotation, so a negative dot product flips the second
// one to blend along the shorter arc. The weighted sum is generally shorter than a unit quaternion
// and has to be normalised.
Quat Blend(Quat from, Quat to, float t) {
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

/// Read from where the axle points. Dropping the Euler angle instead would flip a wheel that is past a quarter turn.
Quat WithoutSpin(Quat rotation) {
    const Vec3 axle = rotation * RIGHT;
    // Rounding can push the axle's y just past 1, where asin would give NaN, hence the clamp.
    return FromEuler(0, std::atan2(-axle.z, axle.x) * RAD_TO_DEG, std::asin(Clamp(axle.y, -1, 1)) * RAD_TO_DEG);
}

}  // namespace

REGISTER_TYPE(CarPhysicsRecord);

CarPhysicsRecord::CarKeyFrame CarPhysicsRecord::CarKeyFrame::Lerp(const CarKeyFrame& a, const CarKeyFrame& b, float t) {
    t = Saturate(t);
    CarKeyFrame blend{Mix(a.time, b.time, t), Mix(a.bodyworkPosition, b.bodyworkPosition, t),
                      Blend(a.bodyworkRotation, b.bodyworkRotation, t)};
    for (size_t i = 0; i < blend.wheels.size(); ++i) {
        const Wheel &from = a.wheels[i], &to = b.wheels[i];
        // At 1200 rpm a wheel makes two full turns in 0.1 seconds, which a blend of rotations
        // cannot show. The spin is therefore taken out of the rotation and blended as a count of
        // turns.
        blend.wheels[i] = {Mix(from.localPosition, to.localPosition, t),
                           Blend(WithoutSpin(from.localRotation), WithoutSpin(to.localRotation), t),
                           Mix(from.revs, to.revs, t)};
    }
    return blend;
}

void CarPhysicsRecord::Describe(Fields& fields) {
    fields("numFrames", numFrames);
    fields("timeIntervalBetweenFrames", timeIntervalBetweenFrames);
}

void CarPhysicsRecord::OnCreate() {
    _car = Get<CarPhysics>();
}

void CarPhysicsRecord::OnEnable() {
    Listen(MissionManager::onMissionStarted, &CarPhysicsRecord::OnMissionStarted);
}

void CarPhysicsRecord::OnMissionStarted() {
    if (!_recording.IsRunning()) _recording = Start(Record());
}

Routine CarPhysicsRecord::Record() {
    co_await Until([this] { return _car->IsInitialized(); });
    while (true) {
        co_await EndOfFrame();
        const std::array rpm{_car->GetFrontLeftWheelRPM(), _car->GetFrontRightWheelRPM(), _car->GetRearLeftWheelRPM(),
                             _car->GetRearRightWheelRPM()};
        // 600 rpm over 0.1 seconds adds one turn. The order of the array must match that of
        // GetWheels, since both index the same wheel slots.
        for (size_t i = 0; i < rpm.size(); ++i) _wheelRevs[i] += rpm[i] / 60 * timeIntervalBetweenFrames;

        // With the defaults, 20 frames span 19 intervals, about 1.9 seconds. A numFrames below 1
        // still keeps the newest frame.
        frames.push_back(CreateCurrentFrame());
        while (std::ssize(frames) > std::max(numFrames, 1)) frames.pop_front();
        co_await Seconds(timeIntervalBetweenFrames);
    }
}

CarPhysicsRecord::CarKeyFrame CarPhysicsRecord::CreateCurrentFrame() const {
    // The node's pose belongs to this very moment. The body's is up to a step off, which would make a replay stutter.
    CarKeyFrame frame{Time::Now(), GetNode().Position(), GetNode().Rotation()};
    const auto modelWheels = _car->GetModel()->GetWheels();
    for (size_t i = 0; i < modelWheels.size(); ++i) {
        const Node& spinning = *modelWheels[i]->dynamicTransform;
        frame.wheels[i] = {spinning.LocalPosition(), spinning.LocalRotation(), _wheelRevs[i]};
    }
    return frame;
}

CarPhysicsRecord::CarKeyFrame CarPhysicsRecord::GetKeyFrame(float time) const {
    const auto next = std::ranges::lower_bound(frames, time, {}, &CarKeyFrame::time);
    // This test must come before the next: with nothing recorded, begin equals end and must not be
    // dereferenced.
    if (next == frames.end()) return GetLastFrame();
    if (next == frames.begin()) return *next;

    const CarKeyFrame& previous = *std::prev(next);
    return CarKeyFrame::Lerp(previous, *next, InverseLerp(previous.time, next->time, time));
}

void CarPhysicsRecord::AssignValuesToCarWithTimestamp(float timestamp) {
    if (frames.empty()) return;
    const CarKeyFrame frame = GetKeyFrame(timestamp);
    GetNode().SetPose(frame.bodyworkPosition, frame.bodyworkRotation);

    const auto modelWheels = _car->GetModel()->GetWheels();
    for (size_t i = 0; i < modelWheels.size(); ++i) {
        const CarKeyFrame::Wheel& wheel = frame.wheels[i];
        SetWheelLocalPositionAndRotationFromKeyFrame(*modelWheels[i], wheel.localPosition, wheel.localRotation,
                                                     wheel.revs);
    }
}

void CarPhysicsRecord::AssignValuesToCarWithFrameIndex(int index) {
    if (index >= 0 && index < std::ssize(frames)) AssignValuesToCarWithTimestamp(frames[index].time);
}

void CarPhysicsRecord::SetWheelLocalPositionAndRotationFromKeyFrame(CarModelWheel& wheel, Vec3 localPosition,
                                                                    Quat localRotation, float revs) {
    // A frame from either end of the recording arrives unblended, with the spin still in its
    // rotation. Adding the turns to that would count the spin twice.
    const Quat steered = WithoutSpin(localRotation);
    wheel.staticTransform->SetLocalPosition(localPosition);
    wheel.staticTransform->SetLocalRotation(steered);
    wheel.dynamicTransform->SetLocalPosition(localPosition);
    // The spin stands on the right, so it turns the wheel about its own axle before the steering
    // is applied. 12.25 turns wrap to 0.25, which is 90 degrees.
    wheel.dynamicTransform->SetLocalRotation(steered * AroundAxis(RIGHT, Wrap(revs, 1) * 360));
}

}  // namespace vantrel
