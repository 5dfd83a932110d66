#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CarDataBodywork;
class MissionData;
class ScrollView;
class Template;

/// The player's cars that may enter a mission. It is filled each time it is enabled.
class UIMissionCarSelection : public Component {
public:
    /// With the car's ident, also when the list itself picks the player's present car.
    static inline Event<const std::string&> onCarChanged;

    std::shared_ptr<MissionData> data;
    Ref<ScrollView> scroll;
    Ref<Node> noCarAvailableRoot;
    std::shared_ptr<Template> buttonPrefab;  ///< A `UICarSelectionButton`.

    void Describe(Fields& fields) override;

    bool isCarAvailable() const { return _isCarAvailable; }
    bool IsCarAvailable(const CarDataBodywork& bodywork) const;
    std::vector<std::shared_ptr<CarDataBodywork>> GetAvailableBodyworks() const;
    void LoadBodyworks();

private:
    void OnEnable() override;
    void OnCarSelectionButtonPressed(const std::string& ident) { onCarChanged(ident); }
    Routine CenterOn(Ref<Node> button);

    bool _isCarAvailable = false;
};

}  // namespace vantrel
