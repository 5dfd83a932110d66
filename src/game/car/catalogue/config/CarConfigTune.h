#pragma once

#include <array>
#include <string>

namespace vantrel {

class Fields;

enum class CarConfigTuneWheelDriveEnum { RearWheelDrive, FrontWheelDrive, AllWheelDrive };

// A field without a unit is a level or the position of a slider, in 0..1, which the handling turns into physics.
//
// Each record's `CreateEmpty` has every number at 0, and its `Add` sums only what an upgrade can change; a record
// whose `CopyFrom` is not listed copies as a whole.

struct CarConfigTuneEngine {
    std::string ident;  ///< Of a `CarDataEngine`.
    int maxRPM = 6000;
    float torque = 200;       ///< Newton-metres at the peak.
    float nitroTorque = 0;    ///< Newton-metres more while the nitro burns.
    float nitroDuration = 0;  ///< Seconds.
    float nitroBalance = 0.5f;
    float turboPressure = 0;

    static CarConfigTuneEngine CreateEmpty();

    void Describe(Fields& fields);

    void Add(const CarConfigTuneEngine& other);
};

struct CarConfigTuneTransmission {
    static constexpr int MAX_GEARS = 8;

    int numGears = 5;  ///< How many of the ratios are in use.
    float finalDriveRatio = 3.5f;
    std::array<float, MAX_GEARS> gearRatios{3.5f, 2.5f, 1.5f, 1, 0.75f, 0.5f, 0.3f, 0.2f};
    float reverseRatio = 3.5f;
    float shiftingDuration = 0.2f;  ///< Seconds.

    static CarConfigTuneTransmission CreateEmpty();

    void Describe(Fields& fields);

    /// Everything but the reverse ratio, which stays this gearbox's own.
    void CopyFrom(const CarConfigTuneTransmission& other);
    void Add(const CarConfigTuneTransmission& other);
};

struct CarConfigTuneChassis {
    float weightKG = 1000;

    static CarConfigTuneChassis CreateEmpty();

    void Describe(Fields& fields);

    void Add(const CarConfigTuneChassis& other);
};

struct CarConfigTuneSuspension {
    float stabilizer = 0.5f;  ///< Anti-roll.
    float stiffnessFront = 0.5f;
    float stiffnessRear = 0.5f;
    float distanceFront = 0.5f;  ///< Between the body's least and greatest travel.
    float distanceRear = 0.5f;

    static CarConfigTuneSuspension CreateEmpty();

    void Describe(Fields& fields);

    void Add(const CarConfigTuneSuspension& other);
};

struct CarConfigTuneTire {
    float tireGrip = 0.4f;
    float tirePressureFront = 0.8f;
    float tirePressureRear = 0.8f;

    static CarConfigTuneTire CreateEmpty();

    void Describe(Fields& fields);

    void Add(const CarConfigTuneTire& other);
};

struct CarConfigTuneAerodynamic {
    float maxDownforce = 0.3f;
    float maxResistance = 0.3f;
    float powerBalance = 0.5f;  ///< The share of `maxDownforce` in use.
    float frontRearBalance = 0.5f;

    static CarConfigTuneAerodynamic CreateEmpty();

    void Describe(Fields& fields);

    void Add(const CarConfigTuneAerodynamic& other);
};

struct CarConfigTuneBrake {
    float power = 0.5f;
    float balance = 0.5f;

    static CarConfigTuneBrake CreateEmpty();

    void Describe(Fields& fields);

    void Add(const CarConfigTuneBrake& other);
};

struct CarConfigTuneDrivingAid {
    float tractionControlRatio = 0.7f;
    float brakeAssistRatio = 0.9f;
    float handlingBias = 0.4f;
    float offroadCapability = 0;

    static CarConfigTuneDrivingAid CreateEmpty();

    void Describe(Fields& fields);

    void Add(const CarConfigTuneDrivingAid&) {}  ///< Upgrades leave the aids alone.
};

/// How a car drives. It also stands for what an upgrade adds to a car.
struct CarConfigTune {
    CarConfigTuneEngine engine;
    CarConfigTuneTransmission transmission;
    CarConfigTuneChassis chassis;
    CarConfigTuneSuspension suspension;
    CarConfigTuneTire tire;
    CarConfigTuneAerodynamic aerodynamic;
    CarConfigTuneBrake brake;
    CarConfigTuneDrivingAid drivingAid;
    CarConfigTuneWheelDriveEnum wheelDrive = CarConfigTuneWheelDriveEnum::RearWheelDrive;

    /// Every number is 0.
    static CarConfigTune CreateEmpty();

    void Describe(Fields& fields);

    /// Everything but the reverse ratio.
    void CopyFrom(const CarConfigTune& other);
    /// Only what upgrades can change: not the sliders, the gear ratios or the driving aids.
    void Add(const CarConfigTune& other);
};

}  // namespace vantrel
