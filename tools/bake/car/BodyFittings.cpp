/*
 * Builds what is fitted to a car's shell, and adds it to the shapes of the slots; the collider and
 * the spoiler's footing are returned by themselves. Sizes come from the design, while places are
 * mostly found by probing the finished form, so that fittings follow the body when its recipe
 * changes. A probe that misses throws, which fails the bake. Paired pieces are built on one side
 * and mirrored, so the order of moving and mirroring matters throughout.
 */
#include "tools/bake/car/BodyFittings.h"

#include "tools/bake/car/BodyShell.h"
#include "tools/bake/model/Simplify.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

constexpr Color DASHBOARD{0.13f, 0.13f, 0.145f};

/// The lower body, a little smaller, with the room for the seats taken out of it.
Shape BuildTub(const BodyForm& form) {
    const BodyCabin& cabin = form.Design().cabin;
    const float floor = cabin.hip.y - 0.16f;
    const Field tub = [&](Vec3 p) {
        // Negative inside the room: 7 cm in from the cabin's plan on either side, and between the
        // rear bulkhead and the dashboard. Nothing limits it upwards, so the tub is open at the
        // top.
        const float walls =
            Intersect(std::abs(p.x) - cabin.plan(p.z) + 0.07f, std::max(cabin.room.x - p.z, p.z - cabin.room.y), 0.1f);
        // Negative within 5 cm of the arch's opening and more than 0.54 m from the centre line.
        // Taking it out of the room leaves a housing over the wheels.
        const float wheelWell = std::max(form.Arch(p) - 0.05f, 0.54f - std::abs(p.x));
        const float room = Intersect(Intersect(walls, floor - p.y, 0.05f), -wheelWell, 0.05f);
        return Intersect(form.Lower(p) + 0.015f, -room, 0.05f);
    };
    Shape shape = MeshField(tub, form.HalfBounds(), 0.035f);
    // The mesh reaches a little past the centre line. It is cut off at x = 0 so that the mirror
    // image joins on without an overlap.
    Trim(shape, [](Vec3 p) { return -p.x; });
    // Keeps what lies under the cabin, with a margin of 45 mm: moving the point down by its height
    // above the deck tests the cabin's outline at deck level. Of that, the tub's outer side goes
    // too, except in the top 7 cm below the deck. The inner walls stay because they are more than
    // 3 cm inside the body.
    Trim(shape, [&](Vec3 p) {
        const float height = form.AboveDeck(p);
        const float outerSkin = std::min(-0.07f - height, form.Lower(p) + 0.03f);
        return std::max(form.Cabin(p - UP * height) - 0.045f, outerSkin);
    });
    // Done before mirroring, so the 130 triangles are the target for one half.
    Simplify(shape, {.triangles = 130, .normalWeight = 0.02f, .borderWeight = 0.1f});
    return shape.Tint(DASHBOARD).AddMirrorImage();
}

/// About the hip of whoever sits in it.
Shape BuildSeat(float width, bool hasHeadrest) {
    const auto ring = [](float y, Vec2 size, float z) {
        std::vector<Vec3> points;
        for (const Vec2& point : Oval(size, 8, 3.5f)) points.emplace_back(point.x, y, point.y + z);
        return points;
    };
    Shape back = Solids::Loft({ring(-0.08f, {width, 0.14f}, 0), ring(0.3f, {width * 1.04f, 0.15f}, 0),
                               ring(0.52f, {width * 0.92f, 0.11f}, 0), ring(0.58f, {width * 0.6f, 0.06f}, 0)},
                              Solids::Ends::Capped, 80);
    if (hasHeadrest) back.Append(Solids::Box({0.24f, 0.17f, 0.09f}, 0.03f).Move({0, 0.66f, 0.02f}));
    // The headrest is already part of the back, so it leans with it. The turn is about the hip and
    // tips the top backwards; it must come before the move.
    back.Turn({-20, 0, 0}).Move({0, 0, -0.16f});
    return back.Append(Solids::Box({width, 0.13f, 0.52f}, 0.04f).Turn({-8, 0, 0}).Move({0, -0.11f, 0.12f}));
}

/// About the driver's hip.
Shape BuildControls() {
    Shape wheel = Solids::Torus(0.16f, 0.018f, 14, 4);
    wheel.Append(Solids::Box({0.31f, 0.02f, 0.06f})).Append(Solids::Cylinder(0.04f, 0.3f, 6).Move({0, -0.13f, 0}));
    // Built lying flat, with the column hanging below. The turn tips the wheel's face back towards
    // the driver and points the column forwards.
    return wheel.Turn({-68, 0, 0}).Move({0, 0.36f, 0.5f}).Tint(DASHBOARD);
}

// Looks for the body from 3 m outside, along the fixture's view, and stands the fixture where that
// ray lands. `at` holds (z, y), (x, z) or (x, y) depending on the view, just as in a zone.
Mat4 PoseOf(const BodyFixture& fixture, Vec2 at, const BodyForm& form) {
    using enum BodyZone::View;
    const Vec3 outwards = fixture.view == Side  ? RIGHT
                          : fixture.view == Top ? UP
                                                : FORWARD * (fixture.view == Front ? 1.f : -1.f);
    const Vec3 inPlane = fixture.view == Side  ? Vec3(0, at.y, at.x)
                         : fixture.view == Top ? Vec3(at.x, 0, at.y)
                                               : Vec3(at, 0);
    const Vec3 point = form.Probe(inPlane + outwards * 3.f, -outwards);
    const Vec3 facing = Normalize(Mix(outwards, form.NormalAt(point), fixture.lean));
    // Sinking goes along the final facing, not the view. From the top the facing is close to UP,
    // which then cannot tell how the part is turned about it, so FORWARD takes that role.
    return Compose(point - facing * fixture.sink, LookRotation(facing, fixture.view == Top ? FORWARD : UP),
                   fixture.scale);
}

}  // namespace

void AddParts(ShapesByMaterial& slots, const BodyForm& form) {
    // Gathered apart from `slots`, so that the colours and atlas coordinates changed below are
    // only those of the new shapes and not of what the slots already hold.
    ShapesByMaterial added = BuildParts(form.Design().parts, Slot::TRIM);
    for (const BodyFixture& fixture : form.Design().fixtures) {
        for (const Vec2& at : fixture.at) {
            // A mirror image of a part on the centre line would lie on top of it. From the side
            // `at.x` is a z, where 0 is nothing special, so those are always mirrored.
            const bool isOnCentreLine = fixture.view != BodyZone::View::Side && at.x == 0;
            for (auto& [slot, shape] : BuildParts(fixture.parts, fixture.slot)) {
                shape.Transform(PoseOf(fixture, at, form));
                added[slot].Append(isOnCentreLine ? shape : shape.AddMirrorImage());
            }
        }
    }
    for (auto& [slot, shape] : added) {
        for (Shape::Vertex& vertex : shape.vertices) {
            // White stands for a part without a colour of its own. A part that is meant to be pure
            // white therefore gets the slot's default as well.
            if (vertex.color == Color::WHITE.ToLinear()) vertex.color = DefaultColor(slot).ToLinear();
            // The atlas is empty at its origin, so no vinyl shows on these.
            if (slot != Slot::GRILLE) vertex.uv = {};
        }
        slots[slot].Append(shape);
    }
}

void AddInterior(ShapesByMaterial& slots, const BodyForm& form) {
    const BodyCabin& cabin = form.Design().cabin;
    Shape seats = BuildSeat(0.48f, true).Move(cabin.hip).AddMirrorImage();
    if (cabin.hasBench) seats.Append(BuildSeat(1.08f, false).Move({0, cabin.hip.y, cabin.room.x + 0.3f}));

    Vec3 binnacle{-cabin.hip.x, 0, cabin.room.y + 0.06f};
    // With y still 0, `AboveDeck` is minus the deck's height at this place. For a deck at 0.9 m it
    // is -0.9, and the binnacle's centre ends up at 0.875.
    binnacle.y = -form.AboveDeck(binnacle) - 0.025f;
    Shape dash = Solids::Box({0.36f, 0.12f, 0.2f}, 0.04f).Move(binnacle);
    dash.Append(
        Solids::Box({0.2f, 0.24f, 1.1f}, 0.04f).Turn({-8, 0, 0}).Move({0, cabin.hip.y - 0.02f, cabin.room.y - 0.5f}));

    Shape& trim = slots[Slot::TRIM];
    trim.Append(BuildTub(form)).Append(seats.Tint(cabin.upholstery)).Append(dash.Tint(DASHBOARD));
    // A flat disc facing the driver. The binnacle reaches 0.1 m back from its centre. The tilt of
    // 10 degrees brings the disc's edge 7 mm nearer to it, so an offset of 108 mm just keeps the
    // disc clear.
    const Shape dial = Solids::Lathe({{0.042f, 0}, {0, 0}}, 10).Turn({-80, 0, 0}).Move({0.06f, 0, -0.108f});
    // Mirrored while still about the origin, which makes a pair of dials 12 cm apart. After the
    // move the second one would land in front of the passenger.
    trim.Append(Shape(dial).AddMirrorImage().Move(binnacle).Tint({0.75f, 0.77f, 0.8f}));
    // `hip` is on the right and the driver sits on the left, so x changes sign.
    trim.Append(BuildControls().Move(cabin.hip * Vec3(-1, 1, 1)));
}

void AddMirrors(ShapesByMaterial& slots, const BodyForm& form) {
    const Vec2 place = form.Design().mirror;
    const Vec3 foot = form.Probe({1.5f, place.y - 0.075f, place.x + 0.02f}, -RIGHT);
    const Vec3 center{foot.x + 0.115f, place.y, place.x};
    const Mat4 pose = Compose(center, FromEuler(0, 12, 5));

    const auto ring = [](float size, float z) {
        std::vector<Vec3> points;
        for (const Vec2& p : Oval(Vec2(0.19f, 0.11f) * size, 14, 3)) {
            // Rings further forward shift inwards, and the outer end is lower than the inner one:
            // at x = 0.05 the height is multiplied by 0.935.
            points.emplace_back(p.x - z * 0.25f, p.y * (1 - p.x * 1.3f), z);
        }
        return points;
    };
    // From the open back to a point at the front. The hole is closed by the glass below.
    const Shape housing = Solids::Loft({ring(0.9f, -0.035f), ring(1, -0.027f), ring(0.97f, 0.005f), ring(0.8f, 0.035f),
                                        ring(0.45f, 0.055f), ring(0, 0.06f)},
                                       Solids::Ends::Open, 80)
                              .Transform(pose);
    // Each housing has a top corner of the atlas, outside the body's circle. The left one's is turned over with it,
    // so that neither lies in the atlas as a mirror image.
    for (const float side : {-1.f, 1.f}) {
        Shape own = Shape(housing).Scale({side, 1, 1});
        for (Shape::Vertex& vertex : own.vertices) {
            const Vec2 uv(side < 0 ? 1 - vertex.uv.x : vertex.uv.x, vertex.uv.y);
            // Squeezes the housing's coordinates into a square of 0.12. A u of 0.25 becomes 0.01 +
            // 0.75 * 0.12 = 0.10 on the left and 0.87 + 0.03 = 0.90 on the right.
            vertex.uv = Vec2(side < 0 ? 0.01f : 0.87f, 0.87f) + uv * 0.12f;
        }
        slots[Slot::MIRRORS].Append(own);
    }
    // 1 mm inside the opening the housing has grown from 0.9 to 0.9125 of its full size, so a
    // glass of 0.91 fills it without poking through.
    Shape glass = Solids::Loft({ring(0.91f, -0.034f), ring(0, -0.033f)}).Transform(pose).Tint({0.6f, 0.65f, 0.7f});
    slots[Slot::CHROME].Append(glass.AddMirrorImage());

    // Starts 2 cm inside the body and stops inside the housing, which hides both open ends of the
    // stalk.
    const Vec3 arm[] = {foot - RIGHT * 0.02f, foot + Vec3(0.06f, 0.008f, -0.005f),
                        center - Vec3(0.02f, 0.03f, -0.005f)};
    Shape stalk = Solids::Sweep(Oval({0.06f, 0.026f}, 6), arm, {}, UP, Solids::Ends::Open, 80);
    slots[Slot::GLOSS].Append(stalk.Tint(DefaultColor(Slot::GLOSS)).AddMirrorImage());
}

void AddWipers(ShapesByMaterial& slots, const BodyForm& form) {
    const BodyCabin& cabin = form.Design().cabin;
    // Walks backwards from ahead of the windscreen, 1 cm at a time, to the lower edge of the glass
    // at this x. `upwards` is then measured back from that edge along z; a negative value lands on
    // the body in front of it. The result floats 8 mm above the surface.
    const auto onGlass = [&](float x, float upwards) {
        float z = cabin.screen.profile(form.Design().deck(0)) + 0.2f;
        while (z > -1 && form.Windscreen(form.TopAt(x, z)) > 0) z -= 0.01f;
        return form.TopAt(x, z - upwards) + UP * 0.008f;
    };
    // Not mirrored: both wipers lie the same way, each reaching 0.5 m to the right of its pivot.
    for (const float pivot : {-0.52f, 0.f}) {
        const Vec3 arm[] = {onGlass(pivot, -0.02f), onGlass(pivot + 0.22f, 0.025f), onGlass(pivot + 0.5f, 0.04f)};
        const Shape wiper = Solids::Sweep(Oval({0.022f, 0.018f}, 4), arm, {}, UP, Solids::Ends::Open);
        slots[Slot::TRIM].Append(Shape(wiper).Tint({0.06f, 0.06f, 0.06f}));
    }
}

void AddExhausts(ShapesByMaterial& slots, const BodyForm& form) {
    Shape pipe = Solids::Lathe({{0, -0.4f},
                                {EXHAUST_RADIUS * 0.8f, -0.4f},
                                {EXHAUST_RADIUS, -0.1f},
                                {EXHAUST_RADIUS, 0.025f},
                                {EXHAUST_RADIUS * 0.85f, 0.03f}},
                               14);
    // The dark bore starts at the lip where the outside ends and stops 4 cm in. It is a lathe of
    // its own so that the tint stays off the outside.
    pipe.Append(Solids::Lathe({{EXHAUST_RADIUS * 0.85f, 0.03f}, {EXHAUST_RADIUS * 0.8f, -0.04f}, {0, -0.04f}}, 14)
                    .Tint({0.05f, 0.05f, 0.05f}));
    // The turn points the mouth backwards. The mount is the top of the pipe, so its axis lies one
    // radius lower.
    pipe.Turn({-90, 0, 0}).Move(form.ExhaustMount() - UP * EXHAUST_RADIUS);
    slots[Slot::EXHAUST].Append(pipe.AddMirrorImage());
}

Shape BuildCollider(const BodyForm& form) {
    constexpr float CLEARANCE = 0.22f, CHAMFER = 0.16f;
    const BodyDesign& design = form.Design();
    const float waist = design.deck(0) - 0.2f, roofHeight = design.cabin.roof(0) - 0.05f;
    const float nose = form.Probe({0, 0.45f, 4}, -FORWARD).z, tail = form.Probe({0, 0.55f, -4}, FORWARD).z;
    const float stations[] = {tail,
                              design.rear.z - 0.35f,
                              design.cabin.back.profile(roofHeight),
                              design.cabin.screen.profile(roofHeight),
                              design.front.z + 0.35f,
                              nose};
    std::vector<std::vector<Vec3>> rings;
    for (const float z : stations) {
        const bool isEnd = z == nose || z == tail;
        // Near the ends a ray from above could miss the rounded corners, so the height there is
        // taken 25 cm further in.
        const float inner = Clamp(z, tail + 0.25f, nose - 0.25f);
        const float top = form.TopAt(0.3f, inner).y;
        // The ends are raised by the chamfer, to at least 0.38 m, which lets the hull ride up a
        // ramp or kerb.
        const float bottom = std::max(design.floor(z), CLEARANCE) + (isEnd ? CHAMFER : 0);
        // The clamp keeps the three heights in order where the hood is lower than the waist. It
        // needs at least 10 cm between bottom and top.
        const float side = isEnd ? 0.55f : design.plan(z), middle = Clamp(waist, bottom + 0.05f, top - 0.05f);
        const float roof = side * 0.65f;
        rings.push_back({{side, bottom, z},
                         {side, middle, z},
                         {roof, top, z},
                         {-roof, top, z},
                         {-side, middle, z},
                         {-side, bottom, z}});
    }
    // The order of the stations depends on the design: a long roof can end behind the station at
    // the rear axle. Lofting them unsorted would fold the hull back through itself.
    std::ranges::sort(rings, {}, [](const std::vector<Vec3>& ring) { return ring[0].z; });
    Shape hull = Solids::Loft(rings);
    // Drops everything but the position, so that corners which differ only in normal or atlas
    // coordinates can be welded.
    for (Shape::Vertex& vertex : hull.vertices) vertex = {vertex.position, UP};
    return hull.Weld();
}

Shape BuildSpoilerSurface(const BodyForm& form) {
    const BodyMounts& mounts = form.Design().mounts;
    std::vector<std::vector<Vec3>> rows;
    for (int across = -4; across <= 4; ++across) {
        std::vector<Vec3> row;
        // Spans the distance between the feet plus 1 cm at either end: feet 0.9 m apart give x
        // from -0.46 to 0.46.
        const float x = static_cast<float>(across) * (mounts.spoilerFeet + 0.02f) / 8;
        for (const float along : {-0.02f, 0.06f, 0.14f, 0.24f}) row.push_back(form.TopAt(x, mounts.spoilerZ + along));
        rows.push_back(std::move(row));
    }
    return Solids::Sheet(rows);
}

}  // namespace vantrel
