#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class Camera;

/// One look at the scene: where from, and what is left out.
struct View {
    uint64_t id = 0;  ///< Differs from that of every view made before.
    Vec3 position;
    Quat rotation;
    Mat4 viewProjection;
    bool isOrthographic = false;
    float halfHeight = 1;  ///< Metres; in perspective, at a distance of one metre.
    float aspect = 1;
    float farClip = 1;
    LayerSet layers = LayerSet::All();
    std::array<float, Layers::COUNT> cullDistances{};
    std::array<Plane, 6> planes;     ///< Facing inwards.
    std::array<Vec3, 6> planeSpans;  ///< The lengths of each plane's normal along the axes, for testing boxes.
    /// The sun's, for the shadows of what the camera sees; it keeps the camera's position and id.
    bool isShadowMap = false;
    /// The main camera's picture drawn at a lower resolution is stretched over the screen, so what it would show
    /// of the finer levels of detail is lost.
    float detailScale = 1;

    static View Of(const Camera& camera);
    /// One unit for each pixel, from the bottom left.
    static View OfPixels(Int2 size);

    /// Sets the matrix and the planes that follow from it.
    void SetViewProjection(const Mat4& matrix);

    bool Contains(const Bounds& bounds) const;
    /// Tests the layer and its cull distance too.
    bool Sees(const Bounds& bounds, int layer) const;
    /// The share of the view's height that something `size` metres tall takes up at `center`.
    float ScreenHeight(Vec3 center, float size) const;
    /// The same, for choosing how finely to draw it: smaller when the picture has fewer lines than the screen.
    float DetailHeight(Vec3 center, float size) const { return ScreenHeight(center, size) * detailScale; }
};

}  // namespace vantrel
