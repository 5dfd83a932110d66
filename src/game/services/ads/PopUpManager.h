#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Decides when the game interrupts the player with an interstitial: behind the loading screen of a scene change,
/// and on resuming free roam from the pause menu. The scene loader waits while it waits for its advert.
class PopUpManager : public Component {
public:
    static inline Ref<PopUpManager> instance;

    bool isWaitingForAdRequest() const { return _isWaitingForAdRequest; }

    /// Asks for an interstitial, waits up to `timeout` seconds of real time for one and shows it.
    Routine ShowInterstitialRoutine(std::string ident, float timeout);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLoadCleanedMemory();
    void OnResumeGame();

    bool _isWaitingForAdRequest = false;
};

}  // namespace vantrel
