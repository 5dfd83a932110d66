/*
 * Keeps the positions of a car's tuning sliders as a saved record and carries them to and from a
 * tune. Load gives back the stored record, or else a new one filled from the default tune of the
 * car. One list of slider and tune pairs serves both directions of copying, while Describe lists
 * the same sliders a second time for the saved fields. Only the ratios are brought into range, and
 * only in OnRead.
 */
#include "game/save/car/SaveCarTuneBalance.h"

#include "engine/core/Log.h"
#include "game/car/catalogue/CarInventory.h"

namespace vantrel {

REGISTER_TYPE(SaveCarTuneBalance);

namespace {

/// Calls `visit` with each slider of the record and the value of the tune that it stands for.
void ForEachSlider(auto& record, auto& tune, auto visit) {
    // The arguments are deduced, so the same list serves a writable record with a const tune and
    // the reverse. A slider that is left out here is neither copied from a tune nor pasted into
    // one, even if Describe names it.
    visit(record.engineNitroBalance, tune.engine.nitroBalance);
    visit(record.aerodynamicDownforce, tune.aerodynamic.powerBalance);
    visit(record.aerodynamicBalance, tune.aerodynamic.frontRearBalance);
    visit(record.brakeBalance, tune.brake.balance);
    visit(record.drivingAidTC, tune.drivingAid.tractionControlRatio);
    visit(record.drivingAidABS, tune.drivingAid.brakeAssistRatio);
    visit(record.tirePressureFront, tune.tire.tirePressureFront);
    visit(record.tirePressureRear, tune.tire.tirePressureRear);
    // Gears count from 1 but the array from 0, so gear 8 is `gearRatios[7]`, and the tune must
    // hold at least eight ratios.
    visit(record.transmissionGearRatio1, tune.transmission.gearRatios[0]);
    visit(record.transmissionGearRatio2, tune.transmission.gearRatios[1]);
    visit(record.transmissionGearRatio3, tune.transmission.gearRatios[2]);
    visit(record.transmissionGearRatio4, tune.transmission.gearRatios[3]);
    visit(record.transmissionGearRatio5, tune.transmission.gearRatios[4]);
    visit(record.transmissionGearRatio6, tune.transmission.gearRatios[5]);
    visit(record.transmissionGearRatio7, tune.transmission.gearRatios[6]);
    visit(record.transmissionGearRatio8, tune.transmission.gearRatios[7]);
    visit(record.transmissionFinalDriveRatio, tune.transmission.finalDriveRatio);
    visit(record.suspensionDistanceFront, tune.suspension.distanceFront);
    visit(record.suspensionDistanceRear, tune.suspension.distanceRear);
    visit(record.suspensionStiffnessFront, tune.suspension.stiffnessFront);
    visit(record.suspensionStiffnessRear, tune.suspension.stiffnessRear);
}

/// Also takes a value that is no number at all to the lower end.
void ClampRatio(float& ratio, float lowest, float highest, std::string_view car, std::string_view name) {
    // Every comparison with NaN is false, so NaN fails this test and then also `ratio > highest`,
    // which leaves `lowest`. With a range of 0.5 to 6, 7.2 becomes 6, while 0.1 and NaN become
    // 0.5.
    if (ratio >= lowest && ratio <= highest) return;
    const float clamped = ratio > highest ? highest : lowest;
    Log::Warning("[SaveCarTuneBalance] The {} of \"{}\" reads {}, and is taken as {}", name, car, ratio, clamped);
    ratio = clamped;
}

}  // namespace

std::shared_ptr<SaveCarTuneBalance> SaveCarTuneBalance::Load(std::string_view carIdent, SaveAccess access) {
    if (auto stored = LoadStored<SaveCarTuneBalance>(carIdent, access)) return stored;

    auto record = std::make_shared<SaveCarTuneBalance>(carIdent);
    // For an ident without a bodywork the new record keeps the initial values of its members.
    // Nothing is saved here, so the caller decides whether the record is written.
    if (const auto car = CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent)) {
        record->CopyFromConfig(*car->defaultConfig->tune);
    }
    return record;
}

// A slider that is added to the class needs a line here and another in ForEachSlider, as neither
// list is derived from the other.
void SaveCarTuneBalance::Describe(Fields& fields) {
    fields("ident", ident);
    fields("engineNitroBalance", engineNitroBalance);
    fields("aerodynamicDownforce", aerodynamicDownforce);
    fields("aerodynamicBalance", aerodynamicBalance);
    fields("brakeBalance", brakeBalance);
    fields("drivingAidTC", drivingAidTC);
    fields("drivingAidABS", drivingAidABS);
    fields("tirePressureFront", tirePressureFront);
    fields("tirePressureRear", tirePressureRear);
    fields("transmissionGearRatio1", transmissionGearRatio1);
    fields("transmissionGearRatio2", transmissionGearRatio2);
    fields("transmissionGearRatio3", transmissionGearRatio3);
    fields("transmissionGearRatio4", transmissionGearRatio4);
    fields("transmissionGearRatio5", transmissionGearRatio5);
    fields("transmissionGearRatio6", transmissionGearRatio6);
    fields("transmissionGearRatio7", transmissionGearRatio7);
    fields("transmissionGearRatio8", transmissionGearRatio8);
    fields("transmissionFinalDriveRatio", transmissionFinalDriveRatio);
    fields("suspensionDistanceFront", suspensionDistanceFront);
    fields("suspensionDistanceRear", suspensionDistanceRear);
    fields("suspensionStiffnessFront", suspensionStiffnessFront);
    fields("suspensionStiffnessRear", suspensionStiffnessRear);
}

void SaveCarTuneBalance::OnRead() {
    // The pointers let the loop correct the members in place. The log counts gears from 1, so
    // index 2 is reported as "ratio of gear 3".
    float* gears[] = {&transmissionGearRatio1, &transmissionGearRatio2, &transmissionGearRatio3,
                      &transmissionGearRatio4, &transmissionGearRatio5, &transmissionGearRatio6,
                      &transmissionGearRatio7, &transmissionGearRatio8};
    for (size_t i = 0; i < std::size(gears); ++i)
        ClampRatio(*gears[i], MIN_GEAR_RATIO, MAX_GEAR_RATIO, ident, fmt::format("ratio of gear {}", i + 1));
    // The lower end is higher than that of the gears: 1.0 is a valid gear ratio, but becomes 2.2
    // here.
    ClampRatio(transmissionFinalDriveRatio, MIN_FINAL_DRIVE_RATIO, MAX_FINAL_DRIVE_RATIO, ident, "final drive ratio");
}

void SaveCarTuneBalance::CopyFromConfig(const CarConfigTune& tune) {
    ForEachSlider(*this, tune, [](float& slider, float tuned) { slider = tuned; });
}

// As the record is const, the visitor takes the slider by value and writes through the reference
// to the tune. Values of the tune that ForEachSlider does not list stay as they are.
void SaveCarTuneBalance::PasteToConfig(CarConfigTune& tune) const {
    ForEachSlider(*this, tune, [](float slider, float& tuned) { tuned = slider; });
}

}  // namespace vantrel
