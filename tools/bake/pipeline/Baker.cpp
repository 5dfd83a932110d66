/*
 * Gathers content files and recipes, reuses cached results, bakes the rest in processes and
 * installs the products. Survey fills _products and _jobs, then RunJobs goes round twice: first
 * for ordinary recipes, then for pictures, which may read what the first round installed. Bake
 * hands its result over through the cache rather than through members, and Collect fetches it from
 * there into _products.
 */
#include "tools/bake/pipeline/Baker.h"

#include <unistd.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/data/Documents.h"
#include "engine/platform/Files.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/pipeline/Installer.h"
#include "tools/command/Processes.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* PACK_LIST = "Packs.yaml";
/// Marks an input that a picture took from the baked data rather than from content/.
constexpr std::string_view BAKED = "baked:";

std::shared_ptr<Recipe> CreateRecipe(const Value& document) {
    const auto isRecipe = [](Object& object) { return dynamic_cast<Recipe*>(&object) != nullptr; };
    return std::static_pointer_cast<Recipe>(codecs::CreateObject(document, typeid(Recipe), isRecipe));
}

Installer::Packs ReadPacks(const fs::path& file) {
    Installer::Packs packs;
    // Without the list there are no packs, and the installer then places the products under data/.
    const Value document = fs::exists(file) ? ParseYaml(Files::Read(file), PACK_LIST) : Value();
    if (!document.IsNull()) ReadValue(packs, document);
    for (const auto& [name, patterns] : packs) {
        if (!Files::IsPlainName(name)) document.At(name).Fail("a pack's name must be a plain file name");
    }
    return packs;
}

}  // namespace

// The checkout is the parent of the content folder. Taking the canonical path first also drops a
// trailing slash, with which parent_path would give the content folder itself. It throws when the
// folder does not exist.
Baker::Baker(Options options)
    : _options(std::move(options)),
      _cache(_options.cacheFolder),
      _generators(fs::canonical(_options.sourceFolder).parent_path()) {}

Baker::Outcome Baker::Run() {
    Installer installer(_options.buildFolder, ReadPacks(_options.sourceFolder / PACK_LIST));
    Survey();
    for (const bool pictures : {false, true}) {
        // Holds still what baked inputs are compared with, while Collect adds to _products during
        // the round. The pictures' round thus sees the ordinary recipes' products but not those of
        // other pictures.
        _ingredients = _products;
        RunJobs(pictures);
        installer.Install(_products);
    }
    // Finish deletes what is not among the products, so after a failure it would also take away
    // the failed recipe's earlier output.
    if (_outcome.failed == 0) installer.Finish(_products);
    if (_outcome.baked > 0) _cache.Prune();
    return _outcome;
}

void Baker::Survey() {
    // The set sorts the paths, which makes the order of jobs independent of the order in which the
    // file system lists them.
    for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(_options.sourceFolder), {})) {
        const std::string path = file.lexically_relative(_options.sourceFolder);
        if (!fs::is_regular_file(file) || path == PACK_LIST || file.filename().string().starts_with('.')) continue;

        if (!path.starts_with("recipes/")) {
            _products[path] = {file, Digest(Files::Read(file))};
        } else if (file.extension() == ".yaml" && !file.filename().string().starts_with('_')) {
            try {
                AddJobs(path);
            } catch (const DataError& error) {
                fmt::print(stderr, "{}\n", error.what());
                ++_outcome.failed;
            }
        }
    }
}

void Baker::AddJobs(const std::string& file) {
    const Value whole = ParseYaml(Files::Read(_options.sourceFolder / file), file);
    for (const Value& document : whole.IsList() ? whole.AsList() : std::vector{whole}) {
        const std::shared_ptr<Recipe> recipe = CreateRecipe(document);
        const std::string& generator = _generators.Fingerprint(std::string(Recipe::SourceOf(recipe->GetType().name)));
        const bool isPicture = dynamic_cast<PictureRecipe*>(recipe.get()) != nullptr;
        // The inputs are not part of the key, as they are known only once the recipe has run; the
        // cache compares them separately. The file name counts because Bake passes its stem to the
        // oven.
        _jobs.push_back({file, document, Digest(file + ToJson(document) + generator), isPicture});
    }
}

void Baker::RunJobs(bool pictures) {
    // The pointers hold because _jobs grows only in Survey, before the first round.
    std::vector<const Job*> stale;
    for (const Job& job : _jobs) {
        if (job.isPicture != pictures) continue;
        if (Collect(job)) {
            ++_outcome.cached;
        } else {
            stale.push_back(&job);
        }
    }

    size_t done = 0;
    const auto onFinished = [&](size_t index, bool hasSucceeded) {
        const Job& job = *stale[index];
        // A process that reports success still counts as failed if its result cannot be found in
        // the cache.
        if (hasSucceeded && Collect(job)) {
            ++_outcome.baked;
        } else {
            fmt::print(stderr, "{}\n", job.document.source.Describe("the recipe failed"));
            ++_outcome.failed;
        }
        ShowProgress(job, ++done, stale.size());
    };
    RunInProcesses(stale.size(), _options.jobs, [&](size_t index) { return Bake(*stale[index]); }, onFinished);
}

bool Baker::Collect(const Job& job) {
    const auto products = _cache.Find(job.key, [this](const std::string& input) { return DigestOfInput(input); });
    if (!products) return false;
    for (const auto& [path, product] : *products) {
        // Whichever came first keeps the path, so a content file from Survey stays ahead of a
        // recipe's output.
        if (_products.emplace(path, product).second) continue;
        fmt::print(stderr, "{}\n", job.document.source.Describe(fmt::format("'{}' exists already", path)));
        ++_outcome.failed;
    }
    return true;
}

int Baker::Bake(const Job& job) {
    bool hasLoggedError = false;
    // A recipe that logs an error without throwing must fail too, or its faulty result would be
    // stored and reused.
    Log::SetObserver([&](Log::Level level, const std::string&) { hasLoggedError |= level == Log::Level::Error; });
    std::map<std::string, std::string> inputs;
    // Subscribed before the packs are mounted and the recipe is read, so that reads made during
    // those steps count as inputs as well.
    const Subscription reads = ContentFiles::onRead.Subscribe([&](const std::string& path) {
        const std::string input = std::string(BAKED) + path;
        inputs[input] = DigestOfInput(input);
    });

    std::optional<GameDriver> game;
    if (job.isPicture) game.emplace().MountPacks();
    std::shared_ptr<Recipe> recipe;
    ReadValue(recipe, job.document);

    Oven oven(_options.sourceFolder, fs::path(job.file).stem(), game ? &*game : nullptr);
    recipe->Bake(oven);
    if (hasLoggedError) return 1;

    for (const std::string& input : oven.Inputs()) inputs[input] = DigestOfInput(input);
    _cache.Store(job.key, inputs, oven.Outputs());
    return 0;
}

// An input that is absent can be recorded too, and the result goes stale once that input appears.
std::string Baker::DigestOfInput(const std::string& input) const {
    if (input.starts_with(BAKED)) {
        const auto product = _ingredients.find(input.substr(BAKED.size()));
        return product == _ingredients.end() ? "" : product->second.digest;
    }
    const fs::path file = _options.sourceFolder / input;
    return fs::is_regular_file(file) ? Digest(Files::Read(file)) : "";
}

void Baker::ShowProgress(const Job& job, size_t done, size_t count) const {
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\r\033[K[{}/{}] Baking {}{}", done, count, job.file, done == count ? "\n" : "");
    } else {
        fmt::print("[{}/{}] Baking {}\n", done, count, job.file);
    }
    // The terminal form has no newline until the last job, so the text could otherwise wait in the
    // buffer.
    std::fflush(stdout);
}

}  // namespace vantrel
