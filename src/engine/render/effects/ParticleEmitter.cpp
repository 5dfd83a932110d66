/*
 * Simulates particles on the CPU and draws them as one mesh of camera-facing quads. Each frame
 * `Advance` measures how far the node has moved, moves the particles, removes the dead and then
 * lets `EmitDue` add new ones. `EmitDue` works from the time within the round and from the
 * fraction of a particle left over, which `StartRound` resets. `Collect` builds the mesh anew for
 * each view, because the quads turn towards its camera.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include "engine/render/assets/Mesh.h"
#include "engine/render/frame/RenderSystem.h"

namespace vantrel {
namespace {

constexpr float SIMULATION_STEP = 1.f / 30;
// `EmitDue` divides by the length of a round, so a duration of 0 must not reach it.
constexpr float MIN_DURATION = 0.01f;
/// Metres a second. A node that seems faster was put somewhere else, and leaves no trail on the way.
constexpr float MAX_TRAVEL_SPEED = 300;

}  // namespace

REGISTER_TYPE(ParticleEmitter);

void ParticleEmitter::Burst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

// An emitter that is still emitting keeps its place in the round. Particles left from an earlier
// round stay.
void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : GetNode().AllInChildren<ParticleEmitter>()) {
        if (!emitter->_isEmitting) emitter->StartRound();
    }
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : GetNode().AllInChildren<ParticleEmitter>()) emitter->_isEmitting = false;
}

void ParticleEmitter::Clear() {
    for (const Ref<ParticleEmitter>& emitter : GetNode().AllInChildren<ParticleEmitter>()) emitter->_particles.clear();
}

void ParticleEmitter::Simulate(float seconds) {
    _particles.clear();
    StartRound();
    // The last step takes what remains: 0.05 s makes one step of 1/30 s and one of 1/60 s. The
    // node stands still meanwhile, so `ratePerMetre` adds nothing.
    for (int step = 0; step < CeilToInt(seconds / SIMULATION_STEP); ++step) {
        Advance(std::min(SIMULATION_STEP, seconds - static_cast<float>(step) * SIMULATION_STEP));
    }
}

void ParticleEmitter::StartRound() {
    _isEmitting = true;
    _time = 0;
    _owed = 0;
    // Without this, the way the node went before the round would count as travel and leave a
    // trail.
    _hasLastPosition = false;
}

void ParticleEmitter::Emit(int count) {
    // The limit keeps a huge count from looping long after the list is full; a negative count
    // emits nothing.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Emit(MakeParticle());
}

void ParticleEmitter::Emit(const Particle& particle) {
    // When the list is full the new particle is lost and no old one makes room. Adding at the end
    // keeps the oldest first.
    if (static_cast<int>(_particles.size()) < maxParticles) _particles.push_back(particle);
}

Particle ParticleEmitter::MakeParticle() {
    const auto pick = [&](Vec2 range) { return _random.Between(range.x, range.y); };

    Vec3 position, direction;
    if (shape == Shape::Sphere) {
        direction = _random.Direction();
        // The cube root spreads the particles evenly through the volume. A value of 0.125 gives
        // half the radius, and the inner half of a sphere holds an eighth of its volume.
        position = direction * radius * std::cbrt(_random.Value());
    } else {
        const Vec2 tilt = _random.InCircle() * spread;
        direction = FromEuler(tilt.x, tilt.y, 0) * FORWARD;
        position = shape == Shape::Cone ? Vec3(_random.InCircle() * radius, 0)
                                        : (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * boxSize;
    }

    Particle particle{position, direction * pick(speed)};
    // In world space a particle is on its own from birth, so the node's transform and velocity are
    // applied once, here. In local space it goes on following the node, and `inheritedVelocity`
    // has no effect.
    if (space == Space::World) {
        particle.position = GetNode().PointToWorld(particle.position);
        particle.velocity = GetNode().DirectionToWorld(particle.velocity) + _nodeVelocity * inheritedVelocity;
    }
    particle.lifetime = particle.remaining = pick(lifetime);
    particle.size = pick(size);
    particle.angle = pick(angle);
    particle.spin = pick(spin);
    particle.color = color;
    particle.seed = static_cast<uint32_t>(_random.Bits());
    return particle;
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // Each enabling takes the next number as its seed, so that emitters with equal settings do not
    // all look the same.
    _random = Random(++System::Get<RenderSystem>().effectCount);
    _hasLastPosition = false;
    if (playsOnEnable) StartRound();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleEmitter::OnFrame() {
    if (IsAlive()) {
        Advance(usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    } else {
        // An idle emitter does not track its node. Forgetting the position and the velocity keeps
        // old values out of the next particles.
        _hasLastPosition = false;
        _nodeVelocity = {};
    }
}

void ParticleEmitter::Advance(float delta) {
    // While time stands still nothing may change, and the velocity below is a division by `delta`.
    if (delta <= 0) return;
    const Vec3 position = GetNode().Position();
    Vec3 travel = _hasLastPosition ? position - _lastPosition : Vec3();
    // At 60 frames a second the limit is 5 metres a frame.
    if (Length(travel) > MAX_TRAVEL_SPEED * delta) travel = {};
    _nodeVelocity = travel / delta;
    _lastPosition = position;
    _hasLastPosition = true;

    // The acceleration is given in world space, so for local particles it is turned into the
    // node's frame at every step, as the node may have rotated.
    const Vec3 push = (space == Space::World ? acceleration : GetNode().DirectionToLocal(acceleration)) * delta;
    // The exponential makes drag independent of the frame rate: two half steps keep the same share
    // of the speed as a whole one.
    const float keptSpeed = std::exp(-drag * delta);
    for (Particle& particle : _particles) {
        particle.remaining -= delta;
        particle.velocity = particle.velocity * keptSpeed + push;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    // Written as "not above 0" so that a NaN is removed as well. The order of the rest is kept.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.remaining > 0); });

    // After the loop above, because `EmitDue` itself moves the newborn by their part of the frame.
    if (_isEmitting) EmitDue(delta, travel);
}

void ParticleEmitter::EmitDue(float delta, Vec3 travel) {
    const float round = std::max(duration, MIN_DURATION);
    const float start = _time;
    // A single round is cut off exactly at its end, so a long frame emits no more than the round
    // had left.
    const float end = isLooping ? start + delta : std::min(start + delta, round);

    // At a rate of 100 and a step of 1/30 s, 3.33 are owed: 3 are born and 0.33 is carried over.
    // Whole particles above `maxParticles` are not carried over.
    _owed += rate * (end - start) + ratePerMetre * Length(travel);
    const int count = Clamp(FloorToInt(_owed), 0, maxParticles);
    _owed -= std::floor(_owed);
    // They are born over the whole frame, so that a fast emitter leaves a trail and not a row of clumps.
    for (int i = 0; i < count; ++i) {
        // Of four particles the first is 0.75 of the frame old and the last 0. Each is moved on by
        // its own flight for that time and, in world space, back to where the node was then.
        const float age = static_cast<float>(count - 1 - i) / static_cast<float>(count);
        Particle particle = MakeParticle();
        particle.position += (particle.velocity * delta - (space == Space::World ? travel : Vec3())) * age;
        Emit(particle);
    }

    for (const Burst& burst : bursts) {
        // Counts how often the burst's time, repeated every round, falls from `start` up to but
        // not including `end`. With a round of 1 and a burst at 0, a looping step from 0.95 to
        // 1.05 gives 2 - 1 = 1, and the next one, from 0.05, gives none.
        const int due = CeilToInt((end - burst.time) / round) - CeilToInt((start - burst.time) / round);
        Emit(burst.count * due);
    }
    _time = Wrap(end, round);
    _isEmitting = isLooping || end < round;
}

Bounds ParticleEmitter::WorldBounds() const {
    float growth = 1;
    for (const Curve::Key& key : sizeOverLife.Keys()) growth = std::max(growth, key.value);

    Bounds bounds;
    for (const Particle& particle : _particles) {
        // The full size rather than half of it, since the corners of a rotated sprite reach 0.71
        // of the size from its centre.
        const Vec3 reach = particle.size * growth + glm::abs(particle.velocity) * stretch;
        bounds.Include({particle.position - reach, particle.position + reach});
    }
    return space == Space::World || bounds.IsEmpty() ? bounds : bounds.Transformed(GetNode().WorldMatrix());
}

void ParticleEmitter::Collect(DrawList& list) {
    if (list.GetPurpose() == DrawList::Purpose::Shadows) return;
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    _mesh->Clear();

    const Mat4 toWorld = space == Space::World ? Mat4() : GetNode().WorldMatrix();
    for (const Particle& particle : _particles) {
        // A particle whose lifetime is 0 can still be in the list, because it was added after
        // `Advance` removed the dead.
        if (particle.remaining > 0) AddSprite(particle, toWorld, list.GetView());
    }
    list.Add(*this, *_mesh, {}, _mesh->LocalBounds());
}

void ParticleEmitter::AddSprite(const Particle& particle, const Mat4& toWorld, const View& view) {
    // 0 at birth and 1 at death: with a lifetime of 2 and 0.5 remaining it is 0.75.
    const float age = InverseLerp(particle.lifetime, 0, particle.remaining);
    const float growth = sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(age);
    // Only the scale of the node's x axis counts, so the sprites stay square under an uneven
    // scale.
    const float halfSize = particle.size * growth * Length(toWorld[0]) / 2;
    const Vec3 center = TransformPoint(toWorld, particle.position);

    const Quat facing = view.rotation * AroundAxis(FORWARD, particle.angle);
    Vec3 right = facing * RIGHT * halfSize, up = facing * UP * halfSize;
    if (stretch > 0) {
        const Vec3 ahead = view.isOrthographic ? view.rotation * FORWARD : Normalize(center - view.position);
        const Vec3 flight = ProjectOnPlane(TransformVector(toWorld, particle.velocity), ahead) * stretch;
        // What flies straight at the camera shows no direction and stays an ordinary sprite.
        // Otherwise the flight sets the orientation in place of `angle`: 0.1 wide at 10 m/s across
        // the view with a stretch of 0.05 is 0.1 + 0.5 = 0.6 long.
        if (const Vec3 along = Normalize(flight); along != Vec3()) {
            up = along * halfSize + flight / 2.f;
            right = Cross(along, ahead) * halfSize;
        }
    }

    static const Mesh::Indices QUAD{0, 1, 2, 0, 2, 3};
    // The number of vertices so far is the quad's first index, so this comes before they are
    // added.
    _mesh->AppendTriangles(0, QUAD, static_cast<uint32_t>(_mesh->positions.size()));
    const Color shown = particle.color * colorOverLife.Evaluate(age);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        _mesh->positions.push_back(center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1));
        _mesh->colors.push_back(shown);
        _mesh->uvs.push_back(uv);
    }
}

void ParticleEmitter::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("playsOnEnable", playsOnEnable);
    fields("isLooping", isLooping);
    fields("usesUnscaledTime", usesUnscaledTime);
    fields("duration", duration);
    fields("rate", rate);
    fields("ratePerMetre", ratePerMetre);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("spread", spread);
    fields("boxSize", boxSize);
    fields("space", space);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("angle", angle);
    fields("spin", spin);
    fields("color", color);
    fields("inheritedVelocity", inheritedVelocity);
    fields("acceleration", acceleration);
    fields("drag", drag);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("stretch", stretch);
    fields.Method("Play", this, &ParticleEmitter::Play);
    fields.Method("Stop", this, &ParticleEmitter::Stop);
}

}  // namespace vantrel
