#pragma once

#include "game/world/side_missions/SideMission.h"

namespace vantrel {

class Sound;
class SoundSource;
struct CarCollisionEventData;

/// Scores how far the player flies from a ramp.
class SideMissionJump : public SideMission {
public:
    /// With the distance in metres.
    static inline Event<SideMissionJump&, CarPhysics&, float> onJumpTriggered;

    Ref<Collider> trigger;  ///< At the lip, on the jump's own node. The distance counts from its middle.
    Ref<Node> visualQuad;
    std::shared_ptr<Sound> audioClipJump;
    Ref<SoundSource> audioSourceWind;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { SetIsAvailable(false); }
    void OnEnable() override;
    void OnTriggerExit(Collider& other) override;
    void SetIsAvailable(bool available) override;
    void OnCarCollision(const CarCollisionEventData& event);
    void OnResetPosition(CarPhysics& car);

    Routine Jump();
    Routine WaitForTakeOff();
    Routine MeasureFlight(std::shared_ptr<SideMissionScore> attempt);

    Ref<CarPhysics> _car;
    bool _isJumping = false;
    double _jumpTime = -1, _collisionTime = -1;  ///< Real time.
    bool _isCarReset = false;
};

}  // namespace vantrel
