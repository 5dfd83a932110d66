#pragma once

#include <memory>

namespace vantrel {

class GameDriver;
class MissionData;

/// Launches the game if need be, loads the mission and runs until its cars are released. Throws `PlayError`.
void StartMission(GameDriver& game, const std::shared_ptr<MissionData>& mission);

}  // namespace vantrel
