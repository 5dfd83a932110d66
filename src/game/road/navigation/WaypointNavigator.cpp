/*
 * Turns a list of checkpoints into an ordered, directed list of stretches. BuildPath calls
 * FindPath, which looks up the stretches nearest to the first and last checkpoint, chains the
 * stretches between them, gives each a direction with Orient and trims the two ends with Clip.
 * Where consecutive stretches do not meet, ExtendBySearch fills the gap with a search over the
 * waypoints, for which this class supplies the neighbours and WaypointHeuristic the costs.
 */
#include "game/road/navigation/WaypointNavigator.h"

#include "game/road/Waypoint.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointContainerRenderer.h"
#include "kit/path/AStar.h"

namespace vantrel {
namespace {

/// Of a stretch's bound on its distance, as a share of the nearest distance so far.
constexpr float BOUND_MARGIN = 1e-4f;

// The stretch is reversed when the way out is its first waypoint.
WaypointPathContainer Leaving(const Ref<WaypointContainer>& container, const Waypoint& through) {
    return {container, WaypointPathContainer::IsNavigationReversedWithLast(*container, through)};
}

WaypointPathContainer Entering(const Ref<WaypointContainer>& container, const Waypoint& through) {
    return {container, WaypointPathContainer::IsNavigationReversedWithFirst(*container, through)};
}

// Each joint gives the direction of the stretch after it, and the first joint also that of the
// stretch before. In a chain A, B, C, A leaves through its joint with B, B enters there, and C
// enters through its joint with B. A chain of one stretch has no joint and yields nothing.
std::vector<WaypointPathContainer> Orient(const std::vector<Ref<WaypointContainer>>& chain) {
    std::vector<WaypointPathContainer> stretches;
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        const Ref<Waypoint> joint = chain[i]->GetSharedExtremity(*chain[i + 1]);
        if (!joint) {
            Log::Warning("Shared extremity not found");
            continue;
        }
        if (i == 0) stretches.push_back(Leaving(chain[i], *joint));
        stretches.push_back(Entering(chain[i + 1], *joint));
    }
    if (!stretches.empty() && stretches.front().container == chain.back()) stretches.erase(stretches.begin());
    return stretches;
}

// Shares count from the first waypoint even on a reversed stretch, so there the start limits toT
// and the finish fromT. Starting at 0.7 covers 0.7 to 1 forwards, but 0 to 0.7 in reverse. The
// path must not be empty.
void Clip(WaypointPath& path, float startT, float endT) {
    WaypointPathContainer &first = path.navContainers.front(), &last = path.navContainers.back();
    (first.reverse ? first.toT : first.fromT) = startT;
    (last.reverse ? last.fromT : last.toT) = endT;
}

}  // namespace

REGISTER_TYPE(WaypointNavigator);

float WaypointHeuristic::Distance(const Waypoint* x, const Waypoint* y) const {
    if (x == y) return 0;
    const Ref<WaypointContainer> road = x->FindContainerWithOppositeExtremity(*y);
    // Qualified, because the member of the same name hides the free function here.
    return road ? road->length : vantrel::Distance(x->position(), y->position());
}

WaypointNavigator& WaypointNavigator::CreatePath(const Ref<WaypointSystem>& ws, std::span<const Vec3> checkpoints) {
    auto& navigator = Node::Create("Navigation path").Add<WaypointNavigator>();
    navigator.checkpoints.assign(checkpoints.begin(), checkpoints.end());
    navigator._ws = ws;
    return navigator;
}

WaypointNavigator::NearestContainer WaypointNavigator::GetNearestContainer(
    Vec3 position, std::span<const Ref<WaypointContainer>> containers, size_t hint) {
    const Vec2 place = GroundPlane(position);
    NearestContainer nearest;
    float nearestSquared = std::numeric_limits<float>::infinity();
    size_t nearestIndex = containers.size();
    if (hint >= containers.size()) hint = 0;
    for (size_t n = 0; n < containers.size(); ++n) {
        // Goes round from the hint: with five containers and a hint of 3 the order is 3, 4, 0, 1,
        // 2. An empty list never gets here, so the remainder has no zero divisor.
        const size_t index = (hint + n) % containers.size();
        const Ref<WaypointContainer>& container = containers[index];
        // No part of a stretch is further from its two ends together than it is long. The margin keeps the rounding
        // of that bound from passing over a stretch that the order of the search would have let win.
        if (container->waypoints.size() < 2) continue;
        Vec2 from = GroundPlane(container->waypoints.front()->position());
        const float viaPlace =
            Distance(from, place) + Distance(place, GroundPlane(container->waypoints.back()->position()));
        // The least distance at which the stretch could lie. With 100 m of length and ends 150 and
        // 130 m away it is (280 - 100) / 2 = 90 m, so it is passed over once something is known at
        // 50 m. The first candidate is compared with infinity and is always measured.
        if (Square(std::max(viaPlace - container->lengthOnFloor, 0.f) / 2) > nearestSquared * (1 + BOUND_MARGIN))
            continue;

        float walked = 0;
        for (size_t i = 1; i < container->waypoints.size(); ++i) {
            const Vec2 to = GroundPlane(container->waypoints[i]->position());
            const Vec2 closest = GetClosestPointOnLineSegment(from, to, place);
            const float squared = LengthSquared(closest - place);
            // On a tie the lower index wins, whatever the order of the search, so the hint cannot
            // change the result.
            if (squared < nearestSquared || (squared == nearestSquared && index < nearestIndex)) {
                nearestSquared = squared;
                nearestIndex = index;
                nearest = {container,
                           {closest.x, 0, closest.y},
                           (walked + Distance(from, closest)) / container->lengthOnFloor};
            }
            // Adds the length of the segment and moves on to its end in one step.
            walked += Distance(std::exchange(from, to), to);
        }
    }
    return nearest;
}

// Projects p onto the line: from (0, 0) to (10, 0), the point (4, 3) gives 40 / 100 = 0.4 and so
// (4, 0). Equal ends are caught first, since their squared length would be a zero divisor.
Vec2 WaypointNavigator::GetClosestPointOnLineSegment(Vec2 a, Vec2 b, Vec2 p) {
    return a == b ? a : Lerp(a, b, Dot(b - a, p - a) / LengthSquared(b - a));
}

Ref<WaypointContainer> WaypointNavigator::GetLinkContainerBetweenContainers(
    const WaypointContainer& c1, const WaypointContainer& c2, std::span<const Ref<WaypointContainer>> containers) {
    for (const Ref<WaypointContainer>& link : containers) {
        if (link != &c1 && link != &c2 && link->GetSharedExtremity(c1) && link->GetSharedExtremity(c2)) return link;
    }
    return nullptr;
}

int WaypointNavigator::Count() const {
    return static_cast<int>(std::ranges::count_if(
        _ws->waypoints, [](const Ref<Waypoint>& waypoint) { return !waypoint->GetNeighbourWaypoints().empty(); }));
}

// Keeps what the buffer already holds. Two stretches between the same waypoints add the same
// neighbour twice.
int WaypointNavigator::GetNeighbours(const Waypoint* node, std::vector<const Waypoint*>& buffer) const {
    const size_t before = buffer.size();
    for (const Ref<WaypointContainer>& container : node->containers) {
        if (const Ref<Waypoint> opposite = container->GetOppositeExtremity(*node)) buffer.push_back(opposite.Get());
    }
    return static_cast<int>(buffer.size() - before);
}

void WaypointNavigator::BuildPath() {
    _isResolved = true;
    if (_ws && checkpoints.size() >= 2) {
        _currentPath = FindPath();
        // Clears the colours of an earlier path from all the roads; whoever follows the new one
        // colours it afresh.
        for (const Ref<WaypointContainer>& container : _ws->containers) {
            if (container->containerRenderer) container->containerRenderer->SetVisited();
        }
    }
    if (!_currentPath) Log::Warning("[WaypointNavigator] No path leads through the {} checkpoints", checkpoints.size());
}

// Needs a road system and at least two checkpoints, which BuildPath checks.
std::shared_ptr<WaypointPath> WaypointNavigator::FindPath() const {
    const NearestContainer start = GetNearestContainer(checkpoints.front(), _ws->containers);
    const NearestContainer end = GetNearestContainer(checkpoints.back(), _ws->containers);
    if (!start.container || !end.container) return nullptr;

    auto path = std::make_shared<WaypointPath>();
    if (start.container == end.container) {
        // The way runs from the start towards the finish; the end nearer the finish may lie behind the start.
        const bool isBackwards = end.t != start.t
                                     ? end.t < start.t
                                     : WaypointPathContainer::IsNavigationReversedWithLast(
                                           *start.container, *start.container->GetNearestExtremity(checkpoints.back()));
        path->navContainers = {WaypointPathContainer{start.container, isBackwards}};
        return path;
    }

    const bool areNeighbours = static_cast<bool>(start.container->GetSharedExtremity(*end.container));
    path->navContainers =
        Orient(areNeighbours ? Chain{start.container, end.container} : ChainThroughCheckpoints(start.container));
    if (path->navContainers.empty()) return nullptr;
    Clip(*path, start.t, end.t);
    return path;
}

// Neighbouring checkpoints on one stretch add it once. The nearest stretch is used unchecked,
// because FindPath has already found one in the same list, so a later lookup finds one too.
WaypointNavigator::Chain WaypointNavigator::ChainThroughCheckpoints(const Ref<WaypointContainer>& first) const {
    Chain chain{first};
    Ref<WaypointContainer> previous = first;
    for (size_t k = 1; k < checkpoints.size(); ++k) {
        const Ref<WaypointContainer> nearest = GetNearestContainer(checkpoints[k], _ws->containers).container;
        if (nearest == previous) continue;
        if (previous->GetSharedExtremity(*nearest)) {
            chain.push_back(nearest);
        } else {
            ExtendBySearch(chain, nearest, checkpoints[k]);
        }
        previous = nearest;
    }
    return chain;
}

void WaypointNavigator::ExtendBySearch(Chain& chain, const Ref<WaypointContainer>& target, Vec3 checkpoint) const {
    const Ref<Waypoint> entry = chain.size() < 2 ? nullptr : chain.back()->GetSharedExtremity(*chain[chain.size() - 2]);
    // Goes on from the far end of the last stretch, so that the route runs through it instead of
    // turning back where it came in. A chain of one has no entry yet and takes the end nearer the
    // checkpoint.
    const Ref<Waypoint> from =
        entry ? chain.back()->GetOppositeExtremity(*entry) : chain.back()->GetNearestExtremity(checkpoint);
    const std::vector<const Waypoint*> nodes = FindCheapestPath<const Waypoint*>(
        *this, WaypointHeuristic(), from.Get(), target->GetNearestExtremity(checkpoint).Get());
    // The chain stays as it was when the search brings no step.
    if (nodes.size() < 2) return Log::Warning("No result found");

    // The search may begin along the chain's last stretch or finish along the target; neither may
    // be listed twice in a row.
    const auto append = [&](const Ref<WaypointContainer>& container) {
        if (container != chain.back()) chain.push_back(container);
    };
    for (size_t i = 1; i < nodes.size(); ++i) append(nodes[i - 1]->FindContainerWithOppositeExtremity(*nodes[i]));
    append(target);
}

}  // namespace vantrel
