#pragma once

#include "game/world/side_missions/SideMission.h"

namespace vantrel {

/// Times a lap through a chain of gates, from either end.
class SideMissionLooping : public SideMission {
public:
    Ref<Node> root;
    Ref<Node> triggerContainer;  ///< Its children are the gates, in order. It takes at least three.

    void Describe(Fields& fields) override;

    void OnPlayerEnteredGate(int order);

private:
    void OnStart() override;
    void OnFrame() override;
    void SetIsAvailable(bool available) override;

    void StartLap(int order);
    void CompleteLap();
    /// Cancels the attempt that is running, if one is.
    void ResetProgress();
    float LapTime() const;

    int _numGates = 0;
    int _direction = 0;
    int _lastIndex = -1;  ///< -1 outside a lap.
    int _steps = 0;
    double _lastStepTime = -1, _firstStepTime = -1;
    std::shared_ptr<SideMissionScore> _currentScore;
};

/// One gate of the looping above it.
class SideMissionLoopingCollider : public Component {
public:
    /// Its place in the chain.
    int GateOrder() const { return _order; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SideMissionLooping> _looping;
    int _order = 0;
};

}  // namespace vantrel
