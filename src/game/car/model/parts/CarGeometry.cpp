/*
 * Places an axle's wheels in the world and lists the wheel sizes that it can take. The world
 * positions are the body-space ones sent through the body's transform. Both lists keep one measure
 * of the present size, vary the other and pass each pair to SizeFor, which sets the tyre's
 * profile.
 */
#include "game/car/model/parts/CarGeometry.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "game/common/Lists.h"

namespace vantrel {

namespace {

constexpr int WIDTHS_ON_OFFER = 4;
constexpr int WIDTH_STEP_MM = 5;

}  // namespace

void CarCylinderBounds::Describe(Fields& fields) {
    fields("radius", radius);
    fields("width", width);
    fields("offset", offset);
}

void CarWheelPosition::Describe(Fields& fields) {
    fields("offsetY", offsetY);
    fields("offsetZ", offsetZ);
    fields("spacingX", spacingX);
    fields("minWheelDiametersInches", minWheelDiametersInches);
    fields("maxWheelDiametersInches", maxWheelDiametersInches);
    fields("minTireWidthMM", minTireWidthMM);
    fields("maxTireWidthMM", maxTireWidthMM);
    fields("defaultWheelSize", defaultWheelSize);
    fields("maxWheelSpacers", maxWheelSpacers);
    fields("archOffsetX", archOffsetX);
    fields("archOffsetY", archOffsetY);
}

Vec3 CarWheelPosition::GetLeftWheelWorldPosition(const Node& body, float offsetX) const {
    return body.PointToWorld(GetLeftWheelLocalPosition(offsetX));
}

Vec3 CarWheelPosition::GetRightWheelWorldPosition(const Node& body, float offsetX) const {
    return body.PointToWorld(GetRightWheelLocalPosition(offsetX));
}

Vec3 CarWheelPosition::GetLeftWheelArchWorldPosition(const Node& body, float offsetX) const {
    return body.PointToWorld(GetLeftWheelArchLocalPosition(offsetX));
}

std::vector<CarWheelSize> CarWheelPosition::GetAvailableWheelSizeDiameters(const CarWheelSize& currentSize) const {
    std::vector<CarWheelSize> sizes;
    // Both ends count: 16 to 20 gives five sizes. A minimum above the maximum gives none.
    for (int inches = minWheelDiametersInches; inches <= maxWheelDiametersInches; ++inches) {
        sizes.push_back(SizeFor(inches, currentSize.widthMM));
    }
    return sizes;
}

std::vector<CarWheelSize> CarWheelPosition::GetAvailableWheelSizeWidths(const CarWheelSize& currentSize) const {
    std::vector<int> widths;
    // Divided by one less than the count, so that the widths span the whole range. From 215 to 240
    // the step is 8.33, giving 215, 223, 232 and 240, which are rounded down to 215, 220, 230 and
    // 240.
    const float step = static_cast<float>(maxTireWidthMM - minTireWidthMM) / (WIDTHS_ON_OFFER - 1);
    for (int i = 0; i < WIDTHS_ON_OFFER; ++i) {
        const int width = RoundToInt(step * static_cast<float>(i) + static_cast<float>(minTireWidthMM));
        // Rounding down can fall below the minimum: 217 becomes 215 and is put back to 217.
        widths.push_back(Clamp(width / WIDTH_STEP_MM * WIDTH_STEP_MM, minTireWidthMM, maxTireWidthMM));
    }
    // The present width stays selectable even outside the limits, and sorting puts it in its
    // place.
    if (!Contains(widths, currentSize.widthMM)) {
        widths.push_back(currentSize.widthMM);
        std::ranges::sort(widths);
    }

    std::vector<CarWheelSize> sizes;
    for (const int width : widths) sizes.push_back(SizeFor(currentSize.diameterInches, width));
    return sizes;
}

CarWheelSize CarWheelPosition::SizeFor(int diameterInches, int widthMM) const {
    // Taken from the default wheel, not the present one, so that the error of the nearest ratio
    // does not add up over repeated changes.
    const float radius = defaultWheelSize.GetTotalRadiusUnits();
    return {diameterInches, widthMM, CarWheelSize::GetNearestAspectRatio(radius, widthMM, diameterInches)};
}

void CarDecalCameraPosition::Describe(Fields& fields) {
    fields("decalCameraSideY", decalCameraSideY);
    fields("decalCameraSideZ", decalCameraSideZ);
    fields("decalCameraFrontY", decalCameraFrontY);
    fields("decalCameraRearY", decalCameraRearY);
    fields("decalCameraTopZ", decalCameraTopZ);
}

}  // namespace vantrel
