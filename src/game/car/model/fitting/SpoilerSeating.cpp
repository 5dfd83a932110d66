#include "game/car/model/fitting/SpoilerSeating.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/car/model/parts/CarModelSpoiler.h"

namespace vantrel {

namespace {

/// Metres above the body's origin.
constexpr float DROP_HEIGHT = 10;

/// Drops `part` along the body's down until its point `first` meets the collider, then pitches it about that point
/// until `second` does too.
void LandTransformOnCollider(Node& part, Collider& collider, Vec3 first, Vec3 second, const Node& body) {
    const Vec3 down = -body.Up();
    const std::optional<RayHit> firstHit = collider.Raycast({part.PointToWorld(first), down});
    if (!firstHit) return;
    const auto land = [&] { part.SetPosition(part.Position() + firstHit->point - part.PointToWorld(first)); };
    land();

    const Vec3 hanging = part.PointToWorld(second);
    const std::optional<RayHit> secondHit = collider.Raycast({hanging - down * DROP_HEIGHT, down});
    if (!secondHit) return;
    const float pitch = SignedAngle(hanging - firstHit->point, secondHit->point - firstHit->point, body.Right());
    part.SetLocalRotation(FromEuler(pitch, 0, 0));
    land();
}

}  // namespace

void SeatSpoiler(CarModelSpoiler& spoiler, const CarModelBodywork& bodywork) {
    const SpoilerPosition& mount = bodywork.spoilerPosition;
    const SpoilerAnchorPoints& feet = spoiler.anchors;
    const float scale = std::min(mount.maxAnchorWidth / feet.width,
                                 spoiler.widthPercentage * mount.maxSpoilerWidth / spoiler.bounds.Size().x);
    const float z = Lerp(mount.centerZ, mount.sideZ, feet.width * scale / mount.maxAnchorWidth);

    Node& part = spoiler.GetNode();
    part.SetLocalScale(Vec3(scale));
    part.SetLocalPosition({0, DROP_HEIGHT, z - feet.GetLowerZAnchor().z * scale});

    // The collider lives between two physics steps on an inactive node, so the car's own body never learns of it.
    Node& probe = Node::Create("Spoiler surface", bodywork.spoilerSurface->GetNode());
    probe.SetActive(false);
    MeshCollider& lid = probe.Add<MeshCollider>();
    lid.SetMesh(bodywork.spoilerSurface->mesh);
    LandTransformOnCollider(part, lid, feet.GetLowerZAnchor().GetLeftPosition(feet.width),
                            feet.GetHigherZAnchor().GetLeftPosition(feet.width), bodywork.GetNode());
    probe.DestroyNow();
}

}  // namespace vantrel
