#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class SoundSource;

/// An aeroplane that waits, takes off straight ahead and switches itself off. Nothing collides with it.
class StagePlane : public Component {
public:
    float takeOffSpeed = 20;           ///< M/s.
    float horizontalAcceleration = 1;  ///< M/s².
    float verticalAcceleration = 0.5f;
    float rotationSpeed = 2;  ///< Degrees a second.
    float waitTime = 12;      ///< Seconds.
    float lifetime = 30;      ///< Seconds, the wait included.
    Ref<SoundSource> engineSource;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void SetEnginePitch();

    float _forwardSpeed = 0, _verticalSpeed = 0, _pitch = 0, _elapsed = 0;
};

/// Sends up one plane after another, wherever the mission allows traffic.
class StagePlaneSpawn : public Component {
public:
    std::vector<Ref<Node>> planes;
    std::vector<Ref<Node>> spawnPoints;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;

    size_t _nextPlane = 0;
    bool _isSpawningAllowed = false;
};

}  // namespace vantrel
