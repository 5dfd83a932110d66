#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/driving/skills/CarSkillScore.h"

namespace vantrel {

class CarColliderHybrid;
class CarNearMissObject;
class CarPhysics;
class CarSkillDrift;
class Mission;

/// Counts on the player's car what the achievements are judged on, and writes it into the "Achievement" record at most
/// once every 3 s of game time.
class CarAchievementHandler : public Component {
public:
    static constexpr float FLUSH_DELAY = 3.f;  ///< Seconds of game time after the first change.

    static inline Event<> onMetricsFlushed;

    bool isDirty() const { return _isDirty; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnMissionInitialized();
    void OnDriftFinished(CarSkillDrift& drift);
    void OnCarJump(CarPhysics& car, float distance);
    void OnNearMiss(CarPhysics& car);
    void OnCrashed(CarPhysics& car, CarColliderHybrid& prop);
    void Flush();

    Ref<CarPhysics> _car;
    bool _initialized = false;
    int _collectedStageCoins = 0;
    float _maxDrift = 0;
    float _driftAccum = 0;
    float _maxJump = 0;
    float _jumpAccum = 0;
    float _maxSpeedUnitsPerSecond = 0;
    int _nearMissAccum = 0;
    int _wreckageAccum = 0;
    std::vector<CarSkillScore> _pendingScores;
    bool _isDirty = false;
    float _elapsedDirty = 0;
};

}  // namespace vantrel
