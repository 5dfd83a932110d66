/*
 * Paint fills one grid of weights per ground layer, and Light and ColorAt read those weights
 * afterwards. Paint covers everything with the first layer, lets each coat, the slopes and the
 * roads work on what the earlier steps left, then counts tufts, lays the lake's bed and softens
 * the grids. Light bakes a picture with the ground's tone in its colours and the sunlight in its
 * alpha, into which each shade then casts its shadow. A Habitat decides how strongly a coat takes
 * at a place.
 */
#include "tools/bake/stage/land/GroundCover.h"

#include "engine/math/Noise.h"
#include "tools/bake/Oven.h"

namespace vantrel {
namespace {

/// Metres.
constexpr float FURROW_SPACING = 9, SUN_REACH = 700;
/// How much of the sun a tree or a building takes from the ground.
constexpr float SHADE_STRENGTH = 0.72f;

void Soften(Grid<uint8_t>& splat) {
    // Reading from a copy keeps the result independent of the scan's order. The cell counts twice
    // and its four neighbours once, and the 3 rounds the sixth: a lone 255 becomes 85 and gives
    // each neighbour 43. Cells on the border keep their weight.
    const Grid<uint8_t> sharp = splat;
    for (int z = 1; z + 1 < splat.side; ++z) {
        for (int x = 1; x + 1 < splat.side; ++x) {
            const int around = sharp.At(x - 1, z) + sharp.At(x + 1, z) + sharp.At(x, z - 1) + sharp.At(x, z + 1);
            splat.At(x, z) = (around + 2 * sharp.At(x, z) + 3) / 6;
        }
    }
}

float SunlightAt(const AuthoredTerrain& terrain, Vec2 place, Vec3 towardsSun) {
    const Vec3 start = AtHeight(place, terrain.HeightAt(place) + 0.6f);
    float light = 1;
    for (float distance = 5; distance < SUN_REACH && light > 0; distance *= 1.3f) {
        const Vec3 point = start + towardsSun * distance;
        // The narrowest clearance along the ray decides, measured against a penumbra that widens
        // with distance. At 100 m, clearing the ground by 8 m gives 0.5 + 8 / 16 = 1, grazing it
        // gives 0.5, and passing 8 m beneath it gives 0.
        light = std::min(light, 0.5f + (point.y - terrain.HeightAt(GroundPlane(point))) / (distance * 0.16f));
    }
    return Saturate(light);
}

/// Above 0 on a crest and below it in a hollow.
float Prominence(const AuthoredTerrain& terrain, Vec2 place, float reach) {
    float around = 0;
    for (const Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        around += terrain.HeightAt(place + step * reach);
    // Dividing by the reach makes this a slope, so that different reaches compare: 2 m above the
    // mean at a reach of 8 m is 0.25.
    return (terrain.HeightAt(place) - around / 4) / reach;
}

void CastShade(const AuthoredTerrain& terrain, Image& shading, const GroundCover::Shade& shade, Vec3 towardsSun) {
    // How far the shadow moves over the ground, away from the sun, for each metre of height. The
    // sun must stand above the horizon, since this divides by its height.
    const Vec2 foot = GroundPlane(shade.position), perMetre = GroundPlane(towardsSun) / -towardsSun.y;
    // The shadow is a capsule between two heights on the thing. With a radius of 3 and a height of
    // 10 they are 3 and 7; with a radius of 6 they are 4 and 6, as the 0.4 and 0.6 keep them in
    // order for wide, low things.
    const Vec3 from = AtHeight(foot + perMetre * std::min(shade.radius, shade.height * 0.4f), 0);
    const Vec3 to = AtHeight(foot + perMetre * std::max(shade.height - shade.radius, shade.height * 0.6f), 0);
    // Covers both the shadow, which ends 1 m past the radius, and the hollow round the foot, which
    // ends at 1.5 radii.
    const float margin = shade.radius * 1.6f + 2;
    const Int2 low = terrain.CellOf(glm::min(foot, GroundPlane(to)) - margin, shading.size.x);
    const Int2 high = terrain.CellOf(glm::max(foot, GroundPlane(to)) + margin, shading.size.x);
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec3 point = AtHeight(terrain.PlaceOfCell(x, z, shading.size.x), 0);
            const float shadow =
                SmoothStep(1, -1.5f, Distance(point, ClosestOnSegment(point, from, to)) - shade.radius);
            const float hollow = SmoothStep(shade.radius * 1.5f, 0, Distance(GroundPlane(point), foot));
            const Color color = shading.Get(x, z);
            // Taking the least alpha keeps overlapping shadows from adding up, so two full ones
            // still leave 0.28 of the sun. The darkening at the foot does multiply.
            shading.Set(x, z, (color * (1 - 0.14f * hollow)).WithAlpha(std::min(color.a, 1 - SHADE_STRENGTH * shadow)));
        }
    }
}

}  // namespace

void Habitat::Describe(Fields& fields) {
    fields("area", area);
    fields("heights", heights);
    fields("patchSize", patchSize);
    fields("patchShare", patchShare);
    fields("seed", seed);
}

float Habitat::At(Vec2 place, float height) const {
    float share = area.empty() ? 1 : SmoothStep(2, -2, area.DistanceTo(place, 2));
    if (share == 0) return 0;
    // The limits blur and wander more the higher the place is. At 100 m the blur is 5 m, so the
    // fade runs from 5 m outside a limit to 5 m inside it, and the noise is scaled by 15 m.
    const float blur = 0.05f * height, wobbled = height + 3 * blur * Noise::Fractal(place / 40.f, 2, seed + 1);
    share *= SmoothStep(-blur, blur, std::min(wobbled - heights.x, heights.y - wobbled));
    if (patchSize > 0)
        share *= SmoothStep(-0.07f, 0.07f, Noise::Fractal(place / patchSize, 3, seed) + (patchShare - 0.5f) * 0.9f);
    return share;
}

void GroundCover::Layer::Describe(Fields& fields) {
    TerrainLayer::Describe(fields);
    fields("surface", surface);
    fields("grass", grass);
}

void GroundCover::Coat::Describe(Fields& fields) {
    // The habitat's fields stand beside the coat's own in the data, not nested, so their names
    // must stay distinct.
    habitat.Describe(fields);
    fields("layer", layer, Required);
    fields("strength", strength);
    fields("roadMargin", roadMargin);
    fields("furrows", furrows);
}

void GroundCover::Describe(Fields& fields) {
    fields("layers", layers, Required);
    fields("coats", coats);
    fields("slopes", slopes);
    fields("sunRotation", sunRotation);
}

int GroundCover::IndexOf(const std::string& layer) const {
    const auto found = std::ranges::find(layers, layer, &Layer::name);
    if (found == layers.end()) throw DataError(fmt::format("there is no ground layer \"{}\"", layer));
    return static_cast<int>(found - layers.begin());
}

void GroundCover::Paint(AuthoredTerrain& terrain, const RoadNetwork& network, const RoadField& roadField,
                        const std::optional<LakeDesign>& lake) const {
    HeightField& field = terrain.field;
    const int side = field.CellCount();
    field.splats.assign(layers.size(), Grid<uint8_t>(side));
    field.splats[0] = Grid<uint8_t>(side, 255);
    for (const Coat& coat : coats) {
        const int layer = IndexOf(coat.layer);
        ParallelFor(side, [&](int z) {
            for (int x = 0; x < side; ++x) {
                const Vec2 place = terrain.PlaceOfCell(x, z, side);
                if (coat.roadMargin > 0 && roadField.ClearanceAt(place) < coat.roadMargin) continue;
                terrain.Paint(x, z, layer, coat.strength * coat.habitat.At(place, terrain.HeightAt(place)));
            }
        });
    }
    slopes.ModifyTerrain(&terrain);
    for (const Road& road : network.roads) {
        if (road.style.splat) road.style.splat->ModifyTerrain(&terrain, road.line, road.style.width);
    }

    // Counted before the bed and the softening, so tufts follow the sharp weights. A cell with 200
    // of a layer whose grass is 1 and 55 of one whose grass is 0.2 gets 211.
    Grid<uint8_t>& tufts = field.details.emplace_back(side);
    for (size_t i = 0; i < tufts.values.size(); ++i) {
        float density = 0;
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            density += layers[layer].grass * static_cast<float>(field.splats[layer].values[i]);
        }
        tufts.values[i] = Clamp(RoundToInt(density), 0, 255);
    }
    if (lake) lake->bed.ModifyTerrain(&terrain, lake->Extent(), lake->level);
    for (Grid<uint8_t>& splat : field.splats) Soften(splat);
}

void GroundCover::Light(AuthoredTerrain& terrain, std::span<const Shade> shades) const {
    const Vec3 towardsSun = FromEuler(sunRotation) * -FORWARD;
    const int side = 2 * terrain.field.CellCount();
    Image shading{Int2(side)};
    ParallelFor(side, [&](int z) {
        for (int x = 0; x < side; ++x) {
            const Vec2 place = terrain.PlaceOfCell(x, z, side);
            const float height = terrain.HeightAt(place);
            const float rock = terrain.field.WeightAt(terrain.Local(place), slopes.slopeLayerIndex);
            float tone =
                1 + 0.05f * Noise::Fractal(place / 7.f, 2, 3) +
                Clamp(0.7f * Prominence(terrain, place, 26) + 0.6f * Prominence(terrain, place, 8), -0.25f, 0.12f);
            // The noise changes over 3.5 m of height but 16 m of ground, which draws level bands
            // on steep rock.
            if (rock > 0) tone += rock * 0.3f * Noise::At(AtHeight(place / 16.f, height / 3.5f), 4);
            for (const Coat& coat : coats) {
                if (!coat.furrows || !coat.habitat.area.Contains(place)) continue;
                const float across = Dot(place, GroundPlane(AroundAxis(UP, *coat.furrows) * RIGHT));
                tone += 0.08f * std::sin(across * 2 * PI / FURROW_SPACING) *
                        terrain.field.WeightAt(terrain.Local(place), IndexOf(coat.layer));
            }
            // Halved, so that an even tone of 1 is stored as 0.5 and brighter ground still fits.
            shading.Set(x, z, {tone / 2, tone / 2, tone / 2, SunlightAt(terrain, place, towardsSun)});
        }
    });
    // One after another, because shadows overlap and each reads back the pixels that it changes.
    for (const Shade& shade : shades) CastShade(terrain, shading, shade, towardsSun);
    terrain.field.shading = std::move(shading);
}

Color GroundCover::ColorAt(const AuthoredTerrain& terrain, Vec2 place) const {
    Color sum = Color::CLEAR;
    for (size_t i = 0; i < layers.size(); ++i)
        sum = sum + layers[i].color * terrain.field.WeightAt(terrain.Local(place), i);
    // With opaque layer colors the alpha is the sum of the weights, so dividing by it evens out
    // weights that don't add up to 1.
    return sum.a > 0 ? sum * (1 / sum.a) : layers[0].color;
}

}  // namespace vantrel
