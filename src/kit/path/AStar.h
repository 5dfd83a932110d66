#pragma once

#include <algorithm>
#include <map>
#include <queue>
#include <vector>

namespace vantrel {

/// The cheapest way through a graph, with both ends; empty when there is none.
///
/// `graph.GetNeighbours(place, buffer)` appends the places one step away. A step costs
/// `costs.Distance(from, to) + costs.Weight(to)`, and `costs.Distance(place, goal)` estimates what remains.
template <class Place, class Graph, class Costs>
std::vector<Place> FindCheapestPath(const Graph& graph, const Costs& costs, Place start, Place goal) {
    struct Visit {
        Place place;
        float cost;
        int cameFrom;
    };
    // Equal estimates go in the order in which they were found, so the result never depends on an address.
    using Estimate = std::pair<float, int>;

    std::vector<Visit> visits{{start, 0, -1}};
    std::map<Place, float> lowestCosts{{start, 0.f}};
    std::priority_queue<Estimate, std::vector<Estimate>, std::greater<>> open;
    open.emplace(0, 0);

    std::vector<Place> neighbours;
    while (!open.empty()) {
        const int index = open.top().second;
        open.pop();
        const Visit visit = visits[index];
        if (visit.cost > lowestCosts.at(visit.place)) continue;
        if (visit.place == goal) {
            std::vector<Place> path;
            for (int i = index; i >= 0; i = visits[i].cameFrom) path.push_back(visits[i].place);
            std::ranges::reverse(path);
            return path;
        }

        neighbours.clear();
        graph.GetNeighbours(visit.place, neighbours);
        for (const Place& next : neighbours) {
            const float cost = visit.cost + costs.Distance(visit.place, next) + costs.Weight(next);
            const auto [known, isNew] = lowestCosts.try_emplace(next, cost);
            if (!isNew && cost >= known->second) continue;
            known->second = cost;
            open.emplace(cost + costs.Distance(next, goal), static_cast<int>(visits.size()));
            visits.push_back({next, cost, index});
        }
    }
    return {};
}

}  // namespace vantrel
