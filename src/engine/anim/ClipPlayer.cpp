/*
 * Turns a clip held as data into one tween series that writes properties and makes calls. Play
 * poses the tracks at zero, then builds the series: a linear step that feeds seconds to Pose, and
 * beside it an empty, delayed step for each cue. Pose evaluates the tracks and writes them through
 * their properties, and `_posedTime` links one pose to the next.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <map>

namespace vantrel {

REGISTER_TYPE(ClipPlayer);

void Codec<ClipKey>::Read(ClipKey& field, const Value& value, Reader& reader) {
    const std::vector<Value>& items = value.AsList();
    if (items.size() != 2 && items.size() != 3) value.Fail("expected [time, value] or [time, value, ease]");
    reader.Read(field.time, items[0]);
    reader.Read(field.value, items[1]);
    if (items.size() == 3) reader.Read(field.ease, items[2]);
}

Value Codec<ClipKey>::Write(const ClipKey& field) {
    return Value::List({field.time, WriteValue(field.value), WriteValue(field.ease)});
}

void ClipTrack::Describe(Fields& fields) {
    fields("property", property, Required);
    fields("keys", keys, Required);
    fields("isRelative", isRelative);
    fields("rest", rest);
}

Vec4 ClipTrack::Evaluate(float time) const {
    // The first key after `time`, so the keys must be in order, and there must be one; Pose skips
    // empty tracks. Of two keys at the same time the later one counts, which makes a jump.
    const auto next = std::ranges::find_if(keys, [time](const ClipKey& key) { return key.time > time; });
    if (next == keys.begin()) return next->value.channels;
    const ClipKey& last = *std::prev(next);
    if (next == keys.end()) return last.value.channels;
    return Mix(last.value.channels, next->value.channels,
               ApplyEase(next->ease, InverseLerp(last.time, next->time, time)));
}

void ClipCue::Describe(Fields& fields) {
    fields("at", at);
    fields("call", call, Required);
}

void ClipPlayer::Describe(Fields& fields) {
    fields("tracks", tracks);
    fields("cues", cues);
    fields("duration", duration);
    fields("loops", loops);
    fields("isUnscaled", isUnscaled);
    fields("playsWhenEnabled", playsWhenEnabled);
    fields("onFinished", onFinished);
    fields.Method("Play", this, &ClipPlayer::Play);
    fields.Method("Stop", this, &ClipPlayer::Stop);
}

void ClipPlayer::OnEnable() {
    if (playsWhenEnabled) Play();
}

float ClipPlayer::Length() const {
    float length = duration;
    for (const ClipTrack& track : tracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    for (const ClipCue& cue : cues) length = std::max(length, cue.at);
    return length;
}

void ClipPlayer::Play() {
    Stop();
    // Before time zero, so that Pose(0) writes even a track whose only key is at 0.
    _posedTime = -1;
    Pose(0);

    const float length = Length();
    _tween = Tween::Series(*this).Unscaled(isUnscaled).Repeat(loops ? Tween::FOREVER : 1);
    _tween.Then(Tween::Drive(*this, length, [this, length](float t) { Pose(t * length); }).Eased(Ease::Linear));
    // Sorted because steps run in the order they were added, and a long frame may reach several
    // cues at once. Equal times keep their listed order.
    std::multimap<float, Calls> inOrder;
    for (const ClipCue& cue : cues) inOrder.emplace(cue.at, cue.call);
    for (const auto& [at, call] : inOrder) _tween.With(Tween::Series(*this).Delayed(at).WhenFinished(call));
    _tween.WhenFinished([this] { onFinished(); });
}

void ClipPlayer::JumpToEnd() {
    Stop();
    Pose(Length());
}

void ClipPlayer::Pose(float time) {
    const float before = std::exchange(_posedTime, time);
    for (ClipTrack& track : tracks) {
        if (!track.property || track.keys.empty()) continue;
        // Lets go of a track that was already posed at or past its last key. With that key at 2,
        // poses at 1.9, 2.1 and 2.3 write, write and skip. A loop that wraps makes `before` the
        // greater one, and the track is written again.
        if (std::min(before, time) >= track.keys.back().time && before <= time) continue;
        // Taken once and kept, so that replaying a relative clip does not add up.
        if (!track.rest) track.rest = track.property.Get();
        track.property.Set(track.isRelative ? *track.rest + track.Evaluate(time) : track.Evaluate(time));
    }
}

}  // namespace vantrel
