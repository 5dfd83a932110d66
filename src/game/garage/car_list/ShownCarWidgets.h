#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Garage;
class UICarTagContainer;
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

/// Shows the class of the car on the floor.
class GaragePerformanceClassCurrentCar : public Component {
public:
    Ref<Garage> garage;
    Ref<UIPerformanceClass> performanceClass;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Refresh();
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
