#pragma once

#include <ctime>

#include "engine/render/Rendering.h"
#include "engine/render/assets/Texture.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

/// Milliseconds on the wall, of this thread's work, and of all threads' work. The last two hold on a busy machine too.
using Cost = glm::dvec3;

inline Cost CostSoFar() {
    const auto read = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    return {read(CLOCK_MONOTONIC), read(CLOCK_THREAD_CPUTIME_ID), read(CLOCK_PROCESS_CPUTIME_ID)};
}

template <class Function>
Cost MedianCost(int count, Function function) {
    std::vector<Cost> costs;
    for (int i = 0; i < std::max(count, 1); ++i) {
        const Cost start = CostSoFar();
        function();
        costs.push_back(CostSoFar() - start);
    }
    Cost median;
    for (int kind = 0; kind < Cost::length(); ++kind) {
        std::ranges::sort(costs, {}, [kind](const Cost& cost) { return cost[kind]; });
        median[kind] = costs[costs.size() / 2][kind];
    }
    return median;
}

/// Draws frames, each to its last pixel before its cost is taken.
class ShownFrames {
public:
    explicit ShownFrames(GameDriver& game) : _game(game) {}

    Cost Run() {
        const Cost start = CostSoFar();
        _game.RunShownFrame();
        // Reading a pixel that was drawn last waits for the whole frame.
        Rendering::Blit(nullptr, _lastDrawn);
        _lastDrawn->ReadPixels();
        return CostSoFar() - start;
    }

private:
    GameDriver& _game;
    std::shared_ptr<RenderTarget> _lastDrawn = std::make_shared<RenderTarget>(RenderTarget::Layout());
};

/// Of frames that are drawn.
inline Cost MedianFrameCost(GameDriver& game, int count) {
    ShownFrames frames(game);
    return MedianCost(count, [&] { frames.Run(); });
}

}  // namespace vantrel
