#pragma once

#include "game/save/ISave.h"

namespace vantrel {

struct CarConfigTune;

/// Where the player has put a car's tuning sliders.
class SaveCarTuneBalance : public CarSave<SaveCarTuneBalance> {
public:
    static constexpr std::string_view GROUP = "TuneBalance";
    /// The ranges of the garage's sliders. A ratio outside them, as a damaged file may hold, can keep the car from
    /// moving.
    static constexpr float MIN_GEAR_RATIO = 0.5f, MAX_GEAR_RATIO = 6;
    static constexpr float MIN_FINAL_DRIVE_RATIO = 2.2f, MAX_FINAL_DRIVE_RATIO = 6;

    float engineNitroBalance = 0.5f;
    float aerodynamicDownforce = 0.5f;
    float aerodynamicBalance = 0.5f;
    float brakeBalance = 0.5f;
    float drivingAidTC = 0.5f;
    float drivingAidABS = 0.5f;
    float tirePressureFront = 0.8f;
    float tirePressureRear = 0.8f;
    float transmissionGearRatio1 = 4;
    float transmissionGearRatio2 = 3.5f;
    float transmissionGearRatio3 = 3;
    float transmissionGearRatio4 = 2.5f;
    float transmissionGearRatio5 = 2;
    float transmissionGearRatio6 = 1.5f;
    float transmissionGearRatio7 = 1;
    float transmissionGearRatio8 = 0.8f;
    float transmissionFinalDriveRatio = 0.5f;
    float suspensionDistanceFront = 0.5f;
    float suspensionDistanceRear = 0.5f;
    float suspensionStiffnessFront = 0.5f;
    float suspensionStiffnessRear = 0.5f;

    using CarSave::CarSave;

    /// A car that was never tuned has the values of its default tune.
    static std::shared_ptr<SaveCarTuneBalance> Load(std::string_view carIdent, SaveAccess access);

    void Describe(Fields& fields) override;

    void CopyFromConfig(const CarConfigTune& tune);
    void PasteToConfig(CarConfigTune& tune) const;

private:
    /// Brings the ratios into their ranges.
    void OnRead() override;
};

}  // namespace vantrel
