/*
 * Builds a wheel from four templates: rim and tyre go under the dynamic transform, caliper and
 * disc under the static one. AssembleWheel then darkens the brake, has CarModelWheelResizer
 * reshape rim and tyre, and lets FitBrake scale the brake and place it at the rim's anchor. The
 * parts must be in place first, since Resize does nothing without a rim and a tyre.
 */
#include "game/car/model/fitting/WheelAssembly.h"

#include "engine/render/MeshRenderer.h"
#include "game/car/model/fitting/CarModelWheelResizer.h"
#include "game/car/model/fitting/InstantiatePart.h"
#include "game/car/model/parts/CarModelWheel.h"

namespace vantrel {

namespace {

/// How much light reaches the brake behind the spokes.
constexpr float BRAKE_SHADE = 0.2f;

// Existing colours are kept and missing ones filled with white before all are multiplied. The
// source is left alone, as other wheels may draw it.
std::shared_ptr<Mesh> DuplicateAOBrakeMesh(const Mesh& source, float factor) {
    auto mesh = std::make_shared<Mesh>(source);
    mesh->name += "_AO";
    mesh->colors.resize(mesh->positions.size(), Color::WHITE);
    for (Color& color : mesh->colors) color = color * factor;
    return mesh;
}

void ShadeBrake(const CarModelWheel& wheel) {
    MeshRenderers renderers = wheel.brakeCaliper->GetNode().AllInChildren<MeshRenderer>();
    renderers.push_back(wheel.brakeDisc->meshRenderer);
    for (const Ref<MeshRenderer>& renderer : renderers)
        renderer->mesh = DuplicateAOBrakeMesh(*renderer->mesh, BRAKE_SHADE);
}

void FitBrake(const CarModelWheel& wheel, CarBrakeSize size) {
    const CarModelBrakeDisc& disc = *wheel.brakeDisc;
    // The disc's height stands for its diameter: one modelled 0.3 m high counts as 300 mm, so a
    // 360 mm brake gets a scale of 1.2.
    const float modelledMM = disc.meshRenderer->mesh->LocalBounds().Size().y * 1000;
    const float scale = static_cast<float>(size.diameterMM) / modelledMM;
    // anchorOffsetX is in the disc's modelled units, so it has to be scaled along with the disc.
    const Vec3 position =
        wheel.alloyWheel->GetWorldBrakeAnchorPoint() - disc.GetNode().Right() * (disc.anchorOffsetX * scale);

    // The caliper takes the disc's scale and position, which keeps the two fitting together.
    for (Node* part : {&disc.GetNode(), &wheel.brakeCaliper->GetNode()}) {
        part->SetLocalScale(Vec3(scale));
        part->SetPosition(position);
    }
}

}  // namespace

void AssembleWheel(CarModelWheel& wheel, const WheelTemplates& parts, const CarConfigModelWheel& config) {
    wheel.alloyWheel = InstantiatePart<CarModelAlloyWheel>(parts.alloyWheel, *wheel.dynamicTransform);
    wheel.tire = InstantiatePart<CarModelTire>(parts.tire, *wheel.dynamicTransform);
    wheel.brakeCaliper = InstantiatePart<CarModelBrakeCaliper>(parts.brakeCaliper, *wheel.staticTransform);
    wheel.brakeDisc = InstantiatePart<CarModelBrakeDisc>(parts.brakeDisc, *wheel.staticTransform);
    wheel.brakeCaliper->paintGroup.CopyMaterial();
    ShadeBrake(wheel);

    // The size is also stored on the wheel, where CarModelOptimizer::AddWheelLOD0 reads it to
    // scale its drum.
    const CarWheelSize& size = wheel.size = config.size;
    wheel.Get<CarModelWheelResizer>()->Resize(size.GetWidthUnits(), size.GetDiameterUnits() / 2,
                                              size.GetTotalRadiusUnits());
    FitBrake(wheel, config.brake.size);
    wheel.CalcShadowTransform();
}

}  // namespace vantrel
