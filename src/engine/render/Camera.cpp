/*
 * Derives the view and projection matrices from a camera's settings and its node's position and
 * rotation, and uses them to map between the world, the view and pixels. Enabling a camera puts it
 * on the render system's list, which `Main` searches, and disabling takes it off. The drawing
 * itself is left to the render system. Matrices are computed anew at each call, so changed
 * settings take effect at once.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Application.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/frame/RenderSystem.h"

namespace vantrel {

REGISTER_TYPE(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : System::Get<RenderSystem>().cameras) {
        if (camera->isMain) return camera;
    }
    return nullptr;
}

void Camera::Render() {
    System::Get<RenderSystem>().DrawCamera(*this);
}

void Camera::AddCommands(Stage stage, std::shared_ptr<const CommandList> list) {
    if (list) _commands.emplace_back(stage, std::move(list));
}

Int2 Camera::PixelSize() const {
    return target ? target->Size() : Application::ScreenSize();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    // The size is held as floats, so 1280 by 720 gives 1.78 and not the 1 of an integer division.
    return aspect > 0 ? aspect : size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // Undoes the node's placement. For an unturned node at (0, 0, 5), the world point (0, 0, 8)
    // becomes (0, 0, 3).
    const Quat turn = Inverse(GetNode().Rotation());
    return Compose(turn * -GetNode().Position(), turn);
}

Mat4 Camera::ProjectionMatrix() const {
    if (isOrthographic) {
        const float halfWidth = halfHeight * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    }
    // The clamp keeps the angle off 0 and 180 degrees, where the projection degenerates.
    return glm::perspectiveLH_NO(Clamp(fieldOfView, 0.01f, 179.f) * DEG_TO_RAD, Aspect(), nearClip, farClip);
}

Camera::Projector Camera::Projection() const {
    return {ViewMatrix(), ProjectionMatrix(), PixelSize()};
}

Vec3 Camera::Projector::ToView(Vec3 point) const {
    const Vec3 local = TransformPoint(view, point);
    const Vec4 clip = projection * Vec4(local, 1);
    // In perspective, w is the distance ahead. At 0 the division has no result, so the middle of
    // the view stands in. Points behind the camera come out mirrored, so check that z is positive
    // before using x and y.
    return {clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f, local.z};
}

Ray Camera::RayThroughView(Vec2 place) const {
    const Mat4 projection = ProjectionMatrix();
    // Reverses the projection's scaling. In perspective the offset is per metre ahead, hence the
    // factor `nearClip` below; orthographically it is in metres already. The middle of the view,
    // (0.5, 0.5), gives zero.
    const Vec2 offset = (place * 2.f - 1.f) / Vec2(projection[0][0], projection[1][1]);
    const Vec3 start{isOrthographic ? offset : offset * nearClip, nearClip};
    const Quat rotation = GetNode().Rotation();
    return {GetNode().Position() + rotation * start,
            rotation * (isOrthographic ? FORWARD : Normalize(Vec3(offset, 1)))};
}

bool Camera::Sees(const Bounds& bounds) const {
    return View::Of(*this).Contains(bounds);
}

void Camera::Describe(Fields& fields) {
    fields("isMain", isMain);
    fields("fieldOfView", fieldOfView);
    fields("isOrthographic", isOrthographic);
    fields("halfHeight", halfHeight);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("aspect", aspect);
    fields("depth", depth);
    fields("layers", layers);
    fields("cullDistances", cullDistances);
    fields("clearing", clearing);
    fields("background", background);
    fields("drawsShadows", drawsShadows);
    fields("replacementShader", replacementShader);
}

void Camera::OnEnable() {
    System::Get<RenderSystem>().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(System::Get<RenderSystem>().cameras, this);
}

}  // namespace vantrel
