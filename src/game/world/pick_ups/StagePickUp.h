#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Mission;
class Sound;
class Template;

/// What the pick-ups share: they exist only in free roam, and go with a sound and a burst of particles.
class StagePickUp : public Component {
public:
    std::shared_ptr<Sound> onPickAudioClip;
    std::shared_ptr<Template> onPickParticlesPrefab;

    /// The car's triggers count too, but only once free roam is set up.
    static bool IsOfPlayer(const Collider& collider);

    void Describe(Fields& fields) override;

    std::string SceneName() const;

protected:
    void PlaySound() const;
    /// They travel with the player's car.
    void ShowParticles() const;

private:
    void OnEnable() override;
    void OnMissionInitialized(Mission& mission);
};

}  // namespace vantrel
