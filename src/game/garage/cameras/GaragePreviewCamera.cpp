/*
 * Keeps an orbit as an angle, a distance and a height around a target, and places the node on it
 * late in each frame. Touches, coasting and automatic rotation change these values through setters
 * that clamp them to the present limits. Choosing a menu or item sets a new target and new limits,
 * then starts a blend to the resulting pose. While the blend runs it alone moves the node, and
 * both gestures and the orbit's own update are ignored. The garage's built model supplies the
 * positions of the parts and the size of the whole car.
 */
#include "game/garage/cameras/GaragePreviewCamera.h"

#include "engine/render/MeshRenderer.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/common/TouchScreenHandler.h"
#include "game/garage/Garage.h"
#include "game/garage/cameras/BlendPose.h"
#include "game/garage/customization/GarageCustomizeButtonInfo.h"

namespace vantrel {

namespace {

constexpr float MAX_COASTING_SPEED = 50;  ///< Degrees a second.
constexpr float ARRIVAL_DURATION = 0.5f;

// What the camera can frame. Several menus may share a subject, as the wheel and wheel paint menus
// do.
enum class Subject {
    WholeCar,
    FrontWheel,
    RearWheel,
    Spoiler,
    Muffler,
    Diffuser,
    Suspension,
    WideKit,
    LicensePlate,
    Splitter,
    Headlights,
    TailLights,
};

/// The codes of a menu's contents follow its own.
Subject SubjectOf(GarageCustomizeType type) {
    using enum GarageCustomizeType;
    // Both ends of a range are included and the first match wins. The lookup depends on the
    // numeric order of `GarageCustomizeType`: a code inserted inside a range takes on its subject,
    // and moving one out of it loses the subject.
    const struct {
        GarageCustomizeType first, last;
        Subject subject;
    } menus[] = {
        {MenuPartWheelFront, WheelFrontBrakeDisc, Subject::FrontWheel},
        {MenuPaintFrontWheels, PaintFrontWheelsMaterial2, Subject::FrontWheel},
        {MenuPartWheelRear, WheelRearBrakeDisc, Subject::RearWheel},
        {MenuPaintRearWheels, PaintRearWheelsMaterial2, Subject::RearWheel},
        {MenuPaintRearWheelsMaterial2, MenuPaintRearWheelsMaterial2, Subject::RearWheel},
        {MenuPartSpoiler, Spoiler, Subject::Spoiler},
        {MenuPartMuffler, Muffler, Subject::Muffler},
        {MenuPartRearDiffuser, RearDiffuser, Subject::Diffuser},
        {MenuPartSuspension, Suspension, Subject::Suspension},
        {MenuPartWideKit, WideKit, Subject::WideKit},
        {MenuPartLicensePlate, MenuPartLicensePlateText, Subject::LicensePlate},
        {MenuPartSplitter, Splitter, Subject::Splitter},
        {MenuPartHeadlights, Headlights, Subject::Headlights},
        {MenuPartTailLights, TailLights, Subject::TailLights},
    };
    for (const auto& menu : menus) {
        if (menu.first <= type && type <= menu.last) return menu.subject;
    }
    // A type outside these ranges isn't an error; it frames the whole car.
    return Subject::WholeCar;
}

/// Between the lamps, level with the front of their glass.
Vec3 FocusOfLamps(const Ref<CarModelLamp>& lamps, Vec3 withoutGlass) {
    // Also keeps the division below from dividing by zero.
    if (!lamps || lamps->glassRenderers.empty()) return withoutGlass;
    Vec3 sum;
    for (const Ref<MeshRenderer>& glass : lamps->glassRenderers) {
        const Bounds bounds = glass->WorldBounds();
        // With x left at 0 the result lies on the centre line. Two glasses with centres at heights
        // 0.6 and 0.7 give a focus at 0.65.
        sum += Vec3(0, bounds.Center().y, bounds.max.z);
    }
    return sum / static_cast<float>(lamps->glassRenderers.size());
}

}  // namespace

REGISTER_TYPE(GaragePreviewCamera);

void GaragePreviewCameraConstraint::Describe(Fields& fields) {
    fields("distance", distance);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("height", height);
    fields("minHeight", minHeight);
    fields("maxHeight", maxHeight);
    fields("rotation", rotation);
    fields("minRotation", minRotation);
    fields("maxRotation", maxRotation);
    fields("maxZMovement", maxZMovement);
}

void GaragePreviewCamera::Describe(Fields& fields) {
    fields("handlerIdent", handlerIdent, Required);
    fields("garage", garage, Required);
    fields("target", target);
    fields("enableZMovement", enableZMovement);
    fields("maxZMovement", maxZMovement);
    fields("enableConstraintRotation", enableConstraintRotation);
    fields("minConstraintRotation", minConstraintRotation);
    fields("maxConstraintRotation", maxConstraintRotation);
    fields("minCameraDistance", minCameraDistance);
    fields("maxCameraDistance", maxCameraDistance);
    fields("minCameraHeight", minCameraHeight);
    fields("maxCameraHeight", maxCameraHeight);
    fields("dragSpeedRotateHorizontal", dragSpeedRotateHorizontal);
    fields("dragSpeedRotateVertical", dragSpeedRotateVertical);
    fields("dragSpeedZoom", dragSpeedZoom);
    fields("enableInertia", enableInertia);
    fields("inertiaFriction", inertiaFriction);
    fields("rotateAutoEnabled", rotateAutoEnabled);
    fields("rotateAutoSpeed", rotateAutoSpeed);
    fields("defaultDistance", defaultDistance);
    fields("defaultHeight", defaultHeight);
    fields("defaultDegrees", defaultDegrees);
    fields("blendTime", blendTime);
    // Required because `SetTargetWithCarModel` reads it unchecked, whereas `Frame` copes with the
    // others being unset.
    fields("constraintBodywork", constraintBodywork, Required);
    fields("constraintWheel", constraintWheel);
    fields("constraintSpoiler", constraintSpoiler);
    fields("constraintMuffler", constraintMuffler);
    fields("constraintDiffuser", constraintDiffuser);
    fields("constraintSplitter", constraintSplitter);
    fields("constraintSuspension", constraintSuspension);
    fields("constraintWideKit", constraintWideKit);
    fields("constraintHeadlights", constraintHeadlights);
    fields("constraintTailLights", constraintTailLights);
    fields("constraintLicensePlate", constraintLicensePlate);
}

template <class Data, class Handler>
void GaragePreviewCamera::ListenToTouch(Event<const Data&>& event, Handler handler) {
    // Since gestures are dropped during a blend, they can't move the orbit away from the pose that
    // the blend is heading for.
    Listen(event, [this, handler](const Data& data) {
        if (!IsBlending() && data.ident == handlerIdent) handler(data);
    });
}

void GaragePreviewCamera::OnEnable() {
    // Each enabling starts afresh from the whole car and the default pose, whatever part was
    // framed before.
    DisableConstraint();
    _rotateDistance = defaultDistance;
    _rotateHeight = defaultHeight;
    _rotateDegrees = defaultDegrees;
    StopRotateInertia();

    ListenToTouch(TouchScreenHandler::OnTouchDrag, [this](const auto& drag) { OnTouchDrag(drag); });
    ListenToTouch(TouchScreenHandler::OnTouchPinch,
                  [this](const auto& pinch) { AddCameraDistance(-pinch.delta * dragSpeedZoom); });
    ListenToTouch(TouchScreenHandler::OnTouchDown, [this](const auto&) { StopRotateInertia(); });
    ListenToTouch(TouchScreenHandler::OnTouchUp, [this](const auto& touch) {
        // The last movement of the finger sets the coasting speed: at 0.12, 100 pixels give 12
        // degrees a second, and 600 would give 72 but are held to 50.
        _rotateInertia = Clamp(touch.delta.x * dragSpeedRotateHorizontal, -MAX_COASTING_SPEED, MAX_COASTING_SPEED);
    });
    ListenToTouch(TouchScreenHandler::OnTouchTap, [this](const auto&) {
        // Automatic rotation can be toggled only while no part is framed.
        if (!_currentConstraint) rotateAutoEnabled = !rotateAutoEnabled;
    });
    Listen(Garage::onCarModelLoadFinished, [this](CarModel& model) {
        // A model that finishes loading while a part is framed must not replace that part's target
        // and limits.
        if (!_currentConstraint) SetTargetWithCarModel(model);
    });
    Listen(Garage::onCustomizeButtonSelected,
           [this](const GarageCustomizeButtonInfo& info) { SetupConstraint(info.customType); });

    // Covers a model that is already built; the listener above covers one that is still loading.
    // It comes before the blend, which takes its end pose from the target.
    if (const Ref<CarModel> model = garage->BuiltModel()) SetTargetWithCarModel(*model);
    BlendToOrbit(ARRIVAL_DURATION);
}

void GaragePreviewCamera::OnTouchDrag(const TouchScreenHandlerDragData& drag) {
    rotateAutoEnabled = false;
    RotateCamera(drag.delta.x * dragSpeedRotateHorizontal);
    AddCameraHeight(-drag.delta.y * dragSpeedRotateVertical);
}

void GaragePreviewCamera::OnLateFrame() {
    // The node belongs to the blend until it ends.
    if (IsBlending()) return;
    if (rotateAutoEnabled) {
        RotateCamera(Time::Delta() * rotateAutoSpeed);
    } else if (enableInertia) {
        RotateCamera(Time::Delta() * _rotateInertia);
    }
    // Applied once a frame, in automatic rotation too: a factor of 0.997 leaves about 0.835 of the
    // speed after 60 frames. Saturating it keeps a setting above 1 from speeding the camera up.
    _rotateInertia *= Saturate(inertiaFriction);
    GetNode().SetPosition(OrbitPosition());
    GetNode().LookAt(Focus());
}

// `fmod` keeps the sign, so the angle lies between -360 and 360 and may need a full turn to be
// comparable with the limits. With limits of 200 and 300, -90 becomes 270 and is kept; without the
// turn it would be clamped to 200. Limits that are both negative work the other way round. Without
// a constraint the angle is free.
void GaragePreviewCamera::SetCameraRotation(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    if (enableConstraintRotation) {
        if (minConstraintRotation >= 0 && maxConstraintRotation >= 0 && degrees < 0) degrees += 360;
        if (minConstraintRotation < 0 && maxConstraintRotation < 0 && degrees > 0) degrees -= 360;
        degrees = Clamp(degrees, minConstraintRotation, maxConstraintRotation);
    }
    _rotateDegrees = degrees;
}

// Passes the current values through their own setters, which brings them inside limits that have
// changed since.
void GaragePreviewCamera::KeepToLimits() {
    SetCameraDistance(_rotateDistance);
    SetCameraRotation(_rotateDegrees);
    SetCameraHeight(_rotateHeight);
}

Vec3 GaragePreviewCamera::Focus() const {
    if (!enableZMovement) return target;
    const float fromBehind = std::abs(AngleDifference(0, _rotateDegrees));
    // From behind, at angle 0, the focus is `maxZMovement` towards the tail; from the front, at
    // 180, it is as far towards the nose; at 90 it is the target itself. At 130 degrees and a
    // maximum of 1.6 it lies about 1 m forward.
    return target + FORWARD * Mix(-maxZMovement, maxZMovement, SmoothStep(0, 180, fromBehind));
}

Vec3 GaragePreviewCamera::OrbitPosition() const {
    // The focus is flattened so that `_rotateHeight` counts from the floor and not from the
    // target. At angle 0 the offset points straight back.
    return Flatten(Focus()) + AroundAxis(UP, _rotateDegrees) * Vec3(0, _rotateHeight, -_rotateDistance);
}

// The end pose is worked out here once, so the target, limits and orbit values must be set before
// the call. An earlier blend is stopped first, or both would move the node.
void GaragePreviewCamera::BlendToOrbit(float seconds) {
    rotateAutoEnabled = false;
    _blend.Stop();
    _blend = Start(BlendPose(GetNode(), OrbitPosition(), LookRotation(Focus() - OrbitPosition()), seconds));
}

void GaragePreviewCamera::SetTargetWithCarModel(const CarModel& model) {
    const Bounds bounds = model.bodywork->GetRenderersLocalBounds();
    const Vec3 half = bounds.HalfSize();
    maxZMovement = half.x;
    target = {bounds.Center().x, std::max(half.y * 0.5f, 0.3f), bounds.Center().z};
    minCameraHeight = constraintBodywork->minHeight;
    maxCameraHeight = minCameraHeight + 2 * half.y;
    minCameraDistance = half.z + constraintBodywork->minDistance;
    maxCameraDistance = minCameraDistance + constraintBodywork->maxDistance;
}

// Frees the angle only. The distance and height limits of the part remain until
// `SetTargetWithCarModel` replaces them.
void GaragePreviewCamera::DisableConstraint() {
    _currentConstraint = nullptr;
    enableConstraintRotation = false;
}

void GaragePreviewCamera::SetupConstraint(GarageCustomizeType type) {
    const Ref<CarModel> model = garage->BuiltModel();
    // `Frame` and `FrameWholeCar` dereference the built model unchecked and rely on this test.
    if (!IsRunning() || !model || !model->bodywork) return;
    const CarModelBodywork& body = *model->bodywork;
    const Node& node = body.GetNode();
    const Vec3 frontWheel = body.frontWheelsPosition.GetLeftWheelWorldPosition(node, 0);
    const Vec3 rearWheel = body.rearWheelsPosition.GetLeftWheelWorldPosition(node, 0);

    switch (SubjectOf(type)) {
        case Subject::WholeCar: return FrameWholeCar();
        case Subject::FrontWheel: return Frame(constraintWheel, frontWheel);
        case Subject::RearWheel: return Frame(constraintWheel, rearWheel);
        case Subject::Spoiler:
            return Frame(constraintSpoiler, body.spoilerPosition.GetCenterAnchorWorldPosition(node) - UP * 0.15f);
        case Subject::Muffler: {
            // With both mufflers enabled the left one is framed; the right one is also the
            // fallback when the left is off.
            const MufflerPosition& muffler =
                body.enableLeftMuffler ? body.leftMufflerPosition : body.rightMufflerPosition;
            return Frame(constraintMuffler, muffler.GetWorldPosition(node));
        }
        case Subject::Diffuser: return Frame(constraintDiffuser, body.rearDiffuserPosition.GetWorldPosition(node));
        // The midpoint between the two left wheels, so that both are in view.
        case Subject::Suspension: return Frame(constraintSuspension, (frontWheel + rearWheel) / 2.f);
        // No focus of its own: it looks at the whole car's target, but within the wide kit's
        // limits.
        case Subject::WideKit: return Frame(constraintWideKit, std::nullopt);
        case Subject::LicensePlate:
            return Frame(constraintLicensePlate, body.licensePlatePosition.GetWorldPosition(node));
        case Subject::Splitter: {
            const SplitterPosition& splitter = body.splitterPosition;
            return Frame(constraintSplitter, splitter.GetWorldCenterPosition(node) + node.Forward() * splitter.length);
        }
        case Subject::Headlights:
            // Without glass to aim at, the focus is a point 2 m ahead of the bodywork's origin and
            // 0.5 m above it.
            return Frame(constraintHeadlights, FocusOfLamps(body.headlights, node.PointToWorld({0, 0.5f, 2})));
        case Subject::TailLights:
            return Frame(constraintTailLights, body.tailLights && body.tailLights->overrideCameraTargetPosition
                                                   ? body.tailLights->GetCameraTargetWorldPosition()
                                                   : FocusOfLamps(body.tailLights, node.PointToWorld({0, 0.5f, -2})));
    }
}

void GaragePreviewCamera::Frame(const Constraint& constraint, std::optional<Vec3> focus) {
    if (constraint && constraint == _currentConstraint) return;
    if (focus) {
        target = *focus;
    } else {
        // Sets distance and height limits as well, which the constraint's own replace below; the
        // order must stay.
        SetTargetWithCarModel(*garage->BuiltModel());
    }
    // With the constraint unset, nothing changes beyond what was set above, and no flight starts.
    if (!constraint) return;

    _currentConstraint = constraint;
    enableConstraintRotation = true;
    _rotateDegrees = constraint->rotation;
    minConstraintRotation = constraint->minRotation;
    maxConstraintRotation = constraint->maxRotation;
    // The constraint's height counts from the part, and its limits count from the resulting
    // height. A target at 0.35 with a height of 1 and limits of -0.5 and 0.5 starts at 1.35 and
    // may move between 0.85 and 1.85.
    _rotateHeight = target.y + constraint->height;
    minCameraHeight = _rotateHeight + constraint->minHeight;
    maxCameraHeight = _rotateHeight + constraint->maxHeight;
    _rotateDistance = constraint->distance;
    minCameraDistance = constraint->minDistance;
    maxCameraDistance = constraint->maxDistance;
    maxZMovement = constraint->maxZMovement;
    BlendToOrbit(blendTime);
}

// The constraint goes first, so that its angle limits no longer clamp, and the car's limits are
// set before the values are fitted to them. Coming from a wheel at distance 3, a car whose minimum
// is 4.5 moves the camera out to 4.5. The angle is kept.
void GaragePreviewCamera::FrameWholeCar() {
    DisableConstraint();
    SetTargetWithCarModel(*garage->BuiltModel());
    KeepToLimits();
    BlendToOrbit(blendTime);
}

}  // namespace vantrel
