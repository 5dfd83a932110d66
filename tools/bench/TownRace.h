#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace vantrel {

class CarPhysics;
class GameDriver;
class MissionData;

/// The first race that a new player runs, through the town by the harbour, as the race benches drive it.
namespace TownRace {

/// Launches the game on an empty data folder and claims the first car, as a new player does.
void LaunchAsNewPlayer(GameDriver& game);
/// Gives the race rivals of the stage's other races until it has that many opponents. It changes the catalogue's race,
/// for the rest of the process.
std::shared_ptr<MissionData> WithOpponents(int count);
/// Loads the race, hands the player's car to the autopilot and draws every frame of the intro and the countdown, as the
/// game shows them, so that what is made at first draw is made before the race starts.
void Start(GameDriver& game, const std::shared_ptr<MissionData>& race);
/// Drives from the garage into the stage's free roam, hands the player's car to the autopilot round the race's course,
/// whose roads have traffic, and draws the first two seconds, as behind the loading screen.
void Roam(GameDriver& game);

}  // namespace TownRace

/// How far cars have gone since they began to be watched.
class CarTravel {
public:
    explicit CarTravel(std::vector<Ref<CarPhysics>> cars);

    /// After each frame.
    void Sample();
    /// Metres.
    float Player() const;
    /// Metres of the car other than the player's that has gone least, or 0 when there is none.
    float LeastOfOthers() const;

private:
    std::vector<Ref<CarPhysics>> _cars;
    std::vector<Vec3> _last;
    std::vector<float> _metres;
};

}  // namespace vantrel
