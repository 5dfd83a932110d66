/*
 * Times the composition and the drawing of one interface scene in several states, and prints the
 * mean milliseconds of each. The steps share one canvas and depend on their order: the first
 * composition comes before the repeated ones, and the canvas is switched off last, to leave a
 * picture without it for comparison.
 */
#include <chrono>

#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {
namespace {

void Measure(const char* name, int rounds, const std::function<void(int round)>& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) work(round);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("{}_ms: {:.4f}\n", name, elapsed.count() / rounds);
}

}  // namespace

class InterfaceBench : public Command {
public:
    int Run() override {
        GameDriver game;
        if (!Scenes::Load("ThemeSheet")) return 1;
        game.RunFrames();
        Canvas& canvas = *Scenes::Find<Canvas>();
        Label& counter = *Scenes::FindNode("Coins/Amount")->Get<Label>();

        Measure("first_composition", 1, [&](int) { canvas.UpdateMesh(); });
        Measure("unshown_frame", 1000, [&](int) { game.RunFrames(); });
        Measure("idle_composition", 1000, [&](int) { canvas.UpdateMesh(); });
        // Each round sets another number, so the text differs from the round before. The figure
        // includes a whole frame, which unshown_frame gives alone.
        Measure("changed_composition", 200, [&](int round) {
            counter.SetText(std::to_string(round));
            game.RunFrames();
            canvas.UpdateMesh();
        });
        // One picture outside the timing, so that work done only for the first does not enter the
        // mean of the forty.
        Rendering::CaptureScreen();
        Measure("picture", 40, [](int) { Rendering::CaptureScreen(); });
        // Read before the canvas is switched off, so the counts belong to a picture with the
        // interface in it.
        fmt::print("draws: {}\ntriangles: {}\n", Rendering::LastStatistics().draws,
                   Rendering::LastStatistics().triangles);
        canvas.SetEnabled(false);
        Measure("empty_picture", 40, [](int) { Rendering::CaptureScreen(); });
        return 0;
    }
};

REGISTER_COMMAND(InterfaceBench, "vantrel-bench", "interface",
                 "What the theme sheet costs when idle, changing and drawn");

}  // namespace vantrel
