/*
 * Draws the stage from above in three passes, each over the last. The first colours each pixel
 * from the ground, water, ponds and paving, the second lays the roofs over it, and the third the
 * lanes of the roads. Edges are softened by turning a signed distance in metres into the share of
 * a pixel that is covered, so one sample per pixel is enough.
 */
#include "tools/bake/stage/land/MapPicture.h"

#include "tools/bake/Oven.h"

namespace vantrel {
namespace {

constexpr Color SHALLOWS{0.36f, 0.68f, 0.72f}, DEEPS{0.16f, 0.42f, 0.60f}, POND{0.30f, 0.61f, 0.69f};
constexpr Color PAD{0.56f, 0.57f, 0.59f}, CASING{0.16f, 0.18f, 0.2f}, ROOF{0.66f, 0.42f, 0.33f};
constexpr Color PAVED{0.95f, 0.95f, 0.92f}, MAIN_ROAD{1, 0.84f, 0.45f}, TRACK{0.78f, 0.64f, 0.44f};
constexpr Vec3 LIGHT{-0.5f, 0.7f, 0.5f};

Color LandColor(const Site& site, const GroundCover& cover, Vec2 place) {
    const HeightField& field = site.terrain.field;
    const Vec2 local = site.terrain.Local(place);
    const Color shading = field.shading.Sample(local / GroundPlane(field.size));
    const float light =
        (0.45f + 0.8f * Dot(field.NormalAt(local), LIGHT)) * 2 * shading.g * (0.75f + 0.25f * shading.a);
    // Positive under water. The blend weight reaches 1 at a sixth of a metre, so the shore is a
    // narrow band, and from there the colour deepens until 7 m.
    const float depth = site.waterLevel - site.terrain.HeightAt(place);
    return Lerp(cover.ColorAt(site.terrain, place) * light, Lerp(SHALLOWS, DEEPS, depth / 7), depth * 6);
}

}  // namespace

Image PaintMap(const Site& site, const GroundCover& cover, std::span<const Outline> buildings,
               std::span<const Area> ponds, const Rect& area, int side) {
    Image map{Int2(side)};
    // The width alone sets the scale of both axes, so the picture covers a square that starts at
    // area.min.
    const float pixel = area.Width() / static_cast<float>(side);
    const auto placeOf = [&](int x, int z) { return area.min + (Vec2(x, z) + 0.5f) * pixel; };
    // Half at the outline, 1 half a pixel inside and 0 half a pixel outside. With pixels of 4 m, a
    // place 1 m outside gets 0.25.
    const auto coverage = [&](float distance) { return 0.5f - distance / pixel; };
    const auto paint = [&](Rect box, Color color, const auto& distanceOf) {
        const Int2 low = glm::max(Int2((box.min - area.min) / pixel) - 1, 0);
        const Int2 high = glm::min(Int2((box.max - area.min) / pixel) + 1, side - 1);
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x)
                map.Set(x, z, Lerp(map.Get(x, z), color, coverage(distanceOf(placeOf(x, z)))));
        }
    };

    // Each task writes only its own row, so the rows can run side by side. The later passes read
    // pixels back and blend over them, so their order counts.
    ParallelFor(side, [&](int z) {
        for (int x = 0; x < side; ++x) {
            const float clearance = site.roadField.ClearanceAt(placeOf(x, z));
            Color land = LandColor(site, cover, placeOf(x, z));
            for (const Area& pond : ponds) land = Lerp(land, POND, Saturate(coverage(pond.DistanceTo(placeOf(x, z)))));
            const Color cased = Lerp(land, CASING, 0.7f * Saturate(coverage(clearance - 2)));
            map.Set(x, z, Lerp(cased, PAD, coverage(clearance)).WithAlpha(1));
        }
    });
    for (const Outline& outline : buildings) {
        const Area building(outline);
        paint(building.box, ROOF, [&](Vec2 place) { return building.DistanceTo(place) + 0.3f; });
    }
    // Backwards, so that where roads overlap the earlier one in the network lies on top.
    for (auto road = site.network.roads.rbegin(); road != site.network.roads.rend(); ++road) {
        const bool isPaved = road->style.surface == RoadStyle().surface;
        const Color color = !isPaved ? TRACK : road->style.lanes > 2 ? MAIN_ROAD : PAVED;
        for (const Vec3& point : road->line.points) {
            const Vec2 centre = GroundPlane(point);
            // The larger of the two distances cuts the disc around this point down to the lanes.
            // The half metre added draws them a little narrower.
            paint({centre - road->HalfWidth(), centre + road->HalfWidth()}, color, [&](Vec2 place) {
                return std::max(Distance(place, centre) - road->HalfWidth(), site.roadField.LaneClearanceAt(place)) +
                       0.5f;
            });
        }
    }
    return map;
}

}  // namespace vantrel
