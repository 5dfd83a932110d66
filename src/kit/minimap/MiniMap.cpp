/*
 * Renders the layer from above with an orthographic camera and places icons over the picture. Each
 * late frame aims the camera at the target, then turns the position of every enabled entity into a
 * share of the radius and puts its icon there. Both steps read the target's position and heading,
 * so picture and icons agree. An icon is made when it first comes into view, and is kept on its
 * entity.
 */
#include "kit/minimap/MiniMap.h"

#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "kit/minimap/MiniMapEntity.h"
#include "kit/minimap/MiniMapIcon.h"

namespace vantrel {
namespace {

constexpr const char* LAYER = "MiniMap";
// The camera hangs at y = 50 and its far plane is twice that away, so it sees down to y = -50,
// past the ground picture at y = -1.
constexpr float CAMERA_HEIGHT = 50;
/// Texels for each pixel of the screen. The surplus smooths the edges of the roads.
constexpr float OVERSAMPLING = 1.5f;
constexpr int MAX_SIDE = 512;
/// Of the radius: where the icons that stay in view wait.
constexpr float WAITING_SHARE = 0.8f;

}  // namespace

REGISTER_TYPE(MiniMap);

void MiniMap::Describe(Fields& fields) {
    fields("target", target);
    fields("picture", picture, Required);
    fields("icons", icons, Required);
    fields("compass", compass);
    fields("iconPrefab", iconPrefab, Required);
    fields("groundMaterial", groundMaterial, Required);
    fields("radius", radius);
    fields("background", background);
}

void MiniMap::OnCreate() {
    _camera = Node::Create("Minimap camera").Add<Camera>();
    _camera->SetEnabled(false);
    _camera->isOrthographic = true;
    _camera->farClip = 2 * CAMERA_HEIGHT;
    _camera->depth = -10;
    _camera->layers = LayerSet::Of({LAYER});
    _camera->clearing = Camera::Clearing::Color;
    _camera->background = background;
    _camera->drawsShadows = false;
}

void MiniMap::OnDisable() {
    // The camera sits on a node of its own, so it would go on rendering without this.
    if (_camera) _camera->SetEnabled(false);
}

void MiniMap::OnDestroy() {
    if (_camera) _camera->GetNode().Destroy();
    if (_ground) _ground->Destroy();
}

void MiniMap::SetGround(std::shared_ptr<Texture> texture, const Rect& area) {
    if (_ground) _ground->Destroy();
    _ground = Node::Create("Minimap ground");
    _ground->SetLayer(Layers::Index(LAYER));
    // Turned by 90 degrees about x the quad lies flat, and the area's y becomes the world's z. At
    // y = -1 it stays below what the layer shows at y = 0.
    _ground->SetPose({area.Center().x, -1, area.Center().y}, FromEuler(90, 0, 0));
    _ground->SetLocalScale(Vec3(area.Size(), 1));
    auto& renderer = _ground->Add<MeshRenderer>();
    renderer.mesh = Assets::Require<Mesh>("shapes/Quad");
    renderer.shadows = ShadowCasting::Off;
    renderer.SetMaterial(groundMaterial);
    renderer.OwnMaterial().Set("_MainTex", std::move(texture));
}

Vec2 MiniMap::ToMap(Vec3 position) const {
    return ToMap(position, CurrentFrame());
}

MiniMap::Frame MiniMap::CurrentFrame() const {
    // Only the yaw is undone, so a target that pitches or rolls does not skew the map. The target
    // must be set.
    return {target->Position(), Inverse(FromEuler(0, ToEuler(target->Rotation()).y, 0))};
}

Vec2 MiniMap::ToMap(Vec3 position, const Frame& frame) const {
    // With a radius of 150 and no yaw, a target at (10, 0, 20) has the position (85, 0, 20) at
    // (0.5, 0).
    return GroundPlane(frame.undoHeading * (position - frame.center)) / radius;
}

void MiniMap::OnLateFrame() {
    // The picture stays as it is while the game stands still.
    _camera->SetEnabled(target && Time::Scale() > 0);
    if (!target) return;
    AimCamera();
    // Placing the icons leaves the target where it is.
    const Frame frame = CurrentFrame();
    for (const Ref<MiniMapEntity>& entity : MiniMapEntity::Enabled()) PlaceIcon(*entity, frame);
}

void MiniMap::AimCamera() {
    const float yaw = ToEuler(target->Rotation()).y;
    _camera->GetNode().SetPose(Flatten(target->Position()) + UP * CAMERA_HEIGHT, FromEuler(90, yaw, 0));
    _camera->halfHeight = radius;
    if (compass) compass->SetLocalRotation(FromEuler(0, 0, yaw));

    // A picture 200 pixels wide gets 300 texels a side, one of 400 gets 512 instead of 600, and an
    // empty one still gets 1.
    const Int2 size(Clamp(RoundToInt(picture->GetWidget().WorldRect().Width() * OVERSAMPLING), 1, MAX_SIDE));
    if (_camera->target && _camera->PixelSize() == size) return;
    _camera->target = std::make_shared<RenderTarget>(RenderTarget::Layout{.size = size}, "Minimap");
    picture->sprite = Sprite::Of(_camera->target);
}

void MiniMap::PlaceIcon(MiniMapEntity& entity, const Frame& frame) {
    Vec2 place = ToMap(entity.GetNode().Position(), frame);
    // The direction is kept and only the length is cut: (3, 4) becomes (0.48, 0.64).
    if (entity.staysInView && Length(place) > WAITING_SHARE) place *= WAITING_SHARE / Length(place);
    const bool isInView = Length(place) < 1;
    if (isInView && !entity.iconInstance) MakeIcon(entity);
    if (!entity.iconInstance) return;

    Node& icon = entity.iconInstance->GetNode();
    icon.SetActive(isInView);
    if (!isInView) return;
    icon.SetLocalPosition(Vec3(place * icons->Width() / 2.f, 0));
    entity.iconInstance->Show(entity);
}

void MiniMap::MakeIcon(MiniMapEntity& entity) {
    Node& node = Instantiate(entity.iconPrefab ? entity.iconPrefab : iconPrefab, icons->GetNode());
    entity.iconInstance = node.Get<MiniMapIcon>();
    // The new index is the number of icons with a lower depth, hidden ones included, since they
    // hold places among the siblings too. Beside depths 0, 0 and 1, a new icon of depth 1 goes to
    // index 2, under the older one.
    const auto siblings = icons->GetNode().AllInChildren<MiniMapIcon>(Inactive::Include);
    const auto isBehind = [&](const Ref<MiniMapIcon>& other) { return other->depth < entity.iconInstance->depth; };
    node.SetSiblingIndex(static_cast<int>(std::ranges::count_if(siblings, isBehind)));
}

}  // namespace vantrel
