#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarDataBodywork;
class GarageItemLocked;
class Label;
class UICarIcon;
class UIPerformanceClass;

/// One car of a list, in the garage or on a mission's panel. It goes on a node with a `Button`.
class UICarSelectionButton : public Component {
public:
    /// With the car's ident.
    static inline Event<const std::string&> onButtonPressed;

    Ref<Node> unselectedBackground, selectedBackground, notPurchasedBackground;
    Ref<UICarIcon> carIcon;
    Ref<Node> notPurchasedRoot;  ///< Marks a car that can be bought,
    Ref<Label> priceText;        ///< and may name its price.
    Ref<UIPerformanceClass> performanceClass;
    Ref<GarageItemLocked> itemLocked;
    Ref<Node> availableSoon;

    void Describe(Fields& fields) override;

    const std::shared_ptr<CarDataBodywork>& bodywork() const { return _bodywork; }

    /// The button must be active, or its lock does not count.
    void LoadBodywork(std::shared_ptr<CarDataBodywork> car, bool isSelected, bool reloadIcon);
    void RefreshStatusIcons();
    void OnButtonPressed();

private:
    void OnEnable() override;
    void OnCarChosen(const std::string& ident);
    void OnCarPurchased(const std::string& ident);

    std::shared_ptr<CarDataBodywork> _bodywork;
    bool _purchased = false;
    bool _selected = false;
};

}  // namespace vantrel
