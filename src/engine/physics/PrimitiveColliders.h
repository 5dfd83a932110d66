#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace vantrel {

class BoxCollider : public Collider {
public:
    Vec3 Center() const { return _center; }
    Vec3 Size() const { return _size; }
    void SetCenter(Vec3 center);
    void SetSize(Vec3 size);

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<CollisionShape> BuildShape(Vec3 scale) const override;

    Vec3 _center;
    Vec3 _size{1};
};

/// The largest of the node's scales applies to the radius.
class SphereCollider : public Collider {
public:
    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<CollisionShape> BuildShape(Vec3 scale) const override;

    Vec3 _center;
    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }
    Axis GetAxis() const { return _axis; }
    void SetShape(Vec3 center, float radius, float height, Axis axis = Axis::Y);

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<CollisionShape> BuildShape(Vec3 scale) const override;

    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

/// Many boxes as one collider. As a trigger it is entered once and left only when the last box is left.
class BoxUnionCollider : public Collider {
public:
    struct Box {
        Vec3 center;
        Vec3 size{1};
        Quat rotation;

        void Describe(Fields& fields);
    };

    const std::vector<Box>& Boxes() const { return _boxes; }
    void SetBoxes(std::vector<Box> boxes);

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<CollisionShape> BuildShape(Vec3 scale) const override;

    std::vector<Box> _boxes;
};

}  // namespace vantrel
