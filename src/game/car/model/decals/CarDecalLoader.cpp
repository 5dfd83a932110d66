/*
 * Keeps the stack of decal layers, loads their pictures and has the projector draw them from the
 * bottom up into one result texture. Every change to the stack goes through InsertLayer and
 * EraseLayer or empties both lists, and ends in a Render. While a layer is edited, Render lays
 * cached pictures of the layers below and above around a fresh drawing of that one, so the caches
 * must be redrawn whenever the edited index changes. Loading runs in routines, and a layer without
 * a texture is skipped until its picture has come.
 */
#include "game/car/model/decals/CarDecalLoader.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Texture.h"
#include "game/car/catalogue/entries/CarDataDecal.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/decals/DecalProjector.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/common/ContentLoader.h"

namespace vantrel {

REGISTER_TYPE(CarDecalLoader);

namespace {

/// Seconds of game time.
constexpr float BLINK_DELAY = 1;
constexpr float BLINK_RAMP = 0.2f;
// With three ramps of 0.2 s, a full cycle lasts about 4.1 s.
constexpr float BLINK_PAUSE = 3.5f;

// Each ramp blends one entry into the next. The last has no alpha, so the shape fades out and
// Render leaves it away during the pause.
constexpr Color BLINK_COLORS[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0}};

/// The body's own trim, glass and arch liners. Wheels and bolt-ons can be changed, and must leave no bare patch.
MeshRenderers UnpaintedPanels(const CarModelBodywork& body, const MeshRenderers& painted) {
    MeshRenderers panels;
    for (const Ref<Node>& child : body.GetNode().Children()) {
        const Ref<MeshRenderer> panel = child->Get<MeshRenderer>();
        // A child with any component besides its MeshRenderer is passed over, and only direct
        // children are looked at.
        const bool isOnlyAMesh = panel && child->All<Component>().size() == 1;
        if (isOnlyAMesh && child->IsActive() && !Contains(painted, panel)) panels.push_back(panel);
    }
    return panels;
}

}  // namespace

void CarDecalLoader::Describe(Fields& fields) {
    fields("decalTextureName", decalTextureName);
    fields("decalProjector", decalProjector, Required);
    fields("decalTextureSize", decalTextureSize);
    fields("editable", editable);
}

RoutineHandle CarDecalLoader::InstantiateConfig() {
    return Start(LoadLayers());
}

void CarDecalLoader::SetupAllLayerRenderers() {
    for (const Layer& layer : _layers) SetupLayerRenderers(*layer);
}

void CarDecalLoader::AssignResultTexture(Material& material) {
    // A paint may ask before OnStart has run. The result texture is created once and never
    // replaced, so a material that holds it shows later drawings without being assigned again.
    CreateTextures();
    material.Set(decalTextureName, _resultRT);
}

RoutineHandle CarDecalLoader::LoadLayerTexture(Layer layer, std::function<void()> action) {
    return Start(LoadTexture(std::move(layer), std::move(action)));
}

void CarDecalLoader::Render() {
    CreateTextures();
    const Layer edited = GetEditLayer();
    // A car that is not editable has no caches, so all its layers are drawn afresh.
    if (!edited || !_prevRT) return RenderLayers(0, GetLayerCount(), _resultRT);

    // The order is the stacking order: the lower layers replace the old result, then come the
    // edited layer, those above it and, on top of all, the blinking shape.
    decalProjector->RenderBlit(_prevRT, _resultRT, true);
    RenderLayer(*edited, _resultRT);
    decalProjector->RenderBlit(_nextRT, _resultRT, false);
    if (_gizmoColor.a > 0) {
        decalProjector->ClearTexture(_gizmoRT);
        RenderLayer(*edited, _gizmoRT, true);
        decalProjector->RenderBlit(_gizmoRT, _resultRT, false);
    }
}

void CarDecalLoader::CleanMemoryAndDisable() {
    // The blink must end first: its next Render would find no layers and clear the result that is
    // to be kept. The configuration is left alone, so InstantiateConfig can build the layers
    // again.
    _blink.Stop();
    _prevRT = _nextRT = _gizmoRT = nullptr;
    decalProjector->GetNode().SetActive(false);
    for (const Layer& layer : std::exchange(_layers, {})) _contentLoader->ReleaseAndRemoveGroup(layer->id());
}

int CarDecalLoader::GetLayerIndex(const Layer& layer) const {
    const auto found = std::ranges::find(_layers, layer);
    return found == _layers.end() ? -1 : static_cast<int>(found - _layers.begin());
}

CarDecalLoader::Layer CarDecalLoader::AddLayer(const std::string& decalIdent) {
    StopEditLayer();
    // The model and its body must be loaded by now, since neither is checked.
    const Ray aim = _modelLoader->loadedModel()->bodywork->decalCameraPosition.GetLeftLocalRay();
    const Layer layer = CarDecalLayer::CreateWithConfig(std::make_shared<CarConfigDecalLayer>());
    layer->config->decalIdent = decalIdent;
    layer->config->cameraLocalPosition = aim.origin;
    layer->config->cameraLocalRotation = ToEuler(LookRotation(aim.direction));

    InsertLayer(GetLayerCount(), layer);
    SetupLayerRenderers(*layer);
    onCarDecalLayerAdded(layer);
    LoadLayerTexture(layer, [this] { Render(); });
    return layer;
}

CarDecalLoader::Layer CarDecalLoader::DuplicateEditLayer() {
    const Layer original = GetEditLayer();
    if (!original) return nullptr;
    // Noted beforehand, because StopEditLayer sets the index to -1.
    const int index = _editLayerIndex;
    StopEditLayer();

    const Layer copy = CarDecalLayer::Duplicate(*original);
    InsertLayer(index + 1, copy);
    onCarDecalLayerAdded(copy);
    const std::shared_ptr<CarDataDecal> data = copy->GetData();
    if (!data || copy->decal.decalIdent != data->ident) {
        // The original's picture is still on its way.
        LoadLayerTexture(copy, [this] { Render(); });
        return copy;
    }
    // It shows the original's picture at once, and holds it under its own id, to keep it when the original goes.
    _contentLoader->LoadAsset<Texture>(data->asset, copy->id());
    Render();
    return copy;
}

void CarDecalLoader::RemoveLayer(int index) {
    // This also catches the -1 that GetLayerIndex gives for a foreign layer and that the edit
    // index holds when nothing is edited.
    if (!GetLayer(index)) return;
    StopEditLayer();
    _contentLoader->ReleaseAndRemoveGroup(_layers[index]->id());
    EraseLayer(index);
    Render();
    onCarDecalLayerRemoved();
}

void CarDecalLoader::RemoveAllLayers() {
    StopEditLayer();
    for (const Layer& layer : std::exchange(_layers, {})) _contentLoader->ReleaseAndRemoveGroup(layer->id());
    configDecal->RemoveAllLayers();
    Render();
    onCarDecalAllLayersRemoved();
}

void CarDecalLoader::RemoveInvalidDecalLayers() {
    // Walks a copy, as RemoveLayer erases from the list itself, and removes by layer rather than
    // by index, since the indices shift with each removal.
    for (const Layer& layer : std::vector(_layers)) {
        if (!IsLayerDecalValid(layer)) RemoveLayer(layer);
    }
}

void CarDecalLoader::StartEditLayer(int index) {
    if (!GetLayer(index)) return;
    _editLayerIndex = index;
    _gizmoColor = Color::CLEAR;
    // Render puts the result together from these two caches, so they have to be redrawn first.
    RenderPrevAndNextLayers();
    Render();
    onCarDecalLayerStartEdit(GetEditLayer());
    _blink.Stop();
    _blink = Start(Blink());
}

void CarDecalLoader::StopEditLayer() {
    if (const Layer edited = GetEditLayer()) {
        // Reset before the event, so that listeners already find no edited layer, and Render below
        // draws the whole stack.
        _editLayerIndex = -1;
        onCarDecalLayerStopEdit(edited);
    }
    _blink.Stop();
    Render();
}

void CarDecalLoader::SetNewEditLayerIndex(int newIndex) {
    const Layer edited = GetEditLayer();
    if (!edited || !GetLayer(newIndex) || newIndex == _editLayerIndex) return;
    // The new index counts in the finished order. With A, B, C, D and B edited, moving to 3 leaves
    // A, C, D and then inserts at the end: A, C, D, B. The index was checked against the full
    // stack, so it is at most the shortened stack's end.
    EraseLayer(_editLayerIndex);
    InsertLayer(newIndex, edited);
    _editLayerIndex = newIndex;
    onCarDecalLayersReordered();
    RenderPrevAndNextLayers();
    Render();
}

void CarDecalLoader::OnCreate() {
    _modelLoader = Get<CarModelLoader>();
    _contentLoader = Get<ContentLoader>();
}

void CarDecalLoader::CreateTextures() {
    if (_resultRT) return;
    _resultRT = decalProjector->CreateRenderTexture("resultRT", decalTextureSize);
    if (!editable) return;
    _prevRT = decalProjector->CreateRenderTexture("prevRT", decalTextureSize);
    _nextRT = decalProjector->CreateRenderTexture("nextRT", decalTextureSize);
    _gizmoRT = decalProjector->CreateRenderTexture("GizmoRT", decalTextureSize / 2);
}

Routine CarDecalLoader::LoadLayers() {
    // The old layers keep hold of their pictures until the new ones have loaded, so a picture that
    // both use need not be dropped in between.
    const std::vector<Layer> oldLayers = std::exchange(_layers, {});
    _editLayerIndex = -1;
    _blink.Stop();
    // Added directly, because InsertLayer would put each entry into the configuration a second
    // time.
    for (const auto& config : configDecal->layers) _layers.push_back(CarDecalLayer::CreateWithConfig(config));
    SetupAllLayerRenderers();

    // Walks a copy, since the stack may change while the routine waits for a picture.
    for (const Layer& layer : std::vector(_layers)) co_await LoadTexture(layer, {});
    for (const Layer& layer : oldLayers) _contentLoader->ReleaseAndRemoveGroup(layer->id());
    decalProjector->GetNode().SetActive(true);
    Render();
}

Routine CarDecalLoader::LoadTexture(Layer layer, std::function<void()> action) {
    const std::shared_ptr<CarDataDecal> data = layer->GetData();
    if (data && layer->decal.decalIdent != data->ident) {
        const ContentHandleOf<Texture> picture = _contentLoader->LoadAsset<Texture>(data->asset, layer->id());
        co_await picture.Done();
        if (picture.IsValid()) {
            // Noted only on success. After a failed load the identifiers still differ, so the next
            // call tries again; until then the earlier texture, if there is one, stays.
            layer->decal.decalIdent = data->ident;
            layer->decal.texture = picture.Result();
            onCarDecalLayerTextureLoaded(layer);
        }
    }
    if (action) action();
}

void CarDecalLoader::SetupLayerRenderers(CarDecalLayer& layer) {
    const Ref<CarModel>& model = _modelLoader->loadedModel();
    if (!model || !model->bodywork) return;
    layer.decal.renderers = model->GetAllDecalRenderers();
    decalProjector->obstacles = UnpaintedPanels(*model->bodywork, layer.decal.renderers);
}

void CarDecalLoader::InsertLayer(int index, const Layer& layer) {
    _layers.insert(_layers.begin() + index, layer);
    // The same index serves both lists, which keeps them in step. An index equal to the count
    // appends.
    configDecal->InsertLayer(index, layer->config);
}

void CarDecalLoader::EraseLayer(int index) {
    _layers.erase(_layers.begin() + index);
    configDecal->RemoveLayer(index);
}

void CarDecalLoader::RenderLayers(int first, int end, const Target& dst) {
    decalProjector->ClearTexture(dst);
    for (int index = first; index < end; ++index) RenderLayer(*_layers[index], dst);
}

void CarDecalLoader::RenderLayer(const CarDecalLayer& layer, const Target& dst, bool isGizmo) {
    if (!layer.decal.texture) return;
    const CarConfigDecalLayer& config = *layer.config;
    DecalProjector::Look look{
        .color = isGizmo ? _gizmoColor : config.color.GetRGBA(),
        .scale = {config.scaleX, config.scaleY},
        .mirrorX = config.mirror,
        .gradient = config.gradient,
        .isGizmo = isGizmo,
    };
    // Moving the node again for the second half does no harm to the first, because RenderDecal
    // takes the camera's matrices at the moment of the call.
    const auto projectFrom = [&](Vec3 position, Vec3 angles) {
        decalProjector->GetNode().SetLocalPosition(position);
        decalProjector->GetNode().SetLocalRotation(FromEuler(angles));
        decalProjector->RenderDecal(layer.decal.texture, look, layer.decal.renderers, dst, false);
    };

    projectFrom(config.cameraLocalPosition, config.cameraLocalRotation);
    if (!config.symmetry) return;
    const std::shared_ptr<CarDataDecal> data = layer.GetData();
    // The lambda holds `look` by reference, so this flip reaches only the second projection.
    if (data && data->mirrorWhenSimmetry) look.mirrorX = !look.mirrorX;
    // Reflects the aim across the car's x = 0 plane: position (2, 1, 0) with angles (10, 90, 0)
    // becomes (-2, 1, 0) with (10, -90, 0).
    projectFrom(config.cameraLocalPosition * Vec3(-1, 1, 1), config.cameraLocalRotation * Vec3(1, -1, -1));
}

void CarDecalLoader::RenderPrevAndNextLayers() {
    CreateTextures();
    if (!_prevRT) return;
    RenderLayers(0, _editLayerIndex, _prevRT);
    RenderLayers(_editLayerIndex + 1, GetLayerCount(), _nextRT);
}

Routine CarDecalLoader::Blink() {
    co_await Seconds(BLINK_DELAY);
    while (true) {
        for (size_t ramp = 0; ramp + 1 < std::size(BLINK_COLORS); ++ramp) {
            for (float elapsed = 0; elapsed < BLINK_RAMP;) {
                elapsed += Time::Delta();
                // Time is added before blending, so each ramp ends at a weight of 1 or slightly
                // more. At 0.1 s a frame, a ramp takes two frames, with weights 0.5 and 1.
                _gizmoColor = Lerp(BLINK_COLORS[ramp], BLINK_COLORS[ramp + 1], elapsed / BLINK_RAMP);
                Render();
                co_await NextFrame();
            }
        }
        co_await Seconds(BLINK_PAUSE);
    }
}

}  // namespace vantrel
