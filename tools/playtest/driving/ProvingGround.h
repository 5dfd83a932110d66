#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/scene/Node.h"

namespace vantrel {

class CarPhysics;
class GameDriver;
class RigidBody;
class Vehicle;
struct CarConfig;

/// An endless level plain of asphalt, and a test driver who has only the keyboard.
class ProvingGround {
public:
    using Keys = std::set<Key>;

    /// One frame of a manoeuvre.
    struct Sample {
        float time = 0;
        Vec3 position;
        float heading = 0;
        float kmh = 0;
        float slideAngle = 0;
    };

    explicit ProvingGround(GameDriver& game);

    /// A car from the game's template that has not started yet. Its loaders share `config`.
    static CarPhysics& MakeCar(const CarConfig& config, Vec3 position = {});
    /// Runs frames until the car has started up. Throws `PlayError` when it does not.
    void WaitFor(CarPhysics& car);
    /// Replaces the car under test with a new one, which is the player's unless it is a computer's.
    CarPhysics& UseCar(const CarConfig& config, bool isComputerCar = false);
    Vehicle& GetVehicle() const { return *_vehicle; }
    RigidBody& Body() const;

    /// Removes the obstacles, lets go of the keys and leaves the car at rest at the origin, facing +z.
    void Reset();
    /// Teleports the car and stops it.
    void Place(Vec3 position, Quat rotation = {});
    /// A new node for a collider, which lasts until the next `Reset`.
    Node& AddObstacle(Vec3 position, Quat rotation = {});
    /// The asset of that name in surfaces/, until the next `Reset`.
    void SetSurface(const std::string& name);
    /// Until the next `Reset` the arrow keys to the sides are held as a finger on the screen's steering buttons.
    void SteerByTouch();

    void Hold(const Keys& keys);
    /// Holds the keys for that long. `watch` is called after each frame.
    void Drive(const Keys& keys, float seconds, const std::function<void()>& watch = {});
    /// Holds the keys for one frame.
    void DriveFrame(const Keys& keys);
    /// Returns the seconds that it took, or `limit`.
    float DriveUntil(const Keys& keys, const std::function<bool()>& condition, float limit);
    /// Accelerates in a straight line.
    void Reach(float kmh);

    Vec3 Position() const;
    /// Degrees, counted on through whole turns.
    float Heading() const { return _heading; }
    /// Over the ground, whichever way the car points.
    float Kmh() const;
    /// Degrees from the direction of travel to the nose, positive to the right.
    float SlideAngle() const;
    /// The sum over the four tyres, in m/s.
    float TireSlip() const;

    /// Since the last `Reset`.
    const std::vector<Sample>& Trace() const { return _trace; }

private:
    void RunFrame();

    GameDriver& _game;
    Ref<Node> _plain;
    Ref<Node> _obstacles;
    Ref<Node> _touchControls;
    Ref<Vehicle> _vehicle;
    Keys _held;
    float _heading = 0;
    std::vector<Sample> _trace;
};

}  // namespace vantrel
