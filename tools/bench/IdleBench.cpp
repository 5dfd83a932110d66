/*
 * Compares the mean time of a frame across four fillings of one scene: bare nodes, nodes with a
 * component that overrides no callback, switched-off nodes and nodes with a component that counts
 * its frames. Run passes each filling as a function to FrameMilliseconds, which loads the scene,
 * creates the nodes, lets a few frames pass and then times the rest. The bare nodes give the base
 * against which the other figures are read.
 */
#include <chrono>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {
namespace {

/// Overrides no callback.
class IdleBenchComponent : public Component {};

class BusyBenchComponent : public Component {
public:
    static inline int64_t frames = 0;

private:
    void OnFrame() override { ++frames; }
};

REGISTER_TYPE(IdleBenchComponent);
REGISTER_TYPE(BusyBenchComponent);

}  // namespace

/// What a frame costs for components that want no callbacks, and for nodes that are switched off.
class IdleBench : public Command {
public:
    void Declare(CommandLine& options) override { options.Option("--nodes", _nodes, "How many nodes of each kind"); }

    int Run() override {
        GameDriver game;
        fmt::print("nodes: {}\n", _nodes);
        fmt::print("empty_frame_ms: {:.4f}\n", FrameMilliseconds(game, [](Node&) {}));
        fmt::print("idle_components_frame_ms: {:.4f}\n",
                   FrameMilliseconds(game, [](Node& node) { node.Add<IdleBenchComponent>(); }));
        fmt::print("inactive_nodes_frame_ms: {:.4f}\n", FrameMilliseconds(game, [](Node& node) {
                       // The same component as in the busy case below, so that the two figures
                       // differ only in the nodes being switched off.
                       node.Add<BusyBenchComponent>();
                       node.SetActive(false);
                   }));
        fmt::print("busy_components_frame_ms: {:.4f}\n",
                   FrameMilliseconds(game, [](Node& node) { node.Add<BusyBenchComponent>(); }));
        return 0;
    }

private:
    template <class Fill>
    double FrameMilliseconds(GameDriver& game, Fill fill) {
        constexpr int FRAMES = 300;
        Scenes::Load("Empty");
        for (int i = 0; i < _nodes; ++i) fill(Node::Create("Node"));
        // These ten frames stay out of the timing, so that what the first frames after the filling
        // do is not counted.
        game.RunFrames(10);

        const auto start = std::chrono::steady_clock::now();
        game.RunFrames(FRAMES);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        // A mean and not a median: 600 ms over the 300 frames gives 2 ms, and one slow frame
        // raises it.
        return elapsed.count() / FRAMES;
    }

    int _nodes = 20000;
};

REGISTER_COMMAND(IdleBench, "vantrel-bench", "idle",
                 "What a frame costs with many components that want no callbacks, and with many switched-off nodes");

}  // namespace vantrel
