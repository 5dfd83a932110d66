#pragma once

#include "engine/scene/Component.h"
#include "game/driving/skills/CarDataSkillPerkGrid.h"

namespace vantrel {

class CarPhysics;
class CarSkill;
class CarSkillChain;

/// Applies the perks that were bought for the player's car to its skills and its chain, active or not.
class CarSkillPerkLoader : public Component {
public:
    void ResetAndApplyPerks();
    /// Coin perks do nothing here: the garage pays them out.
    void ApplyPerk(const CarSkillPerk& perk);

    Ref<CarSkillChain> GetSkillChain() const;
    /// Empty for a perk that raises no skill.
    Ref<CarSkill> GetCarSkillWithType(CarDataSkillPerk::Type type) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnCarInitialized(CarPhysics& car);

    void ResetPerks();

    Ref<CarPhysics> _car;
};

}  // namespace vantrel
