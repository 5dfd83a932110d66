/*
 * Gives a press of the back key to at most one binding. Bindings and inhibitors add themselves to
 * the manager when enabled and leave it when disabled. On a press the manager asks the bindings,
 * from the last added to the first, until one reports that it has dealt with the key; a single
 * inhibitor blocks them all. If there is no manager at the time of adding, the component is left
 * out until it is enabled again.
 */
#include "game/app/shell/AndroidBackButton.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "game/common/Lists.h"
#include "game/common/Singleton.h"
#include "kit/touch_controls/VirtualInput.h"

namespace vantrel {

namespace {

constexpr float REPEAT_DELAY = 0.5f;  ///< Seconds.

using Manager = AndroidBackButtonManager;

}  // namespace

REGISTER_TYPE(AndroidBackButtonManager);
REGISTER_TYPE(AndroidBackButtonBinding);
REGISTER_TYPE(AndroidBackButtonInhibitor);

void AndroidBackButtonManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void AndroidBackButtonManager::AddAndroidBackButtonBinding(AndroidBackButtonBinding& binding) {
    if (!Contains(_androidBackButtonBindings, &binding)) _androidBackButtonBindings.emplace_back(binding);
}

void AndroidBackButtonManager::RemoveAndroidBackButtonBinding(AndroidBackButtonBinding& binding) {
    std::erase(_androidBackButtonBindings, &binding);
}

void AndroidBackButtonManager::AddAndroidBackButtonInhibitor(AndroidBackButtonInhibitor& inhibitor) {
    if (!Contains(_androidBackButtonInhibitors, &inhibitor)) _androidBackButtonInhibitors.emplace_back(inhibitor);
}

void AndroidBackButtonManager::RemoveAndroidBackButtonInhibitor(AndroidBackButtonInhibitor& inhibitor) {
    std::erase(_androidBackButtonInhibitors, &inhibitor);
}

void AndroidBackButtonManager::DestroyAndClear() {
    if (instance == this) instance = nullptr;
    GetNode().Destroy();
}

void AndroidBackButtonManager::OnFrame() {
    // Only a press that a binding dealt with starts the delay: after one at 10.0 seconds, a press
    // at 10.5 is ignored and one at 10.6 counts. Unscaled time lets the delay run out while the
    // game is paused.
    if (!VirtualInput::WasBackPressed() || Time::Unscaled() - _lastAndroidBackButtonTime <= REPEAT_DELAY) return;
    if (!_androidBackButtonInhibitors.empty()) return;

    // Goes through a copy, because a binding's action may enable or disable others and so change
    // the list. A binding destroyed on the way is caught by the test of its reference.
    for (const auto& binding : std::vector(_androidBackButtonBindings.rbegin(), _androidBackButtonBindings.rend())) {
        if (!binding || !binding->OnAndroidBackButtonClicked()) continue;
        _lastAndroidBackButtonTime = Time::Unscaled();
        return;
    }
}

void AndroidBackButtonBinding::Describe(Fields& fields) {
    fields("targetEvent", targetEvent);
    fields("enableBindingDelay", enableBindingDelay);
    fields("bindingDelay", bindingDelay);
}

void AndroidBackButtonBinding::OnEnable() {
    Start(Bind());
}

Routine AndroidBackButtonBinding::Bind() {
    if (enableBindingDelay) co_await Seconds(bindingDelay);
    if (Manager::instance) Manager::instance->AddAndroidBackButtonBinding(*this);
}

void AndroidBackButtonBinding::OnDisable() {
    // Stops a Bind that is still waiting, which would otherwise add the binding after it has been
    // disabled.
    StopRoutines();
    if (Manager::instance) Manager::instance->RemoveAndroidBackButtonBinding(*this);
}

bool AndroidBackButtonBinding::OnAndroidBackButtonClicked() {
    if (IsRunning() && targetEvent.HasLiveTarget()) {
        targetEvent();
        return true;
    }
    const Ref<Button> button = Get<Button>();
    if (!button || !button->IsUsable()) return false;
    // A usable button under a hidden canvas leaves the key to the next binding.
    if (const Ref<Canvas> canvas = GetNode().InParents<Canvas>(); canvas && !canvas->IsShown()) return false;
    button->Click();
    return true;
}

void AndroidBackButtonInhibitor::OnEnable() {
    if (Manager::instance) Manager::instance->AddAndroidBackButtonInhibitor(*this);
}

void AndroidBackButtonInhibitor::OnDisable() {
    if (Manager::instance) Manager::instance->RemoveAndroidBackButtonInhibitor(*this);
}

}  // namespace vantrel
