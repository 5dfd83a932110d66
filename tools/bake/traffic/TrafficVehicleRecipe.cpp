/*
 * Bakes one traffic vehicle into a single GLB, building its shell at two triangle budgets and
 * hanging everything on one root node. Shapes travel sorted by slot: the lamp lenses become nodes
 * of their own, while paint and the other body slots are gathered into two meshes for each level
 * of detail. The near shell, merged into one shape, is what the plate, mirrors and colliders are
 * measured against. Components are attached as YAML in the nodes' extras, so the order in which
 * the extras are written matters.
 */
#include <fmt/format.h>

#include "engine/data/Documents.h"
#include "engine/render/model/Model.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/car/BodyShell.h"
#include "tools/bake/model/Occlusion.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

// Used on both shells before the parts are appended, so the parts keep the normals they were built
// with.
constexpr float CREASE = 42;
/// Metres.
constexpr float GROUND_CLEARANCE = 0.3f, TYRE_INSET = 0.012f;
/// The share of the screen's height down to which the body is shown in full: about 40 m off.
constexpr float NEAR_SCREEN_HEIGHT = 0.1f;
/// Of the area of each lamp, at its outer end.
constexpr float BLINKER_SHARE = 0.4f;

Value Yaml(const std::string& text) {
    return ParseYaml(text, "traffic vehicle");
}

// Written as a YAML flow list, so that it can stand inside the braces of a component, and rounded
// to millimetres.
std::string Text(Vec3 v) {
    return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, v.z);
}

// Triangles are never cut: one that straddles `x` is kept or dropped whole, by where its centre
// lies.
Shape RightOf(const Shape& shape, float x) {
    return shape.Select([&](const Shape::Triangle& triangle) { return shape.Center(triangle).x >= x; });
}

// The length of an area normal is twice the triangle's area, hence the halving.
float AreaOf(const Shape& shape) {
    float area = 0;
    for (const Shape::Triangle& triangle : shape.triangles) area += Length(shape.AreaNormal(triangle)) / 2;
    return area;
}

/// The outer end of the lamp on the right.
Shape BlinkerIn(const Shape& lamps) {
    // Walks inwards from the outermost point in steps of 1 cm until enough triangles lie outside
    // `x`. `lamps` holds both sides, so half its area is one lamp: of 0.10 m² in total, one lamp
    // has 0.05 and the blinker needs 0.02. Whole triangles are taken, so it may get more. The
    // middle of the car ends the search.
    float x = lamps.GetBounds().max.x;
    while (x > 0 && AreaOf(RightOf(lamps, x)) < AreaOf(lamps) / 2 * BLINKER_SHARE) x -= 0.01f;
    // The lamp beneath is still drawn, so the blinker is made slightly larger than the piece it
    // copies.
    return RightOf(lamps, x).Inflate(0.006f);
}

// The right lamp is taken to be what lies beyond half of the lamps' reach: with an outer edge at
// 0.8 m, the triangles centred at 0.4 m or more.
Vec3 MiddleOfRightLamp(const Shape& lamps) {
    return RightOf(lamps, lamps.GetBounds().max.x / 2).GetBounds().Center();
}

// The sign of z tells front from rear: a glare ahead of the origin keeps its direction, and one
// behind it is turned round to face backwards.
ModelNode Glare(Vec3 position, std::string_view color, float size) {
    return {
        .name = "Glare",
        .position = position,
        .rotation = FromEuler(0, position.z > 0 ? 0 : 180, 0),
        .extras = Yaml(fmt::format(
            "BillboardLight: {{lightType: {}, scale: {}, offset: 0.3, startDecayAtAngle: 60, endDecayAtAngle: 110}}",
            color, size))};
}

void AddGlarePair(ModelNode& parent, Vec3 right, std::string_view color, float size) {
    for (const float side : {-1.f, 1.f}) parent.children.push_back(Glare(right * Vec3(side, 1, 1), color, size));
}

ModelNode Lamps(std::string name, const char* material, const Shape& shape) {
    ModelNode node = ToNode(std::move(name), {{material, shape}});
    node.extras = Yaml("MeshRenderer: {shadows: Off}");
    return node;
}

}  // namespace

/// Makes models/traffic/vehicles/NAME.glb: a body of about a thousand triangles, and a coarser one for afar, with its
/// lamps, wheels and colliders, for templates/traffic/Vehicle.yaml. All vehicles share their wheels, so that those are
/// drawn together.
class TrafficVehicleRecipe : public Recipe {
public:
    void Describe(Fields& fields) override {
        fields("name", _name, Required);
        fields("car", _car);
        fields("body", _design);
        fields("triangles", _triangles);
        fields("distantTriangles", _distantTriangles);
        fields("parts", _parts);
        fields("plateHeight", _plateHeight);
    }

    // The car's recipe has to be read first, as both shells are built from `_design`. Parts come
    // after smoothing but before the merge, so that the bounds and the ray casts include them.
    void Bake(Oven& oven) override {
        if (!_car.empty()) ReadCar(oven.ReadYaml(_car));
        ShapesByMaterial slots = BuildShell(BodyForm(_design), BodyQuality::Simple, _triangles);
        for (auto& [slot, shape] : slots) shape.SmoothNormals(CREASE);
        ShapesByMaterial distant = BuildShell(BodyForm(_design), BodyQuality::Simple, _distantTriangles);
        for (auto& [slot, shape] : distant) shape.SmoothNormals(CREASE);
        // The parts belong to the coarser body too: a lorry's box or a van's roof is most of what is seen of it.
        for (const auto& [slot, shape] : BuildParts(_parts, Slot::TRIM)) {
            slots[slot].Append(shape);
            distant[slot].Append(shape);
        }
        const Shape whole = Merge(slots);

        ModelNode root{.name = _name};
        AddBody(root, slots, whole, "");
        // The far body is also measured against the near shell, so its plate and mirrors sit
        // exactly where the near ones do and do not jump when the levels change.
        AddBody(root, distant, whole, " far");
        AddLamps(root, slots[Slot::HEAD_LENS], slots[Slot::TAIL_LENS]);
        AddWheels(root);
        // This assigns the root's extras outright, while AddDetailLevels adds to them. In the
        // other order the detail levels would be lost.
        AddColliders(root, whole.GetBounds());
        AddDetailLevels(root);
        oven.Write(fmt::format("models/traffic/vehicles/{}.glb", _name), WriteGlb(root));
    }

private:
    // Copies from the car's recipe only the entries that BodyDesign describes, so whatever else
    // the recipe holds never reaches ReadValue.
    void ReadCar(const Value& recipe) {
        Value design = Value::Map();
        const Fields fields = Fields::Of(_design);
        for (const Fields::Field& field : fields.All()) {
            if (const Value* value = recipe.Find(field.name)) design.Set(field.name, *value);
        }
        ReadValue(_design, design);
    }

    /// As "Paint" and "Body", followed by `suffix`.
    void AddBody(ModelNode& root, ShapesByMaterial& slots, const Shape& whole, std::string_view suffix) const {
        const RayCaster surface(whole);
        // These slots end up in one mesh with one material, so glass, grille and chrome are told
        // apart by their tint alone.
        Shape paint = slots[Slot::PAINT], rest = slots[Slot::GLASS].Tint({0.08f, 0.11f, 0.15f});
        paint.Append(slots[Slot::PAINT2]).Append(slots[Slot::HOOD]);
        rest.Append(slots[Slot::GRILLE].Tint({0.07f, 0.07f, 0.08f}))
            .Append(slots[Slot::CHROME].Tint({0.6f, 0.6f, 0.62f}));
        rest.Append(slots[Slot::GLOSS]).Append(slots[Slot::TRIM]).Append(slots[Slot::REVERSE]);

        // The ray starts 10 m behind the origin and runs forwards along the centre line, so a hit
        // after 7.8 m puts the plate at z = -2.2. Where nothing is hit at that height, there is no
        // plate.
        if (const auto hit = surface.Cast({{0, _plateHeight, -10}, FORWARD}))
            rest.Append(Solids::Box({0.48f, 0.11f, 0.04f})
                            .Tint({0.92f, 0.92f, 0.86f})
                            .Move({0, _plateHeight, hit->distance - 10}));
        // Cast inwards from 10 m out on the right, at the mirror's height; `mirror.x` is its place
        // along the car. A hit after 9.1 m means a surface at x = 0.9, and a mirror centred 12 cm
        // further out, at 1.02. The left one is its mirror image.
        if (const auto hit = surface.Cast({{10, _design.mirror.y, _design.mirror.x}, -RIGHT})) {
            const Vec3 place(10.12f - hit->distance, _design.mirror.y + 0.03f, _design.mirror.x);
            rest.Append(Solids::Box({0.22f, 0.12f, 0.09f}).Tint({0.1f, 0.1f, 0.11f}).Move(place).AddMirrorImage());
        }

        // A sharp reflection would show every facet.
        root.children.push_back(ToNode(fmt::format("Paint{}", suffix), {{"car/Matte", paint}}));
        root.children.push_back(ToNode(fmt::format("Body{}", suffix), {{"traffic/Body", rest}}));
    }

    /// The body from near by, and its coarser copy further off. The lamps and the wheels are shown at every distance.
    static void AddDetailLevels(ModelNode& root) {
        Value levels;
        // From near to far. The far level's height of 0 keeps it shown however small the vehicle
        // gets. The suffixes must match those that Bake gives to AddBody, since the renderers are
        // found by name.
        for (const auto& [screenHeight, suffix] : {std::pair(NEAR_SCREEN_HEIGHT, ""), {0.f, " far"}}) {
            Value& level = levels.Append({});
            level.Set("screenHeight", screenHeight);
            level.Set("renderers", Value::List({fmt::format("Paint{}", suffix), fmt::format("Body{}", suffix)}));
        }
        root.extras.Set("DetailLevels", Value::Map()).Set("levels", levels);
    }

    static void AddLamps(ModelNode& root, const Shape& head, const Shape& tail) {
        root.children.push_back(Lamps("Headlights", "car/lamps/Beam", Shape(head).Tint({0.68f, 0.74f, 0.82f})));
        root.children.push_back(Lamps("Tail lights", "car/lamps/Tail", tail));

        // The night and brake glares are baked inactive. At the rear they share one place, the
        // brake's being the larger: 0.8 against 0.5.
        ModelNode night{.name = "Night glare", .extras = Yaml("active: false")};
        AddGlarePair(night, MiddleOfRightLamp(head), "WhiteYellowed", 1.3f);
        AddGlarePair(night, MiddleOfRightLamp(tail), "Red", 0.5f);
        ModelNode brake{.name = "Brake glare", .extras = Yaml("active: false")};
        AddGlarePair(brake, MiddleOfRightLamp(tail), "Red", 0.8f);
        root.children.insert(root.children.end(), {night, brake});

        for (const float side : {-1.f, 1.f}) {
            // BlinkerIn yields the right-hand piece, and a scale of -1 in x turns it into the left
            // one.
            const Shape front = BlinkerIn(head).Scale({side, 1, 1}), rear = BlinkerIn(tail).Scale({side, 1, 1});
            ModelNode blinkers =
                Lamps(side < 0 ? "Left blinkers" : "Right blinkers", "traffic/Blinker", Shape(front).Append(rear));
            // Added to the extras that Lamps has filled; assigning them anew would drop its shadow
            // setting.
            blinkers.extras.Set("active", false);
            for (const Shape* lamp : {&front, &rear})
                blinkers.children.push_back(Glare(lamp->GetBounds().Center(), "Orange", 0.8f));
            root.children.push_back(std::move(blinkers));
        }
    }

    void AddWheels(ModelNode& root) const {
        for (const BodyAxle* axle : {&_design.front, &_design.rear}) {
            // The tyre's width is given in millimetres.
            const float radius = axle->WheelRadius(), width = static_cast<float>(axle->wheel[1]) / 1000;
            for (const std::string_view side : {"Left", "Right"}) {
                // Sets the tyre's outer face 12 mm inside the arch: with an arch at 0.85 m and a
                // tyre 0.2 m wide, the wheel's centre is at 0.738 m.
                const float x = axle->archX - TYRE_INSET - width / 2;
                root.children.push_back(
                    {.name = fmt::format("Wheel {}{}", axle == &_design.front ? 'F' : 'R', side[0]),
                     .position = {side == "Left" ? -x : x, radius, axle->z},
                     .scale = {width, radius, radius},
                     .extras = Yaml(fmt::format(
                         "MeshRenderer: {{mesh: \"models/traffic/Wheels.glb#{}\", material: materials/car/Trim.yaml}}",
                         side))});
            }
        }
    }

    // `bounds` is a copy that `box` overwrites in height only, so the shadow can still take its
    // length and width from it. A body 1.5 m high gets a box from 0.3 to 1.5 m on the root, and
    // the undercarriage fills 0 to 0.3 m below it.
    static void AddColliders(ModelNode& root, Bounds bounds) {
        const auto box = [&](float bottom, float top) {
            bounds.min.y = bottom;
            bounds.max.y = top;
            return fmt::format("BoxCollider: {{center: {}, size: {}}}", Text(bounds.Center()), Text(bounds.Size()));
        };
        root.extras = Yaml(box(GROUND_CLEARANCE, bounds.max.y));
        root.children.push_back({.name = "Undercarriage", .extras = Yaml(box(0, GROUND_CLEARANCE))});
        root.children.push_back(
            {.name = "Shadow",
             .position = {0, 0.03f, bounds.Center().z},
             .scale = {bounds.Size().x + 0.6f, 1, bounds.Size().z + 0.6f},
             .extras =
                 Yaml("MeshRenderer: {mesh: shapes/Plane, material: materials/ContactShadow.yaml, shadows: Off}")});
    }

    std::string _name;
    std::string _car;  ///< The path of a car's recipe, in place of a `body`.
    BodyDesign _design;
    // For the near shell alone; the parts, plate and mirrors come on top of it.
    int _triangles = 760;
    int _distantTriangles = 180;  ///< Of the shell that is shown from afar.
    ModelParts _parts;            ///< Their materials are slots.
    float _plateHeight = 0.7f;
};

REGISTER_RECIPE(TrafficVehicleRecipe);

}  // namespace vantrel
