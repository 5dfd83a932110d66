#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class Material;
class MeshRenderer;
class Mission;
class MissionData;

/// Offers a mission in free roam. Its node looks the way in which the player comes back from it.
class MissionMarker : public Component {
public:
    /// Icons of the minimap, for 0 to 3 saved stars.
    using MapItems = std::array<Ref<Node>, 4>;

    static inline Vec3 lastTriggeredMarkerPosition;
    static inline Vec3 lastTriggeredMarkerForward = FORWARD;

    std::shared_ptr<MissionData> data;
    Ref<Node> root;         ///< What is seen. It turns to the camera, and hides while the player is inside.
    Ref<Collider> trigger;  ///< On the marker's own node.
    MapItems itemRaceStars, itemDragStars, itemTimeAttackStars, itemReachScoreStars, itemReachTargetsStars;
    Ref<MeshRenderer> star1, star2, star3;
    std::shared_ptr<Material> starOnMaterial, starOffMaterial;
    Ref<MeshRenderer> rendererIcon;
    Ref<Label> textType, textTitle;

    void Describe(Fields& fields) override;

    void RefreshMiniMap();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnMissionInitialized(Mission& mission);
    int SavedStars() const;
    /// Null for free roam.
    const MapItems* OwnMapItems() const;
};

/// Gathers a stage's markers.
class MissionMarkersActivator : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override { fields("root", root); }
};

}  // namespace vantrel
