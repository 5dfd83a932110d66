#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Counts the seconds that the player has spent in the game, paused or not.
class TimeSessionManager : public Component {
public:
    static inline Ref<TimeSessionManager> instance;

    float sessionTime() const { return static_cast<float>(_sessionTime); }
    /// The time that the player record has not yet been credited with.
    float timeSinceLastCheckpoint() const { return static_cast<float>(_timeSinceLastCheckpoint); }
    void SetCheckpoint() { _timeSinceLastCheckpoint = 0; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    /// Saving the player record credits it with the time since the last checkpoint.
    void BookPlayedTime() const;

    double _sessionTime = 0;
    double _timeSinceLastCheckpoint = 0;
};

}  // namespace vantrel
