/*
 * Builds ramps, quarter pipes and loops from a list of ribs, which are lines across the deck from
 * the entry to the exit. The deck, the skirt or frame, the solids, the lane check, the claims and
 * the returned places all derive from the same ribs, in the stunt's own space with its foot at the
 * origin. `Build` settles the foot on the ground first, because its matrix then carries everything
 * into the world.
 */
#include "tools/bake/stage/dressing/Stunt.h"

namespace vantrel {
namespace {

const Scenery::Group STUNTS{
    .name = "Stunts", .layer = "Road", .cellSize = 250, .castsShadows = true, .surface = "surfaces/Asphalt.yaml"};
const Scenery::Group FRAMES{.name = "Frames", .layer = "Building", .cellSize = 250, .castsShadows = true};

constexpr Color DECK{0.30f, 0.32f, 0.36f}, CHALK{0.95f, 0.95f, 0.92f}, GIRDER{0.78f, 0.8f, 0.82f};
constexpr int LOOP_GATES = 5;
/// Metres.
constexpr float EDGE_STRIPE = 0.55f, THICKNESS = 0.6f, LOOP_KERB = 0.35f, LOOP_CLEARANCE = 2;

/// A line across the deck.
struct Rib {
    Vec3 centre;
    Vec3 across = RIGHT;  ///< Of unit length.
    Vec3 up = UP;
};

// The deck follows height * t * (0.35 + 0.65t), which starts gently and steepens: at the default
// 2.4 m it is 0.81 m up halfway along. The factor 0.35 + 1.3t in `ahead` is the derivative of that
// curve, so change both together. The roll grows with the square of t, so the entry is level.
std::vector<Rib> RampRibs(const Stunt& stunt) {
    const int steps = stunt.roll == 0 ? 10 : 30;
    std::vector<Rib> ribs;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vec3 across = AroundAxis(FORWARD, stunt.roll * Square(t)) * RIGHT;
        const float lowEdge = stunt.height * t * (0.35f + 0.65f * t);
        const Vec3 ahead = FORWARD * stunt.length + UP * (stunt.height * (0.35f + 1.3f * t));
        // Half the tilted width is added to the centre's height, so that the lower edge of a
        // rolled deck stays on the curve and does not dip into the ground.
        ribs.push_back({{0, lowEdge + std::abs(across.y) * stunt.width / 2, stunt.length * t},
                        across,
                        Normalize(Cross(ahead, across))});
    }
    return ribs;
}

/// A track that pitches up by `pitchAt` of the way along it, scaled to a height.
std::vector<Rib> PitchedRibs(int steps, float height, float (*pitchAt)(float t)) {
    std::vector<Rib> ribs(1);
    float top = 0;
    for (int i = 1; i <= steps; ++i) {
        // Each step is one unit long and takes the pitch halfway between its two ribs, while the
        // rib itself takes the pitch at its own end. That keeps the chords true to the curve.
        const auto turnAt = [&](float step) { return AroundAxis(RIGHT, -pitchAt(step / static_cast<float>(steps))); };
        ribs.push_back({ribs.back().centre + turnAt(static_cast<float>(i) - 0.5f) * FORWARD, RIGHT,
                        turnAt(static_cast<float>(i)) * UP});
        top = std::max(top, ribs.back().centre.y);
    }
    // The scale comes from the highest rib, not the last, since a loop ends at the bottom again.
    // The length of the track follows from the height.
    for (Rib& rib : ribs) rib.centre *= height / top;
    return ribs;
}

/// It bends least where the car is fastest. It shifts sideways evenly, and is turned by as much, so that a car that
/// enters straight goes round without steering.
std::vector<Rib> LoopRibs(const Stunt& stunt) {
    constexpr int STEPS = 80;
    // The pitch rate is 360 * (1 - 0.6 cos(2 pi t)), so it goes from 0.4 of the average at the
    // bottom to 1.6 at the top, and the total is still exactly 360 degrees.
    std::vector<Rib> ribs =
        PitchedRibs(STEPS, stunt.height, [](float t) { return 360 * (t - 0.6f * std::sin(2 * PI * t) / (2 * PI)); });
    // Over all 80 steps the track moves 1.9 * (width + 2) sideways, which is 19 m for a width of
    // 8, so that the exit passes beside the entry.
    const Vec3 shift = RIGHT * (1.9f * (stunt.width + LOOP_CLEARANCE) / STEPS);
    // Turns the first step, sideways shift included, to point straight ahead. It is worked out
    // before the loop below overwrites the ribs that it reads.
    const Quat turn = Inverse(LookRotation(Flatten(ribs[1].centre) + shift));
    for (size_t i = 0; i < ribs.size(); ++i) {
        ribs[i] = {turn * (ribs[i].centre + shift * static_cast<float>(i)), turn * RIGHT, turn * ribs[i].up};
    }
    return ribs;
}

// Ramps and corkscrews share one path, where `roll` and not the form decides whether the deck
// twists. The quarter pipe reaches 90 degrees at 1/1.1 of its length, so its last three ribs stand
// upright.
std::vector<Rib> RibsOf(const Stunt& stunt) {
    if (stunt.form == Stunt::Form::Loop) return LoopRibs(stunt);
    if (stunt.form != Stunt::Form::Vertical) return RampRibs(stunt);
    return PitchedRibs(32, stunt.height, [](float t) { return 90 * std::pow(std::min(t * 1.1f, 1.f), 1.25f); });
}

Shape Face(std::initializer_list<Vec3> corners, Vec3 normal, Color color) {
    std::vector<Shape::Vertex> vertices;
    for (const Vec3& corner : corners) vertices.push_back(VertexAt(corner, normal, color));
    return Polygon(vertices);
}

Shape DeckOf(const Stunt& stunt, const std::vector<Rib>& ribs) {
    // The edge stripe is 0.55 m wide, but on a narrow deck it takes at most half of each side.
    // That keeps the cuts in rising order around the middle line.
    const float half = stunt.width / 2, inner = std::max(half - EDGE_STRIPE, half / 2);
    const std::vector<float> cuts{-half, -inner, -inner / 2, -0.12f, 0.12f, inner / 2, inner, half};
    Shape deck;
    for (size_t i = 1; i < ribs.size(); ++i) {
        // The stripes alternate with each strip on a plain ramp, which has 11 ribs, and with every
        // second one on the finer decks. The strip before the lip is all in the stunt's colour.
        const bool isOdd = (ribs.size() > 12 ? i / 2 : i) % 2;
        for (size_t cut = 1; cut < cuts.size(); ++cut) {
            const bool isEdge = cut == 1 || cut + 1 == cuts.size(), isMiddle = cut == cuts.size() / 2;
            Color color = isEdge ? (isOdd ? CHALK : stunt.color) : isMiddle && isOdd ? CHALK : DECK;
            if (i + 1 == ribs.size()) color = stunt.color;
            const auto vertexAt = [&](const Rib& rib, float offset) {
                return VertexAt(rib.centre + rib.across * offset, rib.up, color);
            };
            deck.Append(Polygon({vertexAt(ribs[i - 1], cuts[cut - 1]), vertexAt(ribs[i], cuts[cut - 1]),
                                 vertexAt(ribs[i], cuts[cut]), vertexAt(ribs[i - 1], cuts[cut])}));
        }
    }
    return deck;
}

/// Walls from the deck down into the ground.
Shape SkirtOf(const Stunt& stunt, const std::vector<Rib>& ribs) {
    const auto edgeOf = [&](const Rib& rib, float side) { return rib.centre + rib.across * (side * stunt.width / 2); };
    const auto wall = [&](Vec3 from, Vec3 to, Vec3 normal, Color color) {
        // The walls end 2 m below the level of the foot, which hides gaps where the ground falls
        // away.
        return Face({from, to, Flatten(to) - UP * 2.f, Flatten(from) - UP * 2.f}, normal, color);
    };
    // A quarter pipe gets a flat top 2 m deep behind its lip. For the other forms the ledge is
    // zero, and the faces built from it shrink to nothing.
    const Vec3 ledge = FORWARD * (stunt.form == Stunt::Form::Vertical ? 2.f : 0.f);
    const Vec3 left = edgeOf(ribs.back(), -1), right = edgeOf(ribs.back(), 1);
    Shape skirt = wall(left + ledge, right + ledge, FORWARD, stunt.color);
    skirt.Append(Face({left, right, right + ledge, left + ledge}, UP, CHALK));
    for (const float side : {-1.f, 1.f}) {
        for (size_t i = 1; i < ribs.size(); ++i) {
            skirt.Append(
                wall(edgeOf(ribs[i - 1], side), edgeOf(ribs[i], side), RIGHT * side, i % 5 == 3 ? CHALK : stunt.color));
        }
        skirt.Append(wall(edgeOf(ribs.back(), side), edgeOf(ribs.back(), side) + ledge, RIGHT * side, stunt.color));
    }
    return skirt;
}

constexpr float LEG_GIRTH = 0.55f;  ///< Metres.

/// From its foot, a little in the ground, to the side of the loop that it holds up.
std::vector<std::pair<Vec3, Vec3>> LegsOf(const Stunt& stunt, const std::vector<Rib>& ribs) {
    std::vector<std::pair<Vec3, Vec3>> legs;
    for (const float share : {0.24f, 0.34f, 0.42f, 0.58f, 0.66f, 0.76f}) {
        // The track drifts to the right as it goes round, so the legs of the first half stand on
        // the left and those of the second on the right, clear of the track.
        const float side = share < 0.5f ? -1 : 1;
        // With 81 ribs the shares pick ribs 19, 27, 34, 46, 53 and 61, which are pairs at equal
        // distances from the top, rib 40.
        const Rib& rib = ribs[RoundToInt(share * static_cast<float>(ribs.size() - 1))];
        const Vec3 top = rib.centre + rib.across * (side * stunt.width / 2) + rib.up * (-THICKNESS / 2);
        const Vec3 middle = ribs[ribs.size() / 2].centre;
        // The feet are spread from the point below the top of the loop, 19 m to the side for a
        // width of 8, and a little further apart along the track than the points that they hold.
        const Vec3 foot = Flatten(middle) + ribs[0].across * (side * (stunt.width * 1.5f + 7)) +
                          FORWARD * ((top.z - middle.z) * 1.2f);
        legs.emplace_back(foot - UP, top);
    }
    return legs;
}

/// The loop's back, its low kerbs and the legs that it stands on.
Shape FrameOf(const Stunt& stunt, const std::vector<Rib>& ribs) {
    const float half = stunt.width / 2;
    const auto pointOf = [&](size_t i, float offset, float rise) {
        return ribs[i].centre + ribs[i].across * offset + ribs[i].up * rise;
    };
    Shape frame;
    // One panel covers two steps. This reaches the last rib only while the number of steps is
    // even, as the 80 of `LoopRibs` is. `AddSolidsOf` walks in the same pairs and must stay in
    // step.
    for (size_t i = 2; i < ribs.size(); i += 2) {
        const auto strip = [&](Vec2 from, Vec2 to, Vec3 normal, Color color) {
            frame.Append(Face({pointOf(i - 2, from.x, from.y), pointOf(i, from.x, from.y), pointOf(i, to.x, to.y),
                               pointOf(i - 2, to.x, to.y)},
                              normal, color));
        };
        strip({-half, -THICKNESS}, {half, -THICKNESS}, -ribs[i - 1].up, i % 8 ? stunt.color : CHALK);
        for (const float side : {-1.f, 1.f}) {
            strip({side * half, -THICKNESS}, {side * half, LOOP_KERB}, ribs[i].across * side, stunt.color);
            strip({side * half, 0}, {side * half, LOOP_KERB}, ribs[i].across * -side, CHALK);
        }
    }
    for (const auto& [foot, top] : LegsOf(stunt, ribs)) frame.Append(Beam(foot, top, LEG_GIRTH, GIRDER));
    return frame;
}

/// The sides of `FrameOf`, with its kerbs, and its legs, in the same space, as boxes that cars hit.
void AddSolidsOf(const Stunt& stunt, const std::vector<Rib>& ribs, const Mat4& pose, Scenery& scenery) {
    const auto addBeam = [&](Vec3 from, Vec3 to, Vec2 section, Vec3 up) {
        const Vec3 start = TransformPoint(pose, from), end = TransformPoint(pose, to);
        scenery.AddBox("Building", (start + end) / 2.f, {section, Distance(start, end)},
                       LookRotation(end - start, TransformVector(pose, up)));
    };
    // The side runs from 0.6 m below the deck to 0.35 m above it, so its middle lies 0.125 m below
    // the deck and the box is 0.95 m high.
    const float middle = (LOOP_KERB - THICKNESS) / 2;
    for (size_t i = 2; i < ribs.size(); i += 2) {
        for (const float side : {-1.f, 1.f}) {
            const auto sideOf = [&](const Rib& rib) {
                return rib.centre + rib.across * (side * stunt.width / 2) + rib.up * middle;
            };
            addBeam(sideOf(ribs[i - 2]), sideOf(ribs[i]), {0.2f, THICKNESS + LOOP_KERB}, ribs[i - 1].up);
        }
    }
    for (const auto& [foot, top] : LegsOf(stunt, ribs)) addBeam(foot, top, Vec2(LEG_GIRTH), UP);
}

}  // namespace

void Stunt::Describe(Fields& fields) {
    fields("form", form);
    fields("at", at);
    fields("yaw", yaw);
    fields("width", width);
    fields("length", length);
    fields("height", height);
    fields("roll", roll);
    fields("color", color);
}

std::vector<AuthoredObject> Stunt::Build(const std::string& name, const Site& site, Scenery& scenery,
                                         Scatter& scatter) const {
    const std::vector<Rib> ribs = RibsOf(*this);
    Shape shape = DeckOf(*this, ribs);
    AuthoredObject foot{name, AtHeight(at, 0), AroundAxis(UP, yaw)};
    RoadNetworkSnapObjectToTerrain().SnapToTerrain(foot, site.surfaces);
    // Only the deck goes through this step. The skirt and the frame are made from the unchanged
    // ribs and are added afterwards.
    RoadNetworkSnapRenderersToTerrain{0.001f}.SnapToTerrain(foot, shape, site.surfaces);

    if (form == Form::Loop) {
        scenery.Add(FRAMES, "Matte", FrameOf(*this, ribs).Transform(foot.Matrix()));
        AddSolidsOf(*this, ribs, foot.Matrix(), scenery);
    } else {
        shape.Append(SkirtOf(*this, ribs));
    }
    scenery.Add(STUNTS, "Matte", shape.Transform(foot.Matrix()));
    // Every rib is checked where it lies on the ground plane, even high up in a loop, so a stunt
    // may not pass over a lane either. One lane too close to any rib fails the whole bake.
    for (const Rib& rib : ribs) {
        const Vec2 place = GroundPlane(TransformPoint(foot.Matrix(), rib.centre));
        if (site.roadField.LaneClearanceAt(place) < width / 2) {
            throw DataError(
                fmt::format("the stunt \"{}\" stands on a lane at ({:.0f}, {:.0f})", name, place.x, place.y));
        }
        // Neighbouring circles overlap heavily, so the result of the claim is not looked at.
        scatter.Claim(place, width, Scatter::BY_HAND);
    }

    std::vector<AuthoredObject> places{foot};
    const auto addPlace = [&](std::string placeName, const Rib& rib) {
        // The cross product of across and up is the direction of travel, so a place looks the way
        // that a car drives there, also upside down.
        places.push_back({std::move(placeName), TransformPoint(foot.Matrix(), rib.centre),
                          foot.rotation * LookRotation(Cross(rib.across, rib.up), rib.up)});
    };
    if (form != Form::Loop) addPlace(name + " lip", ribs.back());
    for (size_t gate = 0; form == Form::Loop && gate < LOOP_GATES; ++gate) {
        // The five gates fall on ribs 0, 20, 40, 60 and 80, which are the entry, the two sides,
        // the top and the exit.
        addPlace(fmt::format("{} gate {}", name, gate + 1), ribs[gate * (ribs.size() - 1) / (LOOP_GATES - 1)]);
    }
    return places;
}

}  // namespace vantrel
