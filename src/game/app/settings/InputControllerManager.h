/*
 * Declares the component that switches between four layout nodes and the button that chooses among
 * them. One static event carries the chosen type from the button to the layouts, so neither needs
 * a reference to the other.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/app/ControllerType.h"

namespace vantrel {

class Graphic;

/// Shows the touch layout that the player has chosen.
class InputControllerManager : public Component {
public:
    static inline Event<ControllerType> onControllerTypeChanged;

    Ref<Node> controllerDigital, controllerAnalog, controllerSteeringWheel, controllerGyroscope;

    void Describe(Fields& fields) override;
    void RefreshControllers();

private:
    void OnEnable() override;
    void SetType(ControllerType type);

    // Holds until OnEnable puts the saved type in its place; RefreshControllers shows whatever is
    // stored here and does not read the record.
    ControllerType _currentControllerType = ControllerType::Digital;
};

/// The settings' button for one of the layouts.
class UISettingsInputControllerButton : public Component {
public:
    ControllerType controllerType = ControllerType::Digital;
    std::vector<Ref<Graphic>> graphics;
    Color selectedColor{0, 1, 0, 1}, unselectedColor = Color::WHITE;

    void Describe(Fields& fields) override;
    void OnButtonPressed();

private:
    void OnEnable() override;
    void Refresh(ControllerType selected);
};

}  // namespace vantrel
