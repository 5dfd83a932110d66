#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarSkillChain;

/// What one completed chain has brought.
struct CarSkillResume {
    static constexpr int SKILL_SCORE_FOR_MASTERY_POINT = 50000;

    Ref<CarSkillChain> chain;  ///< Its totals are cleared once the event has been raised.
    bool isBestSkillScore = false;
    int previousBestSkillScore = 0;
    int newBestSkillScore = 0;
    int numMasteryPointsEarned = 0;
    int previousNextMasterySkillScore = 0;  ///< The score that was carried towards the next point.
    int newMasterySkillScore = 0;
};

/// Books each completed chain, and turns its score into mastery points.
class CarSkillResumeHandler : public Component {
public:
    static inline Event<const CarSkillResume&> onCarSkillChainResume;

private:
    void OnEnable() override;
    void OnChainCompleted(CarSkillChain& chain);
};

}  // namespace vantrel
