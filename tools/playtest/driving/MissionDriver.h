#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace vantrel {

class GameDriver;
class Mission;
class MissionData;
struct MissionResult;

/// Takes a launched game into missions and through them. What cannot be done throws `PlayError`.
class MissionDriver {
public:
    explicit MissionDriver(GameDriver& game) : _game(game) {}

    /// Of any stage, free roam included.
    static std::shared_ptr<MissionData> Find(const std::string& ident);
    static Mission& Current();
    static const MissionResult& PlayerResult();
    /// Gives the player the car and selects it.
    static void SelectCar(const std::string& carIdent);
    static void InstallUpgrade(const std::string& carIdent, const std::string& upgradeIdent, int level);
    /// Selects the slowest car that may enter, with nitro if that is asked for, and returns its ident.
    static std::string SelectEntryCar(const MissionData& mission);
    /// Saves a last place in the mission that comes before it.
    static void Unlock(const MissionData& mission);

    /// As if from its marker, whether or not it is unlocked and its packs are there. It ends with the loading screen.
    void Load(const std::shared_ptr<MissionData>& mission);
    /// In free roam: puts the car short of the marker, rolls it in and stops.
    void EnterMarker(const MissionData& mission);
    /// From the marker of its stage's first mission, loads a mission that cannot be built, and runs until the game is
    /// back in the stage's free roam, as it must be. False when it has not come back within the time.
    bool ComesBackToFreeRoamFrom(const std::shared_ptr<MissionData>& broken, float seconds);
    /// Tells the finish lane that the player's car has crossed it, and whether that ended the run.
    bool CrossFinishLine();
    /// Drops the player's car there.
    void Teleport(Vec3 position, Vec3 forward);
    void WaitUntilStarted();
    /// Until the reward has been given.
    void WaitUntilFinished(float seconds);

private:
    GameDriver& _game;
};

}  // namespace vantrel
