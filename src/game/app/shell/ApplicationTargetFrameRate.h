#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Holds the frame rate at the player's choice, or at a fixed one, for as long as it is enabled.
class ApplicationTargetFrameRate : public Component {
public:
    bool useSettingsFrameRate = true;
    int customTargetFrameRate = 30;

    void Describe(Fields& fields) override;
    void RefreshSettingsFPS();

private:
    void OnEnable() override;
    void OnFrame() override;

    int _settingsFPS = 30;
};

/// Has one node active during play and the other during a pause.
class ApplicationTargetFrameRatePauseSwitcher : public Component {
public:
    Ref<Node> targetGame, targetPause;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override { Switch(false); }
    void Switch(bool isPaused);
};

}  // namespace vantrel
