/*
 * Converts tyre sizes to metres and back to an aspect ratio.
 */
#include "game/car/catalogue/config/CarWheelSize.h"

#include "engine/data/Fields.h"

namespace vantrel {

// A width of 220 at 60 percent gives 0.22 * 60 * 0.01 = 0.132.
float CarWheelSize::GetSidewallUnits(int widthMM, int aspectRatio) {
    return GetWidthUnits(widthMM) * static_cast<float>(aspectRatio) * 0.01f;
}

float CarWheelSize::GetTotalRadiusUnits(int diameterInches, int widthMM, int aspectRatio) {
    return GetDiameterUnits(diameterInches) * 0.5f + GetSidewallUnits(widthMM, aspectRatio);
}

// Undoes `GetTotalRadiusUnits`: 0.3225 less half a 15 inch rim, 0.1905, leaves 0.132, or 60
// percent of 220 mm. The width must not be 0.
int CarWheelSize::GetNearestAspectRatio(float totalRadiusUnits, int widthMM, int diameterInches) {
    const float sidewall = totalRadiusUnits - GetDiameterUnits(diameterInches) * 0.5f;
    return RoundToInt(sidewall / (GetWidthUnits(widthMM) * 0.01f));
}

void CarWheelSize::Describe(Fields& fields) {
    fields("diameterInches", diameterInches);
    fields("widthMM", widthMM);
    fields("aspectRatio", aspectRatio);
}

void CarBrakeSize::Describe(Fields& fields) {
    fields("diameterMM", diameterMM);
}

}  // namespace vantrel
