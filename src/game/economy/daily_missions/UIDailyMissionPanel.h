#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/economy/rewards/UIClaimRow.h"
#include "game/save/economy/SaveDailyMission.h"

namespace vantrel {

class CanvasSharedPanel;
class IDailyMission;
class Image;
class ImageBox;
class Label;
class Template;
class UIBadgeIcon;

/// One of today's missions: not completed, waiting for its claim, or claimed.
class UIDailyMissionRow : public UIClaimRow {
public:
    /// After a claim has paid.
    static inline Event<> onRewarded;

    std::shared_ptr<SaveDailyMission::Progress> progress;
    Color uncompletedTextColorNormal = Color::WHITE, uncompletedTextColorAll = Color::WHITE;

    void Describe(Fields& fields) override;

    void Refresh();
    /// Pays `value` once, and only for a completed mission of today's set that has not been claimed.
    void SetRewarded(const CurrencyValue& value);
    void OnRewardButtonPressed();
    void OnVideoButtonPressed();

private:
    void OnStart() override { Refresh(); }
    void OnEnable() override;
    void OnVideoRewardClosed(const std::string& ident, bool rewarded);
    void OnDailyMissionCompleted(IDailyMission& kind);
};

/// Today's missions in the main menu, and the time until the next set.
class UIDailyMissionPanel : public Component {
public:
    Ref<Node> rowContainer;
    Ref<Label> refreshRemainingTimeText;
    std::shared_ptr<Template> rowPrefab;  ///< A `UIDailyMissionRow`.

    void Describe(Fields& fields) override;

    void RefreshContainer();
    void OnForceRefreshEditorButtonPressed();
    void OnCompleteMissionsEditorButtonPressed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

/// How many of today's missions wait for their claim.
class UIDailyMissionBadgeIcon : public Component {
public:
    Ref<UIBadgeIcon> badgeIcon;

    void Describe(Fields& fields) override;
    void Refresh();

private:
    void OnEnable() override;
};

/// In a race, tells of each daily mission completed, one at a time, in the area that it shares with other pop-ups.
class UIDailyMissionProgressPanel : public Component {
public:
    struct MissionQueue {
        float percentage = 0;
        bool completed = false;
        std::string description;
    };

    Ref<Node> root;
    Ref<ImageBox> progressImage;
    Ref<Node> check;
    Ref<Label> textDescription, textProgress;
    Ref<CanvasSharedPanel> sharedPanel;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Enqueue(IDailyMission& kind, float percentage, bool isCompletion);
    Routine Fill(float percentage);

    std::vector<MissionQueue> _queue;
};

}  // namespace vantrel
