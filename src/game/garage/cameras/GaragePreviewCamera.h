#pragma once

#include "engine/scene/Component.h"
#include "game/garage/customization/GarageCustomizeType.h"

namespace vantrel {

class CarModel;
class Garage;
struct TouchScreenHandlerDragData;

/// The orbit from which one part is looked at. Metres and degrees.
struct GaragePreviewCameraConstraint {
    float distance = 3, minDistance = 2.3f, maxDistance = 4;
    float height = 1;                       ///< Above the part.
    float minHeight = 0.5f, maxHeight = 2;  ///< From `height`.
    float rotation = 0, minRotation = -90, maxRotation = 90;
    float maxZMovement = 0;

    void Describe(Fields& fields);
};

/// Orbits the car, or a part of it, under the player's fingers. At angle 0 it is behind the car, at 90 on its left.
class GaragePreviewCamera : public Component {
public:
    using Constraint = std::shared_ptr<GaragePreviewCameraConstraint>;

    std::string handlerIdent;  ///< Of the `TouchScreenHandler` that it follows.
    Ref<Garage> garage;
    Vec3 target{0, 0.5f, 0};
    bool enableZMovement = true;  ///< The focus slides to the end of the car that is nearer.
    float maxZMovement = 1.6f;
    bool enableConstraintRotation = false;
    float minConstraintRotation = -180, maxConstraintRotation = 180;
    float minCameraDistance = 2.3f, maxCameraDistance = 4;
    float minCameraHeight = 0.5f, maxCameraHeight = 2;  ///< Above the floor.
    float dragSpeedRotateHorizontal = 0.12f;            ///< Degrees a pixel.
    float dragSpeedRotateVertical = 0.02f;              ///< Metres a pixel.
    float dragSpeedZoom = 0.2f;                         ///< Metres a pixel.
    bool enableInertia = true;
    float inertiaFriction = 0.997f;  ///< The share of the coasting speed that outlasts a frame.
    bool rotateAutoEnabled = false;
    float rotateAutoSpeed = 10;  ///< Degrees a second.
    float defaultDistance = 4, defaultHeight = 0.5f, defaultDegrees = 130;
    float blendTime = 0.5f;
    /// For the whole car: `minDistance` counts from its end, and `maxDistance` from there.
    Constraint constraintBodywork;
    Constraint constraintWheel, constraintSpoiler, constraintMuffler, constraintDiffuser, constraintSplitter;
    Constraint constraintSuspension, constraintWideKit, constraintHeadlights, constraintTailLights;
    Constraint constraintLicensePlate;

    void Describe(Fields& fields) override;

    float rotateDegrees() const { return _rotateDegrees; }
    bool IsBlending() const { return _blend.IsRunning(); }

    /// Flies to the part that the menu or item is about, or else to the whole car.
    void SetupConstraint(GarageCustomizeType type);
    void SetTargetWithCarModel(const CarModel& model);
    void DisableConstraint();

    // All of these keep to the present limits.
    void SetCameraRotation(float degrees);
    void RotateCamera(float deltaDegrees) { SetCameraRotation(_rotateDegrees + deltaDegrees); }
    void SetCameraDistance(float distance) { _rotateDistance = Clamp(distance, minCameraDistance, maxCameraDistance); }
    void AddCameraDistance(float delta) { SetCameraDistance(_rotateDistance + delta); }
    void SetCameraHeight(float height) { _rotateHeight = Clamp(height, minCameraHeight, maxCameraHeight); }
    void AddCameraHeight(float delta) { SetCameraHeight(_rotateHeight + delta); }
    void StopRotateInertia() { _rotateInertia = 0; }

private:
    void OnEnable() override;
    void OnStart() override { KeepToLimits(); }
    void OnDisable() override { _blend.Stop(); }
    void OnLateFrame() override;

    /// Calls `handler` for the gestures on its own area, except during a blend.
    template <class Data, class Handler>
    void ListenToTouch(Event<const Data&>& event, Handler handler);
    void OnTouchDrag(const TouchScreenHandlerDragData& drag);

    /// Without a `focus` it is that of the whole car.
    void Frame(const Constraint& constraint, std::optional<Vec3> focus);
    void FrameWholeCar();
    void KeepToLimits();
    Vec3 Focus() const;
    Vec3 OrbitPosition() const;
    void BlendToOrbit(float seconds);

    float _rotateDistance = 3.2f, _rotateHeight = 0.5f, _rotateDegrees = 130;
    float _rotateInertia = 0;  ///< Degrees a second.
    Constraint _currentConstraint;
    RoutineHandle _blend;
};

}  // namespace vantrel
