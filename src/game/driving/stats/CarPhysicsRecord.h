#pragma once

#include <array>
#include <deque>

#include "engine/scene/Component.h"

namespace vantrel {

class CarModelWheel;
class CarPhysics;

/// Remembers the last moments of a car, from the start of the mission on, so that the finish can replay them. Disabling
/// it stops the recording and keeps what it has.
class CarPhysicsRecord : public Component {
public:
    struct CarKeyFrame {
        struct Wheel {
            Vec3 localPosition;
            Quat localRotation;
            float revs = 0;  ///< Since the recording began.
        };

        float time = 0;
        Vec3 bodyworkPosition;
        Quat bodyworkRotation;
        std::array<Wheel, 4> wheels;  ///< Front left, front right, rear left, rear right.

        static CarKeyFrame Lerp(const CarKeyFrame& a, const CarKeyFrame& b, float t);
    };

    int numFrames = 20;
    float timeIntervalBetweenFrames = 0.1f;  ///< Seconds.
    std::deque<CarKeyFrame> frames;          ///< Oldest first.

    static void SetWheelLocalPositionAndRotationFromKeyFrame(CarModelWheel& wheel, Vec3 localPosition,
                                                             Quat localRotation, float revs);

    void Describe(Fields& fields) override;

    CarKeyFrame CreateCurrentFrame() const;
    /// A time outside the recording gives its nearer end, and with nothing recorded these two give a blank frame.
    CarKeyFrame GetKeyFrame(float time) const;
    CarKeyFrame GetLastFrame() const { return frames.empty() ? CarKeyFrame() : frames.back(); }

    /// For a car that is kinematic and has its physics switched off.
    void AssignValuesToCarWithTimestamp(float timestamp);
    void AssignValuesToCarWithFrameIndex(int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _recording.Stop(); }

    void OnMissionStarted();
    Routine Record();

    Ref<CarPhysics> _car;
    RoutineHandle _recording;
    std::array<float, 4> _wheelRevs{};
};

}  // namespace vantrel
