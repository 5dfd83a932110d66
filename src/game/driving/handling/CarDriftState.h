#pragma once

namespace vantrel {

/// Decides when the player means to drift: after braking into a bend and getting back on the gas, and at a crawl.
class CarDriftState {
public:
    enum class State { Waiting, Accelerating, Braking, Drifting };

    struct Reading {
        float speedKMH = 0;
        float gas = 0;
        float brake = 0;  ///< The stronger of the brake and the handbrake.
        float steer = 0;
        float steeringInertia = 0;
        float driftAngle = 0;
    };

    /// One frame of `delta` seconds.
    void Update(const Reading& reading, float delta);

    State Get() const { return _state; }
    /// The present drift began at a crawl.
    bool IsDriftingAfterDonut() const { return _isDriftingAfterDonut; }

private:
    State Next(const Reading& reading) const;

    State _state = State::Waiting;
    bool _isDriftingAfterDonut = false;
    float _gasReleasedElapsed = 0;
    float _brakeReleasedElapsed = 0;
    float _noDriftingElapsed = 0;
};

}  // namespace vantrel
