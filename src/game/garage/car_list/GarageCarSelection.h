#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Garage;
class Label;
class ScrollView;
class Template;
class UIBuyButton;
class UICarSelectionButton;

/// The row of all cars, and what can be done with the one on the floor.
class GarageCarSelection : public Component {
public:
    Ref<Garage> garage;
    Ref<ScrollView> scroll;
    /// For a car that is bought and claimed.
    Ref<Node> customizeButton, tuneButton, skillPerksButton, playButton;
    Ref<UIBuyButton> buyButton;
    Ref<Label> headerText;
    std::shared_ptr<Template> buttonPrefab;     ///< A `UICarSelectionButton`.
    std::shared_ptr<Template> separatorPrefab;  ///< A `GarageLevelSeparator`. The list places none.
    LocalizedText localizedHeader;

    void Describe(Fields& fields) override;

    void LoadBodyworks();
    void RefreshButtons();
    /// With its picture.
    void ReloadLastSavedCarButton();
    void OnBuyCarButtonPressed();
    void OnCarSelectionButtonPressed(const std::string& ident);

private:
    void OnEnable() override;
    void OnStart() override { LoadBodyworks(); }

    Ref<UICarSelectionButton> ShownCarButton() const;
    Routine CenterOnShownCar();
    Routine ReloadPicture();

    OrderedMap<std::string, Ref<UICarSelectionButton>> _buttons;
};

}  // namespace vantrel
