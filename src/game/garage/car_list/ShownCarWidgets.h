#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Garage;
class UICarIcon;
class UICarTagContainer;
struct GarageTuneButtonInfo;
class UIPerformanceClass;

/// Shows the tags of the car on the floor.
class GarageCarTagContainer : public Component {
public:
    Ref<Garage> garage;
    Ref<UICarTagContainer> tagContainer;

    void Describe(Fields& fields) override;

    void RefreshTags();

private:
    void OnEnable() override;
};

/// Shows the class of the car on the floor, and on the tuning screen the class that the level under the finger would
/// give it.
class GaragePerformanceClassCurrentCar : public Component {
public:
    Ref<Garage> garage;
    Ref<UIPerformanceClass> performanceClass;
    Ref<UICarIcon> icon;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnCarChanged();
    void Refresh();
    void OnTuneButtonSelected(const GarageTuneButtonInfo& info);
    Routine RefreshNextFrame();
    Routine ReloadIconNextFrame();
};

/// Shows a spinner while the car on the floor is being put together.
class GarageCarSelectionLoading : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnCarChanged(Garage& garage);

    Subscription _loadStarted, _loadFinished;
};

}  // namespace vantrel
