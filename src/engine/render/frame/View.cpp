/*
 * Describes a viewpoint from a camera or a pixel grid, and answers what it can see and how large
 * things look in it. Both makers end in SetViewProjection, which derives the culling planes that
 * Contains and Sees rely on, so the matrix must not be assigned alone.
 */
#include "engine/render/frame/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

namespace vantrel {
namespace {

uint64_t NextId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

View View::Of(const Camera& camera) {
    const Mat4 projection = camera.ProjectionMatrix();
    View view{NextId(), camera.GetNode().Position(), camera.GetNode().Rotation()};
    view.isOrthographic = camera.isOrthographic;
    // In perspective this is the tangent of half the vertical angle: 60 degrees gives 1 / 1.732,
    // about 0.577.
    view.halfHeight = 1 / projection[1][1];
    view.aspect = camera.Aspect();
    view.farClip = camera.farClip;
    view.layers = camera.layers;
    view.cullDistances = camera.cullDistances;
    if (const int lines = Application::ScreenSize().y; camera.isMain && camera.target && lines > 0) {
        // A picture 720 lines high on a screen of 1080 gives 0.667; one with more lines than the
        // screen stays at 1.
        view.detailScale = std::min(1.f, static_cast<float>(camera.PixelSize().y) / static_cast<float>(lines));
    }
    view.SetViewProjection(projection * camera.ViewMatrix());
    return view;
}

View View::OfPixels(Int2 size) {
    constexpr float DEPTH = 10000;
    const Vec2 corner = size;
    View view{NextId(), {corner / 2.f, -DEPTH}};
    view.isOrthographic = true;
    view.halfHeight = corner.y / 2;
    view.aspect = corner.x / corner.y;
    view.SetViewProjection(glm::orthoLH_NO(0.f, corner.x, 0.f, corner.y, -DEPTH, DEPTH));
    return view;
}

void View::SetViewProjection(const Mat4& matrix) {
    viewProjection = matrix;
    const Mat4 rows = glm::transpose(matrix);
    for (int i = 0; i < 6; ++i) {
        // A point is inside while w + x, w - x and the like are not negative, so i = 0 and 1 give
        // the two sides across x, 2 and 3 those across y, 4 and 5 near and far. This needs clip
        // depths from -w to w.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.f : 1.f);
        const float length = Length(Vec3(plane));
        // Dividing the offset as well as the normal makes signed distances come out in the scene's
        // units.
        planes[i] = {Vec3(plane) / length, plane.w / length};
        planeSpans[i] = glm::abs(planes[i].normal);
    }
}

bool View::Contains(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = (bounds.min + bounds.max) * 0.5f, halfSize = (bounds.max - bounds.min) * 0.5f;
    for (size_t i = 0; i < planes.size(); ++i) {
        // The dot product is how far the box reaches along the normal. A centre 3 behind a plane
        // with a reach of 2 gives -1 and is rejected; a box that straddles the plane passes. The
        // negated test also rejects NaN.
        if (!(planes[i].SignedDistance(center) + Dot(planeSpans[i], halfSize) >= 0)) return false;
    }
    return true;
}

bool View::Sees(const Bounds& bounds, int layer) const {
    if (!layers.Contains(layer)) return false;
    // A limit of zero or less means none. The distance runs to the nearest point of the box, so a
    // large object is not dropped for a far centre.
    const float limit = cullDistances[layer];
    return (limit <= 0 || LengthSquared(bounds.ClosestPoint(position) - position) <= limit * limit) && Contains(bounds);
}

float View::ScreenHeight(Vec3 center, float size) const {
    // At a distance of 10 with a half height of 0.5, the view is 10 tall, so a size of 2 gives
    // 0.2. The lower bound avoids dividing by zero at the camera itself.
    return size / (2 * halfHeight * (isOrthographic ? 1 : std::max(Distance(center, position), 0.001f)));
}

}  // namespace vantrel
