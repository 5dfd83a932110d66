/*
 * Loads the sounds of a car's engine and sets the rev bands of its VehicleSounds.
 * InstantiateConfig fills the bands, then loads the engine under the bridge's node and the turbo
 * and shifting sounds under the engine, which therefore has to come first. Separately from
 * loading, OnCreate disables VehicleSounds, and OnMissionInitialized enables it together with the
 * bridge's node.
 */
#include "game/car/model/CarAudioLoader.h"

#include "game/car/catalogue/entries/CarDataEngine.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/fitting/InstantiatePart.h"
#include "game/common/ContentLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "kit/engine_sound/EngineCompanions.h"
#include "kit/vehicle/effects/VehicleSounds.h"

namespace vantrel {

REGISTER_TYPE(CarAudioLoader);

namespace {

constexpr float ENGINE_MIN_DISTANCE = 3;  ///< Metres.
constexpr float FULL_BOOST_VOLUME = 0.3f;
constexpr float SHIFT_VOLUME = 0.25f;
/// Of a wheel of ordinary size.
constexpr float WHEEL_RPM_PER_KMH = 8.33f;

template <class Companion>
void SetVolume(const Node& engine, float volume) {
    if (const Ref<Companion> companion = engine.InChildren<Companion>(Inactive::Include))
        companion->masterVolume = volume;
}

}  // namespace

Routine CarAudioLoader::InstantiateConfig() {
    SetupBands();
    const std::shared_ptr<CarDataEngine> data = CarTuneLoader::GetEngine(*configTune);
    // A later call ends here with only the bands renewed. Inactive nodes are searched too, since
    // the bridge's node may still be off before the mission, and an engine missed there would be
    // loaded twice.
    if (!data || GetNode().InChildren<EngineSound>(Inactive::Include)) co_return;

    const bool isPlayer = _car->IsPlayer();
    co_await LoadSound(isPlayer ? data->engineSoundAsset : data->engineSoundAssetLowQuality, "engine",
                       _bridge->GetNode());
    const Ref<EngineSound> engine = GetNode().InChildren<EngineSound>(Inactive::Include);
    // The other sounds hang on the engine's node, so they are left out with it. A later call finds
    // no EngineSound and tries again.
    if (!engine) co_return;
    engine->minDistance = ENGINE_MIN_DISTANCE;
    engine->variant = isPlayer ? EngineSound::Variant::Player : EngineSound::Variant::Opponent;
    engine->hasWindNoise = false;

    co_await LoadSound(data->turboSoundAsset, "turbo", engine->GetNode());
    // Pressure counts up to 1: 0.5 gives a volume of 0.15, and 1 or more gives 0.3. It goes to
    // both kinds of companion, as SetVolume passes over one that is absent.
    const float boostVolume = FULL_BOOST_VOLUME * Saturate(configTune->engine.turboPressure);
    SetVolume<TurboSound>(engine->GetNode(), boostVolume);
    SetVolume<SuperchargerSound>(engine->GetNode(), boostVolume);

    co_await LoadSound(data->shiftingSoundAssset, "shifting", engine->GetNode());
    SetVolume<ShiftSound>(engine->GetNode(), SHIFT_VOLUME);
}

void CarAudioLoader::OnCreate() {
    _car = Get<CarPhysics>();
    _bridge = GetNode().InChildren<EngineSoundBridge>(Inactive::Include);
    _vehicleSounds = Get<VehicleSounds>();
    _contentLoader = Get<ContentLoader>();
    _vehicleSounds->SetEnabled(false);
}

void CarAudioLoader::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CarAudioLoader::OnMissionInitialized);
}

void CarAudioLoader::OnMissionInitialized() {
    if (!_bridge) return;
    _bridge->GetNode().SetActive(true);
    _vehicleSounds->SetEnabled(true);
}

void CarAudioLoader::SetupBands() {
    VehicleSounds::Bands& bands = _vehicleSounds->bands;
    bands.maxRpm = static_cast<float>(configTune->engine.maxRPM);
    bands.idleRpm = 0.1f * bands.maxRpm;
    bands.gearDownRpm = 0.6f * bands.maxRpm;
    bands.gearUpRpm = 0.85f * bands.maxRpm;
    bands.gearCount = configTune->transmission.numGears;

    // Adds up the revs that the engine climbs through on the way to top speed. With 8000 rpm and 6
    // gears that is 6000 in first, 4 * 2000 in the middle gears and 3200 in top, 17200 in all.
    // With one gear the middle term is -2000 and the sum 7200, which is just maximum less idle.
    const float firstGear = bands.gearUpRpm - bands.idleRpm;
    const float middleGears = (bands.gearUpRpm - bands.gearDownRpm) * static_cast<float>(bands.gearCount - 2);
    const float topGear = bands.maxRpm - bands.gearDownRpm;
    const float topSpeed = CarTuneLoader::CalcMaxSpeed(*configTune, _car->GetModel()->GetMaxWheelRadiusUnits()).kmh();
    // At 250 km/h the 17200 of the example give 17200 / 2082.5, about 8.26.
    bands.wheelsToEngineRatio = (topGear + firstGear + middleGears) / (topSpeed * WHEEL_RPM_PER_KMH);
}

// The parameters are taken by value because the routine is suspended while it loads, and a
// reference could outlive its argument.
Routine CarAudioLoader::LoadSound(ContentRef sound, std::string group, Ref<Node> parent) {
    if (!ContentLoader::IsAssetReferenceValid(sound)) co_return;
    const ContentHandleOf<Template> handle = _contentLoader->LoadAsset<Template>(sound, group);
    co_await handle.Done();
    if (handle.IsValid()) InstantiatePart<Component>(handle.Result(), *parent);
}

}  // namespace vantrel
