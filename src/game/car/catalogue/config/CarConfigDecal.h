#pragma once

#include <string>

#include "game/common/ColorHSL.h"
#include "game/common/Lists.h"

namespace vantrel {

/// How a vinyl fades across its picture.
enum class DecalProjectorGradient {
    None,
    Horizontal,
    HorizontalInv,
    HorizontalMid,
    Vertical,
    VerticalInv,
    VerticalMid,
    Radial,
    RadialInv,
};

/// One vinyl: a picture projected onto the body from a camera.
struct CarConfigDecalLayer {
    static constexpr float DefaultScale = 0.25f;

    std::string decalIdent;
    ColorHSL color{0, 0, 1, 1};
    DecalProjectorGradient gradient = DecalProjectorGradient::None;
    bool symmetry = false;  ///< Also projected onto the other side of the car.
    bool mirror = false;    ///< Flipped left to right.
    float scaleX = DefaultScale;
    float scaleY = DefaultScale;
    Vec3 cameraLocalPosition{-4, 0.6f, 0};
    Vec3 cameraLocalRotation{0, 90, 0};  ///< Euler angles.

    static std::shared_ptr<CarConfigDecalLayer> Duplicate(const CarConfigDecalLayer& source);

    void Describe(Fields& fields);
};

/// A car's vinyls.
struct CarConfigDecal {
    Entries<CarConfigDecalLayer> layers;  ///< From the bottom up.

    void Describe(Fields& fields);

    void AddLayer(std::shared_ptr<CarConfigDecalLayer> layer) { layers.push_back(std::move(layer)); }
    /// An index past the end puts it on top.
    void InsertLayer(int index, std::shared_ptr<CarConfigDecalLayer> layer);
    /// Does nothing when there is no such layer.
    void RemoveLayer(int index);
    void RemoveAllLayers() { layers.clear(); }
};

}  // namespace vantrel
