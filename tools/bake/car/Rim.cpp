/*
 * Models a wheel rim and describes it to the game. One wedge of the face is shaped, cut by the
 * drawn figures, thinned out, repeated round the axle and given depth; lathed lip, barrel, cap and
 * nuts are added to it. Everything is gathered by slot name, and a slot that holds geometry
 * becomes a child node of that name, which the paint groups in the extras refer to. Shapes stay in
 * units of the radius, with y as the axle, until Build turns and scales them to metres.
 */
#include "tools/bake/car/Rim.h"

#include "tools/bake/car/MapOf.h"
#include "tools/bake/model/Sculpt.h"
#include "tools/bake/model/Simplify.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

// As modelled, in metres. The game reshapes the rim to each wheel's size.
constexpr float RADIUS = 0.22f, WIDTH = 0.2f;
constexpr int SIDES = 32;
constexpr float CAP_RADIUS = 0.13f, FACE_RADIUS = 0.985f;

// The reliefs in BuildFace are listed in this order, so a new patch needs an entry there at the
// same place.
enum Patch { Face, Inlay, Opening, Wall };

/// A wedge of the face, with y as the axle.
Shape BuildSector(const Rim& rim) {
    constexpr int RINGS = 50;
    // A full circle has about 300 steps whatever the count: 5 spokes give wedges of 60 steps, 1.2
    // degrees each. The count must lie between 1 and 300 for a wedge to have a step.
    const int steps = 300 / rim.count;
    Shape sector;
    for (int ring = 0; ring <= RINGS; ++ring) {
        // The innermost ring lies at 0.117, inside the cap's radius of 0.13, so the cap covers the
        // hole in the middle.
        const float radius = Mix(CAP_RADIUS * 0.9f, FACE_RADIUS, static_cast<float>(ring) / RINGS);
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                (static_cast<float>(step) / static_cast<float>(steps) - 0.5f) * 2 * PI / static_cast<float>(rim.count);
            const Vec3 outwards{std::sin(angle), 0, std::cos(angle)};
            const int v = sector.Add(
                {outwards * radius - UP * rim.dish(radius), Normalize(UP + outwards * rim.dish.Slope(radius))});
            // Each ring adds steps + 1 vertices, so v - steps - 1 is the neighbour of v one ring
            // further in. With 60 steps that is v - 61.
            if (ring > 0 && step > 0) sector.AddQuad(v - steps - 2, v - 1, v, v - steps - 1);
        }
    }
    return sector;
}

Shape BuildFace(const Rim& rim) {
    const float turn = 360.f / static_cast<float>(rim.count);
    // Repeating the figures before measuring lets a spoke that reaches over the wedge's edge count
    // in the next wedge too, so the cuts meet when the wedge is repeated.
    const auto allRound = [&](const Figure& figure) {
        return Figure{.plus = {figure}, .count = rim.count, .turn = turn}.Compile();
    };
    const Figure::Distances spokes = allRound(rim.spoke), openings = allRound(rim.openings),
                            inlay = allRound(rim.inlay);

    Shape face = BuildSector(rim);
    Cut(face, [&](Vec3 p) { return inlay(GroundPlane(p)); }, Inlay);
    const auto open = [&](Vec3 p) {
        const float radius = Length(GroundPlane(p));
        // Distances are negative inside. With a hub of 0.3 and a ring of 0.93, radius 0.25 gives
        // -0.05, which is solid, while 0.6 gives 0.3, where only a spoke is solid. The openings
        // are joined in last and so cut hub and ring as well.
        const float solid = Unite(spokes(GroundPlane(p)), std::min(radius - rim.hub, rim.ring - radius), rim.fillet);
        return std::min(-solid, openings(GroundPlane(p)));
    };
    Cut(face, open, Opening);
    // The budget is for one wedge and includes the Opening patch, which Build leaves out: 240
    // triangles and 5 spokes give 2 * 240 / 5 = 96.
    Simplify(face, {.triangles = 2 * rim.triangles / rim.count, .normalWeight = 0.1f, .borderWeight = 0.3f});
    for (Shape::Vertex& vertex : face.vertices) {
        // Only vertices on the edge of an opening get a tilted normal. Their positions stay, so
        // the rounding costs no triangles.
        if (std::abs(open(vertex.position)) > 0.002f) continue;
        vertex.normal = Normalize(vertex.normal - FieldNormal(open, vertex.position) * rim.crown);
    }
    // The wedges are welded into one face before Emboss gives it depth.
    face.Repeat(rim.count, Compose({}, FromEuler(0, turn, 0))).Weld();
    const Relief reliefs[] = {{}, {}, {rim.depth, -UP, rim.draft, Wall, true}, {}};
    return Emboss(face, reliefs);
}

}  // namespace

ModelNode Rim::Build() const {
    ShapesByMaterial slots;
    const Shape face = BuildFace(*this);
    slots["Paint"].Append(face.SelectPatch(Face));
    slots["Paint2"].Append(face.SelectPatch(Inlay));
    slots[wallSlot].Append(face.SelectPatch(Wall));

    // The barrel ends WIDTH behind the lip, as -0.2 / 0.22 is in units of the radius, and the seat
    // lies just behind the face's outer edge.
    const float back = -WIDTH / RADIUS, seat = -dish(FACE_RADIUS) - 0.01f, center = -dish(CAP_RADIUS);
    slots[lipSlot].Append(Solids::Lathe({{1.05f, -0.03f}, {1.04f, 0.02f}, {0.995f, 0.02f}, {0.965f, seat}}, SIDES, 75));
    slots["Trim"].Append(Solids::Lathe({{0.97f, seat}, {0.92f, back}, {0, back}}, SIDES / 2).Tint({0.2f, 0.2f, 0.21f}));
    slots[lipSlot].Append(
        Solids::Lathe({{CAP_RADIUS, center - 0.02f}, {CAP_RADIUS * 0.9f, center + 0.025f}, {0, center + 0.035f}}, 12));
    if (nuts > 0) {
        constexpr float CIRCLE = 0.215f;
        Shape nut = Solids::Lathe({{0.04f, -0.02f}, {0.036f, 0.012f}, {0, 0.012f}}, 6).Tint({0.16f, 0.16f, 0.17f});
        nut.Move({0, -dish(CIRCLE), -CIRCLE})
            .Repeat(nuts, Compose({}, FromEuler(0, 360.f / static_cast<float>(nuts), 0)));
        slots["Trim"].Append(nut);
    }

    ModelNode root{.name = "Rim"};
    for (auto& [slot, shape] : slots) {
        // A rim without an inlay still has a "Paint2" slot, only an empty one.
        if (shape.IsEmpty()) continue;
        // Lays the axle along x and centres the rim on it: y = 0 ends at x = 0.1 and the back of
        // the barrel at -0.1.
        shape.Turn({0, 0, -90}).Transform(Compose(RIGHT * WIDTH / 2.f, {}, Vec3(RADIUS)));
        for (Shape::Vertex& vertex : shape.vertices) vertex.uv = {};
        root.children.push_back(ToNode(slot, {{slot == "Trim" ? "car/Trim" : "car/Metallic", shape}}));
    }
    const auto group = [&](const char* slot, const Value& paint) {
        // An empty slot got no node above, so its group must not name one.
        return MapOf({{"renderers", slots[slot].IsEmpty() ? Value::List() : Value::List({slot})}, {"material", paint}});
    };
    // The deepest of three samples of the face, plus the spokes' depth, leaves the brake its room.
    // A dish of 0.1 throughout and a depth of 0.11 give 0.1 - 0.21 * 0.22 = 0.0538 metres.
    const float spokeBack = std::max({dish(hub), dish(0.55f), dish(0.85f)}) + depth;
    root.extras.Set("CarModelAlloyWheel", MapOf({{"rimBounds", MapOf({{"radius", RADIUS}, {"width", WIDTH}})},
                                                 {"brakeOffsetX", WIDTH / 2 - spokeBack * RADIUS},
                                                 {"paintGroup1", group("Paint", paint1)},
                                                 {"paintGroup2", group("Paint2", paint2.IsNull() ? paint1 : paint2)}}));
    return root;
}

void Rim::Describe(Fields& fields) {
    fields("count", count);
    fields("spoke", spoke);
    fields("openings", openings);
    fields("inlay", inlay);
    fields("hub", hub);
    fields("ring", ring);
    fields("fillet", fillet);
    fields("dish", dish);
    fields("depth", depth);
    fields("draft", draft);
    fields("crown", crown);
    fields("wallSlot", wallSlot);
    fields("lipSlot", lipSlot);
    fields("nuts", nuts);
    fields("triangles", triangles);
    fields("paint1", paint1);
    fields("paint2", paint2);
}

}  // namespace vantrel
