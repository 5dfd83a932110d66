#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Calls.h"

namespace vantrel {

/// Written as [time, value] or [time, value, ease]. The ease shapes the way from the key before.
struct ClipKey {
    float time = 0;  ///< Seconds.
    PropertyValue value;
    Ease ease = Ease::Linear;
};

DECLARE_CODEC(ClipKey);

/// The values of one property over a clip. It holds the first value until the first key, and lets go after the last.
struct ClipTrack {
    Property property;
    std::vector<ClipKey> keys;  ///< In order of time.
    bool isRelative = false;    ///< The values are added to `rest`.
    std::optional<Vec4> rest;   ///< What the property held when the clip first played.

    void Describe(Fields& fields);
    Vec4 Evaluate(float time) const;
};

struct ClipCue {
    float at = 0;  ///< Seconds.
    Calls call;

    void Describe(Fields& fields);
};

/// An animation or a cut-scene as data, played from the start each time the component is enabled. No cue is skipped,
/// however long a frame takes, but none follows one that stops the clip or switches it off.
///
///     ClipPlayer:
///       tracks:
///         - {property: Title.scale, keys: [[0, 0], [0.3, 1, OutBack]]}
///         - {property: .alpha, keys: [[1.5, 1], [2, 0]]}
///       cues:
///         - {at: 0.3, call: Sparks.SetActive(true)}
///       onFinished: .SetActive(false)
class ClipPlayer : public Component {
public:
    std::vector<ClipTrack> tracks;
    std::vector<ClipCue> cues;
    float duration = 0;  ///< Seconds. The clip lasts at least until its last key and cue.
    bool loops = false;
    bool isUnscaled = false;
    bool playsWhenEnabled = true;
    Calls onFinished;

    void Describe(Fields& fields) override;

    /// From the start. The tracks take their first values at once; the first cues come with the next animation pass.
    void Play();
    void Stop() { _tween.Stop(); }
    /// Stops it in its last pose, with no cue and no `onFinished`.
    void JumpToEnd();
    bool IsPlaying() const { return _tween.IsRunning(); }
    /// Seconds.
    float Length() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Pose(float time);

    Tween _tween;
    float _posedTime = 0;
};

}  // namespace vantrel
