#include "game/world/map/UIMapPanel.h"

#include "game/common/panels/UIFullsceenPanel.h"
#include "game/common/widgets/UIContentSprite.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/data/MissionData.h"
#include "game/world/stages/StageData.h"

namespace vantrel {

REGISTER_TYPE(UIMapPanel);

void UIMapPanel::Describe(Fields& fields) {
    fields("fullscreenPanel", fullscreenPanel, Required);
    fields("picture", picture, Required);
}

void UIMapPanel::ShowFullscreenButtons(bool show) {
    fullscreenPanel->SetAvailable(show);
}

void UIMapPanel::OnStart() {
    const std::shared_ptr<MissionData> mission = CurrentMission::Data();
    if (mission && mission->stage()) picture->Load(mission->stage()->minimap);
}

}  // namespace vantrel
