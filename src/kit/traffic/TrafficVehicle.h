#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class BoxCollider;
class MeshRenderer;
class RigidBody;
class TrafficFlow;
class TrafficVehicleLights;
struct TrafficDriver;

/// A body that keeps up with a driver of the flow, with no more force than tyres would have. So it gives when it is
/// hit, and once it has been pushed out of its lane it stays there, with its hazard lights on.
class TrafficVehicle : public Component {
public:
    /// From the ground up to the body, and as large as the vehicle's footprint. It is solid only once it has stopped
    /// driving.
    Ref<BoxCollider> undercarriage;
    Ref<MeshRenderer> paint;
    Ref<MeshRenderer> distantPaint;  ///< Of its coarser level, if it has one, which takes the same colour.
    std::vector<Color> colors;       ///< It takes one of them each time it sets off.
    std::vector<Ref<Node>> wheels;
    float wheelRadius = 0.33f;
    float haste = 1;  ///< Its share of the speed that a lane allows, give or take.

    void Describe(Fields& fields) override;

    RigidBody& Body() const { return *_body; }
    TrafficVehicleLights& Lights() const { return *_lights; }
    /// Metres across and along.
    Vec2 HalfSize() const;
    /// Null once it has stopped driving.
    const TrafficDriver* Driver() const { return _driver.get(); }
    bool IsDriving() const { return _driver != nullptr; }

    /// Puts it onto a lane, at speed.
    void SetOff(TrafficFlow& flow, int lane, float distance);
    /// For each physics step.
    void Follow(const TrafficFlow& flow);
    /// It becomes a loose body.
    void StopDriving();

private:
    void OnCreate() override;
    void OnDisable() override { LeaveFlow(); }
    void OnFrame() override;

    void LeaveFlow();

    Ref<RigidBody> _body;
    Ref<TrafficVehicleLights> _lights;
    std::shared_ptr<TrafficDriver> _driver;
    float _wheelAngle = 0;
};

}  // namespace vantrel
