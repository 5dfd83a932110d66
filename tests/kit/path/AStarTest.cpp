#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "kit/path/AStar.h"

namespace vantrel {
namespace {

/// Places on a line, joined by links that each have a length; the estimate is the distance along the line.
struct Links {
    std::multimap<int, std::pair<int, float>> links;
    std::map<int, float> weights;

    void Join(int a, int b, float length) {
        links.insert({a, {b, length}});
        links.insert({b, {a, length}});
    }
    void GetNeighbours(int place, std::vector<int>& buffer) const {
        for (auto [from, to] = links.equal_range(place); from != to; ++from) buffer.push_back(from->second.first);
    }
    float Distance(int a, int b) const {
        for (auto [from, to] = links.equal_range(a); from != to; ++from) {
            if (from->second.first == b) return from->second.second;
        }
        return static_cast<float>(std::abs(a - b));
    }
    float Weight(int place) const { return weights.contains(place) ? weights.at(place) : 0.f; }
};

TEST(AStar, TakesTheCheapestWayWithBothEnds) {
    Links graph;
    graph.Join(0, 1, 1);
    graph.Join(1, 2, 1);
    graph.Join(2, 3, 1);
    graph.Join(0, 3, 10);  // Straight there, but long.
    graph.Join(1, 4, 1);
    graph.Join(4, 3, 1);
    graph.weights[2] = 5;  // Going through 2 costs more than going round by 4.
    graph.Join(7, 8, 1);   // Cut off from the rest.

    const struct {
        int start, goal;
        std::vector<int> path;
    } cases[] = {
        {0, 3, {0, 1, 4, 3}},
        {3, 0, {3, 4, 1, 0}},
        {2, 2, {2}},
        {0, 8, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindCheapestPath<int>(graph, graph, c.start, c.goal), c.path) << c.start << " to " << c.goal;
    }
}

}  // namespace
}  // namespace vantrel
