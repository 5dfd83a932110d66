/*
 * Lays the stage's picture out in a widget sized in metres, puts icons on it and keeps it covering
 * the viewport. Opening is a routine: it waits a frame, loads the picture, places the icons,
 * centres on the player and only then reports the map as open. Icon positions are shares of the
 * map's size, so the size has to be settled before they are placed. Gestures and centring change
 * the widget's scale, pivot and offset and end in Constraint, which also runs on each frame.
 * Mission icons are kept by ident, so that a later discovery can fly to them.
 */
#include "game/world/map/UIMap.h"

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/common/ContentLoader.h"
#include "game/common/TouchScreenHandler.h"
#include "game/common/TransformParams.h"
#include "game/common/panels/UIFullsceenPanel.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/scenery/MissionMarker.h"
#include "game/world/map/MapBounds.h"
#include "game/world/map/UIMapItem.h"
#include "game/world/side_missions/SideMission.h"
#include "game/world/stages/StageData.h"
#include "kit/minimap/MiniMapEntity.h"

namespace vantrel {
namespace {

constexpr float CAMERA_HEIGHT = 500;
constexpr float ZOOM_PER_PIXEL = 0.001f;
constexpr float CAR_ICON_SIZE = 64;

// Serves world metres and pixels alike, as only the proportion counts: 50 on a side from 0 to 200
// gives 0.25.
Vec2 SharesOf(const Rect& rect, Vec2 point) {
    return {InverseLerp(rect.min.x, rect.max.x, point.x), InverseLerp(rect.min.y, rect.max.y, point.y)};
}

/// The movement along one axis that closes the gaps between the map's edges and the viewport's.
float ClosingMove(float lowGap, float highGap) {
    // A gap is positive where the viewport reaches past the map. A positive sum means that the map
    // is too small to cover this axis, so it is centred: gaps of 30 and 10 give a move of -10,
    // which leaves 20 on both sides.
    if (lowGap + highGap > 0) return (highGap - lowGap) / 2;
    // Here at most one gap is positive, and the move closes just that one: gaps of 20 and -50 give
    // -20, gaps of -50 and 20 give 20, and two negative gaps give 0.
    return lowGap > 0 ? -lowGap : std::max(highGap, 0.f);
}

}  // namespace

REGISTER_TYPE(UIMap);

void UIMap::Describe(Fields& fields) {
    fields("defaultScale", defaultScale);
    fields("maxScale", maxScale);
    fields("mapCamera", mapCamera, Required);
    fields("mapViewport", mapViewport, Required);
    fields("mapRect", mapRect, Required);
    fields("mapImage", mapImage, Required);
    fields("markersContainer", markersContainer, Required);
    fields("playerMarker", playerMarker, Required);
    fields("notAvailable", notAvailable, Required);
    fields("itemPrefab", itemPrefab, Required);
    fields("contentLoader", contentLoader, Required);
}

void UIMap::OnEnable() {
    Listen(TouchScreenHandler::OnTouchDrag, &UIMap::OnTouchDrag);
    Listen(TouchScreenHandler::OnTouchPinch, &UIMap::OnTouchPinch);
    Listen(UIFullsceenPanel::onFullscreenFinished, &UIMap::Constraint);
    Listen(UIFullsceenPanel::onWindowedFinished, &UIMap::Constraint);
    Start(Open());
}

void UIMap::OnDisable() {
    StopRoutines();
    // The flight in DiscoverItem is a tween of its own, which stopping the routines does not
    // cover.
    Tween::StopAll(*this);
}

void UIMap::OnStart() {
    if (const Ref<MapBounds> found = Scenes::Find<MapBounds>()) {
        _mapBounds = found->bounds;
    } else {
        Log::Info("Map bounds not found");
        mapCamera->SetEnabled(false);
    }
    _mapSize = std::max(_mapBounds.Size().x, _mapBounds.Size().z);
}

void UIMap::OnFrame() {
    mapCamera->isOrthographic = true;
    // Half of the longer side above and below the centre fits the whole length into the picture's
    // height.
    mapCamera->halfHeight = _mapSize / 2;
    mapCamera->GetNode().SetPose(Flatten(_mapBounds.Center()) + UP * CAMERA_HEIGHT, FromEuler(90, 0, 0));
    Constraint();
}

Routine UIMap::Open() {
    // Cleared at once, since whoever waits for IsOpened must not take the icons of the last
    // opening for the new ones.
    _isOpened = false;
    // _mapSize, read right after this wait, is measured in OnStart.
    co_await NextFrame();
    mapRect->SetSize(Vec2(_mapSize));
    co_await LoadMinimap();
    RefreshIcons();
    FocusPlayerMarker();
    _isOpened = true;
}

Routine UIMap::LoadMinimap() {
    const auto mission = MissionDataManager::instance ? MissionDataManager::instance->missionData : nullptr;
    const auto stage = mission ? mission->stage() : nullptr;
    // A sprite that is already there, as from an earlier opening, is kept and not loaded again.
    if (!mapImage->sprite && stage && ContentLoader::IsAssetReferenceValid(stage->minimap)) {
        const ContentHandleOf<Sprite> picture = contentLoader->LoadAsset<Sprite>(stage->minimap, "minimap");
        co_await picture.Done();
        mapImage->sprite = picture.Result();
    }
    mapImage->SetEnabled(mapImage->sprite != nullptr);
    if (!mapImage->sprite) {
        SetAvailable(false);
        co_return;
    }
    const Vec2 texels = mapImage->sprite->Size();
    // The shorter side becomes _mapSize and the longer one keeps the proportion: 2048 by 1024
    // texels with a _mapSize of 300 give 600 by 300. Constraint relies on neither side being
    // shorter than _mapSize.
    mapRect->SetSize(texels / std::min(texels.x, texels.y) * _mapSize);
}

void UIMap::SetAvailable(bool available) {
    mapRect->GetNode().SetActive(available);
    notAvailable->SetActive(!available);
}

Vec2 UIMap::GetMapLocalPosion(const Node& object) const {
    const Rect area{GroundPlane(_mapBounds.min), GroundPlane(_mapBounds.max)};
    // With bounds from -100 to 300 along x, an object at 0 has a share of 0.25, which is 100 on a
    // map 400 wide.
    return SharesOf(area, GroundPlane(object.Position())) * mapRect->Size();
}

void UIMap::RefreshIcons() {
    _items = {};
    // The container is emptied on each refresh. The player's marker is only moved below and not
    // made anew, so it must not be a child of this container.
    DestroyChildren(*markersContainer);
    for (const Ref<SideMission>& sideMission : Scenes::FindAll<SideMission>()) {
        const SideMissionData& data = *sideMission->data;
        if (data.IsUnlocked()) AddItem(sideMission->GetNode(), data.ident, data.IsJustUnlocked());
    }
    for (const Ref<MissionMarker>& marker : Scenes::FindAll<MissionMarker>()) {
        const auto& data = marker->data;
        if (data && data->IsUnlocked()) AddItem(marker->GetNode(), data->ident, data->IsJustUnlocked());
    }
    if (CarPhysics::player) {
        const Node& car = CarPhysics::player->GetNode();
        PlaceIcon(*playerMarker, car);
        // The heading is measured about the up axis and applied about the icon's own axis with the
        // sign turned: 90 becomes -90. Flattening first keeps the car's pitch out of the angle.
        playerMarker->SetLocalRotation(AroundAxis(FORWARD, -SignedAngle(FORWARD, Flatten(car.Forward()), UP)));
    }
    AddOtherCars();
}

void UIMap::AddItem(const Node& object, const std::string& ident, bool isJustUnlocked) {
    const Ref<MiniMapEntity> entity = object.InChildren<MiniMapEntity>();
    // An object without an entity gets no icon and no entry in _items, so a discovery passes over
    // it.
    if (!entity) return;
    Node& icon = Instantiate(itemPrefab, markersContainer);
    icon.SetName("Item " + ident);
    PlaceIcon(icon, object);

    const Ref<UIMapItem> item = icon.Get<UIMapItem>();
    item->Show(*entity);
    if (isJustUnlocked) item->SetReadyForDiscover();
    _items[ident] = item;
}

// These icons are built by hand and left out of _items, so they are never discovered. An empty set
// of anchors ties them to the bottom left corner, from which PlaceIcon measures.
void UIMap::AddOtherCars() {
    if (!MissionManager::instance || !MissionManager::instance->currentMission) return;
    for (const Ref<CarPhysics>& car : MissionManager::instance->currentMission->GetCars()) {
        const Ref<MiniMapEntity> entity =
            car && !car->IsPlayer() ? car->GetNode().InChildren<MiniMapEntity>() : nullptr;
        if (!entity) continue;
        Node& icon = Node::Create("Item " + car->GetNode().Name(), markersContainer);
        Widget& widget = icon.Add<Widget>();
        widget.SetAnchors({});
        widget.SetSize(Vec2(CAR_ICON_SIZE));
        ImageBox& image = icon.Add<ImageBox>();
        image.sprite = entity->icon;
        image.color = entity->color;
        PlaceIcon(icon, car->GetNode());
        icon.SetLocalScale(Vec3(0.5f));
    }
}

void UIMap::PlaceIcon(Node& icon, const Node& object) const {
    icon.Get<Widget>()->SetOffset(GetMapLocalPosion(object));
}

float UIMap::Zoom() const {
    return mapRect->GetNode().LocalScale().x;
}

void UIMap::SetZoom(float zoom) {
    // Constraint comes through here on each frame, mostly with the zoom unchanged.
    if (zoom != Zoom()) mapRect->GetNode().SetLocalScale(Vec3(zoom));
}

void UIMap::MoveMap(Vec2 movement) {
    // Less than this is rounding, for which the canvas need not be put together again.
    if (Length(movement) < 0.01f) return;
    // The viewport's scale turns pixels into the canvas's units: at a scale of 2, 30 pixels are 15
    // units.
    mapRect->SetOffset(mapRect->Offset() + movement / Vec2(mapViewport->GetNode().WorldScale()));
}

void UIMap::Constraint() {
    // The least zoom at which the map fills the viewport: 1000 by 600 over a _mapSize of 500 gives
    // 2. If that exceeds maxScale, it becomes the upper limit too, so the range never turns over
    // and covering wins.
    const float covering = std::max(mapViewport->Width(), mapViewport->Height()) / _mapSize;
    SetZoom(Clamp(Zoom(), covering, std::max(covering, maxScale)));

    // Read only after the zoom is set, as scaling changes the map's rectangle and so the gaps.
    const Rect view = mapViewport->WorldRect(), map = mapRect->WorldRect();
    const Vec2 lowGaps = map.min - view.min, highGaps = view.max - map.max;
    MoveMap({ClosingMove(lowGaps.x, highGaps.x), ClosingMove(lowGaps.y, highGaps.y)});
}

void UIMap::OnTouchDrag(const TouchScreenHandlerDragData& drag) {
    MoveMap(drag.delta);
    Constraint();
}

void UIMap::OnTouchPinch(const TouchScreenHandlerPinchData& pinch) {
    // Scaling works about the pivot, so this keeps the point in the middle of the viewport where
    // it is.
    PivotOnViewportCenter();
    // A delta of 100 multiplies the zoom by 1.1, one of -100 by 0.9.
    SetZoom(Zoom() * (1 + pinch.delta * ZOOM_PER_PIXEL));
    Constraint();
}

void UIMap::PivotOnViewportCenter() {
    const Rect before = mapRect->WorldRect();
    mapRect->SetPivot(SharesOf(before, mapViewport->WorldRect().Center()));
    // A new pivot at the same offset shifts the picture. If its left edge went from 100 to 130,
    // this moves it back by 30.
    MoveMap(before.min - mapRect->WorldRect().min);
}

void UIMap::FocusPlayerMarker() {
    SetZoom(defaultScale);
    CenterOn(*playerMarker);
}

void UIMap::CenterOn(const Node& icon) {
    // An icon at 100, 300 on a map of 400 by 400 gives a pivot of 0.25, 0.75. With no offset, that
    // point lies in the middle of the viewport. Near an edge, Constraint then pulls the map back
    // and the icon ends up off centre.
    mapRect->SetPivot(SharesOf({{}, mapRect->Size()}, icon.Get<Widget>()->Offset()));
    mapRect->SetOffset({});
    Constraint();
}

void UIMap::DiscoverMissions(Entries<MissionData> missions, Entries<SideMissionData> sideMissions) {
    std::vector<std::string> idents;
    for (const auto& mission : missions) idents.push_back(mission->ident);
    for (const auto& sideMission : sideMissions) idents.push_back(sideMission->ident);
    Start(DiscoverItems(std::move(idents)));
}

Routine UIMap::DiscoverItems(std::vector<std::string> idents) {
    for (const std::string& ident : idents) {
        // An ident without an icon yields an empty reference and is skipped, without any wait.
        if (const Ref<UIMapItem> item = _items[ident]) co_await DiscoverItem(item);
    }
    co_await RealSeconds(0.5f);
    onDiscoverMissionsFinished();
}

Routine UIMap::DiscoverItem(Ref<UIMapItem> item) {
    const Vec2 fromOffset = mapRect->Offset(), fromPivot = mapRect->Pivot();
    // Jumps to the goal just to read the pivot and offset there, limits included. The call of
    // fly(0) goes back before the routine first waits, so the jump is not seen.
    CenterOn(item->GetNode());
    const Vec2 toOffset = mapRect->Offset(), toPivot = mapRect->Pivot();
    const auto fly = [=, this](float progress) {
        mapRect->SetPivot(Lerp(fromPivot, toPivot, progress));
        mapRect->SetOffset(Lerp(fromOffset, toOffset, progress));
    };
    fly(0);
    // The icon may be destroyed by a refresh during the flight, hence the check. The routine
    // doesn't await the tween but waits a fixed time, which leaves room for the reveal before the
    // next flight.
    Tween::Drive(*this, 1, fly).Unscaled().WhenFinished([item] {
        if (item) item->Discover();
    });
    co_await RealSeconds(2);
}

}  // namespace vantrel
