#pragma once

#include <memory>

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "game/missions/data/MissionType.h"

namespace vantrel {

class ImageBox;
class Label;
class MissionData;
class UICarIcon;
class UIPerformanceClass;
class UIRewardRow;
class UIStarArray;
struct CarConfig;
struct MissionReward;

/// The icon and the name of the mission's kind, or nothing when the inventory lacks it.
void ShowMissionKind(const MissionData& data, ImageBox& icon, Label& name);

/// A block that tells something of a mission. It fills itself each time it is enabled.
class MissionInfoBlock : public Component {
public:
    std::shared_ptr<MissionData> data;

    virtual void Refresh() = 0;

private:
    void OnEnable() override { Refresh(); }
};

/// Its kind and title, the player's best result, and what it asks of a car.
class UIMissionInfoBasic : public MissionInfoBlock {
public:
    Ref<ImageBox> icon;
    Ref<Label> textMissionType, textMissionName;
    Ref<Node> personalBestRoot;
    Ref<Label> textPersonalBest;
    Ref<UIStarArray> stars;
    Ref<Node> requirementsRoot, requirementsContainer;
    Ref<Node> requirementNitroUpgrade, requirementAllWheelDrive, requirementRearWheelDrive, requirementFrontWheelDrive;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

class UIMissionInfoOpponentRow : public Component {
public:
    Ref<UICarIcon> icon;
    Ref<UIPerformanceClass> performanceClass;

    void Describe(Fields& fields) override;

    /// What is missing of the two is left out.
    void SetCarConfigAndIcon(const CarConfig* config, const ContentRef& picture);
};

class UIMissionInfoOpponents : public MissionInfoBlock {
public:
    Ref<Node> opponentsContainer;  ///< Its children are three rows.

    void Describe(Fields& fields) override;
    void Refresh() override;
};

class UIMissionInfoRewardRow : public Component {
public:
    Ref<UIRewardRow> rewardRow;

    void Describe(Fields& fields) override;

    void Populate(const MissionReward& reward, MissionType missionType, int position, bool claimed);
};

class UIMissionInfoRewards : public MissionInfoBlock {
public:
    Ref<Node> rewardsContainer;  ///< Its children are the rows. Those without a tier are hidden.

    void Describe(Fields& fields) override;
    void Refresh() override;
};

}  // namespace vantrel
