#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class ImageBox;
class Label;
class UIBadgeIcon;

/// The streak of daily prizes, with the claim of today's.
class UIDailyRewardPanel : public Component {
public:
    static inline Event<> onEnabled, onDisabled, onRequestShowPanel;

    Ref<Node> root, claimButton, closeButton;

    void Describe(Fields& fields) override;

    void ShowPanel(bool show);
    void OnClaimButtonPressed();
    void OnCloseButtonPressed() { ShowPanel(false); }

private:
    void OnEnable() override;
};

/// One day of the streak.
class UIDailyRewardSlot : public Component {
public:
    int dayIndex = 0;
    Ref<Node> notTodayBackgroundImage, headerTodayRoot, headerNotTodayRoot;
    Ref<Node> softCoinsRoot, softCoinsTodayBackgroundImage, hardCoinsRoot, hardCoinsTodayBackgroundImage;
    Ref<Node> carRoot, carTodayBackgroundImage, claimedRoot;
    Ref<Label> softCoinsText, hardCoinsText, dayText;
    LocalizedText dayLocalizedString;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Refresh();
};

/// In how many days the last prize of the streak comes.
class UIDailyRewardComeBackDays : public Component {
public:
    Color comeBackDaysColor = Color::WHITE;
    LocalizedText comeBackDaysLocalizedString, comeBackDaysSingleLocalizedString;
    Ref<Label> comeBackDaysText;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Refresh();
};

/// Opens the panel, with a badge while a prize waits.
class UIDailyRewardButton : public Component {
public:
    Ref<UIBadgeIcon> badge;

    void Describe(Fields& fields) override;

    void OnButtonPressed() { UIDailyRewardPanel::onRequestShowPanel(); }

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace vantrel
