/*
 * Builds gradient noise: the corners of the grid cell around a point are hashed to slopes, and the
 * heights those slopes give at the point are blended with a faded weight. The plain and the tiled
 * plane share `Planar`, with period 0 for no tiling, and `Fractal` sums several layers of `At`.
 */
#include "engine/math/Noise.h"

namespace vantrel::Noise {
namespace {

// Unsigned arithmetic wraps by definition, so negative cells hash as well as positive ones.
uint32_t Hash(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u + static_cast<uint32_t>(x) * 0x85EBCA6Bu + static_cast<uint32_t>(y) * 0xC2B2AE35u +
                 static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h = (h ^ h >> 16) * 0x7FEB352Du;
    h = (h ^ h >> 15) * 0x846CA68Bu;
    return h ^ h >> 16;
}

/// Each component in -1..1.
Vec3 Slope(uint32_t hash) {
    return Vec3(hash & 1023, hash >> 10 & 1023, hash >> 20 & 1023) / 511.5f - 1.f;
}

template <class Vector>
Vector Fade(Vector t) {
    // The first and second derivatives vanish at 0 and 1, so neighbouring cells join without a
    // crease.
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

float Planar(Vec2 point, int period, uint32_t seed) {
    const Vec2 cell = glm::floor(point);
    const Vec2 inside = point - cell;
    // The remainder of a negative index is negative, hence the second step: in period 4, -1
    // becomes 3. The far corner of the last cell wraps to 0, which closes the seam.
    const auto wrap = [period](int index) { return period > 0 ? (index % period + period) % period : index; };
    const auto corner = [&](int x, int y) {
        const uint32_t hash = Hash(wrap(static_cast<int>(cell.x) + x), wrap(static_cast<int>(cell.y) + y), 0, seed);
        return Dot(Vec2(Slope(hash)), inside - Vec2(x, y));
    };
    const Vec2 t = Fade(inside);
    const float blend = Mix(Mix(corner(0, 0), corner(1, 0), t.x), Mix(corner(0, 1), corner(1, 1), t.x), t.y);
    // The slopes are not of unit length, so the blend can reach 1 at a cell's middle; stretched to
    // 1.6, it needs the clamp.
    return Clamp(blend * 1.6f, -1, 1);
}

}  // namespace

float At(Vec2 point, uint32_t seed) {
    return Planar(point, 0, seed);
}

float At(Vec3 point, uint32_t seed) {
    const Vec3 floor = glm::floor(point);
    const glm::ivec3 cell(floor);
    const Vec3 inside = point - floor;
    const Vec3 t = Fade(inside);
    const auto corner = [&](int x, int y, int z) {
        return Dot(Slope(Hash(cell.x + x, cell.y + y, cell.z + z, seed)), inside - Vec3(x, y, z));
    };
    const auto layer = [&](int z) {
        return Mix(Mix(corner(0, 0, z), corner(1, 0, z), t.x), Mix(corner(0, 1, z), corner(1, 1, z), t.x), t.y);
    };
    return Clamp(Mix(layer(0), layer(1), t.z) * 1.5f, -1, 1);
}

float Tiled(Vec2 point, int period, uint32_t seed) {
    return Planar(point, period, seed);
}

float Fractal(Vec2 point, int octaves, uint32_t seed, float gain) {
    float sum = 0, total = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += At(point, seed + octave) * strength;
        total += strength;
        strength *= gain;
        // Noise is 0 at whole coordinates, and doubling keeps them whole. The shift stops such
        // points from being 0 in every octave.
        point = point * 2.f + Vec2(0.37f, 0.71f);
    }
    // Dividing by the summed strengths, 1.75 for three octaves at gain 0.5, keeps the range. No
    // octaves give 0.
    return total > 0 ? sum / total : 0;
}

}  // namespace vantrel::Noise
