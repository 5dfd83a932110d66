/*
 * Each late frame takes every wheel's ground contact and slip and turns them into a strip on the
 * ground and puffs in the air. Soft ground gets ruts and dust in the colour of its soil, and other
 * ground gets rubber and smoke. Each wheel has its own trace, which carries the strip and the
 * unspent part of a puff from one frame to the next.
 */
#include "kit/vehicle/effects/TireTraces.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "kit/vehicle/Vehicle.h"

namespace vantrel {
namespace {

constexpr Color RUBBER{0.03f, 0.03f, 0.035f};

}  // namespace

REGISTER_TYPE(TireTraces);

void TireTraces::Describe(Fields& fields) {
    fields("marks", marks, Required);
    fields("smoke", smoke, Required);
    fields("dust", dust, Required);
    fields("markWidth", markWidth);
    fields("smokeRate", smokeRate);
    fields("dustRate", dustRate);
}

void TireTraces::OnCreate() {
    _vehicle = Get<Vehicle>();
}

void TireTraces::OnLateFrame() {
    if (!_body) _body = Get<RigidBody>();
    const Vec3 velocity = _body->Velocity();
    for (size_t i = 0; i < _traces.size(); ++i) {
        const SprungWheel& wheel = *_vehicle->wheels[i];
        const WheelState& state = wheel.State();
        Trace& trace = _traces[i];
        const float slip = state.CombinedSlip();
        // Off the road the range starts below zero, so a wheel that rolls without slip still
        // leaves a rut of 4/14, about 0.29. The speed factor takes that to nothing when the car
        // stands still.
        const float mark =
            state.IsOffRoad() ? InverseLerp(-4, 10, slip) * Saturate(Length(velocity)) : InverseLerp(1, 7, slip);
        // Without the reset, the next mark would carry on from the strip that ended before the
        // gap.
        if (!state.isGrounded || mark == 0) {
            trace.trail.Reset();
            continue;
        }

        // Under the wheel as it is shown, which is a little behind where the physics has it.
        const Vec3 shown = wheel.GetNode().Position();
        // Drops the shown position along the normal onto the contact plane, so that the mark lies
        // on the ground.
        const Vec3 point = shown - state.normal * Dot(shown - state.point, state.normal);
        const Vec3 thrown = velocity * 0.62f - GetNode().Forward() * (state.forwardSlip * 0.3f);
        // The rear tyres run in the front ones' cloud, so these need to add less.
        const float share = wheel.isSteered && !wheel.isDriven ? 0.25f : 1;

        if (state.IsOffRoad()) {
            const Color soil = state.ground->dustColor;
            const float stirred = Saturate(slip / 10 + Length(velocity) / 40);
            marks->Extend(trace.trail, point, state.normal, markWidth, (soil * 0.4f).WithAlpha(0.6f * mark));
            Puff(*dust, trace, dustRate * stirred * share, point, thrown,
                 Mix(soil, Color::WHITE, 0.25f).WithAlpha(dust->color.a * std::sqrt(stirred)));
        } else {
            // Smoke needs more slip than a mark does. The puff rate follows the root of the heat
            // and the opacity the heat itself, so a heat of 0.25 gives half the puffs at a quarter
            // of the opacity.
            const float heat = InverseLerp(2.5f, 9, slip);
            marks->Extend(trace.trail, point, state.normal, markWidth, RUBBER.WithAlpha(0.75f * mark));
            Puff(*smoke, trace, smokeRate * std::sqrt(heat) * share, point, thrown,
                 smoke->color.WithAlpha(smoke->color.a * heat));
        }
    }
}

void TireTraces::Puff(ParticleEmitter& emitter, Trace& trace, float rate, Vec3 point, Vec3 thrown, Color color) {
    // Fractions are carried over, so the rate holds at any frame rate. At 32 a second and 60
    // frames a second, 0.53 is owed after one frame and 1.07 after two, which emits one puff and
    // keeps 0.07.
    for (trace.owedPuffs += rate * Time::Delta(); trace.owedPuffs >= 1; trace.owedPuffs -= 1) {
        Particle puff = emitter.MakeParticle();
        // It rises as fast as it grows, or the ground would cut it off in a straight line.
        puff.position = point + UP * (0.12f * puff.size) + _random.InSphere() * 0.08f;
        puff.velocity = Flatten(puff.velocity + thrown) + UP * (0.75f * puff.size);
        puff.color = color;
        emitter.Emit(puff);
    }
}

}  // namespace vantrel
