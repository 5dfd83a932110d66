/*
 * Adds sounds and effects to cars as they meet the scenery. A trigger sound filters what enters or
 * leaves by car, player and speed, while an impact sound plays as soon as it starts; both pick a
 * random sound and pitch through one shared helper. The wheel effect waits for a car to be
 * initialized, because it needs the wheels of the loaded model, and then hangs a copy of its
 * template on each chosen wheel.
 */
#include "game/driving/collisions/CarSceneryEffects.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "game/common/Lists.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {
namespace {

// Replaces the sound and pitch held by the source before playing it. Equal ends of the range, such
// as 1 and 1, keep the pitch fixed.
void PlayOneOf(SoundSource& source, const std::vector<std::shared_ptr<Sound>>& sounds, Vec2 pitchRange) {
    source.sound = PickRandom(sounds);
    source.pitch = Random::Shared().Between(pitchRange.x, pitchRange.y);
    source.Play();
}

}  // namespace

REGISTER_TYPE(CarTriggerAudioEffect);
REGISTER_TYPE(CarWheelEffect);
REGISTER_TYPE(ImpactSound);

void CarTriggerAudioEffect::Describe(Fields& fields) {
    fields("triggerOption", triggerOption);
    fields("onlyPlayer", onlyPlayer);
    fields("minSpeedKMH", minSpeedKMH);
    fields("randomClip", randomClip);
    fields("pitchRange", pitchRange);
    fields("audioSource", audioSource, Required);
}

void CarTriggerAudioEffect::OnTriggerEnter(Collider& other) {
    if (triggerOption == TriggerOption::OnEnter) PlayRandomClipIfPossible(other);
}

void CarTriggerAudioEffect::OnTriggerExit(Collider& other) {
    if (triggerOption == TriggerOption::OnExit) PlayRandomClipIfPossible(other);
}

void CarTriggerAudioEffect::PlayRandomClipIfPossible(Collider& collider) {
    const Ref<CarPhysics> car = collider.GetNode().InParents<CarPhysics>();
    if (!car || (onlyPlayer && !car->IsPlayer())) return;
    // The speed is compared without its sign, so a car reversing at 30 passes a minimum of 20. The
    // default minimum of 0 lets a standing car through as well.
    if (std::abs(car->GetStats().speedometer.speedKMH()) < minSpeedKMH || randomClip.empty()) return;
    PlayOneOf(*audioSource, randomClip, pitchRange);
}

void CarWheelEffect::Describe(Fields& fields) {
    fields("prefab", prefab, Required);
    fields("offset", offset);
    fields("rotation", rotation);
    fields("frontWheels", frontWheels);
    fields("rearWheels", rearWheels);
}

void CarWheelEffect::OnEnable() {
    Listen(CarPhysics::onInitialized, &CarWheelEffect::OnCarInitialized);
}

void CarWheelEffect::OnCarInitialized(CarPhysics& car) {
    const auto wheels = car.GetModel()->GetWheels();
    for (size_t i = 0; i < wheels.size(); ++i) {
        // The order of the wheels decides: indices 0 and 1 follow frontWheels, and the rest follow
        // rearWheels.
        if (!(i < 2 ? frontWheels : rearWheels)) continue;
        Node& effect = Instantiate(prefab, wheels[i]->GetNode());
        // Measured from the wheel's node, the effect drops by the full radius of the wheel with
        // its tyre. With a radius of 0.3 and no offset it sits 0.3 below that node.
        effect.SetLocalPosition(offset - UP * wheels[i]->size.GetTotalRadiusUnits());
        effect.SetLocalRotation(FromEuler(rotation));
        effect.SetLocalScale(Vec3(1));
    }
}

void ImpactSound::Describe(Fields& fields) {
    fields("sounds", sounds, Required);
    fields("pitchRange", pitchRange);
}

void ImpactSound::OnStart() {
    PlayOneOf(*Get<SoundSource>(), sounds, pitchRange);
}

}  // namespace vantrel
