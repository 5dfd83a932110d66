/*
 * Gives a wheel its round collision shape and poses its visible nodes between physics steps. Show
 * has TakeAim work out one pose from the wheel's state, which is only read here, and then applies
 * it to the nodes, in world space or within the parent that they share.
 */
#include "kit/vehicle/SprungWheel.h"

#include <bit>

#include "engine/physics/shapes/ConvexShape.h"

namespace vantrel {

REGISTER_TYPE(SprungWheel);

void SprungWheel::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("radius", _radius);
    fields("spinningNode", spinningNode);
    fields("caliperNode", caliperNode);
    fields("isSteered", isSteered);
    fields("isDriven", isDriven);
    fields("bumpTravel", bumpTravel);
    fields("suspensionDistance", suspensionDistance);
    fields("spring", spring);
    fields("damper", damper);
}

void SprungWheel::SetShape(Vec3 center, float radius) {
    _center = center;
    _radius = radius;
    MarkShapeChanged();
}

std::unique_ptr<CollisionShape> SprungWheel::BuildShape(Vec3 scale) const {
    // A single point with a radius round it, so a sphere. The scale moves the centre but leaves
    // the radius as it is.
    return std::make_unique<ConvexShape>(Convex::Rounded({_center * scale}, _radius));
}

void SprungWheel::Show() {
    const Aim aim = TakeAim();
    // Stays null unless both nodes are set, so the shortcut below can use them unchecked.
    const Ref<Node> parent = caliperNode && spinningNode ? caliperNode->Parent() : nullptr;
    // Siblings, as they usually are, share the way into their parent's space.
    if (parent && parent == spinningNode->Parent()) return ShowUnder(*parent, aim, parent->PointToLocal(aim.position));
    if (caliperNode) caliperNode->SetPose(aim.position, aim.steered);
    if (spinningNode) spinningNode->SetPose(aim.position, aim.steered * AroundAxis(RIGHT, _spinAngle));
}

// Call it once a frame, as each call advances the spin by the frame's time. The drop counts down
// from the top of the travel: with a bumpTravel of 0.095, a drop of 0.15 puts the wheel 0.055 m
// below its centre.
SprungWheel::Aim SprungWheel::TakeAim() {
    _spinAngle = Wrap(_spinAngle + _state.angularVelocity * RAD_TO_DEG * Time::Delta(), 360);
    const float drop = Mix(_previousDrop, _state.drop, Time::StepFraction());
    const Vec3 position = GetNode().PointToWorld(_center + UP * (bumpTravel - drop));
    // The angle changes only in physics steps, and never for a wheel that is not steered.
    if (!_steering || std::bit_cast<uint32_t>(_steering->first) != std::bit_cast<uint32_t>(_state.steerAngle))
        _steering.emplace(_state.steerAngle, AroundAxis(UP, _state.steerAngle));
    return {position, GetNode().Rotation() * _steering->second};
}

void SprungWheel::ShowUnder(const Node& parent, const Aim& aim, Vec3 local) {
    const Quat undo = Inverse(parent.Rotation());
    caliperNode->SetLocalPosition(local);
    caliperNode->SetLocalRotation(undo * aim.steered);
    spinningNode->SetLocalPosition(local);
    // The spin is multiplied on the right, so it turns about the axle as already steered.
    spinningNode->SetLocalRotation(undo * (aim.steered * AroundAxis(RIGHT, _spinAngle)));
}

}  // namespace vantrel
