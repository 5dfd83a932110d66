/*
 * Reshapes copies of a wheel's tyre and rim meshes vertex by vertex and darkens their vertex
 * colours in the same pass. Resize turns the wanted size into a width factor, a rim scale and a
 * sideways shift, then hands them to ResizeTire and ResizeRim. Both work through TakeCopy, so a
 * mesh that other renderers share stays as it was modelled.
 */
#include "game/car/model/fitting/CarModelWheelResizer.h"

#include "engine/render/MeshRenderer.h"
#include "game/car/model/parts/CarModelWheel.h"

namespace vantrel {

REGISTER_TYPE(CarModelWheelResizer);

namespace {

/// Gives the renderer a copy of its mesh, which is sure to have colours.
Mesh& TakeCopy(MeshRenderer& renderer, std::string_view part) {
    renderer.mesh = std::make_shared<Mesh>(*renderer.mesh);
    Mesh& mesh = *renderer.mesh;
    mesh.name += "_Resized";
    if (mesh.colors.size() != mesh.positions.size()) {
        Log::Warning("[CarModelWheelResizer] {} colors are null or not the same length as vertices", part);
        // assign also replaces a colour list of the wrong length, so the callers can index it by
        // vertex and start from white.
        mesh.colors.assign(mesh.positions.size(), Color::WHITE);
    }
    return mesh;
}

void ResizeTire(const CarModelTire& tire, float widthFactor, float rimOffset, float inRadius, float outRadius) {
    const float halfWidth = tire.meshRenderer->mesh->LocalBounds().HalfSize().x;
    Mesh& mesh = TakeCopy(*tire.meshRenderer, "Tire");
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3& vertex = mesh.positions[i];
        // Black at the inner edge, half at x = 0, unchanged at the outer edge. It has to read x
        // before the vertex is moved below.
        mesh.colors[i] = mesh.colors[i] * InverseLerp(-halfWidth, halfWidth, vertex.x);

        const Vec2 radial(vertex.y, vertex.z);
        // 0 at the modelled inner radius, 1 at the outer. With 0.2 and 0.3 modelled and 0.25 and
        // 0.33 wanted, a point at 0.25 lands at 0.29.
        const float height = InverseLerp(tire.innerBounds.radius, tire.outerBounds.radius, Length(radial));
        vertex = Vec3(widthFactor * (vertex.x + tire.innerBounds.offset) + rimOffset,
                      Normalize(radial) * Mix(inRadius, outRadius, height));
    }
    mesh.MarkChanged();
}

/// What faces inwards is dark, and so is the barrel the deeper it goes. The hub stays bright.
float RimShade(Vec3 vertex, Vec3 normal, const CarCylinderBounds& bounds) {
    // Full from normal.x = 0.7 on, about 0.59 for a normal square to the axle, 0 for one that
    // faces straight inwards.
    const float facing = Saturate((normal.x + 1) / 1.7f);
    const float outwards = InverseLerp(-bounds.width / 2, bounds.width / 2, vertex.x);
    const float offHub = std::min(1.f, 2 * Length(Vec2(vertex.y, vertex.z)) / bounds.radius);
    return facing * Mix(1.f, Square(outwards), offHub);
}

/// The face moves out by `shift`. Behind the brake the barrel stretches, until its inner lip has moved in as far.
void ResizeRim(MeshRenderer& renderer, const CarModelAlloyWheel& rim, float scale, float shift) {
    Mesh& mesh = TakeCopy(renderer, "Alloy wheel");
    if (mesh.normals.size() != mesh.positions.size()) {
        Log::Warning("[CarModelWheelResizer] Alloy wheel normals are null or not the same length as vertices");
        mesh.ComputeNormals();
    }
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3& vertex = mesh.positions[i];
        mesh.colors[i] = mesh.colors[i] * RimShade(vertex, mesh.normals[i], rim.rimBounds);

        const float depth = vertex.x < rim.brakeOffsetX ? InverseLerp(0, -rim.rimBounds.width / 2, vertex.x) : 0;
        // With a shift of 0.02, the face (depth 0) moves by 0.02 and the inner lip (depth 1) by
        // -0.02.
        vertex = vertex * scale + RIGHT * (shift - 2 * shift * depth);
    }
    mesh.MarkChanged();
}

}  // namespace

Ref<CarModelWheel> CarModelWheelResizer::GetCarModelWheel() const {
    return Get<CarModelWheel>();
}

void CarModelWheelResizer::Resize(float newWidth, float newInRadius, float newOutRadius) {
    const Ref<CarModelWheel> wheel = GetCarModelWheel();
    if (!wheel || !wheel->tire || !wheel->alloyWheel) return;
    const CarModelTire& tire = *wheel->tire;
    CarModelAlloyWheel& rim = *wheel->alloyWheel;

    const float widthFactor = newWidth / tire.outerBounds.width;
    ResizeTire(tire, widthFactor, rim.rimBounds.offset, newInRadius, newOutRadius);

    const float scale = newInRadius / rim.rimBounds.radius;
    // Half of what the scaled rim lacks to fill the widened tyre: 0.24 against 0.20 gives 0.02 a
    // side.
    const float shift = (widthFactor * tire.innerBounds.width - scale * rim.rimBounds.width) / 2;
    for (const Ref<MeshRenderer>& renderer : rim.GetNode().AllInChildren<MeshRenderer>())
        ResizeRim(*renderer, rim, scale, shift);
    // Comes after the loop, because ResizeRim tells face from barrel by the old value.
    rim.brakeOffsetX = shift + scale * rim.brakeOffsetX;
}

}  // namespace vantrel
