#pragma once

#include "game/car/model/lights/CarModelLamp.h"

namespace vantrel {

class BillboardLight;

/// Both headlights of a body. A pop-up unit swings out before it lights, and goes dark before it folds away.
class CarModelHeadlight : public CarModelLamp {
public:
    /// The switch was thrown.
    static inline Event<CarModelHeadlight&> onLightsEnabled, onLightsDisabled;
    /// The lamps lit or went dark.
    static inline Event<CarModelHeadlight&> onBillboardsAndBeamsEnabled, onBillboardsAndBeamsDisabled;

    bool isRetractable = false;
    Ref<Node> retractableFromPivot;  ///< A sibling that marks the closed pose,
    Ref<Node> retractableToPivot;    ///< and one that marks the open pose.
    MeshRenderers beamRenderers;     ///< The lenses, unlit.
    std::shared_ptr<Material> beamOnMaterial;
    std::vector<Ref<BillboardLight>> billboards;

    void Describe(Fields& fields) override;

    void EnableLights(bool enable);
    bool AreLightsEnabled() const { return _lightsEnabled; }
    void EnableBillboardsAndBeams(bool enable);

    /// The parents of the unlit lenses and of their lit copies.
    const Ref<Node>& beamRootOff() const { return _beamRootOff; }
    const Ref<Node>& beamRootOn() const { return _beamRootOn; }

private:
    void OnCreate() override;
    void CreateBeams();
    Routine Swing(bool isOpening);
    void Pose();

    Ref<Node> _beamRootOff;
    Ref<Node> _beamRootOn;
    bool _lightsEnabled = false;
    RoutineHandle _swing;
    float _retractableT = 0;  ///< 0 is closed, 1 open.
};

}  // namespace vantrel
