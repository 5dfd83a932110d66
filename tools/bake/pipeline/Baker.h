#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Value.h"
#include "tools/bake/pipeline/BakeCache.h"
#include "tools/bake/pipeline/Generators.h"

namespace vantrel {

/// Turns content/ into the game's built-in data and its packs.
class Baker {
public:
    struct Options {
        std::filesystem::path sourceFolder;  ///< content/, inside the checkout.
        std::filesystem::path buildFolder;
        std::filesystem::path cacheFolder;
        int jobs = 1;
    };

    struct Outcome {
        int baked = 0, cached = 0, failed = 0;
    };

    explicit Baker(Options options);

    /// Problems of single recipes are printed and counted, and the rest is still installed.
    Outcome Run();

private:
    struct Job {
        std::string file;
        Value document;
        std::string key;
        bool isPicture = false;
    };

    void Survey();
    void AddJobs(const std::string& file);
    void RunJobs(bool pictures);
    bool Collect(const Job& job);
    int Bake(const Job& job);
    std::string DigestOfInput(const std::string& input) const;
    void ShowProgress(const Job& job, size_t done, size_t count) const;

    Options _options;
    BakeCache _cache;
    Generators _generators;
    std::vector<Job> _jobs;
    Products _products;
    Products _ingredients;  ///< What there was before the first picture was taken.
    Outcome _outcome;
};

}  // namespace vantrel
