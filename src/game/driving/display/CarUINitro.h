#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class CarNitro;
class FadeGroup;
class ImageBox;
class Label;
class Sound;

/// The nitro gauge. It is faint while it refills, and goes away for a car without nitro.
class CarUINitro : public Component {
public:
    Ref<Node> root;
    Ref<ImageBox> fillImage;
    Ref<Label> fillText;
    Ref<FadeGroup> canvasGroup;
    Ref<Node> onFillAnimation;  ///< Activated when the gauge becomes full. It deactivates itself.
    std::shared_ptr<Sound> onFillAudioClip;

    void Describe(Fields& fields) override;

    void OnMissionTriggerEntered() { root->SetActive(false); }

private:
    void OnEnable() override;
    void OnStart() override { root->SetActive(true); }
    void OnFrame() override;
    void OnMissionInitialized();

    Ref<CarNitro> _nitro;
    float _lastFill = 1;
};

/// The charge as a figure alone.
class CarUINitroFill : public Component {
public:
    Ref<Label> fillText;
    Ref<FadeGroup> canvasGroup;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnMissionInitialized();

    Ref<CarNitro> _nitro;
    bool _available = false;
};

}  // namespace vantrel
