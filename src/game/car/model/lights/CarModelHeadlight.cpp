/*
 * Switches a body's headlights by showing one of two sets of lenses, unlit or lit, together with
 * the billboards. EnableLights is the switch: fixed lamps change at once, while a pop-up unit
 * starts the Swing routine, which moves the unit frame by frame and changes the lamps at the open
 * end. CreateBeams must have built both lens roots before either path runs.
 */
#include "game/car/model/lights/CarModelHeadlight.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "game/world/lights/BillboardLight.h"

namespace vantrel {

REGISTER_TYPE(CarModelHeadlight);

void CarModelHeadlight::Describe(Fields& fields) {
    CarModelLamp::Describe(fields);
    fields("isRetractable", isRetractable);
    fields("retractableFromPivot", retractableFromPivot);
    fields("retractableToPivot", retractableToPivot);
    fields("beamRenderers", beamRenderers);
    fields("beamOnMaterial", beamOnMaterial);
    fields("billboards", billboards);
}

void CarModelHeadlight::EnableLights(bool enable) {
    if (enable == _lightsEnabled) return;
    if (isRetractable) {
        // Two swings at once would pull _retractableT both ways. The new one goes on from where
        // the old one stopped.
        _swing.Stop();
        _swing = Start(Swing(enable));
    } else {
        EnableBillboardsAndBeams(enable);
    }
    _lightsEnabled = enable;
    (enable ? onLightsEnabled : onLightsDisabled)(*this);
}

// It raises its event on each call, changed or not. A pop-up unit that is switched off halfway
// through opening therefore reports dark lamps that had not been lit.
void CarModelHeadlight::EnableBillboardsAndBeams(bool enable) {
    for (const Ref<BillboardLight>& billboard : billboards) billboard->GetNode().SetActive(enable);
    _beamRootOff->SetActive(!enable);
    _beamRootOn->SetActive(enable);
    (enable ? onBillboardsAndBeamsEnabled : onBillboardsAndBeamsDisabled)(*this);
}

void CarModelHeadlight::OnCreate() {
    CarModelLamp::OnCreate();
    CreateBeams();
    // _retractableT is still 0 here, so the unit starts out closed.
    if (isRetractable) Pose();
}

void CarModelHeadlight::CreateBeams() {
    _beamRootOff = Node::Create("Beam off", GetNode());
    _beamRootOn = Node::Create("Beam on", GetNode());
    _beamRootOn->SetActive(false);

    for (const Ref<MeshRenderer>& beam : beamRenderers) {
        beam->GetNode().SetParent(_beamRootOff);
        Node& lit = Instantiate(beam->GetNode(), _beamRootOn);
        lit.Get<MeshRenderer>()->SetMaterial(beamOnMaterial);
        // The layer that TakeLayerOf spares when a part is fitted to a car.
        lit.SetLayer(Layers::Index("Glow"));
    }
}

Routine CarModelHeadlight::Swing(bool isOpening) {
    if (!isOpening) EnableBillboardsAndBeams(false);
    const float target = isOpening ? 1 : 0;
    while (!IsClose(_retractableT, target)) {
        // The full way takes 1 of Time::Delta(), and a unit turned back at 0.4 takes 0.4.
        _retractableT = MoveTowards(_retractableT, target, Time::Delta());
        Pose();
        co_await NextFrame();
    }
    if (isOpening) EnableBillboardsAndBeams(true);
}

void CarModelHeadlight::Pose() {
    const Node& closed = *retractableFromPivot;
    const Node& open = *retractableToPivot;
    GetNode().SetLocalPosition(Lerp(closed.LocalPosition(), open.LocalPosition(), _retractableT));
    GetNode().SetLocalRotation(Slerp(closed.LocalRotation(), open.LocalRotation(), _retractableT));
}

}  // namespace vantrel
