#pragma once

namespace vantrel {

class Fields;

/// As it is written on a tyre. The "units" are metres.
struct CarWheelSize {
    int diameterInches = 15;  ///< Of the rim.
    int widthMM = 220;
    int aspectRatio = 60;  ///< The sidewall's height in percent of the width.

    static float GetDiameterUnits(int diameterInches) { return static_cast<float>(diameterInches) * 0.0254f; }
    static float GetWidthUnits(int widthMM) { return static_cast<float>(widthMM) * 0.001f; }
    static float GetSidewallUnits(int widthMM, int aspectRatio);
    static float GetTotalRadiusUnits(int diameterInches, int widthMM, int aspectRatio);
    /// The one with which a wheel of that width and rim comes nearest to the total radius.
    static int GetNearestAspectRatio(float totalRadiusUnits, int widthMM, int diameterInches);

    void Describe(Fields& fields);

    float GetDiameterUnits() const { return GetDiameterUnits(diameterInches); }
    float GetWidthUnits() const { return GetWidthUnits(widthMM); }
    float GetTotalRadiusUnits() const { return GetTotalRadiusUnits(diameterInches, widthMM, aspectRatio); }

    bool IsSameSize(const CarWheelSize& other) const { return *this == other; }
    bool operator==(const CarWheelSize&) const = default;
};

struct CarBrakeSize {
    int diameterMM = 300;  ///< Of the disc.

    void Describe(Fields& fields);
};

}  // namespace vantrel
