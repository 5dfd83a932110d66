#include "game/car/model/optimizer/CarModelOptimizer.h"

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

namespace vantrel {

REGISTER_TYPE(CarModelOptimizer);

namespace {

/// Metres that a simplified mesh may stand out.
constexpr float BOUNDS_TOLERANCE = 0.05f;

/// Shares of the screen's height down to which each is shown.
constexpr float REAL_WHEEL_HEIGHT = 0.04f;
constexpr float IMPOSTOR_HEIGHT = 0.001f;
constexpr float DRUM_HEIGHT = 0.0001f;

void MoveUnder(const Ref<Node>& root, std::initializer_list<Ref<Component>> parts) {
    for (const Ref<Component>& part : parts) {
        if (part) part->GetNode().SetParent(root);
    }
}

Ref<Component> IfHidden(const Ref<Component>& part) {
    return part && !part->GetNode().IsActiveSelf() ? part : nullptr;
}

void KeepWithin(Mesh& mesh, const Bounds& bounds) {
    bool hasMoved = false;
    for (Vec3& vertex : mesh.positions) {
        const Vec3 inside = bounds.ClosestPoint(vertex);
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(vertex[axis] - inside[axis]) <= BOUNDS_TOLERANCE) continue;
            vertex[axis] = inside[axis];
            hasMoved = true;
        }
    }
    if (!hasMoved) return;
    mesh.ComputeNormals();
    mesh.MarkChanged();
}

void KeepWithin(const DetailLevels::Level& coarse, const DetailLevels::Level& finest) {
    if (coarse.renderers.size() != finest.renderers.size()) return;
    for (size_t i = 0; i < finest.renderers.size(); ++i) {
        const Ref<MeshRenderer> simplified = coarse.renderers[i].As<MeshRenderer>();
        const Ref<MeshRenderer> original = finest.renderers[i].As<MeshRenderer>();
        if (simplified && original && simplified->mesh && original->mesh)
            KeepWithin(*simplified->mesh, original->mesh->LocalBounds());
    }
}

void ShowImpostorFromAfar(CarModelWheel& wheel, const CarWheelImpostor& impostor) {
    DetailLevels::Level real{REAL_WHEEL_HEIGHT};
    DetailLevels::Level distant{IMPOSTOR_HEIGHT};
    for (const Ref<MeshRenderer>& renderer : wheel.GetNode().AllInChildren<MeshRenderer>(Inactive::Include)) {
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
}

void CarModelOptimizer::SafeColliders() {
    const CarModelCollider& body = _model->bodywork->collider;
    for (const Ref<Collider>& listed : body.colliders) {
        const Ref<MeshCollider> collider = listed->Get<MeshCollider>();
        if (!collider || !collider->GetMesh()) continue;
        const auto flattened = std::make_shared<Mesh>(*collider->GetMesh());
        for (Vec3& vertex : flattened->positions) vertex.y = std::max(vertex.y, body.curbSafeHeight);
        flattened->MarkChanged();
        collider->SetMesh(flattened);
    }
}

void CarModelOptimizer::CombineMeshes() {
    SetupHierarchy();
    if (const Ref<MeshRenderer>& surface = _model->bodywork->spoilerSurface) surface->SetEnabled(false);
    combinerBodywork->SetEnabled(true);
    Start(CastTwoSidedShadows());
}

void CarModelOptimizer::CreateLODs() {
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
            for (size_t i = 1; i < levels.size(); ++i) KeepWithin(levels[i], levels[0]);
        }
    }
}

void CarModelOptimizer::AddWheelLOD0() {
    for (const Ref<CarModelWheel>& wheel : _model->GetWheels()) {
        const Ref<DetailLevels> group = wheel->dynamicTransform->Get<DetailLevels>();
        if (!group) continue;

        Node& drum = Instantiate(*wheelLOD0, wheel->dynamicTransform);
        drum.SetActive(true);
        const Ref<MeshRenderer> renderer = drum.Get<MeshRenderer>();
        const Vec3 modelled = renderer->mesh->LocalBounds().HalfSize();
        const float radial = wheel->size.GetTotalRadiusUnits() / modelled.y;
        drum.SetLocalScale({wheel->size.GetWidthUnits() / (2 * modelled.x), radial, radial});

        std::vector<DetailLevels::Level> levels = group->Levels();
        levels.push_back({DRUM_HEIGHT, {renderer}});
        group->SetLevels(std::move(levels));
    }
}

void CarModelOptimizer::CreateAlloyWheelImpostors() {
    SetupHierarchy();
    for (size_t i = 0; i < alloyWheelImpostors.size(); ++i) {
        CarWheelImpostor& impostor = *alloyWheelImpostors[i];
        Node& node = impostor.GetNode();
        node.SetActive(true);
        if (const bool isLeft = i % 2 == 0; isLeft) {
            impostor.UpdateImpostor();
        } else {
            const CarWheelImpostor& left = *alloyWheelImpostors[i - 1];
            impostor.UpdateImpostor(left.MaterialInstance(), left.MeshInstance());
        }

        CarModelWheel& wheel = *impostor.GetCarModelWheel();
        node.SetParent(wheel.dynamicTransform, Keep::Local);
        node.SetLocalPosition({});
        node.SetLocalRotation({});
        ShowImpostorFromAfar(wheel, impostor);
    }
}

void CarModelOptimizer::CleanMemory() {
    const Ref<Component> tools[] = {combinerBodywork, lodBodywork,       lodSpoiler,
                                    lodMufflers,      _lodHeadlightsOff, _lodHeadlightsOn};
    for (const Ref<Component>& tool : tools) {
        if (tool) tool->Destroy();
    }
}

void CarModelOptimizer::OnCreate() {
    _model = GetNode().InParents<CarModel>();
}

void CarModelOptimizer::SetupHierarchy() {
    if (std::exchange(_hierarchySetup, true)) return;
    const CarModel& model = *_model;
    const CarModelBodywork& body = *model.bodywork;

    MoveUnder(bodyworkRoot, {model.bodywork});
    MoveUnder(spoilerRoot, {model.spoiler});
    MoveUnder(nonOptimizedRoot, {IfHidden(body.defaultMuffler), IfHidden(body.defaultRearDiffuser),
                                 IfHidden(body.defaultSplitter), IfHidden(body.defaultSpoiler)});
    MoveUnder(nonOptimizedRoot, {body.GetNode().InChildren<CarDriver>(), model.licensePlate});
    MoveUnder(lightsRoot, {body.headlights, body.tailLights, body.reverseLights});
    for (const Ref<CarModelMuffler>& muffler : model.mufflers) MoveUnder(mufflersRoot, {muffler});
    for (const Ref<CarModelWheel>& wheel : model.GetWheels()) MoveUnder(wheelsRoot, {wheel});

    _lodHeadlightsOff = AddGeneratorTo(*body.headlights->beamRootOff());
    _lodHeadlightsOn = AddGeneratorTo(*body.headlights->beamRootOn());
}

Ref<DetailGenerator> CarModelOptimizer::AddGeneratorTo(Node& node) const {
    // On an active node it would generate at once, with the default levels.
    const bool wasActive = node.IsActiveSelf();
    node.SetActive(false);
    DetailGenerator& generator = node.Add<DetailGenerator>();
    generator.SetEnabled(false);
    generator.levels = lodBodywork->levels;
    node.SetActive(wasActive);
    return generator;
}

Routine CarModelOptimizer::CastTwoSidedShadows() {
    co_await NextFrame();
    for (const Ref<Node>& root : {bodyworkRoot, spoilerRoot}) {
        for (const Ref<MeshRenderer>& renderer : root->AllInChildren<MeshRenderer>()) {
            if (renderer->shadows == ShadowCasting::On) renderer->shadows = ShadowCasting::TwoSided;
        }
    }
}

}  // namespace vantrel
