#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Random.h"
#include "kit/traffic/LaneNetwork.h"

namespace vantrel {

/// A way round something that stands in a lane, in metres along that lane: out to `offset` to the right of the lane's
/// middle (to the left when it is negative) between `from` and `out`, and back between `back` and `in`.
struct TrafficSwerve {
    float offset = 0;
    float from = 0, out = 0, back = 0, in = 0;

    float OffsetAt(float distance) const;
    /// Metres sideways for each metre along.
    float SlopeAt(float distance) const;
};

/// Where one vehicle means to be. Distances are metres along its lane, to its middle.
struct TrafficDriver {
    int lane = 0;
    float distance = 0;
    float speed = 0;
    Vec2 halfSize{0.9f, 2.2f};  ///< Across and along.
    float haste = 1;            ///< Its share of the speed that a lane allows.
    bool hasLeft = false;       ///< Set it to take the driver out of the flow.

    float acceleration = 0;
    float standingDuration = 0;  ///< Seconds.
    int nextLane = -1;
    int heldCrossing = -1;      ///< From when it may enter until its tail has left.
    int64_t ticket = 0;         ///< Its place in the queue for the next crossing; 0 before it has joined that.
    float blockedDuration = 0;  ///< Seconds for which something that takes no part in the flow has held it up.
    std::optional<TrafficSwerve> swerve;
    std::optional<TrafficSwerve> awaitedSwerve;  ///< The way round that it waits to take.
    int64_t request = 0;                         ///< When it asked for that, in turn with the others.
};

/// Something on the road that takes no part in the flow.
struct TrafficObstacle {
    Vec3 position;
    Vec3 forward;
    Vec3 velocity;
    Vec2 halfSize;
};

/// Moves drivers along their lanes. Each keeps its distance from whatever is ahead, and they cross a junction in the
/// order in which they came, as many at once as have room and do not meet.
class TrafficFlow {
public:
    TrafficFlow(LaneNetwork network, uint64_t seed) : _network(std::move(network)), _random(seed) {}

    const LaneNetwork& Network() const { return _network; }

    /// Whether a vehicle could appear there without troubling another.
    bool HasRoomAt(int lane, float distance) const;
    /// It starts at the speed of its lane, which must lead somewhere.
    std::shared_ptr<TrafficDriver> Add(TrafficDriver driver);
    void Step(float delta, std::span<const TrafficObstacle> obstacles);

    /// On its way, that many metres on.
    LanePoint Ahead(const TrafficDriver& driver, float metres) const;
    Blinker BlinkerOf(const TrafficDriver& driver) const;

private:
    /// What a driver has to stay behind.
    struct Gap {
        float metres;
        float speed;
    };
    /// How a driver means to go on, and what holds it up.
    struct Plan {
        float acceleration = 0;
        float nearestGap = INFINITY;   ///< Metres to whatever else is ahead.
        float obstacleGap = INFINITY;  ///< Metres to the nearest obstacle ahead.
        const TrafficObstacle* obstacle = nullptr;
    };
    /// The room that a swerving driver needs, for the others to keep out of.
    struct Corridor {
        const TrafficDriver* driver;
        TrafficObstacle room;
        bool isAwaited;  ///< Kept clear only by those who can still stop before it.
    };

    void ChooseNextLane(TrafficDriver& driver);
    void Move(TrafficDriver& driver, float delta);

    /// A crossing that a driver holds or waits for, and how far its tail has gone along it.
    struct Claim {
        int crossing;
        float tail;
    };

    void GrantCrossings();
    float TailAlongHeldCrossing(const TrafficDriver& driver) const;
    bool IsClaimed(int crossing, std::span<const Claim> claims) const;
    bool IsAtHeadOfQueue(const TrafficDriver& driver) const;
    bool HasRoomBeyond(const TrafficDriver& driver) const;

    /// The lane after `lane` on its way, as far as that is settled; else -1.
    int LaneAfter(const TrafficDriver& driver, int lane) const;
    Plan ChooseAcceleration(const TrafficDriver& driver, std::span<const TrafficObstacle> obstacles) const;
    std::optional<Gap> GapTo(const TrafficDriver& driver, const TrafficObstacle& obstacle) const;

    /// Once something that stands still has held a driver up for a while, it swerves round if the road has room and
    /// nobody comes the other way.
    void ConsiderGoingRound(TrafficDriver& driver, const Plan& plan, float delta);
    std::optional<TrafficSwerve> WayRound(const TrafficDriver& driver, const TrafficObstacle& obstacle,
                                          float gap) const;
    /// Whether another driver could not stop before that room.
    bool IsAnyoneComing(const TrafficDriver& driver, const TrafficObstacle& corridor) const;
    void MarkCorridors();
    TrafficObstacle CorridorOf(const TrafficDriver& driver, const TrafficSwerve& swerve) const;
    TrafficObstacle BodyOf(const TrafficDriver& driver) const;

    LaneNetwork _network;
    Random _random;
    std::vector<std::shared_ptr<TrafficDriver>> _drivers;
    std::vector<Corridor> _corridors;
    int64_t _lastTicket = 0, _lastRequest = 0;
};

}  // namespace vantrel
