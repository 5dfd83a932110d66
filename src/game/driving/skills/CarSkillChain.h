#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "game/driving/skills/CarSkillScore.h"

namespace vantrel {

class CarPhysics;
struct CarCollisionEventData;

/// An award as it comes up on the display, with the chain's totals up to and including it.
struct CarSkillChainScore {
    CarSkillScore skill;
    int score = 0;
    float multiplier = 1;
};

/// Strings the player's awards into chains, and hands them to the display one at a time. A chain is banked when the
/// awards dry up, and lost in a crash.
class CarSkillChain : public Component {
public:
    static constexpr int DEFAULT_MAX_MULTIPLIER = 5;

    static inline Event<const CarSkillChainScore&> onConsumeScoreStarted;
    static inline Event<> onWaitingForNextScore;
    /// The totals can be read during the call only.
    static inline Event<CarSkillChain&> onCompleted;
    static inline Event<> onCancelled;

    /// Awards still count, but none is shown and no chain completes.
    static inline bool pauseScoreConsuming = false;

    float scoreConsumptionDurationMin = 0.5f;  ///< Seconds on the display, with many waiting behind.
    float scoreConsumptionDurationMax = 1;
    float maxChainDuration = 4;       ///< Seconds that a chain waits for another award.
    float cancelPenaltyDuration = 2;  ///< Seconds for which nothing counts after a crash.

    // Perks set these.
    bool isFirstCollisionDoesntBreak = false;
    float multiplierIncreaseFactor = 1;
    float maxMultiplier = DEFAULT_MAX_MULTIPLIER;
    float maxChainDurationBonus = 0;

    void Describe(Fields& fields) override;

    int baseScore() const { return _baseScore; }
    int numScores() const { return _numScores; }
    int totalScore() const { return RoundToInt(_multiplier * static_cast<float>(_baseScore)); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void OnScore(const CarSkillScore& score);
    void OnCarReset(CarPhysics& car);
    void OnCarCollision(const CarCollisionEventData& data);
    void OnMissionFinished();

    void WaitForScore();
    void ShowScore();
    bool ConsumeNextScore(bool notify);
    float Raised(float multiplier) const;
    void Complete();
    void Cancel();
    void ResetScore();

    int _baseScore = 0;
    float _multiplier = 1;
    int _numScores = 0;
    std::deque<CarSkillScore> _scoresToConsume;
    bool _isConsumingScore = false;
    bool _isWaitingScore = false;
    bool _isFirstCollisionUsed = false;
    int _consumedBaseScore = 0;
    float _consumedMultiplier = 1;
    float _consumingScoreElapsed = 0;
    float _waitingScoreElapsed = 0;
    float _penaltyScoreTime = 0;
    Ref<CarPhysics> _car;
};

}  // namespace vantrel
