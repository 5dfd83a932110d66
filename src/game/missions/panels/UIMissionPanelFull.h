#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

class MissionData;
class UIMissionCarSelection;
class UIMissionInfoBasic;
class UIMissionInfoOpponents;
class UIMissionInfoRewards;

/// Presents a mission while the game is paused, takes the player's choice of car, and starts it.
class UIMissionPanelFull : public Component {
public:
    static inline Event<> onEnabled, onDisabled;

    Ref<Node> root;
    Ref<UIMissionInfoBasic> infoBasic;
    Ref<UIMissionInfoOpponents> infoOpponents;
    Ref<UIMissionInfoRewards> infoRewards;
    Ref<UIMissionCarSelection> carSelection;
    Ref<Node> goButton;
    Ref<Node> selectCarButton;  ///< Stands in its place until a car is chosen.

    void Describe(Fields& fields) override;

    void OnGoButtonPressed();
    void OnCloseButtonPressed();

private:
    void OnEnable() override;
    void OnMissionPanelButtonPressed(const std::shared_ptr<MissionData>& data);
    void OnCarChanged(const std::string& ident);

    std::shared_ptr<MissionData> _data;
    std::string _selectedCarIdent;
};

}  // namespace vantrel
