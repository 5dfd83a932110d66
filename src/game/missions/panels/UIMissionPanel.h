#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class ImageBox;
class Label;
class MissionData;
class UIStarArray;

/// Offers the mission of the marker in which the player's car has slowed down.
class UIMissionPanel : public Component {
public:
    static inline Event<> onMissionPanelShow, onMissionPanelHide;
    /// The player wants to see the mission, and all of its cars are on the device.
    static inline Event<const std::shared_ptr<MissionData>&> onButtonPressed;

    Ref<Node> root;
    Ref<ImageBox> imageIcon;
    Ref<Label> textType, textTitle;
    Ref<UIStarArray> stars;
    Ref<Node> goButton, installNitroButton;

    void Describe(Fields& fields) override;

    void UpdatePanel();
    void OnGoButtonPressed();
    void OnInstallNitroButtonPressed();
    void OnCurrencyRewardPanelShow() { _canShow = false; }
    void OnCurrencyRewardPanelHide() { _canShow = true; }

private:
    void OnEnable() override;
    void OnStart() override { root->SetActive(false); }

    void OnMissionTriggerEntered(const std::shared_ptr<MissionData>& data);
    void OnMissionTriggerExited();
    Routine ShowOnceSlow();

    std::shared_ptr<MissionData> _data;  ///< Null outside a marker.
    bool _canShow = true;
};

}  // namespace vantrel
