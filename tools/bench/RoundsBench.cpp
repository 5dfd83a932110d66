#include <fstream>
#include <span>

#include <malloc.h>
#include <unistd.h>

#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Strings.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/gl/GpuObjects.h"
#include "engine/render/gl/GpuShader.h"
#include "engine/scene/Node.h"
#include "tools/bench/Figures.h"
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

/// Drawn in the garage before its figures are read.
constexpr int SETTLING_FRAMES = 40;

/// Kibibytes of this process that are in memory.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Something that a round should leave as it found it.
struct Counter {
    enum class Kind {
        Objects,  ///< Not one more after the later rounds than after the first ones.
        Cache,    ///< Grows until everything that can be made has been made once.
        Memory,   ///< Comes and goes with what the allocator and the driver keep: flat within a share.
    };

    std::string_view name;
    long (*read)();
    Kind kind;
};

/// A memory figure is flat when the line through the lowest figure of each run of `FLOOR_ROUNDS` rounds rises by less
/// than this share of its value. What the driver and the allocator keep comes and goes from round to round, which a
/// single round's figure cannot tell from the game's own.
constexpr double MEMORY_TOLERANCE = 0.02;
constexpr size_t FLOOR_ROUNDS = 5;

const Counter COUNTERS[] = {
    {"nodes", [] { return long{Node::LiveCount()}; }, Counter::Kind::Objects},
    {"rigid_bodies", [] { return long{RigidBody::LiveCount()}; }, Counter::Kind::Objects},
    // Each with its vertex array and its two buffers.
    {"gpu_meshes", [] { return long{GpuMesh::LiveCount()}; }, Counter::Kind::Objects},
    // Those of render targets with their framebuffers, and those whose storage waits for another of its kind.
    {"gpu_textures", [] { return long{GpuTexture::LiveCount()}; }, Counter::Kind::Objects},
    {"render_targets", [] { return long{RenderTarget::LiveCount()}; }, Counter::Kind::Objects},
    {"gpu_shaders", [] { return long{GpuShader::LiveCount()}; }, Counter::Kind::Objects},
    // A shader that lives on, such as the shadow caster's, compiles one for each set of macros that it is first drawn
    // with, and a rare material may first be seen in a late round.
    {"gpu_programs", [] { return long{Program::LiveCount()}; }, Counter::Kind::Cache},
    {"sound_sources", [] { return long{SoundSource::LiveCount()}; }, Counter::Kind::Objects},
    {"event_listeners", [] { return long{EventBase::LiveListenerCount()}; }, Counter::Kind::Objects},
    {"loaded_assets", [] { return long{Assets::LoadedCount()}; }, Counter::Kind::Objects},
    {"resident_kb", ResidentKilobytes, Counter::Kind::Memory},
    // What the program and its libraries hold, without the freed memory that the allocator keeps and the resident
    // figure counts.
    {"allocated_kb",
     [] {
         const struct mallinfo2 heap = mallinfo2();
         return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
     },
     Counter::Kind::Memory},
    // Of the textures that wait, which the allocated figure counts.
    {"gpu_spare_kb", [] { return static_cast<long>(GpuStore::SpareBytes() / 1024); }, Counter::Kind::Memory},
    // Freed, and kept by the allocator for later.
    {"allocator_free_kb", [] { return static_cast<long>(mallinfo2().fordblks / 1024); }, Counter::Kind::Memory},
};

using Sample = std::array<long, std::size(COUNTERS)>;

Sample Read() {
    Sample sample;
    for (size_t i = 0; i < sample.size(); ++i) sample[i] = COUNTERS[i].read();
    return sample;
}

/// One counter's figures, round after round.
std::vector<double> Column(const std::vector<Sample>& samples, size_t counter) {
    std::vector<double> column;
    for (const Sample& sample : samples) column.push_back(static_cast<double>(sample[counter]));
    return column;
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
        // The first rounds fill what is made once: caches, pools, the programs of every material.
        const int settledRound = std::min(10, std::max(1, _rounds / 2));
        std::vector<Sample> settled;
        for (int round = 1; round <= _rounds; ++round) {
            if (!Play(game, round, TO_PAUSE)) return 1;
            // The map is left full-screen after it has shown something new.
            if (InterfaceDriver(game).Shows("Shrink")) InterfaceDriver(game).Tap("Shrink");
            if (!Play(game, round, TO_GARAGE)) return 1;
            // The renderer lets go of what it joined for the screens before only as it draws, and a wait draws nothing.
            for (int frame = 0; frame < SETTLING_FRAMES; ++frame) game.RunShownFrame();
            const Sample sample = Read();
            if (round >= settledRound) settled.push_back(sample);
            if (round == 1 || round == 10 || round == 25 || round % 50 == 0 || round == _rounds) Print(round, sample);
        }
        const bool isFlat = PrintRise(settledRound, settled);
        for (const std::string& problem : game.Problems()) fmt::print("problem: {}\n", problem);
        return isFlat && game.Problems().empty() ? 0 : 1;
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

    static void Print(int round, const Sample& sample) {
        fmt::print("round: {}\n", round);
        for (size_t i = 0; i < sample.size(); ++i) fmt::print("  {}: {}\n", COUNTERS[i].name, sample[i]);
        std::fflush(stdout);
    }

    /// From the settled round to the last, with a word for each counter. True when no kind of object is left over.
    static bool PrintRise(int settledRound, const std::vector<Sample>& samples) {
        const Sample& first = samples.front();
        const Sample& last = samples.back();
        std::vector<std::string> leaks, rises;
        fmt::print("rise_from_round_{}:\n", settledRound);
        for (size_t i = 0; i < last.size(); ++i) {
            const Counter& counter = COUNTERS[i];
            const long rise = last[i] - first[i];
            std::string_view word = "flat";
            if (counter.kind == Counter::Kind::Objects && rise > 0) {
                word = "leak";
                leaks.emplace_back(counter.name);
            } else if (counter.kind == Counter::Kind::Cache && rise > 0) {
                word = "fills";
            } else if (counter.kind == Counter::Kind::Memory &&
                       FloorRisesBy(Column(samples, i), FLOOR_ROUNDS, MEMORY_TOLERANCE)) {
                word = "rises";
                rises.emplace_back(counter.name);
            }
            fmt::print("  {}: {:+} ({})\n", counter.name, rise, word);
        }
        for (size_t i = 0; i < last.size(); ++i) {
            if (COUNTERS[i].kind != Counter::Kind::Memory) continue;
            const std::vector<double> column = Column(samples, i);
            std::vector<std::string> figures;
            for (const double figure : column) figures.push_back(fmt::format("{:.0f}", figure));
            fmt::print("{}_by_round: {}\n", COUNTERS[i].name, Strings::Join(figures, " "));
            fmt::print("{}_per_round: {:.0f}\n", COUNTERS[i].name, RisePerSample(column));
            fmt::print("{}_floor_per_round: {:.0f}\n", COUNTERS[i].name, FloorRisePerSample(column, FLOOR_ROUNDS));
        }
        fmt::print("verdict: {}; {}\n",
                   leaks.empty() ? "no objects left over" : "leak of " + Strings::Join(leaks, ", "),
                   rises.empty() ? "memory flat" : "memory rises: " + Strings::Join(rises, ", "));
        return leaks.empty();
    }

    int _rounds = 50;
    int _seed = 1;
};

}  // namespace

REGISTER_COMMAND(RoundsBench, "vantrel-bench", "rounds",
                 "Plays rounds of garage, free roam and a race on the autopilot, counts what stays alive after them, "
                 "and fails when a kind of object is left over");

}  // namespace vantrel
