#include <fstream>
#include <span>

#include <malloc.h>
#include <unistd.h>

#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/gl/GpuObjects.h"
#include "engine/render/gl/GpuShader.h"
#include "engine/scene/Node.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"
#include "tools/playtest/InterfaceDriver.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

/// From the garage to free roam, into the first race, which the computer drives to its finish, back to free roam and
/// into its pause menu, which may open on a map that shows what the race unlocked.
constexpr std::string_view TO_PAUSE[] = {
    "tap garage.drive",
    "wait-loaded",
    "expect-mission lakeside_free_roam",
    "enter-marker lakeside_harbour_sprint",
    "wait-for mission.enter 5",
    "tap mission.enter",
    "wait-for mission.go 5",
    "tap mission.go",
    "wait-loaded",
    "expect-mission lakeside_harbour_sprint",
    "wait-started",
    "autopilot",
    "wait-finished 150",
    "wait-for common.continue 30",
    "tap common.continue",
    "wait-loaded",
    "expect-mission lakeside_free_roam",
    "press Escape",
    "wait 1",
    "wait-gone map.discovery 30",
};

constexpr std::string_view TO_GARAGE[] = {
    "wait-for \"Actions/Garage\" 5", "wait 1", "tap \"Actions/Garage\"", "wait-scene MainMenu 30", "wait-loaded",
    "wait-for garage.drive 20",      "wait 2",
};

/// Kibibytes of this process that are in memory.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class RoundsBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--rounds", _rounds, "How many to play");
        options.Option("--seed", _seed, "Of the game's chance");
    }

    int Run() override {
        GameDriver game({.seed = _seed});
        game.Launch();
        for (std::string_view line : {"wait-for garage.claim.button 20", "tap garage.claim.button"})
            Verb::RunLine(game, line);
        for (int round = 1; round <= _rounds; ++round) {
            if (!Play(game, round, TO_PAUSE)) return 1;
            // The map is left full-screen after it has shown something new.
            if (InterfaceDriver(game).Shows("Shrink")) InterfaceDriver(game).Tap("Shrink");
            if (!Play(game, round, TO_GARAGE)) return 1;
            if (round == 1 || round == 10 || round == 25 || round % 50 == 0 || round == _rounds) Print(round);
        }
        for (const std::string& problem : game.Problems()) fmt::print("problem: {}\n", problem);
        return game.Problems().empty() ? 0 : 1;
    }

private:
    static bool Play(GameDriver& game, int round, std::span<const std::string_view> lines) {
        for (std::string_view line : lines) {
            try {
                Verb::RunLine(game, line);
                // So that the renderer makes and frees its copies for every screen on the way.
                game.RunShownFrame();
            } catch (const PlayError& error) {
                fmt::print("round {}, \"{}\": {}\n", round, line, error.what());
                return false;
            }
        }
        return true;
    }

    static void Print(int round) {
        fmt::print("round: {}\n", round);
        fmt::print("  nodes: {}\n", Node::LiveCount());
        fmt::print("  rigid_bodies: {}\n", RigidBody::LiveCount());
        fmt::print("  gpu_meshes: {}\n", GpuMesh::LiveCount());
        fmt::print("  gpu_textures: {}\n", GpuTexture::LiveCount());
        fmt::print("  render_targets: {}\n", RenderTarget::LiveCount());
        fmt::print("  gpu_shaders: {}\n", GpuShader::LiveCount());
        fmt::print("  sound_sources: {}\n", SoundSource::LiveCount());
        fmt::print("  resident_kb: {}\n", ResidentKilobytes());
        // What the program holds, without the freed memory that the allocator keeps and the resident figure counts.
        const struct mallinfo2 heap = mallinfo2();
        fmt::print("  allocated_kb: {}\n", (heap.uordblks + heap.hblkhd) / 1024);
        std::fflush(stdout);
    }

    int _rounds = 50;
    int _seed = 1;
};

}  // namespace

REGISTER_COMMAND(
    RoundsBench, "vantrel-bench", "rounds",
    "Plays rounds of garage, free roam and a race on the autopilot, and counts what stays alive after them");

}  // namespace vantrel
