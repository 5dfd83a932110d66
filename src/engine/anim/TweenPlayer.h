#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "engine/scene/Calls.h"

namespace vantrel {

/// One tween as data, played each time the component is enabled.
///
///     TweenPlayer: {property: .scale, from: 0, duration: 0.3, delay: 1, ease: OutBack}
class TweenPlayer : public Component {
public:
    Property property;
    /// One that is left out is the resting value: what the property held when this first played.
    std::optional<PropertyValue> from, to;
    bool isRelative = false;  ///< `from` and `to` are added to the resting value.
    float duration = 0.3f;    ///< Seconds.
    float delay = 0;          ///< Seconds, during which the property holds `from`.
    Ease ease = Ease::OutQuad;
    int plays = 1;  ///< -1 for ever.
    bool swings = false;
    bool isUnscaled = false;
    bool playsWhenEnabled = true;
    Calls onFinished;

    void Describe(Fields& fields) override;

    /// From the start, with the fields as they are now.
    void Play();
    void Stop() { _tween.Stop(); }
    void Finish() { _tween.Finish(); }
    /// Also before the first play and after a stop.
    bool IsFinished() const { return !_tween.IsRunning(); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    Vec4 ValueOf(const std::optional<PropertyValue>& end) const;

    Tween _tween;
    std::optional<Vec4> _rest;
};

}  // namespace vantrel
