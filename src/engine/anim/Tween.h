#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/Property.h"

namespace vantrel {

struct TweenState;

/// A change over time. It starts by itself, from the value that it finds when its turn comes, on game time and with
/// `Ease::OutQuad`. It goes on while its target is inactive and ends when the target is destroyed. A `Tween` is only a
/// handle, which may be dropped.
///
///     Tween::Scale(*star, Vec3(1), 0.3f).Eased(Ease::OutBack).Unscaled();
///     Tween::Series(*image).Then(Tween::Fade(*image, 0.25f, 0.5f)).Then(Tween::Fade(*image, 1, 0.5f)).Repeat();
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveInWorld(Node& node, Vec3 to, float seconds);
    /// To local Euler angles, the short way.
    static Tween Rotate(Node& node, Vec3 to, float seconds);
    /// To a local position, in one arc that rises `height` above the straight line.
    static Tween Jump(Node& node, Vec3 to, float height, float seconds);
    /// A component with a field `alpha` or `color`.
    static Tween Fade(Component& component, float alpha, float seconds);
    /// A component with a field `color`.
    static Tween Tint(Component& component, Color to, float seconds);
    static Tween Change(const Property& property, Vec4 to, float seconds);
    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Drive(Observable& target, float seconds, std::function<void(float)> apply);

    /// An empty row of steps. The steps follow its clock and belong to its target, whatever they animate.
    static Tween Series(Observable& target);
    /// Starts when all that was added before has ended. Set the step up before adding it.
    Tween Then(const Tween& step) const;
    Tween Then(std::function<void()> call) const;
    /// Starts together with the step before.
    Tween With(const Tween& step) const;
    Tween Pause(float seconds) const;

    Tween Eased(Ease ease) const;
    Tween Eased(std::function<float(float)> ease) const;
    Tween Delayed(float seconds) const;
    /// Also runs while the game is paused.
    Tween Unscaled(bool isUnscaled = true) const;
    /// `plays` counts the first one too.
    Tween Repeat(int plays = FOREVER) const;
    /// Like `Repeat`, but every second play runs backwards. Not for a series.
    Tween Swing(int plays = FOREVER) const;
    /// Not called when it is stopped.
    Tween WhenFinished(std::function<void()> call) const;

    bool IsRunning() const;
    /// `co_await tween.Done()`.
    Wait Done() const;

    /// Leaves the values where they are.
    void Stop() const;
    /// Jumps to the end, making the calls that are still due. An endless tween ends with the play that it is in.
    void Finish() const;
    /// A node's tweens are those of its transform, not those of its components.
    static void StopAll(const Observable& target);
    static void FinishAll(const Observable& target);
    /// Whether a tween that comes to an end is playing on the target, so that it is on its way between two states.
    static bool IsUnderWay(const Observable& target);

private:
    static Tween Begin(Observable& target, float seconds);
    /// Calls `set` with values from whatever `get` gives at the start to `to`.
    template <class T, class Getter, class Setter>
    static Tween Blend(Observable& target, T to, float seconds, Getter get, Setter set);
    template <class Function>
    Tween Edit(Function edit) const;
    Tween AddStep(const Tween& step, bool isWithLast) const;

    std::weak_ptr<TweenState> _state;
};

}  // namespace vantrel
