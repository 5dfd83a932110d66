#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vantrel {

class FadeGroup;
class Graphic;
class Label;
struct CarSkillChainScore;

/// Counts up the chain's base score beside its multiplier, and throws both off when the chain is lost.
class UISkillChainScore : public Component {
public:
    float textAnimationDuration = 1;       ///< Seconds of counting up.
    Ref<Label> textScore, textMultiplier;  ///< Hidden; copies are shown.
    Ref<Graphic> flash;

    void Describe(Fields& fields) override;

private:
    /// There are two, so that a new chain can begin while the last one is still leaving.
    struct Copy {
        Ref<Label> score, multiplier;
        Ref<FadeGroup> canvas;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConsumeScoreStarted(const CarSkillChainScore& chainScore);
    void OnCompleted();
    void OnCancelled();

    Copy MakeCopy(const std::string& name) const;
    const Copy& Current() const { return _copies[_isPing ? 0 : 1]; }
    void ResetScore();
    void ResetCurrentTexts();
    void BeginNextChain();
    void FadeInCurrentCanvas();
    void FadeOutCurrentCanvas();
    void ShowMultiplier(float multiplier);
    Routine CountUp(Ref<Label> label);

    int _currentScore = 0, _nextScore = 0;
    float _currentMultiplier = 1;
    std::array<Copy, 2> _copies;
    bool _isPing = false;
};

}  // namespace vantrel
