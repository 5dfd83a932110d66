#pragma once

#include <vector>

#include "engine/math/Shapes.h"
#include "game/car/catalogue/config/CarWheelSize.h"

namespace vantrel {

class Node;

/// The cylinder that a rim or a tyre fills as it was modelled, lying along x. Metres.
struct CarCylinderBounds {
    float radius = 0.2f;
    float width = 0.2f;
    float offset = 0;  ///< The x of its centre.

    void Describe(Fields& fields);
};

/// One axle of a body, and the wheels that it takes. Metres in the body's space, unless the name says otherwise.
struct CarWheelPosition {
    float offsetY = 0;
    float offsetZ = 0;
    float spacingX = 2;  ///< Between the tyres' outer faces.
    int minWheelDiametersInches = 16;
    int maxWheelDiametersInches = 20;
    int minTireWidthMM = 215;
    int maxTireWidthMM = 245;
    CarWheelSize defaultWheelSize;  ///< Every size on offer keeps its total radius.
    float maxWheelSpacers = 0.05f;
    float archOffsetX = 1;  ///< The lip at the top of the wheel arch.
    float archOffsetY = 0.6f;

    void Describe(Fields& fields);

    Vec3 GetLeftWheelLocalPosition(float offsetX) const { return {offsetX - spacingX * 0.5f, offsetY, offsetZ}; }
    Vec3 GetRightWheelLocalPosition(float offsetX) const { return {spacingX * 0.5f + offsetX, offsetY, offsetZ}; }
    Vec3 GetLeftWheelArchLocalPosition(float offsetX) const { return {offsetX - archOffsetX, archOffsetY, offsetZ}; }
    Vec3 GetLeftWheelWorldPosition(const Node& body, float offsetX) const;
    Vec3 GetRightWheelWorldPosition(const Node& body, float offsetX) const;
    Vec3 GetLeftWheelArchWorldPosition(const Node& body, float offsetX) const;

    /// The present width on every rim that fits.
    std::vector<CarWheelSize> GetAvailableWheelSizeDiameters(const CarWheelSize& currentSize) const;
    /// The present rim in four widths, and in the present one.
    std::vector<CarWheelSize> GetAvailableWheelSizeWidths(const CarWheelSize& currentSize) const;

private:
    CarWheelSize SizeFor(int diameterInches, int widthMM) const;
};

/// From where the vinyl editor looks at each side of a body.
struct CarDecalCameraPosition {
    float decalCameraSideY = 0.5f;
    float decalCameraSideZ = 0;
    float decalCameraFrontY = 0.5f;
    float decalCameraRearY = 0.5f;
    float decalCameraTopZ = 0;

    void Describe(Fields& fields);

    Ray GetLeftLocalRay() const { return {{-3, decalCameraSideY, decalCameraSideZ}, RIGHT}; }
    Ray GetRightLocalRay() const { return {{3, decalCameraSideY, decalCameraSideZ}, -RIGHT}; }
    Ray GetFrontLocalRay() const { return {{0, decalCameraFrontY, 4}, -FORWARD}; }
    Ray GetRearLocalRay() const { return {{0, decalCameraRearY, -4}, FORWARD}; }
    Ray GetTopLocalRay() const { return {{0, 4, decalCameraTopZ}, -UP}; }
};

}  // namespace vantrel
