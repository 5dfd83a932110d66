#include "game/car/model/optimizer/CarModelOptimizer.h"

#include <map>

#include "engine/physics/MeshCollider.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/optimizer/CarWheelImpostor.h"
#include "game/car/model/parts/CarDriver.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/car/model/parts/CarModelBoltOns.h"
#include "game/car/model/parts/CarModelLicensePlate.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "kit/mesh/DetailGenerator.h"
#include "kit/mesh/MeshCombiner.h"
#include "kit/mesh/Simplify.h"

namespace vantrel {

REGISTER_TYPE(CarModelOptimizer);

namespace {

/// Metres that a simplified mesh may stand out.
constexpr float BOUNDS_TOLERANCE = 0.05f;

/// Shares of the screen's height down to which each is shown.
constexpr float REAL_WHEEL_HEIGHT = 0.04f;
// On a screen 1000 pixels high, the real wheel serves down to 40 pixels and the impostor down to
// 1.
constexpr float IMPOSTOR_HEIGHT = 0.001f;
constexpr float DRUM_HEIGHT = 0.0001f;

/// Of the size of the body, that its shadow's stand-in may stray from it: about a texel of the sun's map.
constexpr float STAND_IN_ERROR = 0.01f;
/// Metres by which the body's stand-in is drawn in, so that where it stands out of the body it does not shade it.
constexpr float STAND_IN_INSET = 0.03f;
/// Of the band that casts a tyre's shadow.
constexpr int TREAD_SIDES = 16;

// Null parts are skipped, so callers can list parts that a car may lack.
void MoveUnder(const Ref<Node>& root, std::initializer_list<Ref<Component>> parts) {
    for (const Ref<Component>& part : parts) {
        if (part) part->GetNode().SetParent(root);
    }
}

// Looks at the part's own switch, not at its parents'. A part that is shown comes back as null,
// which MoveUnder skips, so it stays where it is.
Ref<Component> IfHidden(const Ref<Component>& part) {
    return part && !part->GetNode().IsActiveSelf() ? part : nullptr;
}

void KeepWithin(Mesh& mesh, const Bounds& bounds) {
    bool hasMoved = false;
    for (Vec3& vertex : mesh.positions) {
        const Vec3 inside = bounds.ClosestPoint(vertex);
        for (int axis = 0; axis < 3; ++axis) {
            // Each axis is judged alone: a vertex 0.08 out along x and 0.02 along y is pulled back
            // to the box in x and keeps its y.
            if (std::abs(vertex[axis] - inside[axis]) <= BOUNDS_TOLERANCE) continue;
            vertex[axis] = inside[axis];
            hasMoved = true;
        }
    }
    // Meshes that were within the tolerance keep the normals they had.
    if (!hasMoved) return;
    mesh.ComputeNormals();
    mesh.MarkChanged();
}

void KeepWithin(const DetailLevels::Level& coarse, const DetailLevels::Level& finest) {
    // Renderers are paired by index, which means nothing if the two levels hold different numbers
    // of them.
    if (coarse.renderers.size() != finest.renderers.size()) return;
    for (size_t i = 0; i < finest.renderers.size(); ++i) {
        const Ref<MeshRenderer> simplified = coarse.renderers[i].As<MeshRenderer>();
        const Ref<MeshRenderer> original = finest.renderers[i].As<MeshRenderer>();
        if (simplified && original && simplified->mesh && original->mesh)
            KeepWithin(*simplified->mesh, original->mesh->LocalBounds());
    }
}

bool IsStandIn(const Renderer& renderer) {
    return renderer.shadows == ShadowCasting::Only;
}

/// Lets one vertex stand for all those at its place, so that only the shape counts in simplifying and moving it.
void Weld(Mesh& mesh) {
    // Positions are compared exactly. A cube with four vertices for each face goes from 24 to 8,
    // and its 36 indices stay 36.
    std::map<std::tuple<float, float, float>, uint32_t> placed;
    std::vector<uint32_t> indexOf(mesh.positions.size());
    std::vector<Vec3> positions;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 position = mesh.positions[i];
        const auto [place, isNew] =
            placed.try_emplace({position.x, position.y, position.z}, static_cast<uint32_t>(positions.size()));
        // The number that try_emplace stored is the size before this push, which is the slot that
        // the position now takes.
        if (isNew) positions.push_back(position);
        indexOf[i] = place->second;
    }
    // Just positions and indices are rewritten. A mesh with normals or colours would no longer
    // match them, so this is for meshes of bare positions, as MergeCasters builds them.
    mesh.positions = std::move(positions);
    for (Mesh::Indices& part : mesh.parts) {
        for (uint32_t& index : part) index = indexOf[index];
    }
    mesh.MarkChanged();
}

/// What casts a shadow of the renderers under the roots, as one part in the space of `space`, with the material of the
/// first. Only the surfaces that the sun's map takes, the lit and opaque ones, count.
MeshRenderer* MergeCasters(Node& space, std::initializer_list<Ref<Node>> roots) {
    Mesh merged;
    std::shared_ptr<Material> material;
    // Vertices go through the world into `space`, so the merged mesh can hang under that node and
    // move with it.
    const Mat4 toSpace = space.InverseWorldMatrix();
    for (const Ref<Node>& root : roots) {
        for (const Ref<MeshRenderer>& renderer : root->AllInChildren<MeshRenderer>()) {
            // Renderers that are switched off or cast no shadow are passed over, so this has to
            // run before LeaveShadowsToStandIns turns the real ones off.
            if (!renderer->IsEnabled() || !renderer->mesh || renderer->shadows == ShadowCasting::Off) continue;
            const Mesh& mesh = *renderer->mesh;
            const Mat4 matrix = toSpace * renderer->GetNode().WorldMatrix();
            // With 1000 vertices merged so far, vertex 5 of this mesh becomes number 1005.
            const auto first = static_cast<uint32_t>(merged.positions.size());
            for (const Vec3& position : mesh.positions) merged.positions.push_back(TransformPoint(matrix, position));
            // A part without a material slot, or a slot without a part, is ignored.
            for (size_t part = 0; part < std::min(mesh.parts.size(), renderer->materials.size()); ++part) {
                const Material* casting = renderer->materials[part].get();
                if (!casting || !casting->shader || !casting->shader->isLit || casting->State().blend != Blend::Opaque)
                    continue;
                if (!material) material = renderer->materials[part];
                // A mirroring matrix turns triangles inside out, so the merge has to know of it.
                merged.AppendTriangles(0, mesh.parts[part], first, IsMirroring(matrix));
            }
        }
    }
    // With nothing to cast, the caller gives up before it silences any renderer, and the car keeps
    // its own shadows.
    if (!material || merged.parts.empty()) return nullptr;
    Weld(merged);

    MeshRenderer& caster = Node::Create("Shadow caster", space).Add<MeshRenderer>();
    caster.SetMaterial(material);
    caster.mesh = std::make_shared<Mesh>(std::move(merged));
    return &caster;
}

/// Moves every vertex in along its normal, so that where a simplified surface stands out of the original it stays
/// behind it.
std::shared_ptr<Mesh> DrawnIn(Mesh mesh) {
    // The normals need the welded mesh: corners that shared a place but not a vertex would be
    // moved apart and open gaps along the edges.
    mesh.ComputeNormals();
    for (size_t i = 0; i < mesh.positions.size(); ++i) mesh.positions[i] -= mesh.normals[i] * STAND_IN_INSET;
    // They were needed for the move alone.
    mesh.normals.clear();
    return std::make_shared<Mesh>(std::move(mesh));
}

/// The tread of a tyre that fills `bounds`, along x, closed at its inner end only: a cap at the outer one would darken
/// the rim and the brake, and with none the sun would shine through the wheel.
std::shared_ptr<Mesh> Tread(const Bounds& bounds) {
    const auto tread = std::make_shared<Mesh>();
    tread->name = "Tread";
    Mesh::Indices& triangles = tread->parts.emplace_back();
    const Vec3 center = bounds.Center();
    const float radius = std::max(bounds.HalfSize().y, bounds.HalfSize().z);
    // The index of the hub, which is added after the loop: 16 sides give ring vertices 0 to 31, so
    // the hub is 32.
    constexpr uint32_t HUB = 2 * TREAD_SIDES;
    for (uint32_t side = 0; side < TREAD_SIDES; ++side) {
        const float angle = 2 * PI * static_cast<float>(side) / TREAD_SIDES;
        const Vec2 around = Vec2(std::cos(angle), std::sin(angle)) * radius;
        // Two vertices for each side: the even one at the inner end, the odd one at the outer.
        for (const float x : {bounds.min.x, bounds.max.x})
            tread->positions.emplace_back(x, center.y + around.x, center.z + around.y);
        // Wraps round, so side 15 joins up with side 0.
        const uint32_t next = (side + 1) % TREAD_SIDES;
        // Two triangles of tread and one of the inner cap. Side 0 gives (0, 1, 2), (2, 1, 3) and
        // (32, 0, 2); all 16 sides make 48 triangles.
        for (const uint32_t index :
             {2 * side, 2 * side + 1, 2 * next, 2 * next, 2 * side + 1, 2 * next + 1, HUB, 2 * side, 2 * next})
            triangles.push_back(index);
    }
    tread->positions.emplace_back(bounds.min.x, center.y, center.z);
    return tread;
}

/// Of the renderers under `node`, in the space of `space`.
Bounds BoundsIn(const Node& space, const Node& node) {
    // Stays empty if no renderer has a mesh with an extent; the caller then gives the wheel no
    // tread.
    Bounds bounds;
    const Mat4 toSpace = space.InverseWorldMatrix();
    for (const Ref<MeshRenderer>& renderer : node.AllInChildren<MeshRenderer>()) {
        if (renderer->mesh && !renderer->mesh->LocalBounds().IsEmpty())
            bounds.Include(renderer->mesh->LocalBounds().Transformed(toSpace * renderer->GetNode().WorldMatrix()));
    }
    return bounds;
}

void ShowImpostorFromAfar(CarModelWheel& wheel, const CarWheelImpostor& impostor) {
    DetailLevels::Level real{REAL_WHEEL_HEIGHT};
    DetailLevels::Level distant{IMPOSTOR_HEIGHT};
    for (const Ref<MeshRenderer>& renderer : wheel.GetNode().AllInChildren<MeshRenderer>(Inactive::Include)) {
        if (IsStandIn(*renderer)) continue;
        (renderer->GetNode().IsWithin(impostor.GetNode()) ? distant : real).renderers.push_back(renderer);
    }
    wheel.GetNode().GetOrAdd<DetailLevels>().SetLevels({real, distant});
}

}  // namespace

void CarModelOptimizer::Describe(Fields& fields) {
    fields("bodyworkRoot", bodyworkRoot, Required);
    fields("spoilerRoot", spoilerRoot, Required);
    fields("lightsRoot", lightsRoot, Required);
    fields("wheelsRoot", wheelsRoot, Required);
    fields("mufflersRoot", mufflersRoot, Required);
    fields("nonOptimizedRoot", nonOptimizedRoot, Required);
    fields("combinerBodywork", combinerBodywork, Required);
    fields("lodBodywork", lodBodywork, Required);
    fields("lodSpoiler", lodSpoiler, Required);
    fields("lodMufflers", lodMufflers, Required);
    fields("alloyWheelImpostors", alloyWheelImpostors);
    fields("wheelLOD0", wheelLOD0, Required);
    fields("shadowTriangles", shadowTriangles);
}

void CarModelOptimizer::SafeColliders() {
    const CarModelCollider& body = _model->bodywork->collider;
    for (const Ref<Collider>& listed : body.colliders) {
        const Ref<MeshCollider> collider = listed->Get<MeshCollider>();
        if (!collider || !collider->GetMesh()) continue;
        // The collider gets a mesh of its own, so whatever else uses the old one is unaffected.
        const auto flattened = std::make_shared<Mesh>(*collider->GetMesh());
        // With a curbSafeHeight of 0.15, a vertex at 0.05 is raised to 0.15 and one at 0.4 stays.
        // The underside becomes flat and clears kerbs up to that height.
        for (Vec3& vertex : flattened->positions) vertex.y = std::max(vertex.y, body.curbSafeHeight);
        flattened->MarkChanged();
        collider->SetMesh(flattened);
    }
}

void CarModelOptimizer::CombineMeshes() {
    SetupHierarchy();
    if (const Ref<MeshRenderer>& surface = _model->bodywork->spoilerSurface) surface->SetEnabled(false);
    combinerBodywork->SetEnabled(true);
    CastShadowsOfStandIns();
    Start(CastTwoSidedShadows());
}

void CarModelOptimizer::CreateLODs() {
    // Must come first, as it creates the two headlight generators listed below.
    SetupHierarchy();
    for (const Ref<DetailGenerator>& generator :
         {lodBodywork, lodSpoiler, lodMufflers, _lodHeadlightsOff, _lodHeadlightsOn}) {
        generator->SetEnabled(true);
    }
}

void CarModelOptimizer::CheckLODsBounds() {
    for (const Ref<Node>& root : {bodyworkRoot, spoilerRoot, wheelsRoot, mufflersRoot}) {
        for (const Ref<DetailLevels>& group : root->AllInChildren<DetailLevels>()) {
            const std::vector<DetailLevels::Level>& levels = group->Levels();
            // Level 0 is the measure for all coarser ones and is itself left alone.
            for (size_t i = 1; i < levels.size(); ++i) KeepWithin(levels[i], levels[0]);
        }
    }
}

void CarModelOptimizer::AddWheelLOD0() {
    for (const Ref<CarModelWheel>& wheel : _model->GetWheels()) {
        const Ref<DetailLevels> group = wheel->dynamicTransform->Get<DetailLevels>();
        // The drum joins existing levels as the last one, so a wheel without a level group here
        // gets none.
        if (!group) continue;

        Node& drum = Instantiate(*wheelLOD0, wheel->dynamicTransform);
        drum.SetActive(true);
        const Ref<MeshRenderer> renderer = drum.Get<MeshRenderer>();
        const Vec3 modelled = renderer->mesh->LocalBounds().HalfSize();
        // Half sizes are measured on the model: with 0.5 modelled, a radius of 0.35 needs 0.7, and
        // a width of 0.3 needs 0.3 / (2 * 0.5) = 0.3.
        const float radial = wheel->size.GetTotalRadiusUnits() / modelled.y;
        drum.SetLocalScale({wheel->size.GetWidthUnits() / (2 * modelled.x), radial, radial});

        std::vector<DetailLevels::Level> levels = group->Levels();
        levels.push_back({DRUM_HEIGHT, {renderer}});
        group->SetLevels(std::move(levels));
    }
    // The new drums hang under wheels whose shadows the treads already cast.
    LeaveShadowsToStandIns();
}

void CarModelOptimizer::CreateAlloyWheelImpostors() {
    SetupHierarchy();
    for (size_t i = 0; i < alloyWheelImpostors.size(); ++i) {
        CarWheelImpostor& impostor = *alloyWheelImpostors[i];
        Node& node = impostor.GetNode();
        node.SetActive(true);
        // The list runs left, right, left, right. Number 0 makes its own material and mesh and
        // number 1 borrows them, so a left one must come right before its partner.
        if (const bool isLeft = i % 2 == 0; isLeft) {
            impostor.UpdateImpostor();
        } else {
            const CarWheelImpostor& left = *alloyWheelImpostors[i - 1];
            impostor.UpdateImpostor(left.MaterialInstance(), left.MeshInstance());
        }

        CarModelWheel& wheel = *impostor.GetCarModelWheel();
        // Must happen before ShowImpostorFromAfar, which finds the impostor by searching the
        // wheel's children.
        node.SetParent(wheel.dynamicTransform, Keep::Local);
        node.SetLocalPosition({});
        node.SetLocalRotation({});
        ShowImpostorFromAfar(wheel, impostor);
    }
    LeaveShadowsToStandIns();
}

void CarModelOptimizer::CleanMemory() {
    const Ref<Component> tools[] = {combinerBodywork, lodBodywork,       lodSpoiler,
                                    lodMufflers,      _lodHeadlightsOff, _lodHeadlightsOn};
    for (const Ref<Component>& tool : tools) {
        // The headlight generators are null if SetupHierarchy has not run.
        if (tool) tool->Destroy();
    }
}

void CarModelOptimizer::OnCreate() {
    _model = GetNode().InParents<CarModel>();
}

void CarModelOptimizer::SetupHierarchy() {
    // A second pass would add another pair of generators to the headlights.
    if (std::exchange(_hierarchySetup, true)) return;
    const CarModel& model = *_model;
    const CarModelBodywork& body = *model.bodywork;

    MoveUnder(bodyworkRoot, {model.bodywork});
    MoveUnder(spoilerRoot, {model.spoiler});
    // Default parts that are hidden go to a root that the shadow and bounds passes do not visit.
    MoveUnder(nonOptimizedRoot, {IfHidden(body.defaultMuffler), IfHidden(body.defaultRearDiffuser),
                                 IfHidden(body.defaultSplitter), IfHidden(body.defaultSpoiler)});
    // The same root spares the driver and the plate, which go on casting their own shadows.
    MoveUnder(nonOptimizedRoot, {body.GetNode().InChildren<CarDriver>(), model.licensePlate});
    MoveUnder(lightsRoot, {body.headlights, body.tailLights, body.reverseLights});
    for (const Ref<CarModelMuffler>& muffler : model.mufflers) MoveUnder(mufflersRoot, {muffler});
    for (const Ref<CarModelWheel>& wheel : model.GetWheels()) MoveUnder(wheelsRoot, {wheel});

    // Unlike the parts above, headlights are required here, and their OnCreate must have made both
    // beam roots.
    _lodHeadlightsOff = AddGeneratorTo(*body.headlights->beamRootOff());
    _lodHeadlightsOn = AddGeneratorTo(*body.headlights->beamRootOn());
}

Ref<DetailGenerator> CarModelOptimizer::AddGeneratorTo(Node& node) const {
    // On an active node it would generate at once, with the default levels.
    const bool wasActive = node.IsActiveSelf();
    node.SetActive(false);
    DetailGenerator& generator = node.Add<DetailGenerator>();
    // Stays off when the node is reactivated, until CreateLODs enables it.
    generator.SetEnabled(false);
    generator.levels = lodBodywork->levels;
    // Puts back what was there: the lit root is normally inactive, and turning it on would show
    // lit lenses.
    node.SetActive(wasActive);
    return generator;
}

void CarModelOptimizer::CastShadowsOfStandIns() {
    // The wheels are not merged in, because they turn; their treads hang under the dynamic
    // transform below.
    MeshRenderer* body = MergeCasters(GetNode(), {bodyworkRoot, spoilerRoot, lightsRoot, mufflersRoot});
    if (!body) return;
    // The share of triangles to keep: 2000 wanted of 50000 is 0.04. The count is raised to at
    // least 1 to avoid dividing by zero.
    body->mesh = DrawnIn(Simplified(
        *body->mesh,
        static_cast<float>(shadowTriangles) / static_cast<float>(std::max<size_t>(body->mesh->TriangleCount(), 1)),
        STAND_IN_ERROR));
    body->shadows = ShadowCasting::Only;
    // New nodes are not on the car's layer by themselves, and a caster on another one would not be
    // shown and hidden along with the body.
    const int layer = _model->bodywork->GetNode().Layer();
    body->GetNode().SetLayer(layer);

    // Wheels of a size share a tread, so that they are cast as instances of one draw.
    std::map<std::tuple<float, float, float, float>, std::shared_ptr<Mesh>> treads;
    for (const Ref<CarModelWheel>& wheel : _model->GetWheels()) {
        const Bounds tire = wheel->tire ? BoundsIn(*wheel->dynamicTransform, wheel->tire->GetNode()) : Bounds();
        if (tire.IsEmpty()) continue;
        MeshRenderer& tread = Node::Create("Shadow caster", wheel->dynamicTransform).Add<MeshRenderer>();
        tread.GetNode().SetLayer(layer);
        // The first wheel of a size finds a null entry and fills it; later ones with exactly the
        // same numbers reuse its mesh.
        std::shared_ptr<Mesh>& mesh = treads[{tire.min.x, tire.max.x, tire.HalfSize().y, tire.HalfSize().z}];
        if (!mesh) mesh = Tread(tire);
        tread.mesh = mesh;
        const Ref<MeshRenderer>& rubber = wheel->tire->meshRenderer;
        tread.SetMaterial(rubber && rubber->GetMaterial() ? rubber->GetMaterial() : body->GetMaterial());
        tread.shadows = ShadowCasting::Only;
    }
    // Set before the call, which returns at once without it.
    _hasShadowStandIns = true;
    LeaveShadowsToStandIns();
}

void CarModelOptimizer::LeaveShadowsToStandIns() const {
    if (!_hasShadowStandIns) return;
    for (const Ref<Node>& root : {bodyworkRoot, spoilerRoot, lightsRoot, mufflersRoot, wheelsRoot}) {
        // Inactive ones count too, or lenses and levels that are switched on later would cast a
        // second shadow.
        for (const Ref<MeshRenderer>& renderer : root->AllInChildren<MeshRenderer>(Inactive::Include)) {
            if (!IsStandIn(*renderer)) renderer->shadows = ShadowCasting::Off;
        }
    }
}

Routine CarModelOptimizer::CastTwoSidedShadows() {
    // The search runs a frame later, so it also covers renderers that were added under the two
    // roots in the meantime.
    co_await NextFrame();
    for (const Ref<Node>& root : {bodyworkRoot, spoilerRoot}) {
        for (const Ref<MeshRenderer>& renderer : root->AllInChildren<MeshRenderer>()) {
            if (renderer->shadows == ShadowCasting::On) renderer->shadows = ShadowCasting::TwoSided;
        }
    }
}

}  // namespace vantrel
