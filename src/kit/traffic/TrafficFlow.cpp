#include "kit/traffic/TrafficFlow.h"

namespace vantrel {
namespace {

/// M/s².
constexpr float ACCELERATION = 2.6f, HARDEST_BRAKING = 9;
/// The distance that a driver keeps: metres at rest, and seconds on top of that.
constexpr float STANDING_GAP = 2, HEADWAY = 1.1f;
/// Metres.
constexpr float MERGING_LEAD = 10;
constexpr float BLINKING_DISTANCE = 35, ROOM_TO_APPEAR = 14, SIDE_MARGIN = 0.35f, PROBE_STEP = 0.5f;
/// M/s.
constexpr float STANDING_SPEED = 0.3f, FLOWING_SPEED = 4;
/// Going round what stands in a lane. Metres: where it waits behind it, how near it must be, how far from the road's
/// edge it keeps, how much clearer it passes than it follows, how long it takes to pull back in, and how much further
/// than they need to stop those who come its way must be. Seconds: how long it waits first.
constexpr float STANDING_ROOM = 4, BLOCKING_REACH = 9, EDGE_MARGIN = 0.3f, PASSING_MARGIN = 0.3f, RETURN_LENGTH = 8,
                ONCOMING_MARGIN = 1, OFFSET_STEP = 0.25f;
constexpr float GO_ROUND_DELAY = 2;
/// M/s²: the braking with which a driver still makes way for one that waits to go round.
constexpr float YIELDING_BRAKING = 4.5f;
/// M/s: the most for swerving, and the least that counts as moving for something in the way.
constexpr float SWERVE_SPEED = 4, STILL_SPEED = 0.5f;
/// A road, its crossing and the next road.
constexpr int LANES_IN_VIEW = 3;

/// Within it, a driver can still stop for one that waits to go round.
float YieldingDistance(float speed) {
    return speed / 2 + Square(speed) / (2 * YIELDING_BRAKING);
}

/// Within it, what lies ahead begins to matter.
float Foresight(float speed) {
    return 12 + 2 * speed + Square(speed) / (2 * LaneNetwork::BRAKING);
}

/// Within it, a driver takes its place in the queue for the next crossing: near enough to hold that crossing only
/// briefly, and far enough to slow down for the line if it has to wait.
float CommitDistance(const TrafficDriver& driver) {
    return driver.halfSize.y + 3 + driver.speed / 2 + Square(driver.speed) / (2 * LaneNetwork::BRAKING);
}

/// How far `position` lies outside the room that an obstacle takes from a vehicle that is `halfWidth` across.
float ClearanceOf(Vec3 position, const TrafficObstacle& obstacle, float halfWidth) {
    const Vec2 extent = obstacle.halfSize + (halfWidth + SIDE_MARGIN);
    const Vec3 forward = Normalize(Flatten(obstacle.forward)), right = Cross(UP, forward);
    const Vec3 offset = position - obstacle.position;
    const Vec3 outside =
        glm::abs(Vec3(Dot(offset, right), offset.y, Dot(offset, forward))) - Vec3(extent.x, 3, extent.y);
    return std::max({outside.x, outside.y, outside.z});
}

Vec3 RightOf(const LanePoint& point) {
    return Normalize(Cross(UP, Flatten(point.forward)));
}

/// The acceleration that suits a gap: none at the distance that it likes, and hard braking when closing in.
float Follow(float speed, float gap, float speedAhead) {
    const float closing = speed * (speed - speedAhead) / (2 * std::sqrt(ACCELERATION * LaneNetwork::BRAKING));
    const float liked = STANDING_GAP + std::max(speed * HEADWAY + closing, 0.f);
    return ACCELERATION * (1 - Square(liked / std::max(gap, 0.01f)));
}

}  // namespace

float TrafficSwerve::OffsetAt(float distance) const {
    if (distance <= from || distance >= in) return 0;
    if (distance < out) return offset * SmoothStep(from, out, distance);
    return distance <= back ? offset : offset * (1 - SmoothStep(back, in, distance));
}

float TrafficSwerve::SlopeAt(float distance) const {
    constexpr float STEP = 0.25f;
    return (OffsetAt(distance + STEP) - OffsetAt(distance - STEP)) / (2 * STEP);
}

bool TrafficFlow::HasRoomAt(int lane, float distance) const {
    const float room = ROOM_TO_APPEAR + _network[lane].speedLimit * HEADWAY;
    const Vec3 position = _network[lane].At(distance).position;
    return std::ranges::none_of(_drivers, [&](const auto& other) {
        const bool sharesLane =
            other->lane == lane || (other->heldCrossing >= 0 && _network[other->heldCrossing].next[0] == lane);
        return sharesLane && Distance(Ahead(*other, 0).position, position) < room;
    });
}

std::shared_ptr<TrafficDriver> TrafficFlow::Add(TrafficDriver driver) {
    const Lane& lane = _network[driver.lane];
    const float toStopLine = std::max(lane.length - driver.distance - driver.halfSize.y, 0.f);
    driver.speed =
        std::min(lane.At(driver.distance).speed * driver.haste, std::sqrt(LaneNetwork::BRAKING * toStopLine));
    ChooseNextLane(driver);
    // Nobody may keep a crossing from the others while stuck behind a newcomer who has to wait for them.
    for (const auto& other : _drivers) {
        if (other->lane != driver.lane || other->distance > driver.distance) continue;
        other->ticket = 0;
        if (other->heldCrossing == other->nextLane) other->heldCrossing = -1;
    }
    return _drivers.emplace_back(std::make_shared<TrafficDriver>(driver));
}

void TrafficFlow::ChooseNextLane(TrafficDriver& driver) {
    const std::vector<int>& ways = _network[driver.lane].next;
    // The faster the road, the more of the traffic keeps to it.
    const auto appeal = [&](int way) {
        return std::pow(_network[way].speedLimit, 3.f) * (_network[way].blinker == Blinker::Off ? 2.f : 1.f);
    };
    float total = 0;
    for (const int way : ways) {
        total += appeal(way);
        if (_random.Value() * total <= appeal(way)) driver.nextLane = way;
    }
}

void TrafficFlow::Step(float delta, std::span<const TrafficObstacle> obstacles) {
    std::erase_if(_drivers, [](const auto& driver) { return driver->hasLeft; });
    GrantCrossings();
    MarkCorridors();
    for (const auto& driver : _drivers) {
        const Plan plan = ChooseAcceleration(*driver, obstacles);
        driver->acceleration = plan.acceleration;
        ConsiderGoingRound(*driver, plan, delta);
    }
    for (const auto& driver : _drivers) Move(*driver, delta);
}

void TrafficFlow::Move(TrafficDriver& driver, float delta) {
    driver.speed = std::max(driver.speed + driver.acceleration * delta, 0.f);
    driver.distance += driver.speed * delta;
    driver.standingDuration = driver.speed < STANDING_SPEED ? driver.standingDuration + delta : 0;

    const Lane& lane = _network[driver.lane];
    if (driver.swerve && driver.distance >= driver.swerve->in) driver.swerve.reset();
    if (driver.distance >= lane.length) {
        driver.distance -= lane.length;
        driver.swerve.reset();
        driver.lane = driver.nextLane;
        // Even if it could not stop for the line, the others have to know that it is there.
        if (!lane.IsCrossing()) driver.heldCrossing = driver.lane;
        driver.ticket = 0;
        ChooseNextLane(driver);
    }
    const bool isBeyondCrossing = driver.heldCrossing != driver.lane && driver.heldCrossing != driver.nextLane;
    if (isBeyondCrossing && driver.distance > driver.halfSize.y) driver.heldCrossing = -1;
}

void TrafficFlow::GrantCrossings() {
    std::vector<TrafficDriver*> queue;
    for (const auto& driver : _drivers) {
        const Lane& lane = _network[driver->lane];
        if (lane.IsCrossing() || driver->heldCrossing >= 0) continue;
        if (driver->ticket == 0 && lane.length - driver->distance < CommitDistance(*driver) && IsAtHeadOfQueue(*driver))
            driver->ticket = ++_lastTicket;
        if (driver->ticket != 0 && HasRoomBeyond(*driver)) queue.push_back(driver.get());
    }
    if (queue.empty()) return;
    std::ranges::sort(queue, {}, &TrafficDriver::ticket);

    // A crossing is free for another once whoever holds one in its way has passed the part of it that comes close.
    std::vector<Claim> claims;
    for (const auto& driver : _drivers) {
        if (driver->heldCrossing >= 0) claims.push_back({driver->heldCrossing, TailAlongHeldCrossing(*driver)});
    }
    for (TrafficDriver* driver : queue) {
        if (!IsClaimed(driver->nextLane, claims)) driver->heldCrossing = driver->nextLane;
        claims.push_back({driver->nextLane, -INFINITY});
    }
}

float TrafficFlow::TailAlongHeldCrossing(const TrafficDriver& driver) const {
    const Lane& crossing = _network[driver.heldCrossing];
    const float tail = driver.distance - driver.halfSize.y;
    if (driver.lane == driver.heldCrossing) return tail;
    return driver.lane == crossing.next[0] ? crossing.length + tail : -INFINITY;
}

bool TrafficFlow::IsClaimed(int crossing, std::span<const Claim> claims) const {
    const Lane& wanted = _network[crossing];
    return std::ranges::any_of(claims, [&](const Claim& claim) {
        const Lane& held = _network[claim.crossing];
        const auto conflict = std::ranges::find(held.conflicts, crossing);
        if (conflict == held.conflicts.end()) return false;
        // Into the same road, the newcomer only has to be far enough behind to follow.
        if (held.next[0] == wanted.next[0]) return held.length - claim.tail > wanted.length - MERGING_LEAD;
        return claim.tail <= held.conflictEnds[conflict - held.conflicts.begin()];
    });
}

bool TrafficFlow::IsAtHeadOfQueue(const TrafficDriver& driver) const {
    return std::ranges::none_of(_drivers, [&](const auto& other) {
        return other->lane == driver.lane && other->distance > driver.distance &&
               other->heldCrossing != other->nextLane;
    });
}

bool TrafficFlow::HasRoomBeyond(const TrafficDriver& driver) const {
    const int exit = _network[driver.nextLane].next[0];
    float room = _network[exit].length, needed = 2 * driver.halfSize.y;
    bool isEmpty = true;
    for (const auto& other : _drivers) {
        const bool isComing =
            other->lane != exit && other->heldCrossing >= 0 && _network[other->heldCrossing].next[0] == exit;
        if (!isComing && other->lane != exit) continue;
        isEmpty = false;
        if (!isComing && other->speed < FLOWING_SPEED) {
            room = std::min(room, other->distance - other->halfSize.y - STANDING_GAP);
        } else if (isComing) {
            needed += 2 * other->halfSize.y + STANDING_GAP;
        }
    }
    return isEmpty || needed <= room;
}

int TrafficFlow::LaneAfter(const TrafficDriver& driver, int lane) const {
    if (lane == driver.lane) return driver.nextLane;
    return _network[lane].IsCrossing() ? _network[lane].next[0] : -1;
}

LanePoint TrafficFlow::Ahead(const TrafficDriver& driver, float metres) const {
    int lane = driver.lane;
    float distance = driver.distance + metres;
    for (int i = 1; i < LANES_IN_VIEW && distance > _network[lane].length && LaneAfter(driver, lane) >= 0; ++i) {
        distance -= _network[lane].length;
        lane = LaneAfter(driver, lane);
    }
    LanePoint point = _network[lane].At(distance);
    if (lane == driver.lane && driver.swerve) {
        const Vec3 right = RightOf(point);
        point.position += right * driver.swerve->OffsetAt(distance);
        point.forward = Normalize(point.forward + right * driver.swerve->SlopeAt(distance));
    }
    return point;
}

TrafficFlow::Plan TrafficFlow::ChooseAcceleration(const TrafficDriver& driver,
                                                  std::span<const TrafficObstacle> obstacles) const {
    const float foresight = Foresight(driver.speed);
    float allowed = Ahead(driver, driver.speed / 2).speed;
    if (driver.swerve) allowed = std::min(allowed, SWERVE_SPEED);
    Plan plan{.acceleration = ACCELERATION};
    const auto stayBehind = [&](Gap gap) {
        plan.acceleration = std::min(plan.acceleration, Follow(driver.speed, gap.metres, gap.speed));
        plan.nearestGap = std::min(plan.nearestGap, gap.metres);
    };

    // From its nose to where each lane of its way starts.
    float start = -driver.distance - driver.halfSize.y;
    for (int index = driver.lane, i = 0; i < LANES_IN_VIEW && index >= 0 && start < foresight; ++i) {
        const Lane& lane = _network[index];
        if (i > 0)
            allowed = std::min(allowed, std::sqrt(Square(lane.points[0].speed) +
                                                  2 * LaneNetwork::BRAKING * std::max(start - driver.speed / 2, 0.f)));
        for (const auto& other : _drivers) {
            const Lane& otherLane = _network[other->lane];
            const bool isInTheWay = other->lane == index || (lane.IsCrossing() && otherLane.from == lane.from);
            const bool isAhead = i > 0 || other->distance > driver.distance;
            if (isInTheWay && isAhead && other.get() != &driver)
                stayBehind({start + other->distance - other->halfSize.y, other->speed});
            // One that comes from another road into the same one is ahead while it is nearer to where they meet.
            const bool merges = lane.IsCrossing() && otherLane.IsCrossing() && other->lane != index &&
                                otherLane.next[0] == lane.next[0] && otherLane.from != lane.from;
            const float gapAtMerge = start + lane.length - (otherLane.length - other->distance) - other->halfSize.y;
            if (merges && gapAtMerge > -2 * other->halfSize.y &&
                otherLane.length - other->distance < start + lane.length)
                stayBehind({gapAtMerge, other->speed});
        }

        start += lane.length;
        index = LaneAfter(driver, index);
        if (!lane.IsCrossing() && (index < 0 || index != driver.heldCrossing) && start < foresight) {
            stayBehind({start + STANDING_GAP / 2, 0});
            break;
        }
    }

    for (const Corridor& corridor : _corridors) {
        if (corridor.driver == &driver || corridor.driver->lane == driver.lane) continue;
        const std::optional<Gap> gap = GapTo(driver, corridor.room);
        const bool canStop = gap && gap->metres >= YieldingDistance(driver.speed);
        if (gap && (!corridor.isAwaited || canStop)) stayBehind(*gap);
    }
    // Out of its lane, it gives way to all the others.
    for (const auto& other : _drivers) {
        if (!driver.swerve || other->lane == driver.lane) continue;
        if (const std::optional<Gap> gap = GapTo(driver, BodyOf(*other))) stayBehind(*gap);
    }

    for (const TrafficObstacle& obstacle : obstacles) {
        const std::optional<Gap> gap = GapTo(driver, obstacle);
        if (!gap) continue;
        // It waits further back from what stands still, to have room to go round it.
        const float room = STANDING_ROOM * (1 - Saturate(gap->speed / FLOWING_SPEED));
        plan.acceleration = std::min(plan.acceleration, Follow(driver.speed, gap->metres - room, gap->speed));
        if (gap->metres < plan.obstacleGap) {
            plan.obstacleGap = gap->metres;
            plan.obstacle = &obstacle;
        }
    }
    plan.acceleration =
        Clamp(std::min(plan.acceleration, 2 * (allowed * driver.haste - driver.speed)), -HARDEST_BRAKING, ACCELERATION);
    return plan;
}

std::optional<TrafficFlow::Gap> TrafficFlow::GapTo(const TrafficDriver& driver, const TrafficObstacle& obstacle) const {
    const float reach = Foresight(driver.speed);
    for (float metres = driver.halfSize.y; metres < reach;) {
        const LanePoint point = Ahead(driver, metres);
        const float clearance = ClearanceOf(point.position, obstacle, driver.halfSize.x);
        if (clearance <= 0.05f)
            return Gap{metres - driver.halfSize.y, std::max(Dot(obstacle.velocity, point.forward), 0.f)};
        metres += std::max(clearance, PROBE_STEP);
    }
    return std::nullopt;
}

void TrafficFlow::ConsiderGoingRound(TrafficDriver& driver, const Plan& plan, float delta) {
    const bool isHeldUp = driver.speed < STANDING_SPEED && plan.obstacle && plan.obstacleGap < plan.nearestGap &&
                          plan.obstacleGap < BLOCKING_REACH && Length(plan.obstacle->velocity) < STILL_SPEED;
    driver.blockedDuration = isHeldUp ? driver.blockedDuration + delta : 0;
    if (driver.swerve) return;
    std::optional<TrafficSwerve> swerve;
    if (driver.blockedDuration >= GO_ROUND_DELAY) swerve = WayRound(driver, *plan.obstacle, plan.obstacleGap);
    if (!swerve) {
        driver.awaitedSwerve.reset();
        return;
    }
    // Once it has asked, those who can still stop leave it a gap, so that a steady stream cannot hold it up for good.
    if (!driver.awaitedSwerve) driver.request = ++_lastRequest;
    driver.awaitedSwerve = swerve;
    if (IsAnyoneComing(driver, CorridorOf(driver, *swerve))) return;
    // Those that go round from the other side pass one at a time, in the order in which they asked; from the same
    // lane, one after the other.
    const Lane& lane = _network[driver.lane];
    for (const Corridor& corridor : _corridors) {
        if (corridor.driver->lane == driver.lane) continue;
        if (corridor.isAwaited && corridor.driver->request > driver.request) continue;
        for (float distance = swerve->from; distance <= swerve->in; distance += 2 * PROBE_STEP) {
            const LanePoint point = lane.At(distance);
            const Vec3 place = point.position + RightOf(point) * swerve->OffsetAt(distance);
            if (ClearanceOf(place, corridor.room, driver.halfSize.x) <= 0) return;
        }
    }
    driver.swerve = swerve;
    driver.awaitedSwerve.reset();
}

std::optional<TrafficSwerve> TrafficFlow::WayRound(const TrafficDriver& driver, const TrafficObstacle& obstacle,
                                                   float gap) const {
    const Lane& lane = _network[driver.lane];
    if (lane.IsCrossing()) return std::nullopt;
    const auto clearance = [&](float distance, float offset) {
        const LanePoint point = lane.At(distance);
        return ClearanceOf(point.position + RightOf(point) * offset, obstacle, driver.halfSize.x);
    };
    const float nearFace = driver.distance + driver.halfSize.y + gap;
    float farFace = nearFace;
    while (farFace < lane.length && clearance(farFace, 0) <= 0.05f) farFace += PROBE_STEP;
    const float back = farFace + driver.halfSize.y, in = back + RETURN_LENGTH;
    // It has to be back in its lane before the junction.
    if (in + driver.halfSize.y > lane.length) return std::nullopt;

    // Into the other way's lanes only when its own have no room.
    std::optional<float> best;
    for (const Vec2 room : {lane.ownRoom, lane.room}) {
        for (const float side : {-1.f, 1.f}) {
            const float reach = (side < 0 ? room.x : room.y) - driver.halfSize.x - EDGE_MARGIN;
            for (float metres = OFFSET_STEP; metres <= reach && (!best || metres < std::abs(*best));
                 metres += OFFSET_STEP) {
                bool isClear = true;
                for (float distance = nearFace - 1; distance <= farFace + 1 && isClear; distance += PROBE_STEP)
                    isClear = clearance(distance, side * metres) > PASSING_MARGIN;
                if (isClear) best = side * metres;
            }
        }
        if (best) break;
    }
    if (!best) return std::nullopt;
    const TrafficSwerve swerve{*best, driver.distance, nearFace - PROBE_STEP, back, in};

    // Nor may it run into those that stand beside it.
    for (const auto& other : _drivers) {
        if (other->lane == driver.lane || other->speed >= STANDING_SPEED) continue;
        const TrafficObstacle body = BodyOf(*other);
        for (float distance = swerve.from; distance <= swerve.in; distance += PROBE_STEP) {
            const LanePoint point = lane.At(distance);
            const Vec3 place = point.position + RightOf(point) * swerve.OffsetAt(distance);
            if (ClearanceOf(place, body, driver.halfSize.x) <= PASSING_MARGIN) return std::nullopt;
        }
    }
    return swerve;
}

bool TrafficFlow::IsAnyoneComing(const TrafficDriver& driver, const TrafficObstacle& corridor) const {
    // The others stop for it, as soon as it asks, if they can.
    return std::ranges::any_of(_drivers, [&](const auto& other) {
        if (other->lane == driver.lane || other->speed < STANDING_SPEED) return false;
        const std::optional<Gap> gap = GapTo(*other, corridor);
        return gap && gap->metres < YieldingDistance(other->speed) + ONCOMING_MARGIN;
    });
}

void TrafficFlow::MarkCorridors() {
    _corridors.clear();
    for (const auto& driver : _drivers) {
        if (driver->swerve) _corridors.push_back({driver.get(), CorridorOf(*driver, *driver->swerve), false});
        if (driver->awaitedSwerve)
            _corridors.push_back({driver.get(), CorridorOf(*driver, *driver->awaitedSwerve), true});
    }
}

TrafficObstacle TrafficFlow::CorridorOf(const TrafficDriver& driver, const TrafficSwerve& swerve) const {
    const Lane& lane = _network[driver.lane];
    const LanePoint from = Ahead(driver, 0), to = lane.At(swerve.in);
    const Vec3 along = Flatten(to.position - from.position);
    return {.position = Mix(from.position, to.position, 0.5f) + RightOf(lane.At(swerve.back)) * swerve.offset / 2.f,
            .forward = Length(along) > 0.1f ? Normalize(along) : from.forward,
            .velocity = {},
            .halfSize = {driver.halfSize.x + std::abs(swerve.offset) / 2, Length(along) / 2 + driver.halfSize.y}};
}

TrafficObstacle TrafficFlow::BodyOf(const TrafficDriver& driver) const {
    const LanePoint point = Ahead(driver, 0);
    return {point.position, point.forward, point.forward * driver.speed, driver.halfSize};
}

Blinker TrafficFlow::BlinkerOf(const TrafficDriver& driver) const {
    if (driver.swerve) {
        const bool isPullingOut = driver.distance < driver.swerve->back;
        return (driver.swerve->offset < 0) == isPullingOut ? Blinker::Left : Blinker::Right;
    }
    const Lane& lane = _network[driver.lane];
    if (lane.IsCrossing()) return lane.blinker;
    return lane.length - driver.distance < BLINKING_DISTANCE ? _network[driver.nextLane].blinker : Blinker::Off;
}

}  // namespace vantrel
