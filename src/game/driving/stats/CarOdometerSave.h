#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class SaveCarConfig;

/// Carries the odometer of the player's car over from one mission to the next.
class CarOdometerSave : public Component {
public:
    bool isInitialized() const { return _isInitialized; }
    /// With `checkSaveTime` it does nothing within five seconds of the last save.
    void Save(bool checkSaveTime);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnMissionInitialized();
    std::shared_ptr<SaveCarConfig> LoadRecord() const;

    Ref<CarPhysics> _car;
    float _lastSaveTime = 0;
    double _lastSaveDistance = 0;  ///< Metres.
    bool _isInitialized = false;
};

}  // namespace vantrel
