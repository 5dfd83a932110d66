#pragma once

#include "game/world/side_missions/SideMission.h"

namespace vantrel {

/// Scores how high the player climbs above the lip of a quarter pipe.
class SideMissionVerticalJump : public SideMission {
public:
    /// With the height in metres.
    static inline Event<SideMissionVerticalJump&, CarPhysics&, float> onVerticalJumpTriggered;

    Ref<Node> root;
    Ref<Collider> trigger;  ///< On the jump's own node.

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void SetIsAvailable(bool available) override;

    Vec3 _startPosition;
    std::shared_ptr<SideMissionScore> _currentScore;
};

}  // namespace vantrel
