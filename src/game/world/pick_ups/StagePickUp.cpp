/*
 * Lets the player's car, and nothing else, set off a pick-up, and gives the sound and particles
 * that go with it. Derived pick-ups call IsOfPlayer from their trigger handlers, then PlaySound
 * and ShowParticles when they pay out. The current mission decides twice: its event switches the
 * node off, and IsOfPlayer asks it again at each contact.
 */
#include "game/world/pick_ups/StagePickUp.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/app/sound/AudioManager.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

constexpr float PARTICLES_SECONDS = 2;

}  // namespace

bool StagePickUp::IsOfPlayer(const Collider& collider) {
    // A mission's cars are built and settle behind the loading screen, before the pick-ups hear what it is.
    if (const Ref<MissionManager> manager = MissionManager::instance) {
        const Ref<Mission> mission = manager->currentMission;
        // A null mission and one still being set up both count as no. Without a manager this test
        // is skipped and the car alone decides.
        if (!mission || !mission->IsInitialized() || !mission->IsOtherMissionMarkersAllowed()) return false;
    }
    const Ref<CarPhysics> car = collider.GetNode().InParents<CarPhysics>();
    return car && car->IsPlayer();
}

void StagePickUp::Describe(Fields& fields) {
    fields("onPickAudioClip", onPickAudioClip);
    fields("onPickParticlesPrefab", onPickParticlesPrefab);
}

std::string StagePickUp::SceneName() const {
    return GetNode().GetScene()->Name();
}

void StagePickUp::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &StagePickUp::OnMissionInitialized);
}

// Nothing here switches the node on again.
void StagePickUp::OnMissionInitialized(Mission& mission) {
    if (!mission.IsOtherMissionMarkersAllowed()) GetNode().SetActive(false);
}

void StagePickUp::PlaySound() const {
    if (AudioManager::instance) AudioManager::instance->oneShotSourceUI->PlayOnce(onPickAudioClip);
}

void StagePickUp::ShowParticles() const {
    // Without a player's car there is no parent to carry the burst, so none is made.
    if (!onPickParticlesPrefab || !CarPhysics::player) return;
    Node& car = CarPhysics::player->GetNode();
    Instantiate(onPickParticlesPrefab, GetNode().Position(), car.Rotation(), &car).DestroyAfter(PARTICLES_SECONDS);
}

}  // namespace vantrel
