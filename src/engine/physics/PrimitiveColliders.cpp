/*
 * Builds the convex shapes of the simple colliders from their described fields. The fields hold
 * unscaled values, and `BuildShape` applies the node's scale to them each time that it makes a
 * shape. The setters store their values and then call `MarkShapeChanged`, since a shape that is
 * already built does not read the fields again.
 */
#include "engine/physics/PrimitiveColliders.h"

#include "engine/physics/shapes/ConvexShape.h"

namespace vantrel {

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);
REGISTER_TYPE(BoxUnionCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("size", _size);
}

void BoxCollider::SetCenter(Vec3 center) {
    _center = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    MarkShapeChanged();
}

std::unique_ptr<CollisionShape> BoxCollider::BuildShape(Vec3 scale) const {
    return std::make_unique<ConvexShape>(Convex::Box({_center * scale, {}}, _size * scale));
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("radius", _radius);
}

std::unique_ptr<CollisionShape> SphereCollider::BuildShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    // A sphere cannot be stretched unevenly, so the largest scale wins: radius 0.5 at scale (1,
    // -3, 2) gives 1.5. The absolute value keeps a mirrored node from giving a negative radius.
    const float radius = _radius * std::max({stretch.x, stretch.y, stretch.z});
    return std::make_unique<ConvexShape>(Convex::Rounded({_center * scale}, radius));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("radius", _radius);
    fields("height", _height);
    fields("axis", _axis);
}

void CapsuleCollider::SetShape(Vec3 center, float radius, float height, Axis axis) {
    _center = center;
    _radius = radius;
    _height = height;
    _axis = axis;
    MarkShapeChanged();
}

std::unique_ptr<CollisionShape> CapsuleCollider::BuildShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    const int along = static_cast<int>(_axis);
    // The radius follows the two axes across the capsule. For `Axis::Y`, which is 1, those are 2
    // and 0, so Z and X.
    const float radius = _radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    Vec3 toEnd;
    // From the centre to the middle of an end cap. Height 2 and radius 0.5 at scale 1 give 0.5, so
    // the tips lie 1 from the centre. When the height is less than twice the radius this is 0, and
    // the capsule becomes a sphere.
    toEnd[along] = std::max(_height * stretch[along] / 2 - radius, 0.f);
    return std::make_unique<ConvexShape>(Convex::Rounded({_center * scale - toEnd, _center * scale + toEnd}, radius));
}

void BoxUnionCollider::Box::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
    fields("rotation", rotation);
}

void BoxUnionCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("boxes", _boxes);
}

void BoxUnionCollider::SetBoxes(std::vector<Box> boxes) {
    _boxes = std::move(boxes);
    MarkShapeChanged();
}

std::unique_ptr<CollisionShape> BoxUnionCollider::BuildShape(Vec3 scale) const {
    // A union without boxes has no shape.
    if (_boxes.empty()) return nullptr;
    std::vector<Convex> pieces;
    // The scale goes in separately, because it acts along the node's axes and a turned box has
    // others, so it cannot be multiplied into the size.
    for (const Box& box : _boxes) pieces.push_back(Convex::Box({box.center, box.rotation}, box.size, scale));
    return std::make_unique<ConvexShape>(std::move(pieces));
}

}  // namespace vantrel
