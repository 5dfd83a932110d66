#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "game/common/Lists.h"

namespace vantrel {

class Camera;
class ContentLoader;
class ImageBox;
class MissionData;
class SideMissionData;
class Template;
class UIMapItem;
class Widget;
struct TouchScreenHandlerDragData;
struct TouchScreenHandlerPinchData;

/// The picture of the whole stage with what is open on it, to be panned and zoomed. It runs on real time.
class UIMap : public Component {
public:
    static inline Event<> onDiscoverMissionsFinished;

    float defaultScale = 0.65f;  ///< Units of the canvas to a metre.
    float maxScale = 1.3f;
    Ref<Camera> mapCamera;  ///< Only placed here, over the stage.
    Ref<Widget> mapViewport;
    Ref<Widget> mapRect;  ///< Hung from the middle of the viewport.
    Ref<ImageBox> mapImage;
    Ref<Node> markersContainer;
    Ref<Node> playerMarker;  ///< Like every icon, hung from the map's bottom left corner.
    Ref<Node> notAvailable;
    std::shared_ptr<Template> itemPrefab;
    Ref<ContentLoader> contentLoader;

    void Describe(Fields& fields) override;

    /// From the map's bottom left corner.
    Vec2 GetMapLocalPosion(const Node& object) const;
    void SetAvailable(bool available);
    /// Keeps the picture covering the viewport.
    void Constraint();
    void FocusPlayerMarker();
    void RefreshIcons();
    /// The icons of this opening are in place.
    bool IsOpened() const { return _isOpened; }
    /// Flies to each icon in turn and reveals it.
    void DiscoverMissions(Entries<MissionData> missions, Entries<SideMissionData> sideMissions);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTouchDrag(const TouchScreenHandlerDragData& drag);
    void OnTouchPinch(const TouchScreenHandlerPinchData& pinch);

    Routine Open();
    Routine LoadMinimap();
    Routine DiscoverItems(std::vector<std::string> idents);
    Routine DiscoverItem(Ref<UIMapItem> item);

    void AddItem(const Node& object, const std::string& ident, bool isJustUnlocked);
    void AddOtherCars();
    void PlaceIcon(Node& icon, const Node& object) const;

    float Zoom() const;
    void SetZoom(float zoom);
    /// In pixels.
    void MoveMap(Vec2 movement);
    void CenterOn(const Node& icon);
    void PivotOnViewportCenter();

    Bounds _mapBounds = Bounds::Around(Vec3(0), Vec3(1));
    float _mapSize = 10;  ///< Metres along its longer side.
    OrderedMap<std::string, Ref<UIMapItem>> _items;
    bool _isOpened = false;
};

}  // namespace vantrel
