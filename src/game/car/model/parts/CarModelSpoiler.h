#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "game/car/model/parts/CarPartPositions.h"

namespace vantrel {

/// The two ends of a spoiler's feet, in metres in its own space.
struct SpoilerAnchorPoints {
    struct AnchorPoint {
        float y = 0;
        float z = 0;

        void Describe(Fields& fields);

        Vec3 GetLeftPosition(float spacing) const { return {-spacing / 2, y, z}; }
        Vec3 GetRightPosition(float spacing) const { return {spacing / 2, y, z}; }
        Vec3 GetLeftWorldPosition(const Node& spoiler, float spacing) const {
            return spoiler.PointToWorld(GetLeftPosition(spacing));
        }
        Vec3 GetRightWorldPosition(const Node& spoiler, float spacing) const {
            return spoiler.PointToWorld(GetRightPosition(spacing));
        }
    };

    AnchorPoint anchor1;
    AnchorPoint anchor2;
    float width = 1;  ///< Between the feet.

    void Describe(Fields& fields);

    const AnchorPoint& GetLowerZAnchor() const { return anchor1.z < anchor2.z ? anchor1 : anchor2; }
    const AnchorPoint& GetHigherZAnchor() const { return anchor1.z > anchor2.z ? anchor1 : anchor2; }
};

class CarModelSpoiler : public Component {
public:
    SpoilerAnchorPoints anchors;
    float widthPercentage = 1;  ///< The share of the body's `maxSpoilerWidth` to span.
    Bounds bounds = Bounds::Around({}, Vec3(1));
    bool isRetractile = false;
    Ref<Node> retractileFromPivot;  ///< What moves. It is modelled closed.
    Ref<Node> retractileToPivot;    ///< Marks the open pose.
    CarMaterialGroup paintGroup;

    void Describe(Fields& fields) override;

    /// Both take two seconds from wherever it stands, and do nothing to a fixed spoiler.
    void OpenRetractile() { MoveTo(_open); }
    void CloseRetractile() { MoveTo(_closed); }
    bool IsRetractileAnimationPlaying() const { return _retractileAnimation.IsRunning(); }

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;

        static LocalPose Of(const Node& node) { return {node.LocalPosition(), node.LocalRotation()}; }
    };

    void OnCreate() override;
    void MoveTo(LocalPose target);
    Routine Animate(LocalPose target);

    LocalPose _closed;
    LocalPose _open;
    RoutineHandle _retractileAnimation;
};

}  // namespace vantrel
