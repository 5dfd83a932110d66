/*
 * Lets a developer switch parts of the running scene off and read the frame rate meanwhile.
 * Describe registers the handlers by name, and the handlers look their targets up in the loaded
 * scenes at each call, so they keep working after a scene change. The layer toggles and the clip
 * slider work instead on one remembered camera, which OnFrame renews while the panel is open. Two
 * small components beside it show a smoothed frame rate and a text sent through a static event.
 */
#include "game/app/developer/UITestDeviceCanvas.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/common/TransformParams.h"
#include "game/common/panels/CanvasSharedPanel.h"
#include "game/driving/CarPhysics.h"
#include "game/world/graphics/post/CameraDepth.h"
#include "game/world/graphics/post/CameraPostPro.h"
#include "game/world/map/MiniMapAdapters.h"
#include "kit/culling/LayerCulling.h"
#include "kit/traffic/Traffic.h"

namespace vantrel {

namespace {

// Collects the parts first and leaves the changes to the caller. Parts with a CarPhysics above
// them are left out, so the cars keep their bodies and colliders and can still be driven.
template <class T>
std::vector<Ref<T>> AllOutsideCars() {
    std::vector<Ref<T>> found = Scenes::FindAll<T>();
    std::erase_if(found, [](const Ref<T>& part) { return !!part->GetNode().template InParents<CarPhysics>(); });
    return found;
}

}  // namespace

REGISTER_TYPE(UITestDeviceCanvas);
REGISTER_TYPE(FpsGUI);
REGISTER_TYPE(UILogWindow);

void UITestDeviceCanvas::Describe(Fields& fields) {
    fields("fpsRoot", fpsRoot, Required);
    fields("buttonRoot", buttonRoot, Required);
    fields("panelRoot", panelRoot, Required);
    fields("cameraLayerToggleContent", cameraLayerToggleContent, Required);
    fields("toggleTemplate", toggleTemplate, Required);
    fields("clipMultiplierSlider", clipMultiplierSlider, Required);
    fields.Method("OnClipDistanceSliderValueChanged", this, &UITestDeviceCanvas::OnClipDistanceSliderValueChanged);
    fields.Method("EnableMinimap", this, &UITestDeviceCanvas::EnableMinimap);
    fields.Method("EnableTraffic", this, &UITestDeviceCanvas::EnableTraffic);
    fields.Method("OnTogglePanelButtonClicked", this, &UITestDeviceCanvas::OnTogglePanelButtonClicked);
    fields.Method("OnPauseButtonClicked", this, &UITestDeviceCanvas::OnPauseButtonClicked);
    fields.Method("OnRemoveRigidBodiesButtonClicked", this, &UITestDeviceCanvas::OnRemoveRigidBodiesButtonClicked);
    fields.Method("OnRemoveCollidersButtonClicked", this, &UITestDeviceCanvas::OnRemoveCollidersButtonClicked);
    fields.Method("EnableCanvas", this, &UITestDeviceCanvas::EnableCanvas);
    fields.Method("EnablePostPro", this, &UITestDeviceCanvas::EnablePostPro);
    fields.Method("EnableGlow", this, &UITestDeviceCanvas::EnableGlow);
    fields.Method("EnableDepth", this, &UITestDeviceCanvas::EnableDepth);
}

void UITestDeviceCanvas::OnStart() {
    // All three start hidden, and while panelRoot is inactive OnFrame looks for no camera.
    for (const Ref<Node>& part : {fpsRoot, buttonRoot, panelRoot}) part->SetActive(false);
}

void UITestDeviceCanvas::OnFrame() {
    const Ref<Camera> camera = panelRoot->IsActive() ? Camera::Main() : nullptr;
    // The rows are built once for each new main camera, not every frame. With no main camera the
    // previous target is kept.
    if (!camera || camera == _targetCamera) return;
    // Must come before PopulateLayerToggles, which reads the layers of _targetCamera.
    _targetCamera = camera;
    PopulateLayerToggles();
    // The slider takes over the camera's own multiplier, silently, so that showing it does not run
    // the change handler and apply it again.
    if (const auto culling = camera->Get<LayerCulling>())
        clipMultiplierSlider->SetValueSilently(culling->distanceMultiplier);
}

void UITestDeviceCanvas::OnClipDistanceSliderValueChanged() {
    const Ref<LayerCulling> culling = _targetCamera ? _targetCamera->Get<LayerCulling>() : nullptr;
    if (!culling) return;
    culling->distanceMultiplier = clipMultiplierSlider->GetValue();
    culling->Apply();
}

void UITestDeviceCanvas::EnableMinimap(bool enable) {
    const Ref<MiniMapAutoPlayer> minimap = Scenes::Find<MiniMapAutoPlayer>();
    // Only the canvas and the camera are disabled, not the node, so this search still finds the
    // minimap when it is to be switched on again.
    if (!minimap) return;
    if (const auto canvas = minimap->GetNode().InChildren<Canvas>(Inactive::Include)) canvas->SetEnabled(enable);
    if (const auto camera = minimap->GetNode().InChildren<Camera>(Inactive::Include)) camera->SetEnabled(enable);
}

void UITestDeviceCanvas::EnableTraffic(bool enable) {
    // Inactive ones are included because this method deactivates whole nodes; otherwise traffic
    // switched off could not be found to switch it on.
    for (const Ref<Traffic>& traffic : Scenes::FindAll<Traffic>(Inactive::Include))
        traffic->GetNode().SetActive(enable);
}

void UITestDeviceCanvas::PopulateLayerToggles() {
    // The old subscriptions go before the toggles they listen to are destroyed.
    _layerToggles.clear();
    DestroyChildren(*cameraLayerToggleContent);
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        // Unnamed layers get no row, so a row's position can differ from its layer number; each
        // handler therefore captures its own layer.
        if (Layers::Name(layer).empty()) continue;
        const Node& row = Instantiate(toggleTemplate, cameraLayerToggleContent);
        row.InChildren<Label>()->SetText(std::string(Layers::Name(layer)));
        Toggle& toggle = *row.InChildren<Toggle>();
        // Set before subscribing, so the initial state does not reach the handler.
        toggle.SetOn(_targetCamera->layers.Contains(layer));
        // Changes one layer and leaves the others: with layers 0 and 3 drawn, switching 3 off
        // leaves 0, and switching it on again restores both.
        _layerToggles.push_back(toggle.onChanged.Subscribe(this, [this, only = LayerSet::Only(layer)](bool isOn) {
            if (_targetCamera)
                _targetCamera->layers = isOn ? _targetCamera->layers | only : _targetCamera->layers & ~only;
        }));
    }
}

void UITestDeviceCanvas::OnRemoveRigidBodiesButtonClicked() {
    // Deactivates the whole node with all that is on it, whereas the collider button below
    // destroys just the colliders. Neither has a counterpart here that undoes it.
    for (const Ref<RigidBody>& body : AllOutsideCars<RigidBody>()) body->GetNode().SetActive(false);
}

void UITestDeviceCanvas::OnRemoveCollidersButtonClicked() {
    for (const Ref<Collider>& collider : AllOutsideCars<Collider>()) collider->Destroy();
}

void UITestDeviceCanvas::EnableCanvas() {
    const Ref<CanvasSharedPanel> panel = Scenes::Find<CanvasSharedPanel>(Inactive::Include);
    if (const Ref<Canvas> canvas = panel ? panel->Get<Canvas>() : nullptr) canvas->SetEnabled(!canvas->IsEnabled());
}

void UITestDeviceCanvas::EnablePostPro(bool enable) {
    if (const Ref<CameraPostPro> post = Scenes::Find<CameraPostPro>()) post->SetEnabled(enable);
}

void UITestDeviceCanvas::EnableGlow(bool enable) {
    if (const Ref<CameraPostPro> post = Scenes::Find<CameraPostPro>(Inactive::Include)) post->enableGlow = enable;
}

void UITestDeviceCanvas::EnableDepth(bool enable) {
    if (const Ref<CameraDepth> depth = Scenes::Find<CameraDepth>(Inactive::Include)) depth->SetEnabled(enable);
}

void FpsGUI::Describe(Fields& fields) {
    fields("label", label, Required);
}

void FpsGUI::OnFrame() {
    // The first frame sets the value, later ones move it a tenth of the way: 0.02 s followed by a
    // 0.04 s frame gives 0.022 s, shown as 46. Unscaled time keeps the figure right while the game
    // is paused.
    _deltaTime = _deltaTime > 0 ? Mix(_deltaTime, Time::UnscaledDelta(), 0.1f) : Time::UnscaledDelta();
    const int fps = CeilToInt(1 / _deltaTime);
    label->SetText(std::to_string(fps));
    // Red up to 19, orange from 20 to 29, green from 30.
    label->color = fps < 20 ? Color{1, 0, 0} : fps < 30 ? Color{1, 0.5f, 0} : Color{0, 1, 0};
}

void UILogWindow::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("logText", logText, Required);
    fields.Method("OnCloseButtonPressed", this, &UILogWindow::OnCloseButtonPressed);
}

void UILogWindow::Show(const std::string& text) {
    root->SetActive(true);
    logText->SetText(text);
    // Comes last, when the root is active and already holds the new text.
    Interface::Current().UpdateLayouts();
}

}  // namespace vantrel
