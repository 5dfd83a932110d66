/*
 * Keeps a canvas registered with the interface, fitted to the screen and composed into a mesh.
 * Creation gives it a widget, registers it and fits it, and a world layer also gets its renderer
 * there. Enabling and disabling only report a changed structure.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Application.h"
#include "engine/ui/Interface.h"
#include "engine/ui/drawing/CanvasMesh.h"
#include "engine/ui/drawing/Composition.h"
#include "engine/ui/drawing/WorldCanvasRenderer.h"

namespace vantrel {

REGISTER_TYPE(Canvas);

Canvas::Canvas() : _composition(std::make_unique<Composition>(*this)), _mesh(std::make_unique<CanvasMesh>()) {}
Canvas::~Canvas() = default;

void Canvas::Describe(Fields& fields) {
    fields("space", space);
    fields("order", order);
}

Ref<Canvas> Canvas::RootOf(const Node& node) {
    const std::vector<Ref<Canvas>> canvases = node.AllInParents<Canvas>(Inactive::Include);
    return canvases.empty() ? nullptr : canvases.back();
}

float Canvas::ScreenScale() {
    const Vec2 ratio = Vec2(Application::ScreenSize()) / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

// An `order` of 0 counts too, since only its presence is tested.
bool Canvas::IsLayer() const {
    return order || RootOf(GetNode()) == this;
}

bool Canvas::IsShown() const {
    const auto isEnabled = [](const Ref<Canvas>& canvas) { return canvas->IsEnabled(); };
    return IsRunning() && std::ranges::all_of(GetNode().AllInParents<Canvas>(), isEnabled);
}

const CanvasMesh& Canvas::UpdateMesh() {
    _mesh->Update(_composition->Compose(), IsOnScreen());
    return *_mesh;
}

void Canvas::OnCreate() {
    GetWidget();
    Interface::Current().Add(*this);
    FitScreen();
    if (IsLayer() && !IsOnScreen()) GetNode().GetOrAdd<WorldCanvasRenderer>();
}

void Canvas::OnEnable() {
    Interface::Current().NoteStructureChanged();
}

void Canvas::OnDisable() {
    Interface::Current().NoteStructureChanged();
}

void Canvas::FitScreen() {
    if (space != Space::Screen || RootOf(GetNode()) != this) return;

    const Vec2 screen(Application::ScreenSize());
    Node& node = GetNode();
    const Vec3 inherited = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
    // A screen of 960 by 1080 has ratios 0.5 and 1, so the scale is 0.5 and the canvas 1920 by
    // 2160 units.
    GetWidget().SetSize(screen / ScreenScale());
    // Cancels the parents' scale, so that a unit stays `ScreenScale()` pixels.
    node.SetLocalScale(ScreenScale() / inherited);
    // The pose places the pivot, so a centred one goes to the middle of the screen.
    node.SetPose(Vec3(screen * GetWidget().Pivot(), 0), Quat());
}

}  // namespace vantrel
