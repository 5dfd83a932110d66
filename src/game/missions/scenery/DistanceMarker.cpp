/*
 * Keeps a world-space sign readable from the game camera: each frame it is turned, rescaled and
 * faded by its distance from the camera, while its number shows the distance from the player's
 * car. The screen area of its two labels is worked out on request from their current transforms,
 * so it reflects the latest frame update.
 */
#include "game/missions/scenery/DistanceMarker.h"

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/common/Units.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/scenery/RendererGroup.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {
namespace {

/// Below this a faded sign no longer reads, and the labels of the display may pass over it.
constexpr float LEAST_SHOWN_ALPHA = 0.1f;

}  // namespace

REGISTER_TYPE(DistanceMarker);

void DistanceMarker::Describe(Fields& fields) {
    fields("scaleFactor", scaleFactor);
    fields("textDistance", textDistance, Required);
    fields("textLabel", textLabel, Required);
    fields("group", group, Required);
    fields("distanceMinAlpha", distanceMinAlpha);
    fields("distanceMaxAlpha", distanceMaxAlpha);
    fields("localizedStringCheckpoint", localizedStringCheckpoint, Required);
    fields("localizedStringFinish", localizedStringFinish, Required);
}

void DistanceMarker::OnFrame() {
    const Ref<Camera> camera = GameCamera::instance ? GameCamera::instance->camera : nullptr;
    if (!camera) return;

    Node& node = GetNode();
    const Vec3 fromCamera = node.Position() - camera->GetNode().Position();
    const float distance = Length(fromCamera);
    // The height difference is dropped, so the sign turns towards the camera but stays upright.
    node.SetRotation(LookRotation(Flatten(fromCamera)));
    // Half the height of the view at this distance is distance * tan(fov / 2). With a field of
    // view of 60 degrees and 20 m that is about 11.5, and twice as much at 40 m, which cancels the
    // shrinking by perspective.
    node.SetLocalScale(Vec3(distance * std::tan(camera->fieldOfView / 2 * DEG_TO_RAD) * scaleFactor));
    if (const Ref<CarPhysics> player = CarPhysics::player) {
        const float left = UnitsDistance::GetDefault(Distance(player->GetNode().Position(), node.Position()));
        textDistance->SetText(fmt::format("{} {}", RoundToInt(left), UnitsDistance::GetDefaultSymbol()));
    }
    // With the default limits of 10 and 30, a camera 20 m away gives an alpha of 0.5, and one 10 m
    // away gives 0.
    group->SetAlpha(InverseLerp(distanceMinAlpha, distanceMaxAlpha, distance));
}

Rect DistanceMarker::Lettering() const {
    const Ref<Camera> camera = GameCamera::instance ? GameCamera::instance->camera : nullptr;
    if (!camera || !GetNode().IsActive() || group->alpha < LEAST_SHOWN_ALPHA) return {};
    const Camera::Projector projector = camera->Projection();
    // Starts without a value rather than as an empty rectangle, which would stretch the box to the
    // screen's origin.
    std::optional<Rect> box;
    for (const Ref<Label>& label : {textLabel, textDistance}) {
        const Rect local = label->Placed().bounds;
        const Mat4& matrix = label->GetNode().WorldMatrix();
        // Perspective can skew a label on screen, so two opposite corners would not be enough to
        // bound it.
        for (const Vec2 corner :
             {local.min, Vec2(local.max.x, local.min.y), Vec2(local.min.x, local.max.y), local.max}) {
            const Vec3 pixel = projector.ToScreen(Vec3(matrix * Vec4(corner, 0, 1)));
            // A corner at or behind the near plane has no usable pixel, so the whole result is
            // given up rather than built from the remaining corners.
            if (pixel.z <= camera->nearClip) return {};
            box = box ? Rect{glm::min(box->min, Vec2(pixel)), glm::max(box->max, Vec2(pixel))}
                      : Rect{Vec2(pixel), Vec2(pixel)};
        }
    }
    return box.value_or(Rect{});
}

}  // namespace vantrel
