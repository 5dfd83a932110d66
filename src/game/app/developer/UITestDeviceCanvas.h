#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Camera;
class Label;
class Slider;
class Template;

/// Switches parts of the scene off, to see on a real device what they cost.
class UITestDeviceCanvas : public Component {
public:
    Ref<Node> fpsRoot, buttonRoot, panelRoot;
    Ref<Node> cameraLayerToggleContent;
    std::shared_ptr<Template> toggleTemplate;  ///< Has a `Label` and a `Toggle`.
    Ref<Slider> clipMultiplierSlider;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void PopulateLayerToggles();

    void OnTogglePanelButtonClicked() { panelRoot->SetActive(!panelRoot->IsActiveSelf()); }
    void OnPauseButtonClicked() { Time::SetScale(Time::Scale() < 0.01f ? 1 : 0); }
    void OnRemoveRigidBodiesButtonClicked();
    void OnRemoveCollidersButtonClicked();
    void OnClipDistanceSliderValueChanged();
    void EnableMinimap(bool enable);
    void EnableTraffic(bool enable);
    void EnableCanvas();
    void EnablePostPro(bool enable);
    void EnableGlow(bool enable);
    void EnableDepth(bool enable);

    Ref<Camera> _targetCamera;
    std::vector<Subscription> _layerToggles;
};

/// The frame rate, coloured by how good it is.
class FpsGUI : public Component {
public:
    Ref<Label> label;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    float _deltaTime = 0;  ///< Smoothed.
};

/// Shows a long text for a developer to read.
class UILogWindow : public Component {
public:
    static inline Event<const std::string&> onShowLogRequested;

    Ref<Node> root;
    Ref<Label> logText;

    void Describe(Fields& fields) override;
    void OnCloseButtonPressed() { root->SetActive(false); }

private:
    void OnEnable() override { Listen(onShowLogRequested, &UILogWindow::Show); }
    void Show(const std::string& text);
};

}  // namespace vantrel
