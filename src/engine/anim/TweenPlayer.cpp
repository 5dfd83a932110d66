/*
 * Turns a component's data fields into a tween that writes one property. Play stops the run before
 * it, notes the resting value the first time round, fixes both ends and hands the tween a setter
 * to call as it goes. The resting value is kept through stops, so later plays measure from the
 * same place.
 */
#include "engine/anim/TweenPlayer.h"

namespace vantrel {

REGISTER_TYPE(TweenPlayer);

void TweenPlayer::Describe(Fields& fields) {
    fields("property", property, Required);
    fields("from", from);
    fields("to", to);
    fields("isRelative", isRelative);
    fields("duration", duration);
    fields("delay", delay);
    fields("ease", ease);
    fields("plays", plays);
    fields("swings", swings);
    fields("isUnscaled", isUnscaled);
    fields("playsWhenEnabled", playsWhenEnabled);
    fields("onFinished", onFinished);
    // Listed so that a clone made in mid-play rests where its original does.
    fields("rest", _rest);
    fields.Method("Play", this, &TweenPlayer::Play);
    fields.Method("Stop", this, &TweenPlayer::Stop);
    fields.Method("Finish", this, &TweenPlayer::Finish);
}

void TweenPlayer::OnEnable() {
    if (playsWhenEnabled) Play();
}

void TweenPlayer::Play() {
    Stop();
    if (!property) return;
    // Taken once: with a rest of 2 and a relative `to` of 3, each play ends at 5, where a fresh
    // reading would give 8 the second time.
    if (!_rest) _rest = property.Get();
    const auto show = [this, start = ValueOf(from), end = ValueOf(to)](float t) {
        // The last step sets the end itself, so no rounding from the mix stays behind.
        if (property) property.Set(t == 1 ? end : Mix(start, end, t));
    };
    show(0);
    _tween = Tween::Drive(*this, duration, show).Eased(ease).Delayed(delay).Unscaled(isUnscaled);
    (swings ? _tween.Swing(plays) : _tween.Repeat(plays)).WhenFinished([this] { onFinished(); });
}

Vec4 TweenPlayer::ValueOf(const std::optional<PropertyValue>& end) const {
    if (!end) return *_rest;
    return isRelative ? *_rest + end->channels : end->channels;
}

}  // namespace vantrel
