/*
 * Gathers the demands of the keyboard and of the enabled controls once a frame, and turns them
 * into four axes and a list of held keys. Controls enter themselves when enabled and leave when
 * disabled. Pushed steering is eased towards its target, and positioned steering is then added as
 * it is.
 */
#include "kit/touch_controls/VirtualInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace vantrel {

REGISTER_SYSTEM(VirtualInput);

namespace {

bool Contains(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

void FeedKeyboard(ControlDemands& demands) {
    if (Input::IsHeld(Key::Left) || Input::IsHeld(Key::A)) demands.Push(DriveAxis::Steering, -1);
    if (Input::IsHeld(Key::Right) || Input::IsHeld(Key::D)) demands.Push(DriveAxis::Steering, 1);
    if (Input::IsHeld(Key::Up) || Input::IsHeld(Key::W)) demands.Push(DriveAxis::Throttle, 1);
    if (Input::IsHeld(Key::Down) || Input::IsHeld(Key::S)) demands.Push(DriveAxis::Brake, 1);
    if (Input::IsHeld(Key::Space)) demands.Push(DriveAxis::Handbrake, 1);
}

}  // namespace

void VirtualControl::OnEnable() {
    System::Get<VirtualInput>()._controls.emplace_back(this);
}

void VirtualControl::OnDisable() {
    std::erase(System::Get<VirtualInput>()._controls, this);
}

bool VirtualInput::IsHeld(Key key) {
    return Input::IsHeld(key) || Contains(Get<VirtualInput>()._keys, key);
}

bool VirtualInput::WasPressed(Key key) {
    const VirtualInput& self = Get<VirtualInput>();
    return Input::WasPressed(key) || (Contains(self._keys, key) && !Contains(self._lastKeys, key));
}

void VirtualInput::BeginFrame() {
    ControlDemands demands;
    FeedKeyboard(demands);
    // A copy, since a control that is enabled or disabled during a feed changes the list.
    for (const Ref<VirtualControl>& control : std::vector(_controls)) {
        if (control) RunGuarded(control.Get(), [&] { control->Feed(demands); });
    }

    // Steering passes through here too, but it needs its negative half and is overwritten below.
    for (size_t i = 0; i < _axes.size(); ++i) _axes[i] = Saturate(demands._pushed[i] + demands._positioned[i]);
    constexpr auto STEERING = static_cast<size_t>(DriveAxis::Steering);
    // Left and right together sum to 0, so the wheel centres.
    TurnTowards(Clamp(demands._pushed[STEERING], -1, 1));
    _axes[STEERING] = Clamp(_pushedSteering + demands._positioned[STEERING], -1, 1);

    // The previous keys are kept so that `WasPressed` sees a control's key only in the first frame
    // of a hold.
    _lastKeys = std::exchange(_keys, std::move(demands._keys));
}

void VirtualInput::TurnTowards(float target) {
    // Catching a slide cannot wait for the wheel to unwind.
    if (target * _pushedSteering < 0) _pushedSteering = 0;
    // From the centre, full lock takes 0.2 seconds to reach and about 0.11 to leave.
    const float rate = target == 0 ? RETURN_RATE : TURN_IN_RATE;
    _pushedSteering = MoveTowards(_pushedSteering, target, rate * Time::UnscaledDelta());
}

}  // namespace vantrel
