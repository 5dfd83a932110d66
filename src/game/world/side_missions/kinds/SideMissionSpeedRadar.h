#pragma once

#include "game/world/side_missions/SideMission.h"

namespace vantrel {

class BoxCollider;
class SoundSource;

/// Scores the speed at which the player passes between two posts.
class SideMissionSpeedRadar : public SideMission {
public:
    static inline Event<SideMissionSpeedRadar&, CarPhysics&> onSpeedRadarTriggered;

    float minSpeedKMH = 90;
    float triggerWidth = 10;  ///< Metres.
    float radarSpacing = 10;  ///< Metres between the posts.
    Ref<Node> leftRadar, rightRadar;
    Ref<Node> visualQuad;          ///< One unit wide, and stretched to the trigger.
    Ref<BoxCollider> boxCollider;  ///< On the radar's own node.
    Ref<SoundSource> audioSource;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void SetIsAvailable(bool available) override;
    void SpanRoad();

    double _triggerTime = 0;
};

}  // namespace vantrel
