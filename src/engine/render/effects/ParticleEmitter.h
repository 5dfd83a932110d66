#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace vantrel {

class Mesh;

struct Particle {
    Vec3 position;  ///< In the emitter's `space`, like the velocity.
    Vec3 velocity;
    float lifetime = 1;   ///< Seconds, from birth.
    float remaining = 1;  ///< It dies at 0.
    float size = 1;       ///< Metres across.
    float angle = 0;
    float spin = 0;  ///< Degrees a second.
    Color color = Color::WHITE;
    uint32_t seed = 0;
};

/// Emits, moves and draws sprites that face the camera. Each `Vec2` is a range, from which every particle draws its own
/// value; in a file one number serves for both ends.
class ParticleEmitter : public Renderer {
public:
    enum class Shape {
        Cone,    ///< From a disc of `radius`, within `spread` of +z.
        Sphere,  ///< From within `radius`, outwards.
        Box,     ///< From within `boxSize`, within `spread` of +z.
    };
    enum class Space { World, Local };

    struct Burst {
        float time = 0;
        int count = 10;

        void Describe(Fields& fields);
    };

    bool playsOnEnable = true;
    bool isLooping = true;
    bool usesUnscaledTime = false;
    float duration = 1;  ///< Seconds of one round of emission.
    float rate = 10;     ///< Particles a second.
    float ratePerMetre = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    Shape shape = Shape::Cone;
    float radius = 0;
    float spread = 20;  ///< Degrees.
    Vec3 boxSize{1};
    Space space = Space::World;

    Vec2 lifetime{1}, speed{1}, size{1}, angle{0}, spin{0};
    Color color = Color::WHITE;
    float inheritedVelocity = 0;  ///< The share of the node's own.
    Vec3 acceleration;            ///< In the world: gravity, buoyancy, wind.
    float drag = 0;               ///< Per second.
    Curve sizeOverLife;           ///< A factor; without keys, 1.
    Gradient colorOverLife;
    float stretch = 0;  ///< Seconds of its flight over which a sprite is drawn out, for sparks and rain.

    /// These three also reach the emitters on active nodes below. `Play` starts a round from its beginning, unless one
    /// is running; after `Stop` the particles live out their time.
    void Play();
    void Stop();
    void Clear();
    /// Starts afresh and runs that long at once.
    void Simulate(float seconds);

    bool IsEmitting() const { return _isEmitting; }
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }

    /// At once, playing or not.
    void Emit(int count);
    /// A particle as the settings would make it now, to be adjusted and given to `Emit`.
    Particle MakeParticle();
    void Emit(const Particle& particle);
    /// The live particles, oldest first, to be read and changed.
    std::vector<Particle>& Particles() { return _particles; }

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void StartRound();
    void Advance(float delta);
    void EmitDue(float delta, Vec3 travel);
    void AddSprite(const Particle& particle, const Mat4& toWorld, const View& view);

    std::vector<Particle> _particles;
    std::shared_ptr<Mesh> _mesh;
    Random _random;
    Vec3 _lastPosition;
    Vec3 _nodeVelocity;
    float _time = 0;
    float _owed = 0;  ///< The fraction of a particle that is not yet emitted.
    bool _isEmitting = false;
    bool _hasLastPosition = false;
};

}  // namespace vantrel
