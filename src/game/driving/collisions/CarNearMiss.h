#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class BoxCollider;
class CarPhysics;
class Sound;
class SoundSource;

/// A vehicle or an obstacle that cars can just miss. It goes on the node of the rigid body.
class CarNearMissObject : public Component {
public:
    /// A car has come close and gone again without touching.
    static inline Event<CarPhysics&, CarNearMissObject&> onNearMiss;
    /// A car that faces the same way has touched it lightly.
    static inline Event<CarPhysics&, CarNearMissObject&> onGraze;

private:
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    std::vector<Ref<CarPhysics>> _validCars;  ///< Once for each overlap.
};

/// Fits a trigger around the car, wider than its body.
class CarNearMissSensor : public Component {
public:
    Ref<BoxCollider> sensorCollider;
    Vec3 sensorOversize{3, 0, 0};  ///< Metres, for both sides together.

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    Routine FitToBody();

    Ref<CarPhysics> _car;
};

/// The rush of air of a near miss, on the player's car.
class CarNearMissAudioEffect : public Component {
public:
    Ref<SoundSource> audioSource;
    std::vector<std::shared_ptr<Sound>> audioClips;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;

    void OnCarInitialized(CarPhysics& car);
    void OnNearMiss(CarPhysics& car, CarNearMissObject& object);

    float _lastTime = 0;
    Ref<CarPhysics> _car;
};

}  // namespace vantrel
