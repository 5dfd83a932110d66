/*
 * Offers the purchased cars that meet a mission's requirements as a row of buttons, and scrolls to
 * the car the player has selected. Both that automatic pick and a press on a button reach
 * listeners through onCarChanged.
 */
#include "game/missions/panels/UIMissionCarSelection.h"

#include "engine/scene/Template.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/common/TransformParams.h"
#include "game/garage/widgets/UICarSelectionButton.h"
#include "game/missions/data/MissionData.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/player/SavePlayer.h"

namespace vantrel {

REGISTER_TYPE(UIMissionCarSelection);

void UIMissionCarSelection::Describe(Fields& fields) {
    fields("scroll", scroll, Required);
    fields("noCarAvailableRoot", noCarAvailableRoot, Required);
    fields("buttonPrefab", buttonPrefab, Required);
}

// Reads data without a null check. GetAvailableBodyworks tests it first, and any other caller has
// to do the same.
bool UIMissionCarSelection::IsCarAvailable(const CarDataBodywork& bodywork) const {
    const auto car = SaveCarConfig::Load(bodywork.ident, true, PrivateCopy);
    return car->purchased && data->requirements.IsCarMeetingTheRequirements(*car->config);
}

std::vector<std::shared_ptr<CarDataBodywork>> UIMissionCarSelection::GetAvailableBodyworks() const {
    std::vector<std::shared_ptr<CarDataBodywork>> available;
    for (const auto& bodywork : CarInventory::instance().bodyworks->bodyworks) {
        if (data && IsCarAvailable(*bodywork)) available.push_back(bodywork);
    }
    return available;
}

void UIMissionCarSelection::OnEnable() {
    LoadBodyworks();
    Listen(UICarSelectionButton::onButtonPressed, &UIMissionCarSelection::OnCarSelectionButtonPressed);
}

void UIMissionCarSelection::LoadBodyworks() {
    Node& content = scroll->content->GetNode();
    DestroyChildren(content);
    const std::string present = SavePlayer::Load(ReadOnly)->selectedCarIdent;
    Ref<Node> presentButton;
    for (const auto& bodywork : GetAvailableBodyworks()) {
        Node& button = Instantiate(buttonPrefab, content);
        button.SetName(bodywork->ident);
        button.Get<UICarSelectionButton>()->LoadBodywork(bodywork, bodywork->ident == present, true);
        if (bodywork->ident == present) presentButton = button;
    }
    _isCarAvailable = content.ChildCount() > 0;
    noCarAvailableRoot->SetActive(!_isCarAvailable);
    // When the present car may not enter, the row is centred on its first button instead.
    if (_isCarAvailable) Start(CenterOn(presentButton ? *presentButton : content.Child(0)));
    // Raised only if the present car is in the list, and after _isCarAvailable is set, so that a
    // listener can already ask for it.
    if (presentButton) onCarChanged(present);
}

Routine UIMissionCarSelection::CenterOn(Ref<Node> button) {
    co_await NextFrame();
    scroll->content->RebuildLayout();
    // The list may have been rebuilt during the frame's wait, and the button destroyed with it.
    if (!button) co_return;
    const Rect view = scroll->Viewport().WorldRect(), row = scroll->content->WorldRect();
    const float place = button->Get<Widget>()->WorldRect().Center().x;
    // Maps the button's centre to a scroll position from 0 to 1. For a row from 0 to 1000 and a
    // view 400 wide, the range is 200 to 800, so a button at 500 gives 0.5. A row that fits the
    // view has no such range and stays at 0.
    scroll->SetScrollX(row.Width() > view.Width()
                           ? InverseLerp(row.min.x + view.Width() / 2, row.max.x - view.Width() / 2, place)
                           : 0);
}

}  // namespace vantrel
