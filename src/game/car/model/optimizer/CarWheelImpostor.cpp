/*
 * Draws a wheel's rim, tyre and brake disc once into a texture and builds a low drum to wear it.
 * UpdateImpostor finds the wheel through the CarModel above, makes the material or mesh that it
 * was not given, and puts both on its own node's renderer. Photograph and CreateDrum both start
 * from ViewDirection, so the drum's front is the side that was photographed. The picture is a
 * still: a wheel changed later needs another call.
 */
#include "game/car/model/optimizer/CarWheelImpostor.h"

#include "engine/render/Camera.h"
#include "engine/render/CommandList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Texture.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelWheel.h"

namespace vantrel {

REGISTER_TYPE(CarWheelImpostor);

namespace {

/// Metres between the camera and the tyre's face.
constexpr float CLEARANCE = 0.01f;
constexpr int SAMPLES = 4;

}  // namespace

void CarWheelImpostor::Describe(Fields& fields) {
    fields("wheel", wheel);
    fields("renderAxis", renderAxis);
    fields("textureSize", textureSize);
    fields("numMeshVertices", numMeshVertices);
    fields("materialSrc", materialSrc, Required);
}

void CarWheelImpostor::UpdateImpostor(std::shared_ptr<Material> useMaterial, std::shared_ptr<Mesh> useMesh) {
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    const Ref<CarModelWheel> subject = GetCarModelWheel();
    if (!renderer || !subject) return;

    if (!useMaterial) {
        // Copied so that the picture stays out of the source material. Later calls reuse the copy
        // and replace only its texture, whereas the drum is built anew.
        if (!_materialInstance) _materialInstance = materialSrc->Copy();
        _materialInstance->Set(Material::MAIN_TEXTURE, Photograph(*subject));
    }
    if (!useMesh) _meshInstance = CreateDrum(subject->size.GetTotalRadiusUnits(), subject->size.GetWidthUnits());
    renderer->SetMaterial(useMaterial ? useMaterial : _materialInstance);
    renderer->mesh = useMesh ? useMesh : _meshInstance;
}

Ref<CarModelWheel> CarWheelImpostor::GetCarModelWheel() const {
    const Ref<CarModel> model = GetNode().InParents<CarModel>(Inactive::Include);
    return model ? model->GetWheels().at(static_cast<size_t>(wheel)) : nullptr;
}

Vec3 CarWheelImpostor::ViewDirection() const {
    const std::array directions{RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD};
    return directions.at(static_cast<size_t>(renderAxis));
}

std::shared_ptr<RenderTarget> CarWheelImpostor::Photograph(const CarModelWheel& subject) const {
    const auto commands = std::make_shared<CommandList>();
    for (const Node* part : {&subject.alloyWheel->GetNode(), &subject.tire->GetNode(), &subject.brakeDisc->GetNode()}) {
        for (const Ref<MeshRenderer>& renderer : part->AllInChildren<MeshRenderer>(Inactive::Include))
            commands->DrawRenderer(renderer);
    }

    const Node& rim = subject.alloyWheel->GetNode();
    const float width = subject.size.GetWidthUnits();
    // The up vector must not be parallel to the view, hence FORWARD for the vertical axes. The
    // direction is turned with the rim here, while CreateDrum leaves it in the drum's own space.
    const Quat rotation = rim.Rotation() * LookRotation(ViewDirection(), ViewDirection().y == 0 ? UP : FORWARD);
    Node& node = Node::Create("WheelRTCamera");
    node.SetActive(false);
    // For a width of 0.2 the camera stands 0.12 from the rim's centre. Its clip planes at 0.01 and
    // 0.23 then lie 0.11 before and behind that centre, 1 cm beyond each face.
    node.SetPose(rim.Position() - rotation * FORWARD * (width / 2 + 2 * CLEARANCE), rotation);

    const RenderTarget::Layout layout{Int2(textureSize), RenderTarget::Planes::ColorAndDepth, SAMPLES};
    const auto picture = std::make_shared<RenderTarget>(layout, "CarWheelOptimizerRT");
    Camera& camera = node.Add<Camera>();
    // With no layers, only the command list is drawn. Half the height is the total radius, so the
    // wheel just fills the square, as the drum's texture coordinates expect.
    camera.Settings() = {
        .isOrthographic = true,
        .halfHeight = subject.size.GetTotalRadiusUnits(),
        .nearClip = CLEARANCE,
        .farClip = width + 3 * CLEARANCE,
        .aspect = 1,
        .layers = {},
        .clearing = Camera::Clearing::Color,
        .background = Color::CLEAR,
        .drawsShadows = false,
        .target = picture,
    };
    camera.AddCommands(Camera::Stage::AfterScene, commands);
    camera.Render();
    node.DestroyNow();
    return picture;
}

std::shared_ptr<Mesh> CarWheelImpostor::CreateDrum(float radius, float width) const {
    // Fewer than three would enclose nothing. The default of 36 gives 2 + 4 * 36 = 146 vertices
    // and 144 triangles.
    const auto count = static_cast<uint32_t>(std::max(numMeshVertices, 3));
    const Vec3 normal = -ViewDirection();
    const Vec3 half = normal * (width / 2);
    const Quat facing = RotationBetween(FORWARD, normal);

    auto mesh = std::make_shared<Mesh>();
    mesh->name = "AlloyWheelImpostorCircle";
    const auto addVertex = [&](Vec3 position, Vec3 direction, Vec2 uv, Color color) {
        mesh->positions.push_back(position);
        mesh->normals.push_back(direction);
        mesh->uvs.push_back(uv);
        mesh->colors.push_back(color);
    };
    // Without a direction the ring faces outwards. Returns its first vertex.
    const auto addRing = [&](Vec3 center, std::optional<Vec3> direction, Color color) {
        const auto first = static_cast<uint32_t>(mesh->positions.size());
        for (uint32_t i = 0; i < count; ++i) {
            const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(count);
            const Vec2 around(std::cos(angle), std::sin(angle));
            const Vec3 outwards = facing * Vec3(around, 0);
            addVertex(center + outwards * radius, direction.value_or(outwards), 0.5f + 0.5f * around, color);
        }
        return first;
    };

    addVertex(half, normal, Vec2(0.5f), Color::WHITE);
    addVertex(-half, -normal, Vec2(0.5f), Color::WHITE);
    const uint32_t front = addRing(half, normal, Color::WHITE);
    const uint32_t back = addRing(-half, -normal, Color::WHITE);
    // Repeats the faces' positions, since the tread's normals point outwards and a shared vertex
    // could hold only one. Black at the back makes the vertex colour fade across the tread.
    const uint32_t frontEdge = addRing(half, std::nullopt, Color::WHITE);
    const uint32_t backEdge = addRing(-half, std::nullopt, Color::BLACK);
    for (uint32_t i = 0; i < count; ++i) {
        // The last segment closes on the first vertex. The back face is wound the other way, as it
        // is seen from the other side.
        const uint32_t next = (i + 1) % count;
        mesh->AppendTriangles(0, {0, front + i, front + next, 1, back + next, back + i});
        mesh->AppendTriangles(
            0, {frontEdge + i, backEdge + i, frontEdge + next, frontEdge + next, backEdge + i, backEdge + next});
    }
    return mesh;
}

}  // namespace vantrel
