#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Stops game time while the pause menu or a mission's panel is open. Requests are not counted: one resumes them all.
class GamePause : public Component {
public:
    static inline Event<> onPauseEnabled, onPauseDisabled;

    /// Each carries an `AudioSnapshotTransition`.
    Ref<Node> audioSnapshotOnEnterPause, audioSnapshotOnExitPause;

    void Describe(Fields& fields) override;

    void EnablePause();
    void DisablePause();
    /// The same without the events. Time stops a frame later.
    void Pause();
    void Resume();

private:
    void OnEnable() override;
    Routine StopTime();
};

/// Hides the canvas of its node during a pause.
class GamePauseCanvasAuto : public Component {
    void OnEnable() override;
};

/// Makes sure that time runs again when its scene goes.
class TimeScale : public Component {
    void OnDisable() override { Time::SetScale(1); }
};

}  // namespace vantrel
