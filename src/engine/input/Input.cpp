/*
 * Turns window events into one snapshot of the input for each frame. The subscription only queues
 * events; BeginFrame clears what lasts a single frame and then applies the queue in order. Between
 * two such calls only Consume changes what the queries report. Touches are kept in two lists:
 * _fingers for the game, under ids of its own, and _contacts, which leads from the device's number
 * to that id while the finger is down.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/platform/Application.h"

namespace vantrel {

REGISTER_SYSTEM(Input);

namespace {

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

}  // namespace

Input::Input()
    : _subscription(Application::onWindowEvent.Subscribe([this](const WindowEvent& e) { _pending.push_back(e); })) {}

bool Input::IsHeld(Key key) {
    // After a quick tap _down is already clear, and only _pressed still tells of it. Consuming
    // that press therefore also ends the hold.
    return Get<Input>()._down.test(Bit(key)) || WasPressed(key);
}

bool Input::WasPressed(Key key) {
    return Get<Input>()._pressed.test(Bit(key));
}

bool Input::WasReleased(Key key) {
    return Get<Input>()._released.test(Bit(key));
}

void Input::Consume(Key key) {
    Get<Input>()._pressed.reset(Bit(key));
}

const Finger* Input::FindFinger(int id) {
    const std::span<const Finger> fingers = Fingers();
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

float Input::WheelPinch() {
    return WheelNotches() * PINCH_PER_NOTCH * static_cast<float>(Application::ScreenSize().y);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    for (const WindowEvent& event : _pending) Apply(event);
    _pending.clear();
}

void Input::ForgetLastFrame() {
    _pressed.reset();
    _released.reset();
    _keystrokes.clear();
    _wheelNotches = 0;
    // Lifted fingers stayed for one frame so that wentUp could be seen. This runs before the new
    // events, or their lifts would be dropped unseen.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.wentUp; });
    for (Finger& finger : _fingers) {
        finger.wentDown = false;
        finger.delta = {};
    }
}

void Input::Apply(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    switch (event.kind) {
        case KeyDown: PressKey(event.key); break;
        case KeyRepeat: _keystrokes.push_back({event.key}); break;
        case KeyUp: ReleaseKey(event.key); break;
        case Text: _keystrokes.push_back({Key::None, event.text}); break;
        case FingerDown: LandFinger(event); break;
        case FingerMove: MoveFinger(event); break;
        case FingerUp:
            // A lift carries a position too, so the finger moves there first. A lift of an unknown
            // finger is ignored.
            if (Finger* finger = MoveFinger(event)) LiftFinger(*finger, false);
            break;
        case Wheel:
            _wheelNotches += event.notches;
            _wheelPosition = event.position;
            break;
        case Acceleration:
            // A reading that is not finite is dropped, and the last good one stays.
            if (IsFinite(event.acceleration)) _acceleration = event.acceleration;
            break;
        case FocusLost:
        case EnteredBackground: ReleaseEverything(); break;
        default: break;
    }
}

void Input::PressKey(Key key) {
    // A second down without an up between them counts as nothing. Down, up, down within a frame
    // gives two keystrokes but one press.
    if (key == Key::None || _down.test(Bit(key))) return;
    _down.set(Bit(key));
    _pressed.set(Bit(key));
    _keystrokes.push_back({key});
}

void Input::ReleaseKey(Key key) {
    // Ignores the late key-up of a key that ReleaseEverything has already let go.
    if (!_down.test(Bit(key))) return;
    _down.reset(Bit(key));
    _released.set(Bit(key));
}

void Input::LandFinger(const WindowEvent& event) {
    // The device has given the number out again, so the earlier touch's lift was lost.
    if (Finger* stale = FingerOf(event.finger)) LiftFinger(*stale, true);
    _fingers.push_back(
        {.id = ++_lastFingerId, .startPosition = event.position, .position = event.position, .wentDown = true});
    _contacts.push_back({event.finger, _lastFingerId});
}

Finger* Input::MoveFinger(const WindowEvent& event) {
    Finger* finger = FingerOf(event.finger);
    if (!finger) return nullptr;
    // Adds up over the frame: moves from 10 to 13 to 18 give a delta of 8.
    finger->delta += event.position - finger->position;
    finger->position = event.position;
    return finger;
}

void Input::LiftFinger(Finger& finger, bool isCancelled) {
    finger.wentUp = true;
    finger.wasCancelled = isCancelled;
    // Only the contact goes now. The finger stays in its list, so ReleaseEverything can lift
    // fingers while looping over them.
    std::erase_if(_contacts, [&](const Contact& contact) { return contact.fingerId == finger.id; });
}

Finger* Input::FingerOf(int64_t deviceId) {
    const auto contact = std::ranges::find(_contacts, deviceId, &Contact::deviceId);
    // A contact always has its finger, because fingers are erased only after a lift, which removes
    // the contact.
    return contact == _contacts.end() ? nullptr : &*std::ranges::find(_fingers, contact->fingerId, &Finger::id);
}

void Input::ReleaseEverything() {
    // Adds to the releases that this frame already has.
    _released |= _down;
    _down.reset();
    for (Finger& finger : _fingers) {
        if (!finger.wentUp) LiftFinger(finger, true);
    }
}

}  // namespace vantrel
