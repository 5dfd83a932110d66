/*
 * Adds to the scenery what follows from the shape of the finished road network: painted stop lines
 * and crossings, guard rails, and bridges with their decks, piers and arches. Places are given as
 * a distance along a road's line and a side, -1 or 1, and the road turns them into points. What
 * can be hit gets simple boxes and walls next to its visible shape, built from the same points, so
 * a change to one has to be carried over to the other.
 */
#include "tools/bake/stage/roads/RoadFurniture.h"

#include "tools/bake/model/Solids.h"
#include "tools/bake/stage/authoring/TerrainTools.h"
#include "tools/bake/stage/roads/RoadMeshes.h"

namespace vantrel::RoadFurniture {
namespace {

const Scenery::Group RAILS{.name = "Rails", .layer = "PropSmall", .cellSize = 160, .castsShadows = true};
const Scenery::Group BRIDGES{.name = "Bridge", .layer = "Building", .cellSize = 1000, .castsShadows = true};

constexpr Color STEEL{0.78f, 0.80f, 0.82f}, POST{0.50f, 0.51f, 0.52f}, CONCRETE{0.80f, 0.78f, 0.73f};
/// Metres.
constexpr float POST_SPACING = 4, RAIL_OFFSET = 1.3f, DANGEROUS_DROP = 3.2f, TIGHT_RADIUS = 45;
// Seven posts make six pieces, so no rail is shorter than 24 m.
constexpr int MIN_RAIL_POSTS = 7;
constexpr float ARCH_BAY = 9;

// Stripes run along the road at a pitch of 1.1 m, centred on its line. A width of 9 gives 8
// stripes, with offsets from -3.85 to 3.85.
void PaintCrossing(const Road& road, float distance, Scenery& scenery) {
    const int stripes = FloorToInt(road.style.width / 1.1f);
    for (int i = 0; i < stripes; ++i) {
        const float offset = (static_cast<float>(i) - static_cast<float>(stripes - 1) / 2) * 1.1f;
        PaintLine(scenery, road.line.At(distance - 1.6f, offset), road.line.At(distance + 1.6f, offset), 0.55f);
    }
}

bool NeedsRail(const Road& road, float distance, float side, const AuthoredTerrain& terrain) {
    // Curvature times 45 exceeds 1 when the radius is under 45 m: at 30 m it is 1.5. The sign of
    // the side picks the outside of the bend, so the inside gets no rail for this reason.
    if (IsWithin(road.bridges, distance, 40) || -side * road.line.CurvatureAt(distance) * TIGHT_RADIUS > 1) return true;
    // Compares the road's height, carried 13 m out from its edge, with the ground there, so a
    // gentle bank that falls less than 3.2 m over that stretch needs no rail.
    const Vec3 beyond = road.EdgeAt(distance, side, 13);
    return beyond.y - terrain.HeightAt(GroundPlane(beyond)) > DANGEROUS_DROP;
}

/// Its ends bend away from the road and down into the ground.
void AddRail(const Road& road, float side, int firstPost, int lastPost, Scenery& scenery) {
    // A buried end is sunk by 0.95 m, which puts the top of the plate, 0.85 m above the foot,
    // below the road's edge. Ends at a bridge stay upright.
    const auto footOf = [&](int post) {
        const float distance = static_cast<float>(post) * POST_SPACING;
        const bool isBuried =
            (post == firstPost || post == lastPost) && !IsWithin(road.bridges, distance, POST_SPACING);
        return road.EdgeAt(distance, side, RAIL_OFFSET + (isBuried ? 0.7f : 0)) - UP * (isBuried ? 0.95f : 0.1f);
    };
    for (int post = firstPost; post < lastPost; ++post) {
        const Vec3 from = footOf(post), to = footOf(post + 1);
        const auto vertexAt = [&](int end, float height, float bulge, float tilt) {
            const Vec3 inward = road.line.RightAt(static_cast<float>(post + end) * POST_SPACING) * -side;
            return VertexAt((end ? to : from) + UP * height + inward * bulge, Normalize(inward + UP * tilt), STEEL);
        };
        Shape piece;
        // An upper and a lower strip, with rims at 0.85 and 0.51 m, meet in a ridge at 0.68 m that
        // stands 0.08 m out towards the road.
        for (const float tilt : {1.f, -1.f}) {
            const float rim = 0.68f + 0.17f * tilt;
            piece.Append(Polygon({vertexAt(0, rim, 0, tilt), vertexAt(1, rim, 0, tilt),
                                  vertexAt(1, 0.68f, 0.08f, tilt / 3), vertexAt(0, 0.68f, 0.08f, tilt / 3)}));
        }
        piece.Append(Polygon({vertexAt(0, 0.51f, 0, 0), vertexAt(1, 0.51f, 0, 0), vertexAt(1, 0.85f, 0, 0),
                              vertexAt(0, 0.85f, 0, 0)})
                         .Flip());
        const Vec3 behind = road.line.RightAt(static_cast<float>(post) * POST_SPACING) * side;
        // Only the post at the start of the piece, as the next piece brings its own. The last foot
        // therefore has none.
        piece.Append(Beam(from + behind * 0.08f - UP * 0.4f, from + behind * 0.08f + UP * 0.8f, 0.13f, POST));
        scenery.Add(RAILS, "Matte", piece);

        // On a level road a buried end piece falls 0.85 m, which is over the limit, so its wall is
        // raised by 0.4 m and is 0.45 m high instead of 1.25. An ordinary piece at the default
        // greatest grade of 0.14 falls only 0.56 m and keeps the full wall.
        const Vec3 flat = UP * (std::max(from.y, to.y) - std::min(from.y, to.y) > 0.7f ? 0.4f : 0.f);
        scenery.AddWall("PropLarge", from + behind * 0.2f + flat, to + behind * 0.2f + flat, 1.25f - flat.y * 2, 0.5f);
    }
}

void AddDeck(const Road& road, const Span& span, const AuthoredTerrain& terrain, Scenery& scenery) {
    const float half = road.HalfWidth();
    // A span of 40 m gets 4 bays of 10 m. The bays are shared by the swept shapes, the boxes under
    // the deck and the piers.
    const int bays = std::max(RoundToInt((span.to - span.from) / ARCH_BAY), 1);
    std::vector<Vec3> path;
    for (int i = 0; i <= bays; ++i) {
        path.push_back(road.line.At(Mix(span.from, span.to, static_cast<float>(i) / static_cast<float>(bays))));
    }
    // The cross-section, from one edge under the belly to the other. Its top stays 0.03 m under
    // the road's own surface, so the two do not fight for the same pixels.
    const Outline girder{{-half - 2.4f, -0.03f}, {-half - 2.4f, -0.7f}, {-half * 0.6f, -1.9f},
                         {half * 0.6f, -1.9f},   {half + 2.4f, -0.7f},  {half + 2.4f, -0.03f}};
    Shape deck = Solids::Sweep(girder, path, {}, UP, Solids::Ends::Capped, 10);
    // Its belly and the slopes up to its edges, which hang low over the banks at either end.
    for (int i = 0; i < bays; ++i) {
        const Vec3 middle = (path[i] + path[i + 1]) / 2.f, along = path[i + 1] - path[i];
        const Vec3 right = Normalize(Cross(UP, along));
        const float length = Length(along);
        scenery.AddBox("Building", middle - UP * 1.3f, {1.2f * half, 1.2f, length}, LookRotation(along));
        for (const float side : {-1.f, 1.f}) {
            const Vec3 low = middle + right * (side * half * 0.6f) - UP * 1.9f;
            const Vec3 high = middle + right * (side * (half + 2.4f)) - UP * 0.7f;
            Vec3 inward = Normalize(Cross(along, high - low));
            // The cross product may point either way. Turned upwards, it moves the box half its
            // thickness into the deck, so that its outer face lies on the slope.
            if (inward.y < 0) inward = -inward;
            scenery.AddBox("Building", (low + high) / 2.f + inward * 0.15f, {Distance(low, high), 0.3f, length},
                           LookRotation(along, inward));
        }
    }
    // Drops the top, which the road's surface and the parapets cover. This has to come before the
    // parapets are appended, or they would lose their level tops too.
    deck = deck.Select([&](const Shape::Triangle& triangle) { return Normalize(deck.AreaNormal(triangle)).y < 0.9f; });

    for (const float side : {-1.f, 1.f}) {
        Outline parapet{{half, -0.05f},       {half + 2.4f, -0.05f}, {half + 2.4f, 0.2f},  {half + 1.6f, 0.2f},
                        {half + 1.55f, 0.8f}, {half + 1.3f, 0.8f},   {half + 1.1f, 0.02f}, {half, 0}};
        for (Vec2& point : parapet) point.x *= side;
        deck.Append(Solids::Sweep(parapet, path, {}, UP, Solids::Ends::Capped, 10));
        for (int i = 0; i < bays; ++i) {
            const Vec3 right = Normalize(Cross(UP, path[i + 1] - path[i])) * side;
            scenery.AddWall("PropLarge", path[i] + right * (half + 1.8f), path[i + 1] + right * (half + 1.8f), 1.8f, 1);
            // Its base is 1 m under the deck and it is 1 m high, so its top is level with the road
            // and carries a car from the edge of the paving to the edge of the deck.
            scenery.AddWall("Road", path[i] + right * (half + 1.2f) - UP, path[i + 1] + right * (half + 1.2f) - UP, 1,
                            2.4f);
        }
    }
    for (const int bay : {1, bays / 2, bays - 1}) {
        const float height = path[bay].y - terrain.HeightAt(GroundPlane(path[bay])) + 1;
        const Quat heading = LookRotation(Flatten(path.back() - path.front()));
        // The top sits 0.7 m under the road, inside the girder, and the foot goes into the ground.
        // With the road 10 m up, the height is 11, so the pier reaches 11.7 m down, 1.7 m below
        // the ground.
        const Vec3 size{2 * half + 5.5f, height, 3.4f}, centre = path[bay] - UP * (height / 2 + 0.7f);
        deck.Append(Solids::Box(size, 0.5f).Transform(Compose(centre, heading)));
        scenery.AddBox("Building", centre, size, heading);
    }
    scenery.Add(BRIDGES, "Matte", deck.Tint(CONCRETE));
}

/// Two ribs that lean together, with the deck hung from them.
void AddArch(const Road& road, const Span& span, Color color, Scenery& scenery) {
    const int bays = std::max(RoundToInt((span.to - span.from) / 6), 4);
    const float rise = (span.to - span.from) * 0.24f;
    // A parabola that is 0 at both ends and equals the rise in the middle. An arch of 50 m rises
    // 12 m, and there the rib has leant in from 2.3 to 1.1 m beyond the road's edge. A share of 0
    // gives the point at deck level below.
    const auto pointAt = [&](int bay, float side, float share = 1) {
        const float t = static_cast<float>(bay) / static_cast<float>(bays);
        const float height = 4 * t * (1 - t) * rise * share;
        return road.EdgeAt(Mix(span.from, span.to, t), side, 2.3f - height * 0.1f) + UP * height;
    };
    Shape arch;
    for (const float side : {-1.f, 1.f}) {
        std::vector<Vec3> rib;
        for (int bay = 0; bay <= bays; ++bay) rib.push_back(pointAt(bay, side));
        arch.Append(Solids::Sweep({{-0.5f, -0.7f}, {0.5f, -0.7f}, {0.5f, 0.7f}, {-0.5f, 0.7f}}, rib).Tint(color));
        // Its feet stand on the banks, where cars can reach them.
        for (int bay = 0; bay < bays; ++bay) {
            scenery.AddBox("Building", (rib[bay] + rib[bay + 1]) / 2.f, {1, 1.4f, Distance(rib[bay], rib[bay + 1])},
                           LookRotation(rib[bay + 1] - rib[bay]));
        }
        for (int bay = 1; bay < bays; ++bay) arch.Append(Beam(pointAt(bay, side, 0), rib[bay], 0.16f, Color::WHITE));
    }
    // The ribs are joined only from the second bay on, where they are high enough to leave the
    // road free: with 50 m and 8 bays, the first beam is 9 m up.
    for (int bay = 2; bay <= bays - 2; ++bay) {
        arch.Append(Beam(pointAt(bay, -1), pointAt(bay, 1), 0.5f, color));
        const float side = bay % 2 ? 1 : -1;
        // The diagonals change sides from bay to bay and so form a zigzag. The last beam has no
        // next one to run to.
        if (bay < bays - 2) arch.Append(Beam(pointAt(bay, side), pointAt(bay + 1, -side), 0.35f, color));
    }
    scenery.Add(BRIDGES, "Matte", arch);
}

}  // namespace

void PaintJunctions(const RoadNetwork& network, Scenery& scenery) {
    // Crossings already painted over through roads, with the distance rounded to a metre. Flanks
    // of neighbouring mouths may ask for nearly the same one, and within 10 m the first stands for
    // both.
    std::set<std::pair<const Road*, int>> crossed;
    for (const Mouth& mouth : network.mouths) {
        const Road& arm = *mouth.arm;
        // Such an arm is left out altogether, so it brings no crossings over the through road
        // either.
        if (arm.style.middle == RoadStyle::Middle::None) continue;
        const bool isInTown = network.plan.DepthInTown(GroundPlane(arm.line.At(mouth.distance))) > 0;
        const float stop = mouth.distance + mouth.away * (isInTown ? 1.5f : 0.3f);
        // From the centre line to one edge only, across the half that leads into the junction.
        PaintLine(scenery, arm.line.At(stop), arm.EdgeAt(stop, -mouth.away, -arm.style.margin), 0.45f);
        if (!isInTown) continue;

        // The stripes reach 1.6 m either way, so they end 0.1 m short of the mouth, and the stop
        // line lies on its other side.
        PaintCrossing(arm, mouth.distance - mouth.away * 1.7f, scenery);
        for (const Mouth::Flank& flank : mouth.flanks) {
            // Two metres past the end of the curve, away from the corner, so that the stripes
            // begin 0.4 m beyond it.
            const float distance = flank.end + 2 * Sign(flank.end - flank.corner);
            const auto isNear = [&](const auto& done) {
                return done.first == mouth.through && std::abs(static_cast<float>(done.second) - distance) < 10;
            };
            if (std::ranges::any_of(crossed, isNear)) continue;
            crossed.emplace(mouth.through, RoundToInt(distance));
            PaintCrossing(*mouth.through, distance, scenery);
        }
    }
}

void AddRails(const RoadNetwork& network, const AuthoredTerrain& terrain, Scenery& scenery) {
    for (const Road& road : network.roads) {
        if (!road.style.hasRails) continue;
        for (const float side : {-1.f, 1.f}) {
            const auto hasRail = [&](int post) {
                const float distance = static_cast<float>(post) * POST_SPACING;
                const Vec2 place = GroundPlane(road.EdgeAt(distance, side));
                // The length check also ends the search for the last post below, which has no
                // bound of its own. Bridges are shrunk by one post spacing, so a rail may run on a
                // little beside the parapet.
                if (distance > road.line.Length() || !road.HasSide(distance, side, 10) ||
                    IsWithin(road.bridges, distance, -POST_SPACING) || network.IsOnPad(place, 8) ||
                    network.plan.DepthInTown(place) > 0) {
                    return false;
                }
                // Looking 12 m both ways starts a rail before the danger and closes short gaps
                // between two of them.
                return std::ranges::any_of(std::array{-12.f, 0.f, 12.f}, [&](float ahead) {
                    return NeedsRail(road, distance + ahead, side, terrain);
                });
            };
            for (int first = 0; static_cast<float>(first) * POST_SPACING < road.line.Length(); ++first) {
                int end = first;
                while (hasRail(end)) ++end;
                if (end - first >= MIN_RAIL_POSTS) AddRail(road, side, first, end - 1, scenery);
                // The post at end is known to have no rail, so the loop's own step may pass it.
                // With rails wanted at posts 10 to 17, end is 18, AddRail gets 10 and 17, and the
                // search goes on at 19.
                first = end;
            }
        }
    }
}

void AddBridges(const RoadNetwork& network, const AuthoredTerrain& terrain, Scenery& scenery) {
    for (const Road& road : network.roads) {
        for (const Span& span : road.bridges) {
            AddDeck(road, span, terrain, scenery);
            // Two arches meet at the middle, and the outer feet stand 9 m in from the ends. A
            // bridge from 100 to 218 gets arches from 109 to 159 and from 159 to 209.
            const float middle = (span.from + span.to) / 2;
            AddArch(road, {span.from + ARCH_BAY, middle}, network.plan.bridgeColor, scenery);
            AddArch(road, {middle, span.to - ARCH_BAY}, network.plan.bridgeColor, scenery);
        }
    }
}

}  // namespace vantrel::RoadFurniture
