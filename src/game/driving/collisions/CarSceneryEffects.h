#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class Sound;
class SoundSource;
class Template;

/// Plays a sound when a car passes the trigger on its node.
class CarTriggerAudioEffect : public Component {
public:
    enum class TriggerOption { OnEnter, OnExit };

    TriggerOption triggerOption = TriggerOption::OnEnter;
    bool onlyPlayer = true;
    float minSpeedKMH = 0;  ///< Forwards or backwards.
    std::vector<std::shared_ptr<Sound>> randomClip;
    Vec2 pitchRange{1, 1};
    Ref<SoundSource> audioSource;

    void Describe(Fields& fields) override;

    void PlayRandomClipIfPossible(Collider& collider);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Put into a stage, it hangs an effect such as spray under the wheels of every car.
class CarWheelEffect : public Component {
public:
    std::shared_ptr<Template> prefab;
    Vec3 offset;    ///< From the bottom of the tyre.
    Vec3 rotation;  ///< Euler angles.
    bool frontWheels = true;
    bool rearWheels = true;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnCarInitialized(CarPhysics& car);
};

/// Plays one of several sounds as it starts, so that no two impacts are quite alike.
class ImpactSound : public Component {
public:
    std::vector<std::shared_ptr<Sound>> sounds;
    Vec2 pitchRange{0.9f, 1.1f};

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

}  // namespace vantrel
