/*
 * Reports cars that pass close to an object without touching it. The sensor stretches a box around
 * the car's body once its model is loaded. When one of the car's colliders enters an object's
 * trigger the car goes on that object's list, a collision strikes it off, and leaving while still
 * listed raises onNearMiss. The audio effect listens to that event and plays a sound for its own
 * car.
 */
#include "game/driving/collisions/CarNearMiss.h"

#include "engine/audio/SoundSource.h"
#include "engine/math/Random.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/common/Lists.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {
namespace {

constexpr float MAX_GRAZE_IMPULSE = 1000;
constexpr float MIN_GRAZE_ALIGNMENT = 0.9f;

constexpr float SILENT_KMH = 50, LOUDEST_KMH = 100;
constexpr float WHOOSH_INTERVAL = 0.25f;

}  // namespace

REGISTER_TYPE(CarNearMissObject);
REGISTER_TYPE(CarNearMissSensor);
REGISTER_TYPE(CarNearMissAudioEffect);

void CarNearMissObject::OnDisable() {
    // Traffic is put away and used again, and no exit is reported for what overlapped it then.
    _validCars.clear();
}

// Adds one entry per overlapping collider, without looking for duplicates, so a car with two
// colliders inside is listed twice and has to leave twice.
void CarNearMissObject::OnTriggerEnter(Collider& other) {
    if (const Ref<CarPhysics> car = other.GetNode().InParents<CarPhysics>()) _validCars.push_back(car);
}

void CarNearMissObject::OnTriggerExit(Collider& other) {
    const Ref<CarPhysics> car = other.GetNode().InParents<CarPhysics>();
    if (!car) return;
    const auto entry = std::find(_validCars.begin(), _validCars.end(), car);
    if (entry == _validCars.end()) return;

    // Takes out one entry only. With two overlaps the first exit leaves one entry and stays
    // silent, and the second exit raises the event.
    _validCars.erase(entry);
    if (!Contains(_validCars, car)) onNearMiss(*car, *this);
}

void CarNearMissObject::OnCollisionEnter(const Collision& collision) {
    const Ref<CarPhysics> car = collision.otherBody ? collision.otherBody->GetNode().InParents<CarPhysics>() : nullptr;
    if (!car) return;

    // Drops every entry of the car, so the exits that follow find nothing and a touch does not end
    // as a near miss.
    std::erase(_validCars, car);
    // For unit vectors the dot product is the cosine of the angle, so 0.9 admits about 25 degrees
    // between the headings. A head-on car gives about -1 and is no graze.
    const bool isAlongside = Dot(GetNode().Forward(), car->GetNode().Forward()) > MIN_GRAZE_ALIGNMENT;
    if (isAlongside && Length(collision.impulse) < MAX_GRAZE_IMPULSE) onGraze(*car, *this);
}

void CarNearMissSensor::Describe(Fields& fields) {
    fields("sensorCollider", sensorCollider, Required);
    fields("sensorOversize", sensorOversize);
}

void CarNearMissSensor::OnStart() {
    _car = GetNode().InParents<CarPhysics>();
    Start(FitToBody());
}

Routine CarNearMissSensor::FitToBody() {
    const Ref<CarModelLoader> loader = _car->GetModelLoader();
    while (!_car->GetModel() || !loader->isInitialized() || loader->isLoading()) co_await NextFrame();

    const Bounds body = _car->GetModel()->bodywork->GetCollidersLocalBounds();
    sensorCollider->SetCenter(body.Center());
    // The box grows about its centre, so an oversize of 3 on one axis adds 1.5 to either side.
    sensorCollider->SetSize(body.Size() + sensorOversize);
}

void CarNearMissAudioEffect::Describe(Fields& fields) {
    fields("audioSource", audioSource, Required);
    fields("audioClips", audioClips);
}

void CarNearMissAudioEffect::OnEnable() {
    Listen(CarPhysics::onInitialized, &CarNearMissAudioEffect::OnCarInitialized);
    Listen(CarNearMissObject::onNearMiss, &CarNearMissAudioEffect::OnNearMiss);
}

void CarNearMissAudioEffect::OnStart() {
    _car = GetNode().InParents<CarPhysics>();
}

void CarNearMissAudioEffect::OnCarInitialized(CarPhysics& car) {
    if (_car == &car && !car.IsPlayer()) SetEnabled(false);
}

void CarNearMissAudioEffect::OnNearMiss(CarPhysics& car, CarNearMissObject&) {
    if (_car != &car) return;
    const float kmh = car.GetStats().speedometer.speedKMH();
    if (audioClips.empty() || kmh <= SILENT_KMH || Time::Now() - _lastTime <= WHOOSH_INTERVAL) return;

    // Halfway between the limits, at 75 km/h, the volume is 0.5. The check above has already
    // turned away 50 and less.
    audioSource->volume = InverseLerp(SILENT_KMH, LOUDEST_KMH, kmh);
    audioSource->PlayOnce(PickRandom(audioClips));
    _lastTime = Time::Now();
}

}  // namespace vantrel
