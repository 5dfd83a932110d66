#pragma once

#include "game/missions/Mission.h"

namespace vantrel {

/// Every kind but free roam: the cars wait for a countdown, and the run ends in a finish, a failure or an abort.
class CountdownMission : public Mission {
public:
    bool IsInitialized() const override { return _isInitialized; }
    bool IsStarted() const override { return _isStarted; }

protected:
    /// Lets the cars settle, after which the mission counts as initialised.
    Routine Settle();
    /// From 9 to 0, a second apart.
    Routine RaceCountdown();
    void StartRun();
    /// Between the start and the player's finish.
    bool IsUnderWay() const { return _isStarted && !_isFinished; }
    /// Nothing has happened that keeps the player from finishing.
    bool CanPlayerFinish() const { return IsUnderWay() && !_isAborted && !_isPlayerDisqualified; }
    /// Does nothing unless the run is under way.
    void DisqualifyPlayer();

    void OnEnable() override;
    /// Releases the cars.
    virtual void OnMissionStarted();

    bool _isInitialized = false, _isStarted = false, _isFinished = false;
    bool _isAborted = false, _isPlayerDisqualified = false;
};

}  // namespace vantrel
