/*
 * Adapts the showroom's view to the screen and renders the floor's reflection. One component
 * widens the vertical field of view on narrow screens. The other copies the main camera's settings
 * each frame, mirrors its pose in the floor, and publishes a blurred picture as a global texture.
 */
#include "game/garage/cameras/ShowroomCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/CommandList.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/ui/Canvas.h"

namespace vantrel {

namespace {

constexpr const char* REFLECTION_TEXTURE = "_FloorReflection";

Vec3 Mirrored(Vec3 vector) {
    return {vector.x, -vector.y, vector.z};
}

}  // namespace

REGISTER_TYPE(FieldOfViewByAspect);
REGISTER_TYPE(FloorReflection);

void FieldOfViewByAspect::OnCreate() {
    _camera = Get<Camera>();
    _authored = _camera->fieldOfView;
}

void FieldOfViewByAspect::OnLateFrame() {
    const float tallness = std::max(Canvas::REFERENCE_SIZE.x / Canvas::REFERENCE_SIZE.y / _camera->Aspect(), 1.f);
    // Computed from the authored angle each frame, so it doesn't build up. On a 4:3 screen the
    // factor is 1.33, which turns 40 degrees into about 51.8; on wider screens it is 1.
    _camera->fieldOfView = 2 * RAD_TO_DEG * std::atan(std::tan(_authored / 2 * DEG_TO_RAD) * tallness);
}

void FloorReflection::Describe(Fields& fields) {
    fields("resolutionScale", resolutionScale);
    fields("blur", blur, Required);
}

void FloorReflection::OnCreate() {
    _camera = Get<Camera>();
    // Gives the camera a target at once, because `OnLateFrame` reads its size.
    Resize({1, 1});
}

void FloorReflection::OnLateFrame() {
    const Ref<Camera> viewer = Camera::Main();
    // A camera whose picture is frozen behind a menu sees no layers.
    _camera->SetEnabled(viewer && viewer->layers != LayerSet());
    if (!_camera->IsEnabled()) return;

    // At least one pixel each way, however small the scale.
    const Int2 size = glm::max(Int2(Vec2(viewer->PixelSize()) * resolutionScale), 1);
    if (size != _camera->target->Size()) Resize(size);
    _camera->fieldOfView = viewer->fieldOfView;
    _camera->isOrthographic = viewer->isOrthographic;
    _camera->halfHeight = viewer->halfHeight;
    _camera->aspect = viewer->Aspect();
    _camera->layers = viewer->layers & ~LayerSet::Of({"GroundShadow"});

    const Node& eye = viewer->GetNode();
    // Up is negated as well as mirrored, because a rotation can't express a reflection; hence the
    // upside-down picture.
    GetNode().SetPose(Mirrored(eye.Position()), LookRotation(Mirrored(eye.Forward()), -Mirrored(eye.Up())));
}

void FloorReflection::OnDisable() {
    Rendering::Globals().Set(REFLECTION_TEXTURE, std::shared_ptr<Texture>());
}

void FloorReflection::Resize(Int2 size) {
    using Layout = RenderTarget::Layout;
    _camera->target = std::make_shared<RenderTarget>(Layout{size, RenderTarget::Planes::ColorAndDepth}, "Reflection");
    const auto blurred = std::make_shared<RenderTarget>(Layout{size}, "Blurred reflection");
    const auto commands = std::make_shared<CommandList>();
    commands->Blit(_camera->target, blurred, blur);
    // The old commands blit between the previous targets and would otherwise run as well.
    _camera->RemoveAllCommands();
    _camera->AddCommands(Camera::Stage::AfterScene, commands);
    Rendering::Globals().Set(REFLECTION_TEXTURE, std::shared_ptr<Texture>(blurred));
}

}  // namespace vantrel
