#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/Component.h"
#include "game/missions/data/MissionConfig.h"

namespace vantrel {

class CarAIController;
class CarPhysics;
struct WaypointPath;

/// How one car is doing.
struct MissionResult {
    Ref<CarPhysics> car;
    int position = 0;    ///< 1 is the leader. Against the clock or for a score it is the rank of the tier reached.
    float progress = 0;  ///< The share of the route that is done. It never falls.
    float time = 0;      ///< Seconds since the start.
    int score = 0;

    /// A route without a length gives no progress.
    void Advance(float distance, float length);
};

/// The stage lacks something that the mission needs.
class MissionSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rules of one kind of mission, and the cars that take part.
class Mission : public Component {
public:
    /// One car of a race or a drag race.
    struct CarRacer {
        Ref<CarPhysics> car;
        Ref<CarAIController> controller;  ///< The player's only keeps track of the car.
        std::shared_ptr<MissionResult> result;
        float distanceToFinish = 0;  ///< Metres.
        double finishTime = 0;       ///< Game time; 0 until it has finished.

        /// -1 when `a` is ahead, and otherwise 1.
        static int CompareRacers(const CarRacer& a, const CarRacer& b);
    };

    /// Takes the controls away and brakes.
    static void StopPlayerCar();

    /// Builds the mission, and ends once it is initialised and its countdown runs. Throws `MissionSetupError`.
    virtual Routine Initialize(std::shared_ptr<MissionConfig> config) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsStarted() const = 0;
    /// True in free roam alone, so it is also the test for that.
    virtual bool IsOtherMissionMarkersAllowed() const { return false; }
    virtual bool IsTrafficAllowed() const { return false; }
    virtual bool IsPositionResult() const { return false; }
    virtual bool IsTimeResult() const { return false; }
    virtual bool IsScoreResult() const { return false; }
    /// Null for a car that takes no part.
    virtual std::shared_ptr<MissionResult> GetResult(CarPhysics& car) = 0;
    /// The best first.
    virtual std::vector<std::shared_ptr<MissionResult>> GetOrderedResults() = 0;
    /// As many as `GetOrderedResults` holds, without ordering them.
    virtual size_t CountResults() { return GetOrderedResults().size(); }

    /// In the order of the set-up's.
    std::vector<Ref<CarPhysics>> GetCars() const { return cars; }
    /// -1 for a car that takes no part.
    int GetCarIndex(const CarPhysics& car) const;

protected:
    /// A frozen car can settle and turn, but not slide.
    static void FreezeCarRigidBodyOnXZ(CarPhysics& car, bool freeze);
    void FreezeAllCarsRigidBodyOnXZ(bool freeze);

    /// One after another, over many frames. They are left frozen, in neutral and without automatic reset.
    Routine InstantiateCars(std::vector<MissionConfig::Car> carConfigs);
    Routine InstantiateCar(MissionConfig::Car carConfig);
    Routine WaitForCarsGroundedCoroutine();
    bool AreAllCarsGrounded() const;
    /// Rolls a frozen car that many metres forward.
    void MoveCarForwardAnimation(CarPhysics& car, float distance, float duration, float delay);

    std::vector<Ref<CarPhysics>> cars;

private:
    static Routine RollForward(Ref<CarPhysics> car, float distance, float duration, float delay);
};

}  // namespace vantrel
