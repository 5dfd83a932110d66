#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

struct LayerSet;

enum class Blinker { Off, Left, Right, Both };

struct LanePoint {
    Vec3 position;
    Vec3 forward = FORWARD;
    Vec3 up = UP;
    float speed = 0;  ///< M/s: the most that the limit, the bend and the bends ahead allow.
};

/// One way along a road, or through a junction from one such lane to another.
struct Lane {
    std::vector<LanePoint> points;  ///< Evenly spaced.
    float length = 0;
    float speedLimit = 0;   ///< M/s.
    Vec2 room;              ///< Metres from its middle to the edges of its road, on its left and on its right.
    Vec2 ownRoom;           ///< The same, to the edges of the part of its road that runs its way.
    std::vector<int> next;  ///< A crossing has exactly one.

    int from = -1;  ///< The lane that a crossing leaves.
    Blinker blinker = Blinker::Off;
    std::vector<int> conflicts;  ///< The crossings that cannot be in use together with this one.
    /// For each of `conflicts`, the metres along this crossing beyond which it keeps clear of that one.
    std::vector<float> conflictEnds;

    bool IsCrossing() const { return from >= 0; }
    /// `distance` is limited to the lane.
    LanePoint At(float distance) const;
};

/// Where traffic may drive. Add the lanes and the crossings, then `Finish`.
class LaneNetwork {
public:
    /// M/s², what a driver plans with.
    static constexpr float BRAKING = 2.6f, CORNERING = 3;

    /// Each returns the new lane's index. `line` has at least two points.
    int AddLane(std::span<const Vec3> line, float speedLimit, Vec2 room = {}, Vec2 ownRoom = {});
    int AddCrossing(int from, int to, std::span<const Vec3> line, Blinker blinker);
    /// Lays the lanes onto the ground, closes every way that leads only to a dead end, and finds the conflicts.
    void Finish(LayerSet ground);

    const std::vector<Lane>& Lanes() const { return _lanes; }
    const Lane& operator[](int index) const { return _lanes[index]; }

private:
    void CloseDeadEnds();
    void FindConflicts();

    std::vector<Lane> _lanes;
};

}  // namespace vantrel
