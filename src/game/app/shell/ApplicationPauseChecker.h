#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Starts the game afresh after a long stay in the background.
class ApplicationPauseChecker : public Component {
public:
    bool isEnabled = true;
    float timeToResetInSeconds = 60;

    /// Back to the splash scene, with time and sound running.
    static void ResetGame();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;
};

}  // namespace vantrel
