#pragma once

#include "game/missions/kinds/CountdownMission.h"

namespace vantrel {

class FinishLane;
class MissionGrid;

/// A mission against computer drivers, whose result is a finishing position.
class RankedMission : public CountdownMission {
public:
    bool IsPositionResult() const override { return true; }
    std::shared_ptr<MissionResult> GetResult(CarPhysics& car) override;
    std::vector<std::shared_ptr<MissionResult>> GetOrderedResults() override;
    size_t CountResults() override { return _racers.size(); }

    /// Null for a car that takes no part.
    CarRacer* GetCarRacer(const CarPhysics& car);

protected:
    /// Cars beyond the last slot keep their places.
    static void PutOnGrid(MissionConfig& config, const MissionGrid& grid);

    /// The driver stays off until the start.
    void AddRacer(CarAIController& controller);
    /// Counts the car's first crossing after the start, unless it is the player's and the player is out.
    void FinishRacer(CarPhysics& car, FinishLane& lane);
    void OnMissionStarted() override;

    std::vector<CarRacer> _racers;  ///< In the order of the cars.
    float _length = 1;              ///< Metres from the start to the finish.

private:
    virtual float DistanceToFinish(const CarRacer& racer) const = 0;
    virtual void OnPlayerFinishing(FinishLane&) {}

    void OnPhysicsStep() override;
    void UpdateResults(float deltaTime);
};

}  // namespace vantrel
