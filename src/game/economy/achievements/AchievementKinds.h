#pragma once

#include "game/economy/achievements/IAchievement.h"

namespace vantrel {

class ISave;
struct DecalLayer;
struct GarageTuneButtonInfo;

/// A kind that judges a counter of the "Achievement" record, again after each flush of the car's metrics.
class FlushedAchievement : public IAchievement {
protected:
    void OnEnable() override;
    /// The metric as read from the record.
    virtual float ReadMetric() const = 0;

    float Target() const;
};

/// Counts whole things and shows what is left.
class CountingAchievement : public FlushedAchievement {
public:
    void Evaluate() override;
    std::string GetLocalizedString() const override;
    int GetCurrentSteps() const override { return _count; }

protected:
    int _count = 0;
};

/// Measures a float, shown with what is left when `accumulates`.
class MeasuringAchievement : public FlushedAchievement {
public:
    void Evaluate() override;
    std::string GetLocalizedString() const override;
    int GetCurrentSteps() const override;

protected:
    virtual bool Accumulates() const = 0;

    float _metric = 0;
};

class AchievementCoinsAccum : public CountingAchievement {
    float ReadMetric() const override;
};

class AchievementNearMissAccum : public CountingAchievement {
    float ReadMetric() const override;
};

class AchievementWreckageAccum : public CountingAchievement {
    float ReadMetric() const override;
};

class AchievementDrift : public MeasuringAchievement {
    float ReadMetric() const override;
    bool Accumulates() const override { return false; }
};

class AchievementDriftAccum : public MeasuringAchievement {
    float ReadMetric() const override;
    bool Accumulates() const override { return true; }
};

class AchievementJumpDistance : public MeasuringAchievement {
    float ReadMetric() const override;
    bool Accumulates() const override { return false; }
};

class AchievementJumpDistanceAccum : public MeasuringAchievement {
    float ReadMetric() const override;
    bool Accumulates() const override { return true; }
};

/// In km/h.
class AchievementReachSpeed : public MeasuringAchievement {
    float ReadMetric() const override;
    bool Accumulates() const override { return false; }
};

/// All the cars' odometers together, in kilometres, judged after every load of a scene.
class AchievementDriveDistanceAccum : public IAchievement {
public:
    /// With the kilometres, whatever the result.
    static inline Event<float> onDriveDistanceAccumEvaluated;

    void Evaluate() override;
    std::string GetLocalizedString() const override;
    int GetCurrentSteps() const override;

private:
    void OnEnable() override;

    float _totalDistanceKms = 0;
};

/// Judged only when the game starts: stars won during play count at the next start.
class AchievementStarsAccum : public IAchievement {
public:
    void Evaluate() override;
    std::string GetLocalizedString() const override;
    int GetCurrentSteps() const override { return _numStars; }

private:
    int _numStars = 0;
};

/// The first vinyl layer added in the garage.
class AchievementCarDecal : public IAchievement {
public:
    void Evaluate() override {}
    std::string GetLocalizedString() const override;

private:
    void OnEnable() override;
};

/// The most skill perks that one car has.
class AchievementCarPerks : public IAchievement {
public:
    void Evaluate() override;
    std::string GetLocalizedString() const override;

private:
    void OnEnable() override;
    void OnSave(ISave& save);
};

/// A purchased car with every upgrade that applies to it fitted at its last level.
class AchievementUpgradeCarToTheMax : public IAchievement {
public:
    void Evaluate() override;
    std::string GetLocalizedString() const override;

    static bool AreAllUpgradesAtMax(std::string_view carIdent);

private:
    void OnEnable() override;
    void OnTuneUpgradeInstalled(const std::string& carIdent);
};

}  // namespace vantrel
