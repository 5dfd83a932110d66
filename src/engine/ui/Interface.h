#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/System.h"

namespace vantrel {

class Canvas;
class CanvasMesh;
class DrawBatches;
struct Painting;
class CommandList;
class PointerRouter;
class Widget;

/// Runs the canvases: hands them the fingers, arranges what has changed, and has them drawn.
class Interface : public System {
public:
    /// At the start of each frame, while a pop-up can still keep a key from the game.
    static inline Event<> onReadKeys;

    Interface();
    ~Interface() override;

    static Interface& Current() { return Get<Interface>(); }

    /// Arranges, at once, whatever would be arranged before the frame is drawn.
    void UpdateLayouts();
    /// The canvases that show on the screen and are drawn by themselves, from the back.
    const std::vector<Ref<Canvas>>& ScreenLayers();

    void Add(Canvas& canvas);
    void QueueLayout(Widget& root);
    void NoteReparented(Widget& widget);
    /// Something that is drawn, or that affects what is drawn below it, has come, gone or changed places.
    void NoteStructureChanged() { ++_structureVersion; }
    int StructureVersion() const { return _structureVersion; }
    /// What the canvases asked of the renderer when the screen was last drawn.
    int LastDraws() const { return _lastDraws; }

private:
    void BeginFrame() override;
    void AfterLateFrame() override { UpdateLayouts(); }

    void FollowScreenSize();
    void DrawLayers(CommandList& commands);
    /// Whether any layer has changed since the screen was last drawn.
    bool NoteLayerVersions();
    void CombineLayers();

    std::unique_ptr<PointerRouter> _pointers;
    std::vector<Ref<Canvas>> _canvases, _screenLayers;
    std::vector<Ref<Widget>> _reparented, _layoutQueue;
    Subscription _drawing;
    Int2 _screenSize;
    int _structureVersion = 0;
    int _sortedVersion = 0;
    int _lastDraws = 0;
    /// The layers are drawn as one, so that what does not overlap across them can share a draw too.
    std::unique_ptr<Painting> _combined;
    std::unique_ptr<DrawBatches> _batches;
    std::unique_ptr<CanvasMesh> _mesh;
    std::vector<std::pair<Ref<Canvas>, int>> _layerVersions;
};

}  // namespace vantrel
