/*
 * Runs changes over time as TweenState objects listed in the TweenRunner system, while a Tween is
 * a weak handle through which they are edited. In each pass the runner advances the running tweens
 * that are not steps and calls RunTo, which splits the time into plays; Show applies the eased
 * progress and hands the time down to the steps. Adding a tween to a series marks it as a step, so
 * that it follows the series' clock instead of its own. What is over leaves the list at the end of
 * the pass.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/scene/System.h"

namespace vantrel {

struct TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Observable> target;
    double duration = 0;  ///< Of one play.
    double delay = 0;
    int plays = 1;
    bool swings = false;
    bool isUnscaled = false;
    std::function<float(float)> ease = [](float t) { return ApplyEase(Ease::OutQuad, t); };
    std::function<void(float)> apply;
    std::function<void()> onFinished;
    std::vector<Step> steps;

    double elapsed = 0;
    int play = 0;
    bool isOver = false;
    bool isStep = false;

    bool IsRunning() const { return !isOver && target; }

    double Length() const {
        if (plays == Tween::FOREVER) return std::numeric_limits<double>::infinity();
        return delay + duration * plays;
    }

    /// Only forwards. Any call on the way may stop `root` or destroy its target.
    void RunTo(double time, const TweenState& root) {
        // Durations are given as floats, so a time that should be a whole number of frames is a little off.
        constexpr double SLACK = 0.00001;
        // The delay counts once, ahead of the first play, and not between plays.
        time -= delay;
        if (time < -SLACK) return;
        while (IsRunning() && root.IsRunning()) {
            // Each turn of the loop completes at most one play, so a long frame skips none: with a
            // duration of 1 and a time of 2.5 it shows 1, 1 and then 0.5.
            const double inPlay = time - duration * play;
            if (inPlay < duration - SLACK) return Show(inPlay, root);
            Show(duration, root);
            if (!IsRunning() || !root.IsRunning()) return;
            if (++play == plays) {
                // Set before the call, so that the call already finds this tween over.
                isOver = true;
                if (onFinished) onFinished();
                return;
            }
            for (const Step& step : steps) step.tween->Rewind();
            // An endless tween without length would never leave the loop, so it gets one play per
            // call.
            if (duration <= 0 && plays == Tween::FOREVER) return;
        }
    }

    void Show(double inPlay, const TweenState& root) {
        if (apply) {
            // Without a duration the progress is 1, which applies the end value and avoids
            // dividing by zero. The clamp catches the slightly negative time that the slack can
            // leave at the start of a play.
            const float t = duration > 0 ? Saturate(static_cast<float>(inPlay / duration)) : 1;
            apply(ease(swings && play % 2 == 1 ? 1 - t : t));
        }
        // By index, since a call may add steps.
        for (size_t i = 0; i < steps.size(); ++i) steps[i].tween->RunTo(inPlay - steps[i].start, root);
    }

    // Readies a step for the next play of its series, even one that was stopped through its own
    // handle. The start value that a Blend has taken stays, so each play begins from the same one.
    void Rewind() {
        play = 0;
        isOver = false;
        for (const Step& step : steps) step.tween->Rewind();
    }
};

namespace {

class TweenRunner : public System {
public:
    std::vector<std::shared_ptr<TweenState>> tweens;

    static std::vector<std::shared_ptr<TweenState>> Of(const Observable& target) {
        std::vector<std::shared_ptr<TweenState>> found;
        for (const auto& tween : Get<TweenRunner>().tweens) {
            if (!tween->isStep && tween->IsRunning() && tween->target == &target) found.push_back(tween);
        }
        return found;
    }

    static void Run(TweenState& tween) {
        // A call that throws ends only the tween being run; the rest of the pass goes on.
        try {
            tween.RunTo(tween.elapsed, tween);
        } catch (...) {
            tween.isOver = true;
            LogCurrentException(tween.target.Get());
        }
    }

    static void Finish(TweenState& tween) {
        if (!tween.IsRunning()) return;
        // Makes the current play the last one, which also gives Length a finite value.
        if (tween.plays == Tween::FOREVER) tween.plays = tween.play + 1;
        tween.elapsed = tween.Length();
        Run(tween);
    }

private:
    void Animate() override {
        // Those that begin in here get their first share of time in the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Calls may add to `tweens` and move its storage, but the state itself stays in place,
            // and nothing is erased before the loop ends.
            TweenState& tween = *tweens[i];
            const float delta = tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
            if (tween.isStep || !tween.IsRunning() || delta <= 0) continue;
            tween.elapsed += delta;
            Run(tween);
        }
        // Steps leave the list here but live on in their series.
        std::erase_if(tweens, [](const auto& tween) { return tween->isStep || !tween->IsRunning(); });
    }
};

REGISTER_SYSTEM(TweenRunner);

}  // namespace

template <class Function>
Tween Tween::Edit(Function edit) const {
    if (const std::shared_ptr<TweenState> state = _state.lock()) edit(*state);
    return *this;
}

template <class T, class Getter, class Setter>
Tween Tween::Blend(Observable& target, T to, float seconds, Getter get, Setter set) {
    return Drive(target, seconds, [to, get, set, from = std::optional<T>()](float t) mutable {
        // Read at the first call, so after the delay and any earlier steps. At 1, `to` itself is
        // set, free of rounding in Mix.
        if (!from) from = get();
        set(t == 1 ? to : Mix(*from, to, t));
    });
}

Tween Tween::Begin(Observable& target, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->duration = seconds > 0 ? seconds : 0;
    Tween tween;
    tween._state = System::Get<TweenRunner>().tweens.emplace_back(std::move(state));
    return tween;
}

Tween Tween::Drive(Observable& target, float seconds, std::function<void(float)> apply) {
    return Begin(target, seconds).Edit([&](TweenState& state) { state.apply = std::move(apply); });
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
    return Blend(node, to, seconds, [&node] { return node.LocalScale(); }, [&node](Vec3 v) { node.SetLocalScale(v); });
}

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
    return Blend(
        node, to, seconds, [&node] { return node.LocalPosition(); }, [&node](Vec3 v) { node.SetLocalPosition(v); });
}

Tween Tween::MoveInWorld(Node& node, Vec3 to, float seconds) {
    return Blend(node, to, seconds, [&node] { return node.Position(); }, [&node](Vec3 v) { node.SetPosition(v); });
}

Tween Tween::Rotate(Node& node, Vec3 to, float seconds) {
    const auto nearestAngles = [&node, to] {
        Vec3 angles = ToEuler(node.LocalRotation());
        // Shifts each start angle by whole turns to within half a turn of its goal: in degrees,
        // going from 10 to 350 starts at 370 and turns back by 20.
        for (int i = 0; i < 3; ++i) angles[i] = to[i] + AngleDifference(to[i], angles[i]);
        return angles;
    };
    return Blend(node, to, seconds, nearestAngles, [&node](Vec3 v) { node.SetLocalRotation(FromEuler(v)); });
}

Tween Tween::Jump(Node& node, Vec3 to, float height, float seconds) {
    const auto place = [&node, to, height, from = std::optional<Vec3>()](float t) mutable {
        if (!from) from = node.LocalPosition();
        // The factor 4 makes the peak equal `height`, as t * (1 - t) is 0.25 halfway.
        node.SetLocalPosition(Mix(*from, to, t) + UP * (4 * height * t * (1 - t)));
    };
    return Drive(node, seconds, place).Eased(Ease::Linear);
}

Tween Tween::Fade(Component& component, float alpha, float seconds) {
    return Change(Property::Opacity(component), Vec4(alpha), seconds);
}

Tween Tween::Tint(Component& component, Color to, float seconds) {
    return Change({component, "color"}, to.ToVector(), seconds);
}

Tween Tween::Change(const Property& property, Vec4 to, float seconds) {
    return Blend(
        *property.Target(), to, seconds, [property] { return property.Get(); },
        [property](Vec4 v) { property.Set(v); });
}

Tween Tween::Series(Observable& target) {
    return Begin(target, 0);
}

Tween Tween::AddStep(const Tween& step, bool isWithLast) const {
    const std::shared_ptr<TweenState> series = _state.lock(), added = step._state.lock();
    if (!series || !added) return *this;
    // Its length is infinite, so nothing after it could ever start.
    if (added->plays == FOREVER) throw std::logic_error("a step of a series cannot be endless");
    // `Then` starts where the longest step so far ends, `With` where the last one added starts.
    // After a step of 1 second and one of 2 seconds beside it, the next `Then` starts at 2.
    const double start = isWithLast && !series->steps.empty() ? series->steps.back().start : series->duration;
    added->isStep = true;
    series->steps.push_back({start, added});
    series->duration = std::max(series->duration, start + added->Length());
    return *this;
}

Tween Tween::Then(const Tween& step) const {
    return AddStep(step, false);
}

Tween Tween::With(const Tween& step) const {
    return AddStep(step, true);
}

Tween Tween::Then(std::function<void()> call) const {
    // A step of no length, whose end makes the call. The check comes first because the target is
    // dereferenced.
    return IsRunning() ? Then(Begin(*_state.lock()->target, 0).WhenFinished(std::move(call))) : *this;
}

Tween Tween::Pause(float seconds) const {
    return IsRunning() ? Then(Begin(*_state.lock()->target, seconds)) : *this;
}

Tween Tween::Eased(Ease ease) const {
    return Eased([ease](float t) { return ApplyEase(ease, t); });
}

Tween Tween::Eased(std::function<float(float)> ease) const {
    return Edit([&](TweenState& state) { state.ease = std::move(ease); });
}

Tween Tween::Delayed(float seconds) const {
    return Edit([&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Unscaled(bool isUnscaled) const {
    return Edit([&](TweenState& state) { state.isUnscaled = isUnscaled; });
}

Tween Tween::Repeat(int plays) const {
    // Any negative count is endless, and 0 still plays once.
    return Edit([&](TweenState& state) { state.plays = plays < 0 ? FOREVER : std::max(plays, 1); });
}

Tween Tween::Swing(int plays) const {
    return Repeat(plays).Edit([](TweenState& state) { state.swings = true; });
}

Tween Tween::WhenFinished(std::function<void()> call) const {
    return Edit([&](TweenState& state) { state.onFinished = std::move(call); });
}

bool Tween::IsRunning() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    return state && state->IsRunning();
}

Wait Tween::Done() const {
    // Also true after a stop or once the target is gone, so that a waiting coroutine can go on.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

void Tween::Stop() const {
    Edit([](TweenState& state) { state.isOver = true; });
}

void Tween::Finish() const {
    Edit(TweenRunner::Finish);
}

void Tween::StopAll(const Observable& target) {
    for (const auto& tween : TweenRunner::Of(target)) tween->isOver = true;
}

void Tween::FinishAll(const Observable& target) {
    // Goes through a copied list: tweens that the calls made here start are not in it and keep
    // running, and one that they stop is skipped by the check in Finish.
    for (const auto& tween : TweenRunner::Of(target)) TweenRunner::Finish(*tween);
}

bool Tween::IsUnderWay(const Observable& target) {
    return std::ranges::any_of(TweenRunner::Of(target), [](const auto& tween) { return tween->plays != FOREVER; });
}

}  // namespace vantrel
