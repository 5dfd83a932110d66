#pragma once

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "game/car/catalogue/config/CarConfigTune.h"

namespace vantrel {

class CarPhysics;
class ContentLoader;
class EngineSoundBridge;
class VehicleSounds;

/// Gives a car the sounds of its engine. It stays silent until a mission has been initialised.
class CarAudioLoader : public Component {
public:
    std::shared_ptr<CarConfigTune> configTune;  ///< Set by whoever makes the car, before it starts.

    /// For the caller to run, once the model is built. A car that has its sounds only takes over the tune's figures.
    Routine InstantiateConfig();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnMissionInitialized();

    void SetupBands();
    /// Leaves the sound out when the reference is unset or fails.
    Routine LoadSound(ContentRef sound, std::string group, Ref<Node> parent);

    Ref<CarPhysics> _car;
    Ref<EngineSoundBridge> _bridge;
    Ref<VehicleSounds> _vehicleSounds;
    Ref<ContentLoader> _contentLoader;
};

}  // namespace vantrel
