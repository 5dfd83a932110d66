/*
 * Places the muffler, splitter and rear diffuser on a car body, and lists their fields for the
 * type system. Each `FitTo` reads a mount given in the body's space and the part's own anchor,
 * then writes the local pose of the part's node. As the results are local, they hold only while
 * the part is a direct child of the body.
 */
#include "game/car/model/parts/CarModelBoltOns.h"

#include "engine/render/MeshRenderer.h"

namespace vantrel {

REGISTER_TYPE(CarModelMuffler);
REGISTER_TYPE(CarModelSplitter);
REGISTER_TYPE(CarModelRearDiffuser);

void MufflerAnchorPoint::Describe(Fields& fields) {
    fields("anchor", anchor);
    fields("width", width);
    fields("height", height);
}

void MufflerExhaustPoint::Describe(Fields& fields) {
    fields("position", position);
    fields("angleX", angleX);
    fields("angleY", angleY);
}

Vec3 MufflerExhaustPoint::GetWorldDirection(const Node& muffler) const {
    // Through the matrix, so that a mirrored muffler blows the mirrored way.
    return Normalize(TransformVector(muffler.WorldMatrix(), FromEuler(angleX, angleY, 0) * -FORWARD));
}

void CarModelMuffler::Describe(Fields& fields) {
    fields("anchor", anchor);
    fields("exhaustPoints", exhaustPoints);
}

void CarModelMuffler::FitTo(const MufflerPosition& mount, bool isMirrored) {
    const bool isHung = mount.alignment == MufflerPosition::Alignment::Top;
    const Vec3 point = isHung ? anchor.GetLocalTopAnchor() : anchor.GetLocalCenterAnchor();
    // A mirrored muffler is flipped by a negative x scale, so the anchor's x must change sign with
    // it. An anchor at x = 0.1 on a mount at x = 0.5 puts the node at 0.4, or at 0.6 when
    // mirrored.
    const Vec3 scale(isMirrored ? -1 : 1, 1, 1);

    Node& node = GetNode();
    node.SetLocalScale(scale);
    node.SetLocalPosition(mount.position - point * scale);
    // The half turn is added to the mount's own angle, so the default of 180 comes to 360 and
    // leaves the muffler unturned.
    node.SetLocalRotation(FromEuler(-mount.angleX, mount.angleY + 180, 0));
}

void SplitterAnchorPoint::Describe(Fields& fields) {
    fields("y", y);
    fields("z", z);
    fields("width", width);
    fields("length", length);
}

void CarModelSplitter::Describe(Fields& fields) {
    fields("anchor", anchor);
    fields("wideKitTargets", wideKitTargets);
}

void CarModelSplitter::FitTo(const SplitterPosition& mount) {
    // Height follows the width ratio so that the profile keeps its proportions, while length is
    // fitted on its own. A part 2 m wide on a mount of 1.8 m gets 0.9 in x and y. The anchor's
    // width and length are divisors and must not be zero.
    const float across = mount.width / anchor.width;
    const Vec3 scale(across, across, mount.length / anchor.length);
    GetNode().SetLocalScale(scale);
    GetNode().SetLocalPosition(mount.GetLocalLeftPosition() - anchor.GetLocalLeftAnchor() * scale);
}

void RearDiffuserAnchorPoint::Describe(Fields& fields) {
    fields("y", y);
    fields("z", z);
    fields("isWidthScale", isWidthScale);
    fields("width", width);
}

void CarModelRearDiffuser::Describe(Fields& fields) {
    fields("anchor", anchor);
}

void CarModelRearDiffuser::FitTo(const RearDiffuserPosition& mount) {
    if (anchor.isWidthScale) GetNode().SetLocalScale({mount.width / anchor.width, 1, 1});
    // The anchor needs no scaling here: only x is ever stretched, and the anchor's x is 0.
    GetNode().SetLocalPosition(mount.GetLocalPosition() - anchor.GetLocalAnchor());
}

}  // namespace vantrel
