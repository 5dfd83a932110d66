#include "kit/vehicle/dynamics/Suspension.h"

#include "kit/vehicle/SprungWheel.h"
#include "kit/vehicle/VehicleSettings.h"
#include "kit/vehicle/dynamics/Chassis.h"
#include "kit/vehicle/dynamics/LanesBody.h"

namespace vantrel {
namespace {

constexpr float STEP = Chassis::STEP;
constexpr int ROUNDS = 6;
/// A wheel that a kerb has pushed past its stop lifts the body no faster than this, in m/s.
constexpr float MAX_LIFT_SPEED = 0.5f;

/// The forces are solved for the speed at the end of the step, which keeps any spring and damper stable.
struct Strut {
    float yield = 0;
    float restImpulse = 0;  ///< What the spring gives while the wheel does not move.
    float resistance = 0;   ///< The impulse that each m/s of compression adds.
    float stopSpeed = 0;    ///< The speed of compression that uses up the travel exactly.
    float springImpulse = 0;
    float stopImpulse = 0;
};

float Compression(const WheelCorner& corner) {
    return Clamp(corner.wheel->suspensionDistance - corner.drop, 0, corner.wheel->suspensionDistance);
}

Strut MakeStrut(const Chassis& chassis, const WheelCorner& corner, const WheelCorner& opposite, float antiRoll) {
    const SprungWheel& wheel = *corner.wheel;
    Strut strut{.yield = chassis.Yield(corner.arm, corner.normal)};
    strut.stopSpeed = std::max(corner.drop * Dot(corner.normal, chassis.up) / STEP, -MAX_LIFT_SPEED);
    if (corner.isGrounded) {
        const float twist = opposite.isGrounded ? Compression(corner) - Compression(opposite) : 0;
        strut.restImpulse = wheel.spring * (Compression(corner) + antiRoll * twist / 2) * STEP;
        strut.resistance = (wheel.damper + wheel.spring * STEP / 2) * STEP;
    }
    return strut;
}

void Solve(LanesBody& body, Lanes arm, Lanes normal, Strut& strut) {
    const float before = strut.springImpulse + strut.stopImpulse;
    const float unheldSpeed = -Dot(body.VelocityAt(arm), normal) + before * strut.yield;
    strut.springImpulse =
        std::max((strut.restImpulse + strut.resistance * unheldSpeed) / (1 + strut.resistance * strut.yield), 0.f);
    strut.stopImpulse = std::max((unheldSpeed - strut.stopSpeed) / strut.yield - strut.springImpulse, 0.f);
    body.Push(arm, normal * (strut.springImpulse + strut.stopImpulse - before));
}

}  // namespace

void HoldUpright(Chassis& chassis, const VehicleSettings& settings) {
    // Degrees of lean against the wheels on the ground, from where the assist takes hold to where it is full.
    constexpr float FIRST_LEAN = 8, FULL_LEAN = 20;
    if (chassis.groundedCount == 0 || settings.rollAssist <= 0) return;
    const float share =
        1 - SmoothStep(settings.rollAssistSpeeds.x, settings.rollAssistSpeeds.y, Length(chassis.velocity));
    // Positive when the right side is up.
    const float lean = std::asin(Clamp(Dot(chassis.right, chassis.groundNormal), -1, 1)) * RAD_TO_DEG;
    const float hold = share * SmoothStep(FIRST_LEAN, FULL_LEAN, std::abs(lean));
    const float rate = Dot(chassis.spin, chassis.forward);
    // Only a roll that tips it further is slowed, and no faster than `rollAssist`, so that a heavy blow still rolls
    // it, and it never gains from nothing. Its weight brings it back.
    if (hold <= 0 || rate * lean <= 0) return;
    chassis.spin -= chassis.forward * (Sign(rate) * std::min(std::abs(rate), settings.rollAssist * hold * STEP));
}

void CarryOnSprings(Chassis& chassis, const VehicleSettings& settings) {
    std::array<Strut, 4> struts;
    for (size_t i = 0; i < struts.size(); ++i) {
        struts[i] = MakeStrut(chassis, chassis.corners[i], chassis.corners[i ^ 1], settings.antiRoll);
    }
    LanesBody body{ToLanes(chassis.velocity), ToLanes(chassis.spin), ToLanes(chassis.inverseMass),
                   LanesMatrix(chassis.inverseInertia)};
    std::array<Lanes, 4> arms, normals;
    for (size_t i = 0; i < struts.size(); ++i) {
        arms[i] = ToLanes(chassis.corners[i].arm);
        normals[i] = ToLanes(chassis.corners[i].normal);
    }
    for (int round = 0; round < ROUNDS; ++round) {
        for (size_t i = 0; i < struts.size(); ++i) {
            // Taking the sides in turn keeps what is left unsolved from always pulling one way.
            const size_t corner = i ^ (round & 1);
            if (struts[corner].yield > 0) Solve(body, arms[corner], normals[corner], struts[corner]);
        }
    }
    chassis.velocity = FromLanes(body.velocity);
    chassis.spin = FromLanes(body.spin);
    for (size_t i = 0; i < struts.size(); ++i) {
        chassis.corners[i].load = (struts[i].springImpulse + struts[i].stopImpulse) / STEP;
    }
}

}  // namespace vantrel
