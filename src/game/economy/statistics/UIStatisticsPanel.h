#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/driving/skills/CarSkillType.h"

namespace vantrel {

class Label;

/// The player's figures, gathered afresh from the records.
struct StatisticsValue {
    int collectedStars = 0;
    float playedTime = 0;  ///< Seconds.
    int playerLevel = 0;
    float distanceAccumUnits = 0;  ///< Metres.
    int numCarsOwned = 0;
    float maxSpeedUnitsPerSecond = 0;
    float maxJumpDistanceUnits = 0, jumpDistanceAccumUnits = 0;
    float maxDriftDistanceUnits = 0, driftDistanceAccumUnits = 0;
    int maxSkillScore = 0, skillScoreAccum = 0;
    std::map<CarSkillType, int> skillsCount;

    void Refresh();
};

/// One figure of the statistics screen.
class UIStatisticsRow : public Component {
public:
    Ref<Label> textDescription, textValue;

    void Describe(Fields& fields) override;
};

/// The main menu's screen of the player's figures.
class UIStatisticsPanel : public Component {
public:
    static inline Event<> onEnabled, onDisabled, onShowStatisticsRequested;

    Ref<Node> root;
    Ref<UIStatisticsRow> rowCollectedStars, rowPlayedTime, rowPlayerLevel, rowDistanceAccum, rowNumCarsOwned,
        rowMaxSpeed, rowMaxJumpDistance, rowJumpDistanceAccum, rowMaxVerticalJumpDistance, rowMaxDriftDistance,
        rowDriftDistanceAccum, rowMaxSkillScore, rowSkillScoreAccum;
    /// One for every kind of skill.
    std::map<CarSkillType, Ref<UIStatisticsRow>> skillRows;

    void Describe(Fields& fields) override;

    void ShowPanel(bool show);
    void OnCloseButtonPressed() { ShowPanel(false); }
    /// For the main menu's button.
    void OnShowButtonPressed() { onShowStatisticsRequested(); }

    static std::string FormatPlayedTime(float seconds);
    /// The best of the saved high jumps, in metres.
    static float GetMaxVerticalJumpDistance();

private:
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void Refresh();
};

}  // namespace vantrel
