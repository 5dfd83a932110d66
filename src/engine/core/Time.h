#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace vantrel {

/// Where time and chance come from. A test replaces it to make a run repeat exactly.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the process started.
    virtual double Seconds() const = 0;
    virtual DateTime Utc() const = 0;
    virtual Duration LocalOffset() const = 0;
    virtual uint64_t RandomSeed() const = 0;
    virtual void Sleep(double seconds) = 0;
};

/// The game's clocks, in seconds since the process started. All but `Real` stand still within a frame.
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02f;
    /// After a stall no more game time than this passes in one frame.
    static constexpr float MAX_DELTA = 0.2f;

    /// Game time. Inside a physics step it is the time of that step.
    static float Now() { return static_cast<float>(Precise()); }
    static double Precise() { return _isInPhysicsStep ? _physicsTime : _scaledTime; }
    /// Game time since the last frame. Inside a physics step it is `PHYSICS_STEP`.
    static float Delta() { return _isInPhysicsStep ? PHYSICS_STEP : _delta; }

    /// Goes on at time scale 0, but not in the background.
    static float Unscaled() { return static_cast<float>(_unscaledTime); }
    static double PreciseUnscaled() { return _unscaledTime; }
    static float UnscaledDelta() { return _unscaledDelta; }

    static double Real();
    static DateTime LocalNow();
    static DateTime UtcNow();

    static float Scale() { return _scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    static int64_t Frame() { return _frame; }
    /// How far the frame lies past the last physics step, 0 to 1.
    static float StepFraction();

private:
    friend class Engine;

    static void Reset(const Clock* clock);
    static void BeginFrame();
    /// Drops the time that has passed since the last frame.
    static void SkipToPresent();
    static bool BeginPhysicsStep();
    static void EndPhysicsStep() { _isInPhysicsStep = false; }

    static inline const Clock* _clock = nullptr;
    static inline double _lastReading = 0, _scaledTime = 0, _unscaledTime = 0, _physicsTime = 0;
    static inline float _delta = 0, _unscaledDelta = 0, _scale = 1;
    static inline int64_t _frame = 0;
    static inline bool _isInPhysicsStep = false;
};

}  // namespace vantrel
