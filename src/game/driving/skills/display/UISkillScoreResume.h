#pragma once

#include <memory>

#include "game/economy/mastery/CarSkillResumeHandler.h"

namespace vantrel {

class FadeGroup;
class ImageBox;
class Label;
class Sound;

/// Sums up a completed chain: its total, and how far that goes towards the next mastery point. The next chain's signs
/// wait until it is over.
class UISkillScoreResume : public Component {
public:
    static inline Event<const CarSkillResume&> onSkillScoreResumeFinished;

    Ref<Node> scoreRoot;
    Ref<Label> textScore, textNewPersonalBest;
    std::shared_ptr<Sound> audioClipScoreFinished;

    Ref<Node> progressCompleteRoot;  ///< Shown when a point is reached.
    Ref<Node> progressFadeOut;       ///< Shown when the bar starts again.
    Ref<ImageBox> progressImageFill;

    Ref<Node> masteryPointsRoot;  ///< Counts the points when there are several.
    Ref<Label> masteryPointsText;
    std::shared_ptr<Sound> audioClipMasteryPoint, audioClipMasteryPointMore;

    Ref<ImageBox> flash;
    Ref<FadeGroup> canvasGroup;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCarSkillChainResume(const CarSkillResume& resume);

    Routine Summarize(CarSkillResume resume, int score);
    void Clear();
    void ShowScore(int score, bool isBest);
    Routine ShowPoints(int points);
    Routine FillCoroutine(float from, float to);

    int _summariesRunning = 0;
};

}  // namespace vantrel
