#pragma once

#include "engine/scene/Component.h"
#include "game/common/Lists.h"
#include "game/world/side_missions/SideMissionData.h"
#include "game/world/side_missions/SideMissionScore.h"

namespace vantrel {

class CarPhysics;
class Mission;

/// A short challenge of free roam. Its kind measures an attempt; this opens it, keeps its record and pays its stars.
class SideMission : public Component {
public:
    using Type = SideMissionType;

    /// Once the reward has been granted.
    static inline Event<SideMission&, const Reward&, const SideMissionScore&> onRewarded;
    static inline Event<const Entries<SideMissionData>&> onSideMissionsUnlocked;

    std::shared_ptr<SideMissionData> data;
    Ref<Node> itemStars0, itemStars1, itemStars2, itemStars3;  ///< Icons of the minimap, by saved stars.

    /// The player's car when `collider` is a solid part of it, and otherwise empty.
    static Ref<CarPhysics> PlayerCarOf(const Collider& collider);

    void Describe(Fields& fields) override;

    void OnMissionInitialized(Mission& mission);
    void RefreshMiniMapItems();

protected:
    void OnEnable() override;

    /// Counts a try.
    std::shared_ptr<SideMissionScore> BeginAttempt() const;
    /// Gives the attempt its stars, saves it when it is the best so far, and pays.
    void ScoreAttempt(SideMissionScore& attempt);
    void PerformScoreReward(const SideMissionScore& score);

private:
    virtual void SetIsAvailable(bool available) = 0;

    void OnSideMissionsUnlocked(const Entries<SideMissionData>& unlocked);
    void OnRewarded(SideMission& sideMission, const Reward&, const SideMissionScore&);
    void Open(bool available);
    void UnlockDependants() const;

    bool _isAvailable = false;
};

/// The parent of a stage's side missions, which it keeps switched off outside free roam.
class SideMissionsContainer : public Component {
public:
    void EnableSideMissions(bool enable);

private:
    void OnCreate() override { EnableSideMissions(false); }
    void OnEnable() override;
    void OnMissionInitialized(Mission& mission);
};

}  // namespace vantrel
