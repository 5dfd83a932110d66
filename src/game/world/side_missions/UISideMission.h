/*
 * Declares the panel for attempts and the rows that show its tiers. An attempt moves from `_queue`
 * to `_current`, and once finished to `_celebrated`, where it stays until the panel closes. The
 * pointers are shared with the side mission, which is how the panel follows a score that is still
 * being written.
 */
#pragma once

#include <deque>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "game/world/side_missions/SideMissionScore.h"

namespace vantrel {

class FadeGroup;
class Label;
class UIRewardRow;
class UIStarArray;

class UISideMissionRewardRow : public Component {
public:
    Ref<UIRewardRow> rewardRow;

    void Describe(Fields& fields) override;

    /// The row hides when the side mission has no such tier.
    void Populate(const SideMissionData& data, int stars, bool claimed);
    void ShowTargetInPlayersUnits(const SideMissionData& data, int stars);
};

/// Shows the attempts at side missions, one at a time: the live score, and then its stars and rewards.
class UISideMission : public Component {
public:
    struct Icon {
        SideMissionType type = SideMissionType::None;
        Ref<Node> icon;

        void Describe(Fields& fields);
    };

    // `onHide` is also raised when the panel is disabled while open.
    static inline Event<> onShow, onHide;

    float animationDuration = 0.5f;  ///< Seconds of a whole fade.
    Ref<Node> root;
    Ref<FadeGroup> infoCanvasGroup;
    Ref<UIStarArray> starArray;
    Ref<Node> personalBest;
    Ref<Node> iconsRoot;
    // Each icon should be a child of `iconsRoot`, since only those children are switched off
    // before the right one is shown. The first entry of a kind wins.
    std::vector<Icon> icons;
    Ref<Label> text;
    Ref<Node> rewardsRoot;
    Ref<FadeGroup> rewardsCanvasGroup;
    Ref<UISideMissionRewardRow> rewardRow1Star, rewardRow2Stars, rewardRow3Stars;
    Ref<Node> rewardCurrentScoreRoot;
    Ref<Label> rewardCurrentScoreText;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnScore(const std::shared_ptr<SideMissionScore>& score) { _queue.push_back(score); }

    void ShowIcon(SideMissionType type);
    void FadeIn();
    void FadeAway();
    void Celebrate(const std::shared_ptr<SideMissionScore>& celebrated);
    void ShowStars(const SideMissionScore& score);
    void ShowRewards(const SideMissionScore& score);
    void PlaceScoreMarker(int stars);
    void ShowInPlayersUnits();
    void Close();
    UISideMissionRewardRow& RowOf(int stars) const;

    std::deque<std::shared_ptr<SideMissionScore>> _queue;
    // Never both set: the next attempt is taken only after `Close` has cleared `_celebrated`.
    std::shared_ptr<SideMissionScore> _current, _celebrated;
    // Set during the fade in, and again from the end of an attempt until `Close`, the whole
    // celebration included.
    bool _isFading = false;
};

}  // namespace vantrel
