/*
 * Runs a whole bake from the command line, with options that replace the default folders and job
 * count. It prints the tally and the time taken, and returns 1 if anything failed, so that a
 * calling build can stop.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "engine/platform/Desktop.h"
#include "tools/bake/pipeline/Baker.h"
#include "tools/command/Command.h"

namespace vantrel {

class BakeCommand : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--source", _source, "The content folder");
        options.Option("--cache", _cache, "Where results are kept between bakes");
        options.Option("--jobs", _jobs, "How many recipes are baked at once");
    }

    int Run() override {
        const auto start = std::chrono::steady_clock::now();
        const Baker::Outcome outcome = Baker({_source, Desktop::InstallFolder(), _cache, _jobs}).Run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print("Content: {} recipes baked, {} unchanged, {} failed in {:.1f} s\n", outcome.baked, outcome.cached,
                   outcome.failed, elapsed.count());
        return outcome.failed == 0 ? 0 : 1;
    }

private:
    // Worked out from the path's text alone: an install folder of /work/build/debug gives
    // /work/content.
    std::string _source = (Desktop::InstallFolder() / "../../content").lexically_normal();
    std::string _cache = Desktop::CacheFolder() / "bake";
    int _jobs = DefaultJobs();

    /// The Makefile's JOBS, which it hands on to the build, holds for the bake that the build runs too.
    static int DefaultJobs() {
        const char* jobs = std::getenv("JOBS");
        // atoi gives 0 for text that does not begin with a number, so such a JOBS, like an unset,
        // zero or negative one, leaves the choice to the hardware's thread count.
        const int asked = jobs ? std::atoi(jobs) : 0;
        return asked > 0 ? asked : static_cast<int>(std::thread::hardware_concurrency());
    }
};

REGISTER_COMMAND(BakeCommand, "vantrel-bake", "", "Bakes content/ into the game's built-in data and its packs.");

}  // namespace vantrel
