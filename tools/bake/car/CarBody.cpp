/*
 * Turns a car's recipe into a tree of model nodes, either a full body with its components or a
 * simple one with four plain wheels. For the full body, shapes are gathered by slot from the shell
 * and the fittings, checked and shaded, and only then made into nodes. Slot names double as node
 * names, and components refer to nodes by name, so a string changed in one method may have to
 * change in others.
 */
#include "tools/bake/car/CarBody.h"

#include "tools/bake/car/BodyFittings.h"
#include "tools/bake/car/BodyShell.h"
#include "tools/bake/car/MapOf.h"
#include "tools/bake/model/Occlusion.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

constexpr float TYRE_INSET = 0.01f;  ///< From the lip of the arch.
constexpr float WIDE_KIT_AMOUNT = 0.06f;

// Every slot a full body uses needs an entry: GatherSlots rejects a body with any other, and the
// later lookups dereference the result without a test.
const OrderedMap<std::string, std::string> MATERIAL_OF_SLOT{
    {Slot::PAINT, "car/Gloss"},
    {Slot::PAINT2, "car/Gloss"},
    {Slot::HOOD, "car/Gloss"},
    {Slot::MIRRORS, "car/Gloss"},
    {Slot::LID, "car/Gloss"},
    {Slot::SPOILER, "car/Gloss"},
    {Slot::GLASS, "car/Window"},
    {Slot::TRIM, "car/Trim"},
    {Slot::POD, "car/Trim"},
    {Slot::SPOILER_TRIM, "car/Trim"},
    {Slot::GLOSS, "car/GlossTrim"},
    {Slot::CHROME, "car/Brightwork"},
    {Slot::EXHAUST, "car/Brightwork"},
    {Slot::GRILLE, "car/Grille"},
    {Slot::HEAD_LENS, "car/lamps/HeadLens"},
    {Slot::BEAM, "car/lamps/Beam"},
    {Slot::TAIL_LENS, "car/lamps/TailLens"},
    {Slot::POSITION, "car/lamps/Tail"},
    {Slot::BRAKE, "car/lamps/Tail"},
    {Slot::REVERSE, "car/lamps/Beam"},
};

/// Lays out the nodes and components of a full body.
class BodyAssembler {
public:
    explicit BodyAssembler(const CarBody& body) : _body(body), _form(body) {}

    ModelNode Build() {
        // Both steps must precede the nodes, which are made from the shapes as they stand at that
        // moment.
        GatherSlots();
        Shade();

        ModelNode root{.name = _body.name};
        for (const std::string& slot :
             {Slot::PAINT, Slot::PAINT2, Slot::GLASS, Slot::TRIM, Slot::GLOSS, Slot::CHROME, Slot::GRILLE}) {
            AddRenderer(root, slot);
        }
        root.children.push_back(PaintedPart("CarModelHood", Slot::HOOD));
        root.children.push_back(PaintedPart("CarModelSideViewMirror", Slot::MIRRORS));
        root.children.push_back(Headlights());
        root.children.push_back(TailLights());
        root.children.push_back(ReverseLights());
        root.children.push_back(Muffler());
        if (Has(Slot::SPOILER)) root.children.push_back(Spoiler());
        root.children.push_back(Driver());
        AddMarkers(root);
        root.extras.Set("CarModelBodywork", Bodywork());
        return root;
    }

private:
    // Being in the map is not enough, since indexing _slots, as Shade does, adds an empty shape
    // for a missing slot.
    bool Has(const std::string& slot) const { return _slots.Contains(slot) && !_slots.Find(slot)->IsEmpty(); }

    // Drops slots without geometry, by the same test as AddRenderer, so a component does not list
    // a renderer that was never made.
    Value Present(std::initializer_list<std::string> slots) const {
        Value names = Value::List();
        for (const std::string& slot : slots) {
            if (Has(slot)) names.Append(slot);
        }
        return names;
    }

    void GatherSlots() {
        _slots = BuildShell(_form, BodyQuality::Full, _body.triangles);
        AddInterior(_slots, _form);
        AddMirrors(_slots, _form);
        AddWipers(_slots, _form);
        AddExhausts(_slots, _form);
        AddParts(_slots, _form);
        // Catches an unknown slot name, from the shell or from a fitting, before a material is
        // looked up for it.
        for (const auto& [slot, shape] : _slots) {
            if (!MATERIAL_OF_SLOT.Contains(slot)) throw DataError(fmt::format("there is no slot \"{}\"", slot));
        }
        // The hood and the lamp units are built without asking whether they have geometry, so a
        // body lacking any of these is refused here.
        for (const std::string& slot :
             {Slot::HOOD, Slot::HEAD_LENS, Slot::BEAM, Slot::TAIL_LENS, Slot::POSITION, Slot::BRAKE, Slot::REVERSE}) {
            if (!Has(slot)) throw DataError(fmt::format("the body has nothing in the slot \"{}\"", slot));
        }
    }

    void Shade() {
        // The occluders are a merged copy of the opaque body. Glass, lenses, chrome, mirrors and
        // exhausts cast no occlusion, though the exhausts receive it.
        Shape solid;
        for (const std::string& slot :
             {Slot::PAINT, Slot::PAINT2, Slot::HOOD, Slot::LID, Slot::TRIM, Slot::GLOSS, Slot::GRILLE}) {
            solid.Append(_slots[slot]);
        }
        const RayCaster occluders(solid);
        for (const std::string& slot : {Slot::PAINT, Slot::PAINT2, Slot::HOOD, Slot::LID}) {
            BakeOcclusion(_slots[slot], occluders, {.reach = 0.55f, .strength = 0.85f, .lift = 0.025f, .ground = 0});
        }
        for (const std::string& slot : {Slot::TRIM, Slot::GLOSS, Slot::GRILLE, Slot::EXHAUST}) {
            BakeOcclusion(_slots[slot], occluders, {.reach = 0.8f, .strength = 0.9f, .lift = 0.01f, .ground = 0});
        }
    }

    // Transforms a copy, so the slot itself stays in the car's space, where later steps still
    // measure it. A slot without geometry adds no node.
    void AddRenderer(ModelNode& parent, const std::string& slot, const Mat4& toParent = {}) const {
        if (!Has(slot)) return;
        parent.children.push_back(
            ToNode(slot, {{*MATERIAL_OF_SLOT.Find(slot), Shape(*_slots.Find(slot)).Transform(toParent)}}));
    }

    Value PaintGroup(std::initializer_list<std::string> slots, const Value& paint) const {
        return MapOf({{"renderers", Present(slots)}, {"material", paint}});
    }

    ModelNode PaintedPart(const char* component, const std::string& slot) {
        ModelNode node = ToNode(slot, {{*MATERIAL_OF_SLOT.Find(slot), _slots[slot]}});
        node.extras.Set(component, MapOf({{"paintGroup", PaintGroup({slot}, _body.paint1)}}));
        return node;
    }

    ModelNode Headlights() {
        ModelNode unit{.name = "Headlights"};
        Value lights = MapOf({{"glassRenderers", Present({Slot::HEAD_LENS})},
                              {"beamRenderers", Present({Slot::BEAM})},
                              {"beamOnMaterial", "materials/car/lamps/BeamOn.yaml"},
                              {"billboards", Value::List({"Left glow", "Right glow"})}});
        Mat4 toUnit;
        const Quat open = FromEuler(_body.popUp ? -_body.popUp->angle : 0, 0, 0);
        if (_body.popUp) {
            unit.position = _body.popUp->hinge;
            // Pop-up lamps are modelled raised, while the unit rests closed. Undoing the open pose
            // stores them turned back by the angle: with 60 degrees they lie folded at rest, and
            // reach their modelled place once the unit turns to "Lamps open".
            toUnit = glm::inverse(Compose(unit.position, open));
            lights.Set("isRetractable", true);
            lights.Set("retractableFromPivot", "Lamps closed");
            lights.Set("retractableToPivot", "Lamps open");
        }
        // The lid is modelled closed, flush with the skin, so it is only shifted to the hinge and
        // not turned like the lamps.
        AddRenderer(unit, Slot::LID, Compose(-unit.position));
        for (const std::string& slot : {Slot::POD, Slot::HEAD_LENS, Slot::BEAM}) AddRenderer(unit, slot, toUnit);

        const Shape& lenses = _slots[Slot::HEAD_LENS];
        // The lenses of both sides share one shape, whose centre would fall in the middle of the
        // car. Only those beyond x = 0.4 are measured, and the result is mirrored for the left.
        const auto isOuter = [&](const Shape::Triangle& triangle) { return lenses.Center(triangle).x > 0.4f; };
        const Vec3 lamp = lenses.Select(isOuter).GetBounds().Center();
        for (const float side : {-1.f, 1.f}) {
            ModelNode& glow = unit.children.emplace_back(side < 0 ? "Left glow" : "Right glow");
            glow.position = TransformPoint(toUnit, lamp * Vec3(side, 1, 1));
            // Cancels the unit's turn, so that the glow faces straight ahead when the lamps are
            // up.
            glow.rotation = Inverse(open);
            glow.extras =
                MapOf({{"active", false},
                       {"BillboardLight", MapOf({{"lightType", "White"}, {"scale", 0.7f}, {"offset", 0.55f}})}});
        }
        unit.extras.Set("CarModelHeadlight", lights);
        return unit;
    }

    ModelNode TailLights() {
        ModelNode unit{.name = "Tail lights"};
        for (const std::string& slot : {Slot::TAIL_LENS, Slot::POSITION, Slot::BRAKE}) AddRenderer(unit, slot);
        // The rear of the car has the lowest z, so the camera's target is the rearmost point of
        // the position lamps, at their middle height. These lamps are also listed as brake lights
        // and so take part in both states.
        const Bounds lamps = _slots[Slot::POSITION].GetBounds();
        unit.extras.Set("CarModelTailLight",
                        MapOf({{"glassRenderers", Present({Slot::TAIL_LENS})},
                               {"positionLightRenderers", Present({Slot::POSITION})},
                               {"positionLightMaterialOn", "materials/car/lamps/PositionOn.yaml"},
                               {"brakeLightRenderers", Present({Slot::POSITION, Slot::BRAKE})},
                               {"brakeLightMaterialOn", "materials/car/lamps/BrakeOn.yaml"},
                               {"overrideCameraTargetPosition", true},
                               {"cameraTargetPosition", WriteValue(Vec3(-0.55f, lamps.Center().y, lamps.min.z))}}));
        return unit;
    }

    ModelNode ReverseLights() {
        ModelNode unit{.name = "Reverse lights"};
        AddRenderer(unit, Slot::REVERSE);
        unit.extras.Set("CarModelReverseLight", MapOf({{"reverseLightRenderers", Present({Slot::REVERSE})},
                                                       {"reverseLightMaterial", "materials/car/lamps/BeamOn.yaml"}}));
        return unit;
    }

    ModelNode Muffler() {
        ModelNode node = ToNode(Slot::EXHAUST, {{*MATERIAL_OF_SLOT.Find(Slot::EXHAUST), _slots[Slot::EXHAUST]}});
        // The smoke point lies one exhaust radius below the mount and 3 cm behind it, and is
        // mirrored for the other side.
        const Vec3 tip = _form.ExhaustMount() - Vec3(0, EXHAUST_RADIUS, 0.03f);
        Value points;
        for (const float side : {1.f, -1.f}) points.Append(MapOf({{"position", WriteValue(tip * Vec3(side, 1, 1))}}));
        node.extras.Set("CarModelMuffler", MapOf({{"exhaustPoints", points}}));
        return node;
    }

    ModelNode Spoiler() {
        ModelNode unit{.name = "Built-in spoiler"};
        const Bounds bounds = _slots[Slot::SPOILER].GetBounds();
        // The node stands at the wing's centre and its meshes are shifted back by as much, so the
        // wing turns about its own centre.
        ModelNode wing{.name = "Wing", .position = bounds.Center()};
        for (const std::string& slot : {Slot::SPOILER, Slot::SPOILER_TRIM})
            AddRenderer(wing, slot, Compose(-wing.position));
        Value spoiler =
            MapOf({{"bounds", WriteValue(bounds)}, {"paintGroup", PaintGroup({Slot::SPOILER}, _body.paint1)}});
        // The lift holds the rise, the backward shift and the angle. Values of 0.1, 0.05 and 10
        // raise the wing by 10 cm, move it 5 cm back and tilt it by 10 degrees.
        if (const auto lift = _body.spoilerLift) {
            unit.children.push_back(
                {"Wing raised", wing.position + Vec3(0, lift->x, -lift->y), FromEuler(lift->z, 0, 0)});
            spoiler.Set("isRetractile", true);
            spoiler.Set("retractileFromPivot", "Wing");
            spoiler.Set("retractileToPivot", "Wing raised");
        }
        // Comes after the raised pivot, which still reads the wing's position.
        unit.children.push_back(std::move(wing));
        unit.extras.Set("CarModelSpoiler", spoiler);
        return unit;
    }

    ModelNode Driver() const {
        // The recipe's hip point is mirrored in x to seat the driver on the other side.
        ModelNode seat{.name = "Driver", .position = _body.cabin.hip * Vec3(-1, 1, 1)};
        seat.extras.Set("CarDriver", MapOf({{"root", "Figure"}}));
        seat.extras.Set("children", Value::List({MapOf({{"name", "Figure"}, {"template", "models/cars/Driver.glb"}})}));
        return seat;
    }

    void AddMarkers(ModelNode& root) const {
        // The mesh reference "#Collider" repeats this node's name, so the two must change
        // together.
        ModelNode hull = ToNode("Collider", {{"", BuildCollider(_form)}});
        hull.isDrawn = false;
        hull.extras.Set("MeshCollider",
                        MapOf({{"mesh", "#Collider"}, {"isConvex", true}, {"material", "surfaces/CarBody.yaml"}}));
        root.children.push_back(std::move(hull));

        ModelNode surface = ToNode("Spoiler surface", {{"car/Trim", BuildSpoilerSurface(_form)}});
        surface.extras.Set("active", false);
        root.children.push_back(std::move(surface));

        const float nose = _body.nose.profile(0.5f), tail = _body.tail.profile(0.5f);
        const float scuttle = _body.cabin.screen.profile(_body.deck(0.8f));
        root.children.push_back({"Hood camera", _form.TopAt(0, scuttle + 0.05f) + UP * 0.22f});
        // The height is sampled 25 cm ahead of the tail, where there is still body below, and the
        // camera then moves 35 cm back. With the tail at -2.2, it samples at -1.95 and ends at
        // -2.3.
        root.children.push_back({"Hood camera back", _form.TopAt(0, tail + 0.25f) + Vec3(0, 0.2f, -0.35f)});
        root.children.push_back({"Bumper camera", {0, 0.6f, nose + 0.05f}});
        root.children.push_back({"Bumper camera back", {0, 0.7f, tail - 0.1f}});
        if (!_body.popUp) return;
        // Both pivots share the hinge and differ only in rotation, the open one matching the turn
        // that Headlights undoes.
        root.children.push_back({"Lamps closed", _body.popUp->hinge});
        root.children.push_back({"Lamps open", _body.popUp->hinge, FromEuler(-_body.popUp->angle, 0, 0)});
    }

    // The ground is y = 0, so an axle's height is its wheel's radius, and the top of the arch lies
    // an arch radius above that. An archX of 0.85 gives a spacing of 1.68, which puts each wheel's
    // outer face 1 cm inside the lip.
    static Value WheelsPosition(const BodyAxle& axle) {
        return MapOf(
            {{"offsetY", axle.WheelRadius()},
             {"offsetZ", axle.z},
             {"spacingX", 2 * (axle.archX - TYRE_INSET)},
             {"minWheelDiametersInches", axle.diameters.x},
             {"maxWheelDiametersInches", axle.diameters.y},
             {"minTireWidthMM", axle.widths.x},
             {"maxTireWidthMM", axle.widths.y},
             {"defaultWheelSize",
              MapOf({{"diameterInches", axle.wheel[0]}, {"widthMM", axle.wheel[1]}, {"aspectRatio", axle.wheel[2]}})},
             {"maxWheelSpacers", 0.04f},
             {"archOffsetX", axle.archX},
             {"archOffsetY", axle.WheelRadius() + axle.ArchRadius()}});
    }

    Value WideKitPosition(const BodyAxle& axle) const {
        Value targets =
            Present({Slot::PAINT, Slot::PAINT2, Slot::HOOD, Slot::TRIM, Slot::GLOSS, Slot::CHROME, Slot::GRILLE,
                     Slot::GLASS, Slot::TAIL_LENS, Slot::POSITION, Slot::BRAKE, Slot::REVERSE});
        // Pop-up lenses are stored turned back with their unit, away from the place where they
        // were modelled, so only fixed ones are reshaped. They need no test for presence, as
        // GatherSlots has made it.
        if (!_body.popUp) targets.Append(Slot::HEAD_LENS);
        // The centres stand outside the body, so that the reach ends sooner towards the middle of the car.
        constexpr float STAND_OFF = 0.12f;
        // The radius is chosen so that the sphere still passes through the arch's edge despite the
        // stand-off: an arch of 0.35 with 0.12 gives 0.37.
        return MapOf({{"offsetY", axle.WheelRadius()},
                      {"offsetZ", axle.z},
                      {"spacingX", 2 * (axle.archX + STAND_OFF)},
                      {"radius", Length(Vec2(axle.ArchRadius(), STAND_OFF))},
                      {"distance1", 0.04f},
                      {"distance2", 0.19f},
                      {"amount", WIDE_KIT_AMOUNT},
                      {"targetMeshes", targets}});
    }

    void SetMounts(Value& bodywork) const {
        const BodyMounts& mounts = _body.mounts;
        bodywork.Set("spoilerSurface", "Spoiler surface");
        bodywork.Set("spoilerPosition", MapOf({{"centerZ", mounts.spoilerZ},
                                               {"sideZ", mounts.spoilerZ},
                                               {"maxAnchorWidth", mounts.spoilerFeet},
                                               {"height", _form.TopAt(0, mounts.spoilerZ).y},
                                               {"maxSpoilerWidth", mounts.spoilerSpan}}));

        const auto muffler = [&](float side) {
            // The mount lies on the left, with a negative x, so side -1 keeps it and side 1
            // mirrors it.
            return MapOf({{"position", WriteValue(_form.ExhaustMount() * Vec3(-side, 1, 1))}, {"alignment", "Top"}});
        };
        bodywork.Set("defaultMuffler", Slot::EXHAUST);
        bodywork.Set("leftMufflerPosition", muffler(-1));
        bodywork.Set("enableRightMuffler", true);
        bodywork.Set("rightMufflerPosition", muffler(1));

        const Vec3 chin = _form.BumperEdge(0, 1);
        // The splitter begins 1 cm ahead of the front arch and ends 6 cm beyond the chin. With the
        // axle at 1.3, an arch of 0.35 and the chin at 2.2, it starts at 1.66 and is 0.6 long. Its
        // half width is probed 2 cm further forward, clear of the arch, with 15 mm added.
        const float splitterZ = _body.front.z + _body.front.ArchRadius() + 0.01f;
        const float splitterX = _form.Probe({2, chin.y, splitterZ + 0.02f}, -RIGHT).x + 0.015f;
        bodywork.Set(
            "splitterPosition",
            MapOf({{"y", chin.y}, {"z", splitterZ}, {"width", 2 * splitterX}, {"length", chin.z + 0.06f - splitterZ}}));

        // The diffuser fits between the exhausts, ending 13 cm short of each centre: an exhaustX
        // of 0.5 gives a width of 0.74.
        const float diffuserX = mounts.exhaustX - 0.13f;
        const Vec3 valance = _form.BumperEdge(diffuserX * 0.6f, -1);
        bodywork.Set("rearDiffuserPosition", MapOf({{"y", valance.y}, {"z", valance.z}, {"width", 2 * diffuserX}}));

        // The plate is flat, so it rests on whichever of its rows stands furthest out.
        constexpr Vec2 PLATE{0.46f, 0.115f};
        const auto tailAt = [&](float row) {
            return _form.Probe({0, mounts.plateY + row * PLATE.y / 2, -4}, FORWARD).z;
        };
        // Outwards is towards negative z, hence the minimum. With the top at -2.20 and the bottom
        // at -2.22, their mean is -2.21; a middle bulging to -2.23 wins and puts the plate at
        // -2.232, 2 mm clear. The tilt is atan2(0.02, 0.115), about 9.9 degrees.
        const float top = tailAt(1), bottom = tailAt(-1), plateZ = std::min((top + bottom) / 2, tailAt(0)) - 0.002f;
        bodywork.Set("licensePlatePosition", MapOf({{"width", PLATE.x},
                                                    {"aspectRatio", PLATE.y / PLATE.x},
                                                    {"position", WriteValue(Vec3(0, mounts.plateY, plateZ))},
                                                    {"rotation", std::atan2(top - bottom, PLATE.y) * RAD_TO_DEG}}));
    }

    Value Bodywork() {
        const auto parent = [](bool isSecond) { return isSecond ? "PaintGroupBodywork2" : "PaintGroupBodywork1"; };
        // Measured on a copy, as Append would otherwise merge the other slots into the paint. The
        // shadow's box takes these bounds but is stretched down to the ground.
        const Bounds paint =
            Shape(_slots[Slot::PAINT]).Append(_slots[Slot::PAINT2]).Append(_slots[Slot::GLASS]).GetBounds();
        const float waist = _body.deck(0) * 0.65f;
        Value bodywork = MapOf({
            {"cameraOnBoard1", "Hood camera"},
            {"cameraOnBoard1Back", "Hood camera back"},
            {"cameraOnBoard2", "Bumper camera"},
            {"cameraOnBoard2Back", "Bumper camera back"},
            {"frontWheelsPosition", WheelsPosition(_body.front)},
            {"rearWheelsPosition", WheelsPosition(_body.rear)},
            {"centerOfMassHeight", _body.centerOfMassHeight},
            {"defaultSuspensionDistance", 0.15f},
            {"defaultSpoilerParentPaintGroup", parent(_body.spoilerWearsPaint2)},
            {"defaultHood", Slot::HOOD},
            {"defaultSideViewMirror", Slot::MIRRORS},
            {"defaultSideViewParentPaintGroup", parent(_body.mirrorsWearPaint2)},
            {"frontWideKitPosition", WideKitPosition(_body.front)},
            {"rearWideKitPosition", WideKitPosition(_body.rear)},
            {"headlights", "Headlights"},
            {"tailLights", "Tail lights"},
            {"reverseLights", "Reverse lights"},
            {"paintGroup1", PaintGroup({Slot::PAINT, Slot::LID}, _body.paint1)},
            {"paintGroup2", PaintGroup({Slot::PAINT2}, _body.paint2)},
            {"windowGroup", MapOf({{"renderers", Present({Slot::GLASS})}})},
            {"decalCameraPosition",
             MapOf({{"decalCameraSideY", waist}, {"decalCameraFrontY", waist}, {"decalCameraRearY", waist + 0.1f}})},
            {"collider", MapOf({{"colliders", Value::List({"Collider"})}})},
            {"shadowBounds", WriteValue(Bounds{{paint.min.x, 0, paint.min.z}, paint.max})},
        });
        // Uses the same test as Build, so the name is given only when the spoiler's node exists.
        if (Has(Slot::SPOILER)) bodywork.Set("defaultSpoiler", "Built-in spoiler");
        SetMounts(bodywork);
        return bodywork;
    }

    const CarBody& _body;
    // Owned here and handed to the shell builder by reference, while _body must outlive the
    // assembler.
    const BodyForm _form;
    ShapesByMaterial _slots;
};

/// About its centre, with its face towards +x.
Shape SimpleWheel(const BodyAxle& axle) {
    // Tyre widths are in millimetres, so dividing by 2000 gives half the width in metres: 205
    // becomes 0.1025. The first lathe makes the tread and outer sidewall, the second a rim dished
    // by 3 cm. The inner side stays open.
    const float radius = axle.WheelRadius(), rim = radius * 0.62f, half = static_cast<float>(axle.wheel[1]) / 2000;
    Shape wheel = Solids::Lathe({{radius, -half}, {radius, half}, {rim, half}}, 12).Tint({0.1f, 0.1f, 0.11f});
    return wheel.Append(Solids::Lathe({{rim, half}, {0, half - 0.03f}}, 12).Tint({0.65f, 0.66f, 0.7f}))
        .Turn({0, 0, -90});
}

}  // namespace

ModelNode CarBody::Build() const {
    return BodyAssembler(*this).Build();
}

ModelNode CarBody::BuildSimple() const {
    constexpr int SKIN_TRIANGLES = 660;
    const BodyForm form(*this);
    // No fittings are added and nothing is shaded. The simple shell cuts no hood or lids, so those
    // areas stay with the paint, and lamps arrive as flat patches in their lens slots.
    ShapesByMaterial slots = BuildShell(form, BodyQuality::Simple, SKIN_TRIANGLES);
    // Tinted before slots are merged, since each merged node has a single material and only vertex
    // colours can tell its parts apart.
    slots[Slot::GLASS].Tint({0.1f, 0.14f, 0.18f});
    slots[Slot::GRILLE].Tint({0.07f, 0.07f, 0.08f});
    slots[Slot::CHROME].Tint({0.6f, 0.6f, 0.62f});
    ModelNode root{.name = name};
    const auto addNode = [&](const char* label, const char* material, std::initializer_list<std::string> sources) {
        Shape shape;
        for (const std::string& slot : sources) shape.Append(slots[slot]);
        // So few vertices cannot carry the form's own normals.
        root.children.push_back(ToNode(label, {{material, shape.SmoothNormals(55)}}));
    };
    // A sharp reflection would show every facet.
    addNode("Paint", "car/Matte", {Slot::PAINT, Slot::PAINT2});
    addNode("Glass", "car/GlossTrim", {Slot::GLASS, Slot::GLOSS});
    addNode("Trim", "car/Trim", {Slot::TRIM, Slot::GRILLE, Slot::CHROME, Slot::REVERSE});
    addNode("Headlights", "car/lamps/Beam", {Slot::HEAD_LENS});
    addNode("Tail lights", "car/lamps/Tail", {Slot::TAIL_LENS});
    for (const BodyAxle* axle : {&front, &rear}) {
        for (const float side : {-1.f, 1.f}) {
            const std::string label = fmt::format("Wheel {}{}", axle == &front ? 'F' : 'R', side < 0 ? 'L' : 'R');
            ModelNode wheel = ToNode(label, {{"car/Trim", SimpleWheel(*axle).Scale({side, 1, 1})}});
            // Places the wheel's centre so that its outer face is 1 cm inside the arch, as on the
            // full body. An archX of 0.85 and a 205 mm tyre give 0.7375. The left wheel is
            // mirrored so that its rim faces outwards.
            const float x = axle->archX - TYRE_INSET - static_cast<float>(axle->wheel[1]) / 2000;
            wheel.position = {side * x, axle->WheelRadius(), axle->z};
            root.children.push_back(std::move(wheel));
        }
    }
    return root;
}

// Only the name is marked as required here; the fields of the underlying design follow in the same
// recipe.
void CarBody::Describe(Fields& fields) {
    fields("name", name, Required);
    fields("triangles", triangles);
    fields("centerOfMassHeight", centerOfMassHeight);
    fields("paint1", paint1);
    fields("paint2", paint2);
    fields("mirrorsWearPaint2", mirrorsWearPaint2);
    fields("spoilerWearsPaint2", spoilerWearsPaint2);
    BodyDesign::Describe(fields);
}

}  // namespace vantrel
