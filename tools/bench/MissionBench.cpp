/*
 * Drives the missions of each stage on the autopilot, one after another in the same game, and
 * prints a row of results for each. Run chooses the missions by their idents, and Drive selects
 * the car, loads the mission, waits for the finish and gathers the figures. A mission that fails
 * gets its message in place of figures, and the rest are still driven. The command returns 0 only
 * if each chosen mission finished and the game reports no problems.
 */
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/scenery/MissionPenaltyCollider.h"
#include "game/world/stages/StageData.h"
#include "game/world/stages/StageInventory.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"
#include "tools/playtest/driving/Autopilot.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

constexpr float TIME_LIMIT = 300;  ///< Seconds.

/// How far each opponent has got, best first.
std::string DescribeOpponents() {
    std::string text;
    for (const auto& result : MissionDriver::Current().GetOrderedResults()) {
        if (result->car->IsPlayer()) continue;
        // A progress of 0.874 is printed as 87%.
        text += fmt::format("  #{} {:.0f}% {:.1f} s", MissionDriver::Current().GetCarIndex(*result->car),
                            result->progress * 100, result->time);
    }
    return text;
}

class MissionBench : public Command {
public:
    void Declare(CommandLine& line) override {
        line.Option("--only", _only, "Only the missions whose ident holds this text");
        line.Option("--car", _car, "In this car, and not the slowest that may enter");
        line.Option("--seed", _seed, "Of the game's chance");
    }

    int Run() override {
        GameDriver game({.seed = _seed});
        game.Launch();
        fmt::print("{:<28} {:<9} {:>7} {:>6} {:>5} {:>5} {:>6} {:>5}  opponents\n", "mission", "car", "seconds",
                   "score", "place", "stars", "resets", "cones");
        bool areAllFinished = true;
        for (const auto& stage : StageInventory::instance().stages) {
            for (const auto& mission : stage->missions) {
                // The call stands to the right of &=, which does not short-circuit, so a failed
                // mission does not stop the later ones from being driven.
                if (mission->ident.find(_only) != std::string::npos) areAllFinished &= Drive(game, mission);
            }
        }
        return areAllFinished && game.Problems().empty() ? 0 : 1;
    }

private:
    bool Drive(GameDriver& game, const std::shared_ptr<MissionData>& mission) const {
        if (!_car.empty()) MissionDriver::SelectCar(_car);
        // Without --car, SelectEntryCar both makes the choice and gives the ident for the row.
        const std::string car = _car.empty() ? MissionDriver::SelectEntryCar(*mission) : _car;
        int resets = 0, penalties = 0;
        // The callbacks hold references to the counters. The subscriptions are declared after
        // them, and so are destroyed before them on either way out of the method.
        const Subscription reset = CarPhysics::onResetPosition.Subscribe([&] { ++resets; });
        const Subscription penalty = MissionPenaltyCollider::onPenalty.Subscribe([&] { ++penalties; });
        try {
            MissionDriver driver(game);
            driver.Load(mission);
            // The autopilot is engaged after the loading and before the wait, during which it has
            // to drive.
            Autopilot::Engage();
            driver.WaitUntilFinished(TIME_LIMIT);
        } catch (const PlayError& error) {
            fmt::print("{:<28} {:<9} {}\n", mission->ident, car, error.what());
            return false;
        }
        const MissionResult& result = MissionDriver::PlayerResult();
        fmt::print("{:<28} {:<9} {:>7.2f} {:>6} {:>5} {:>5} {:>6} {:>5}{}\n", mission->ident, car, result.time,
                   result.score, result.position, MissionReward::lastMissionReward.value().stars, resets, penalties,
                   DescribeOpponents());
        return true;
    }

    std::string _only, _car;
    int _seed = 1;
};

}  // namespace

REGISTER_COMMAND(MissionBench, "vantrel-bench", "missions", "Drives every mission to its finish on the autopilot");

}  // namespace vantrel
