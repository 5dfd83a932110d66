/*
 * Records the drawing of decals, blits and clears as command lists on the node's camera, which
 * carries them out later in the frame. Each request passes through BeginDrawing, which sets the
 * target, switches the camera on and sees to it that one routine cleans up at the end of the
 * frame. ReleaseMemory then removes the lists and switches the camera off, so it works only in
 * frames that asked for something.
 */
#include "game/car/model/decals/DecalProjector.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Scenes.h"

namespace vantrel {

REGISTER_TYPE(DecalProjector);

namespace {

const RenderTarget::Layout NEAREST_LAYOUT{Int2(256), RenderTarget::Planes::Depth};

std::string KeywordOf(DecalProjectorGradient gradient) {
    const std::string_view name = EnumName(gradient);
    // A value without a name counts as None and gives "_GRADIENT_NONE".
    return "_GRADIENT_" + Strings::ToUpper(name.empty() ? "None" : name);
}

}  // namespace

void DecalProjector::Describe(Fields& fields) {
    fields("renderInactiveAndDisabledRenderers", renderInactiveAndDisabledRenderers);
}

Camera& DecalProjector::GetCamera() const {
    return *Get<Camera>();
}

std::shared_ptr<RenderTarget> DecalProjector::CreateRenderTexture(const std::string& name, int size) const {
    return std::make_shared<RenderTarget>(RenderTarget::Layout{Int2(size)}, GetNode().GetScene()->Name() + " " + name);
}

void DecalProjector::RenderDecal(std::shared_ptr<Texture> decal, const Look& look, const MeshRenderers& renderers,
                                 std::shared_ptr<RenderTarget> dst, bool clearDst) {
    const Camera& camera = GetCamera();
    // Each decal needs a material of its own: the drawing comes later, and a shared one would by
    // then hold the settings of the last request. A fresh copy also carries no gradient keyword
    // over from an earlier decal.
    const std::shared_ptr<Material> material = (look.isGizmo ? _materialGizmo : _materialProjector)->Copy();
    material->Set(Material::MAIN_TEXTURE, std::move(decal));
    material->Set(Material::MAIN_COLOR, look.color);
    material->Set("_CamProjVP", camera.ProjectionMatrix() * camera.ViewMatrix());
    material->Set("_CamForward", Vec4(GetNode().Forward(), 0));
    material->Set("_ScaleX", look.scale.x);
    material->Set("_ScaleY", look.scale.y);
    material->SetKeyword("MIRROR_X", look.mirrorX);
    material->SetKeyword(KeywordOf(look.gradient), true);

    // A first pass notes how near the body comes at each spot of the picture, so that the second can leave out what
    // lies hidden behind it.
    if (!_nearestRT) _nearestRT = std::make_shared<RenderTarget>(NEAREST_LAYOUT, "DecalNearestRT");
    const std::shared_ptr<Material> measuring = material->Copy();
    measuring->SetKeyword("MEASURE", true);
    measuring->blend = Blend::Opaque;
    measuring->testsDepth = true;
    CommandList& firstPass = BeginDrawing(_nearestRT, true);
    DrawAll(firstPass, renderers, measuring);
    // Obstacles are measured but not painted, so they shield what lies behind them and receive no
    // picture.
    DrawAll(firstPass, obstacles, measuring);

    // Set only after `measuring` was copied, so the first pass does not read the texture that it
    // writes. One such texture serves all decals, because each pair of passes runs before the next
    // clears it.
    material->Set("_NearestTex", _nearestRT);
    DrawAll(BeginDrawing(std::move(dst), clearDst), renderers, material);
}

void DecalProjector::RenderBlit(std::shared_ptr<RenderTarget> src, std::shared_ptr<RenderTarget> dst, bool clearDst) {
    BeginDrawing(dst, clearDst).Blit(std::move(src), dst, _materialBlit);
}

void DecalProjector::ClearTexture(std::shared_ptr<RenderTarget> dst) {
    BeginDrawing(std::move(dst), true);
}

void DecalProjector::ReleaseMemory() {
    _release.Stop();
    GetCamera().RemoveAllCommands();
    GetCamera().SetEnabled(false);
}

void DecalProjector::OnCreate() {
    _materialProjector = Material::Named("DecalProjector");
    _materialBlit = Material::Named("DecalBlit");
    _materialGizmo = Material::Named("DecalGizmo");

    Camera& camera = GetCamera();
    // The camera draws no scene layers, just the command lists, which bring their own targets. An
    // aspect of 1 makes its view square, so equal scales in x and y cover equal widths and
    // heights.
    camera.layers = {};
    camera.aspect = 1;
    camera.target = CreateRenderTexture("projectorRT", 1);
    camera.SetEnabled(false);
}

void DecalProjector::OnDisable() {
    ReleaseMemory();
    // The next RenderDecal creates it again.
    _nearestRT = nullptr;
}

CommandList& DecalProjector::BeginDrawing(std::shared_ptr<RenderTarget> dst, bool clearDst) {
    const auto commands = std::make_shared<CommandList>();
    commands->SetTarget(std::move(dst));
    if (clearDst) commands->Clear(Color::CLEAR);

    // The camera's share keeps the list alive once this method returns, so the reference must not
    // be used after ReleaseMemory.
    GetCamera().AddCommands(Camera::Stage::BeforeScene, commands);
    GetCamera().SetEnabled(true);
    // One routine serves all requests of a frame, however many there are.
    if (!_release.IsRunning()) _release = Start(ReleaseAtEndOfFrame());
    return *commands;
}

void DecalProjector::DrawAll(CommandList& commands, const MeshRenderers& renderers,
                             const std::shared_ptr<Material>& material) const {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer || !renderer->mesh) continue;
        if (!renderInactiveAndDisabledRenderers && !renderer->IsEnabled() && !renderer->GetNode().IsActive()) continue;
        // Placed as of now, like the camera: the car may have moved by the time that this is drawn.
        for (int part = 0; part < std::ssize(renderer->mesh->parts); ++part) {
            commands.DrawMesh(renderer->mesh, part, material, renderer->GetNode().WorldMatrix());
        }
    }
}

Routine DecalProjector::ReleaseAtEndOfFrame() {
    co_await EndOfFrame();
    ReleaseMemory();
}

}  // namespace vantrel
