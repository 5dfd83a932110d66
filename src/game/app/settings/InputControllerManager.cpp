/*
 * Keeps one of four layout nodes active and colours the settings' buttons to match the saved
 * controller type. Both classes read the record when they are enabled and from then on follow one
 * shared static event. A press saves the new type and then raises that event with it, so the
 * listeners update from the argument and do not have to load the record again.
 */
#include "game/app/settings/InputControllerManager.h"

#include "engine/ui/Graphic.h"
#include "game/save/player/SaveSettings.h"

namespace vantrel {

REGISTER_TYPE(InputControllerManager);
REGISTER_TYPE(UISettingsInputControllerButton);

void InputControllerManager::Describe(Fields& fields) {
    fields("controllerDigital", controllerDigital, Required);
    fields("controllerAnalog", controllerAnalog, Required);
    fields("controllerSteeringWheel", controllerSteeringWheel, Required);
    fields("controllerGyroscope", controllerGyroscope, Required);
}

void InputControllerManager::OnEnable() {
    // The event only tells of later changes, so the type that was saved before this point has to
    // be loaded here as well.
    Listen(onControllerTypeChanged, &InputControllerManager::SetType);
    SetType(SaveSettings::Load(ReadOnly)->controllerType);
}

void InputControllerManager::SetType(ControllerType type) {
    _currentControllerType = type;
    RefreshControllers();
}

void InputControllerManager::RefreshControllers() {
    // All four nodes compare with the same value, so no two can be active together, and a type
    // that matches none of them hides them all.
    controllerDigital->SetActive(_currentControllerType == ControllerType::Digital);
    controllerAnalog->SetActive(_currentControllerType == ControllerType::Analog);
    controllerSteeringWheel->SetActive(_currentControllerType == ControllerType::SteeringWheel);
    controllerGyroscope->SetActive(_currentControllerType == ControllerType::Gyroscope);
}

void UISettingsInputControllerButton::Describe(Fields& fields) {
    fields("controllerType", controllerType);
    fields("graphics", graphics);
    fields("selectedColor", selectedColor);
    fields("unselectedColor", unselectedColor);
    fields.Method("OnButtonPressed", this, &UISettingsInputControllerButton::OnButtonPressed);
}

void UISettingsInputControllerButton::OnEnable() {
    Listen(InputControllerManager::onControllerTypeChanged, &UISettingsInputControllerButton::Refresh);
    Refresh(SaveSettings::Load(ReadOnly)->controllerType);
}

void UISettingsInputControllerButton::Refresh(ControllerType selected) {
    for (const Ref<Graphic>& graphic : graphics)
        graphic->color = selected == controllerType ? selectedColor : unselectedColor;
}

void UISettingsInputControllerButton::OnButtonPressed() {
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(PrivateCopy);
    // The record is saved before the event is raised, so that a listener which loads it finds the
    // new type.
    settings->controllerType = controllerType;
    settings->Save();
    InputControllerManager::onControllerTypeChanged(controllerType);
}

}  // namespace vantrel
