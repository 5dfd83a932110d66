#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class FadeGroup;
class Label;
class Mission;
class SoundSource;
class TweenPlayer;
class UIStarArray;
class UIVideoRewardBonus;
struct CurrencyValue;
struct MissionResult;

/// The results of a mission. Its reward has been paid by now: only the bonus for a video is granted here.
class UIFinishRaceScreenProjector : public Component {
public:
    static inline Event<> onEnabled;

    Ref<Node> resultRoot, firstPlaceRoot;
    Ref<Label> finishTextRacePosition;
    LocalizedText finishLocaleRacePosition;

    Ref<Node> resumeRoot, resumePerfect;
    Ref<UIStarArray> resumeStarArray;
    Ref<Node> rewardRoot;
    Ref<Label> rewardXPText, rewardCurrencyText, stashText;
    Ref<SoundSource> coinLoopAudioSource;

    Ref<Node> statsRoot, statsPositionRoot, statsTimeRoot, statsTimePersonalBestRoot, statsScoreRoot;
    Ref<Label> statsPositionText, statsTimeText, statsPersonalBestText, statsScore;
    Ref<FadeGroup> statsPersonalBestCanvasGroup;

    Ref<Node> loadingRoot, buttonsRoot;
    Ref<UIVideoRewardBonus> videoRewardButton;
    /// Their delays give the video's button a head start.
    Ref<TweenPlayer> continueButtonAnimation, restartButtonAnimation;

    void Describe(Fields& fields) override;

    void OnIntroCarFinished();
    /// Only the first call counts.
    void ShowResume();
    void OnVideoRewardButtonPressed();
    void OnContinueButtonPressed();
    void OnRestartButtonPressed();

    /// What the stash shows at that share of its count from one amount to the other.
    static int CountedStash(int from, int to, float share);

private:
    void OnEnable() override;
    void OnStart() override;

    void ShowResult(const Mission& mission, const MissionResult& result);
    void ShowPersonalBest();
    Routine PlaySummary();
    void ShowButtons(const CurrencyValue& coins);
    Routine CountStashUp(int gain);
    void OnVideoRewardClosed(const std::string& ident, bool rewarded);

    bool _isSummaryStarted = false;
    bool _isBonusPaid = false;
};

}  // namespace vantrel
