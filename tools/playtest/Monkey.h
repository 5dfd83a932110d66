#pragma once

#include "engine/math/Random.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

/// Taps, drags, drives, presses back and leaves the game at random. The same seed gives the same run.
class Monkey {
public:
    explicit Monkey(GameDriver& game) : _game(game), _random(game.GetOptions().seed) {}

    /// Throws `PlayError` at the first logged error, or on a screen that offers nothing for too long.
    void Play(double seconds);

private:
    void TapControl();
    void TapAnywhere() { Stroke(AnyPoint(), {}); }
    void Drag();
    void Drive();
    void PressKey();
    void VisitMarker();
    void Leave();
    void Resize();
    void Idle() { _game.RunFor(_random.Between(0, 2)); }

    void Stroke(Vec2 from, Vec2 movement);
    void Hold(const std::vector<Key>& keys, float seconds);
    Vec2 AnyPoint();

    template <class List>
    auto Pick(const List& list) {
        return list[_random.Integer(0, static_cast<int>(std::size(list)))];
    }

    GameDriver& _game;
    Random _random;
};

/// A number that stands for where every node is, what is shown and what is saved.
uint64_t GameFingerprint();

}  // namespace vantrel
