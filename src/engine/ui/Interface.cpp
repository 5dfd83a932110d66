/*
 * Runs the interface's frame: screen size, keys and pointers at the start, layouts and drawing
 * when the overlay is drawn. All screen layers end up in one painting and one mesh, which is drawn
 * part by part. `DrawLayers` depends on the order of its steps, as layouts must be settled before
 * layers are composed, and `CombineLayers` reads the list that `NoteLayerVersions` has just
 * stored.
 */
#include "engine/ui/Interface.h"

#include "engine/platform/Application.h"
#include "engine/render/CommandList.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/CanvasMesh.h"
#include "engine/ui/drawing/Composition.h"
#include "engine/ui/drawing/DrawBatches.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace vantrel {

REGISTER_SYSTEM(Interface);

namespace {

/// Arranging one tree can resize others that hang inside it. Two that feed each other must not hold up the frame.
constexpr int MAX_LAYOUT_ROUNDS = 16;

}  // namespace

Interface::Interface()
    : _pointers(std::make_unique<PointerRouter>()),
      _drawing(Rendering::onDrawOverlay.Subscribe(this, &Interface::DrawLayers)),
      _combined(std::make_unique<Painting>()),
      _batches(std::make_unique<DrawBatches>()),
      _mesh(std::make_unique<CanvasMesh>()) {}

Interface::~Interface() = default;

void Interface::Add(Canvas& canvas) {
    std::erase(_canvases, nullptr);
    _canvases.emplace_back(canvas);
}

void Interface::QueueLayout(Widget& root) {
    _layoutQueue.emplace_back(root);
}

void Interface::NoteReparented(Widget& widget) {
    _reparented.emplace_back(widget);
    NoteStructureChanged();
}

void Interface::BeginFrame() {
    FollowScreenSize();
    onReadKeys();
    _pointers->Dispatch();
}

void Interface::FollowScreenSize() {
    // `exchange` stores the new size and returns the old, so only a change goes on.
    if (std::exchange(_screenSize, Application::ScreenSize()) == Application::ScreenSize()) return;
    for (const Ref<Canvas>& canvas : std::vector(_canvases)) {
        if (canvas) canvas->FitScreen();
    }
}

void Interface::UpdateLayouts() {
    for (const Ref<Widget>& widget : std::exchange(_reparented, {})) {
        if (widget) widget->Refresh();
    }
    for (int round = 0; round < MAX_LAYOUT_ROUNDS && !_layoutQueue.empty(); ++round) {
        // The queue is swapped out, so what solving adds waits for the next round.
        for (const Ref<Widget>& root : std::exchange(_layoutQueue, {})) {
            // Clearing the flag first skips duplicates and lets a widget be queued again while it
            // is being solved.
            if (!root || !std::exchange(root->_isLayoutQueued, false)) continue;
            RunGuarded(root.Untyped(), [&] { root->LayoutRoot().Solve(); });
        }
    }
}

const std::vector<Ref<Canvas>>& Interface::ScreenLayers() {
    // Sorted again only when the structure version moves; `order` is a plain field, and assigning
    // it does not do that by itself.
    if (std::exchange(_sortedVersion, _structureVersion) == _structureVersion) return _screenLayers;
    _screenLayers.clear();
    const auto orderOf = [](const Ref<Canvas>& canvas) { return canvas->order.value_or(0); };
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas || !canvas->IsShown() || !canvas->IsLayer() || !canvas->IsOnScreen()) continue;
        // Equal orders keep the order of `_canvases`, as `upper_bound` inserts behind them: 0, 5,
        // 0 becomes 0, 0, 5.
        _screenLayers.insert(std::ranges::upper_bound(_screenLayers, orderOf(canvas), {}, orderOf), canvas);
    }
    return _screenLayers;
}

void Interface::DrawLayers(CommandList& commands) {
    FollowScreenSize();
    UpdateLayouts();
    if (NoteLayerVersions()) CombineLayers();
    _mesh->Update(*_combined, true);
    _lastDraws = static_cast<int>(_mesh->parts.size());
    for (int i = 0; i < _lastDraws; ++i) {
        commands.DrawMesh(_mesh->mesh, i, _mesh->parts[i].material, {}, _mesh->parts[i].values);
    }
}

bool Interface::NoteLayerVersions() {
    std::vector<std::pair<Ref<Canvas>, int>> versions;
    for (const Ref<Canvas>& canvas : std::vector(ScreenLayers())) {
        versions.emplace_back(canvas, canvas->GetComposition().Compose().version);
    }
    // The old list meets the new one here, so a layer that came, went or moved counts as much as a
    // new version.
    return std::exchange(_layerVersions, std::move(versions)) != _layerVersions;
}

void Interface::CombineLayers() {
    _combined->Clear();
    _batches->Clear();
    for (const auto& [canvas, version] : _layerVersions) {
        Composition& composition = canvas->GetComposition();
        const Painting& painting = composition.Compose();
        // Indices of each canvas count from its own first vertex; behind 400 vertices its index 0
        // means 400.
        const auto first = static_cast<uint32_t>(_combined->vertices.size());
        _combined->vertices.insert(_combined->vertices.end(), painting.vertices.begin(), painting.vertices.end());
        for (const DrawBatches::Batch& batch : composition.Batches().All()) {
            _batches->Add(batch.indices, first, batch.boxes, batch.picture, batch.usesAtlas);
        }
    }
    // Comes last, once the batches of every layer are in.
    _batches->WriteTo(*_combined);
}

}  // namespace vantrel
