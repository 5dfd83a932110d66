#include "game/missions/scenery/DistanceMarker.h"

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/common/Units.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/scenery/RendererGroup.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {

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
    node.SetRotation(LookRotation(Flatten(fromCamera)));
    node.SetLocalScale(Vec3(distance * std::tan(camera->fieldOfView / 2 * DEG_TO_RAD) * scaleFactor));
    if (const Ref<CarPhysics> player = CarPhysics::player) {
        const float left = UnitsDistance::GetDefault(Distance(player->GetNode().Position(), node.Position()));
        textDistance->SetText(fmt::format("{} {}", RoundToInt(left), UnitsDistance::GetDefaultSymbol()));
    }
    group->SetAlpha(InverseLerp(distanceMinAlpha, distanceMaxAlpha, distance));
}

}  // namespace vantrel
