#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Garage;

/// The screen that shows nothing but the car.
class GarageCarOverview : public Component {
public:
    static inline Event<> onEnabled, onDisabled;

private:
    void OnEnable() override { onEnabled(); }
    void OnDisable() override { onDisabled(); }
};

/// Opens the overview when the showroom is touched, and notes to which screen it returns.
class GarageCarOverviewListener : public Component {
public:
    enum class From { MainMenu, CarSelection };

    static inline From lastFrom = From::MainMenu;

    Ref<Garage> garage;
    From from = From::MainMenu;

    void Describe(Fields& fields) override;

    void OpenOverview();

private:
    void OnEnable() override;
};

}  // namespace vantrel
