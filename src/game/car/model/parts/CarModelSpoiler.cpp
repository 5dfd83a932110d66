/*
 * Slides a retractile spoiler between its closed and open poses. `OnCreate` records both poses
 * before anything moves, and opening or closing then starts a routine that carries the moving
 * pivot to one of them over several frames. A fixed spoiler returns early everywhere, so its
 * pivots may stay empty.
 */
#include "game/car/model/parts/CarModelSpoiler.h"

#include "engine/render/MeshRenderer.h"

namespace vantrel {

REGISTER_TYPE(CarModelSpoiler);

namespace {

constexpr float RETRACTILE_SECONDS = 2;

}  // namespace

void SpoilerAnchorPoints::AnchorPoint::Describe(Fields& fields) {
    fields("y", y);
    fields("z", z);
}

void SpoilerAnchorPoints::Describe(Fields& fields) {
    fields("anchor1", anchor1);
    fields("anchor2", anchor2);
    fields("width", width);
}

void CarModelSpoiler::Describe(Fields& fields) {
    fields("anchors", anchors);
    fields("widthPercentage", widthPercentage);
    fields("bounds", bounds);
    fields("isRetractile", isRetractile);
    fields("retractileFromPivot", retractileFromPivot);
    fields("retractileToPivot", retractileToPivot);
    fields("paintGroup", paintGroup);
}

void CarModelSpoiler::OnCreate() {
    if (!isRetractile) return;
    _closed = LocalPose::Of(*retractileFromPivot);
    // This pose is later written to the moving pivot as a local one, so both pivots need the same
    // parent space.
    _open = LocalPose::Of(*retractileToPivot);
}

void CarModelSpoiler::MoveTo(LocalPose target) {
    if (!isRetractile) return;
    // Without this, an opening and a closing routine could both write to the pivot in the same
    // frame.
    _retractileAnimation.Stop();
    _retractileAnimation = Start(Animate(target));
}

// The target is taken by value because the routine lives on after `MoveTo` has returned.
Routine CarModelSpoiler::Animate(LocalPose target) {
    const LocalPose from = LocalPose::Of(*retractileFromPivot);
    for (float elapsed = 0; elapsed < RETRACTILE_SECONDS;) {
        elapsed += Time::Delta();
        const float t = elapsed / RETRACTILE_SECONDS;
        retractileFromPivot->SetLocalPosition(Lerp(from.position, target.position, t));
        retractileFromPivot->SetLocalRotation(Slerp(from.rotation, target.rotation, t));
        co_await NextFrame();
    }
}

}  // namespace vantrel
