/*
 * Ties the minimap kit to the running game. A target node and a player item are parented to the
 * player's car; the target is turned with the game camera and later in the frame dropped to the
 * ground plane. The icon component reads that same target's rotation to turn its icon relative to
 * the map. The other two components only change opacity, one by distance from the centre, the
 * other over time after a finish.
 */
#include "game/world/map/MiniMapAdapters.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Widget.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/stages/StageAtlas.h"
#include "game/world/stages/StageInventory.h"
#include "kit/minimap/MiniMap.h"
#include "kit/minimap/MiniMapEntity.h"
#include "kit/minimap/MiniMapIcon.h"

namespace vantrel {
namespace {

constexpr float RACER_FADE_DURATION = 1.5f;

}  // namespace

REGISTER_TYPE(MiniMapAutoPlayer);
REGISTER_TYPE(MiniMapEntityPlayer);
REGISTER_TYPE(MiniMapIconTransparency);
REGISTER_TYPE(MiniMapRacerItem);

void MiniMapAutoPlayer::Describe(Fields& fields) {
    fields("playerItemPrefab", playerItemPrefab, Required);
}

void MiniMapAutoPlayer::OnStart() {
    MakeRiders();
    ShowStage();
}

void MiniMapAutoPlayer::ShowStage() {
    const Ref<StageMap> map = StageMap::For(GetNode());
    const auto stage =
        map ? StageInventory::instance().GetStageBySceneName(map->GetNode().GetScene()->Name()) : nullptr;
    // With no inventory entry for the scene, or no picture in it, the minimap's ground stays unset
    // here.
    if (stage && !stage->minimap.empty())
        Get<MiniMap>()->SetGround(Assets::Require<Texture>(stage->minimap.path), map->atlas->mapArea);
}

void MiniMapAutoPlayer::MakeRiders() {
    // Makes only what is gone, so calling it on each frame is cheap while both nodes exist.
    if (!_target) Get<MiniMap>()->target = _target = Node::Create("Minimap target");
    if (!_playerItem) _playerItem = Instantiate(playerItemPrefab);
}

void MiniMapAutoPlayer::OnFrame() {
    if (!CarPhysics::player) return;
    Node& car = CarPhysics::player->GetNode();
    if (GetNode().IsWithin(car)) return;
    MakeRiders();
    for (const Ref<Node>& rider : {_playerItem, _target}) {
        if (rider->Parent() == &car) continue;
        rider->SetParent(car);
        rider->SetPose(car.Position(), car.Rotation());
    }
    // Set after the parenting and in world space, as the target would otherwise turn with the car.
    if (GameCamera::instance) _target->SetRotation(LookRotation(GameCamera::instance->camera->GetNode().Forward()));
}

void MiniMapAutoPlayer::OnLateFrame() {
    if (!_target) return;
    // The reset puts the target back on the car before its height is removed. Without it, the
    // offset left by the last frame, held in the car's space, would swing sideways when the car
    // pitches or rolls.
    _target->SetLocalPosition({});
    _target->SetPosition(Flatten(_target->Position()));
}

const Ref<MiniMap>& MiniMapEntityPlayer::MiniMapOwner() {
    if (!_miniMap) _miniMap = Scenes::Find<MiniMap>();
    return _miniMap;
}

void MiniMapEntityPlayer::OnLateFrame() {
    const Ref<MiniMapIcon> icon = Get<MiniMapEntity>()->iconInstance;
    // The call to MiniMapOwner fills _miniMap, which is read directly from there on, so it has to
    // come first.
    if (!icon || !MiniMapOwner() || !_miniMap->target) return;
    // With the target at 90 degrees and the node at 30, the icon turns by 60.
    const float angle = ToEuler(_miniMap->target->Rotation()).y - ToEuler(GetNode().Rotation()).y;
    icon->image->GetNode().SetLocalRotation(FromEuler(0, 0, angle));
}

void MiniMapIconTransparency::OnStart() {
    if (const Ref<Node> parent = GetNode().Parent()) _parent = parent->Get<Widget>();
    _image = Get<ImageBox>();
    // OnFrame uses both without checking, so it must not run when either is absent.
    if (!_parent || !_image) SetEnabled(false);
}

void MiniMapIconTransparency::OnFrame() {
    const float share = Length(Vec2(GetNode().LocalPosition())) / (_parent->Width() / 2);
    // A share of 0.8 gives full alpha, 0.9 gives 0.6 and just under 1 gives 0.2; from 1 on the
    // image is hidden.
    _image->SetAlpha(share < 1 ? InverseLerp(1.05f, 0.8f, share) : 0);
}

void MiniMapRacerItem::OnEnable() {
    Listen(MissionManager::onMissionCarCrossedFinishLane, [this](CarPhysics& car, FinishLane&) {
        // The flag is only touched for the own car, and the exchange lets just the first crossing
        // start the fade.
        if (_car == &car && !std::exchange(_hasFinished, true)) Start(FadeOut());
    });
}

void MiniMapRacerItem::OnStart() {
    _car = GetNode().InParents<CarPhysics>();
}

Routine MiniMapRacerItem::FadeOut() {
    const Ref<MiniMapEntity> entity = Get<MiniMapEntity>();
    // The wait sits in the loop's step, so the continue below also passes a frame and time runs on
    // without an icon. MoveTowards stops at the duration, so the last pass reaches an opacity of
    // exactly 0.
    for (float elapsed = 0; elapsed < RACER_FADE_DURATION; co_await NextFrame()) {
        elapsed = MoveTowards(elapsed, RACER_FADE_DURATION, Time::Delta());
        if (!entity->iconInstance) continue;
        if (const Ref<ClipPlayer> animator = entity->iconInstance->GetAnimator()) animator->SetEnabled(false);
        entity->iconInstance->SetOpacity(1 - elapsed / RACER_FADE_DURATION);
    }
    entity->SetEnabled(false);
}

}  // namespace vantrel
